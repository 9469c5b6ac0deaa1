// The info texts of the new-closing guide come from the program's info-text
// resource: "Nytt tamrell..." from the menu on the test company, and the
// guide's first page shows its section in its info box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/sizer.h>

#include "app/guide/new_closing_guide.h"
#include "app/guide/start_guide_pages.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "ui/frame/frame_commands.h"
#include "ui/text/text_ctrl.h"
#include "util/file/message_box.h"

namespace
{
constexpr int kCmdNewClosing = 33062;

// Every box is recorded and answered with its first button.
class CFirstButtonPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
};

// The first and last lines of each guide page's info text.
struct SPageInfo
{
    int templateId;
    int infoCtrlId;
    const char* first;
    const char* last;
};
const SPageInfo kPageInfos[] = {
    {203, 2852,
     "Om du ska arbeta med ett helt nytt företag måste du först lägga upp detta med organisationsnummer, namn och "
     "företagsform.",
     "Om företaget redan finns upplagt väljer du det aktuella företaget i listan"},
    {120, 2852, "Första gången du gör ett tamrell måste du välja Nytt tamrell.",
     "De huvudbilagor och underbilagor som du använde i förra tamrellet skapas även i detta tamrell."},
    {121, 9577, "K2 Årstamrell - För årstamrell enligt BFN:s allmänna råd (BFNAR 2017:3)",
     "{uPH353:Läs mer om Skapa nytt tamrell för digital inlämning}"},
};

class RoadInfoTextTest : public CTestCompanySession
{
protected:
    RoadInfoTextTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

TEST_F(RoadInfoTextTest, TheGuidesFirstPageShowsItsInfoTextFromTheResource)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CFirstButtonPresenter boxes;
    CScopedMessagePresenter scoped(&boxes);

    std::vector<int> shown;
    SetGuidePageRunner([&](wxWindow* parent, CStartGuidePage* page,
                           const std::function<void(CStartGuidePage&)>& read) {
        const int id = page->GetTemplateId();
        shown.push_back(id);
        // Cancel ends the guide; a guide that asks again is answered once more, then not.
        if (shown.size() > 3)
        {
            ADD_FAILURE() << "the guide went on after Avbryt";
            delete page;
            return static_cast<int>(wxID_CANCEL);
        }
        wxDialog host(parent, wxID_ANY, "Nytt tamrell", wxDefaultPosition, wxSize(760, 620));
        EXPECT_TRUE(page->Create(&host));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        host.SetSizer(sizer);
        host.Layout();
        host.Show();
        windowtest::ProcessEvents();

        const SPageInfo* expected = nullptr;
        for (const SPageInfo& info : kPageInfos)
            if (info.templateId == id)
                expected = &info;
        EXPECT_NE(expected, nullptr) << "the guide began with page " << id;
        if (expected != nullptr)
        {
            auto* info = dynamic_cast<CPText*>(page->FindWindow(expected->infoCtrlId));
            EXPECT_NE(info, nullptr) << "page " << id << " has no marked-up info text";
            if (info != nullptr)
            {
                const std::string& text = info->GetText();
                // The section replaced the reference, line breaks as the resource has them.
                EXPECT_EQ(text.rfind(expected->first, 0), 0u) << text;
                EXPECT_NE(text.find(std::string("\r\n") + expected->last), std::string::npos) << text;
                EXPECT_EQ(text.find('['), std::string::npos) << text;
                EXPECT_TRUE(info->IsInfoBox());
                EXPECT_TRUE(info->IsShown());
                // The box grew to its text: more than one line of it.
                EXPECT_GT(info->GetSize().y, 2 * info->GetCharHeight()) << info->GetSize().y;
            }
        }
        EXPECT_FALSE(windowtest::SaveScreenshot(&host, "info_text_guide_" + std::to_string(id)).empty());
        read(*page);
        host.SetSizer(nullptr);
        page->Destroy();
        windowtest::ProcessEvents();
        return static_cast<int>(wxID_CANCEL);
    });
    wxCommandEvent event(wxEVT_MENU, WxCommandId(kCmdNewClosing));
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    windowtest::ProcessEvents();
    SetGuidePageRunner({});
    ASSERT_FALSE(shown.empty()) << "the guide showed no page";
}

} // namespace
