// "Uppdatera saldo från SIE-fil..." on the test company: when the user takes
// the previous year's values too, a file whose previous year is not the
// closing's is questioned before anything is read into the closing; when
// the previous year's values are left out, that year is not questioned.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "closing/bokf_data.h"
#include "sie/view/sie_dialog_runner.h"
#include "sie/view/sie_file_choice.h"
#include "sie/view/sie_small_dlgs.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/modal_page.h"
#include "ui/ctrl/toolkit_id.h"

namespace
{
namespace fs = std::filesystem;

// Answers a box by the start of its text, else with its first button;
// records every text.
class CAnsweringPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    // The search from position 0 can only match at the very start, so a key need not hold the
    // years or names that follow it. Keys are tried in the map's sorted order: if one key began
    // another, the shorter would answer for both.
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        for (const auto& [start, button] : answers)
            if (request.text.rfind(start, 0) == 0)
                return button;
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest& request) override
    {
        texts.push_back(request.text);
        return 1;
    }
    // Adds 0 or 1 per recorded text by the same match at the start, so texts of text dialogs count
    // as well as those of message boxes.
    int Count(const std::string& start) const
    {
        int count = 0;
        for (const std::string& text : texts)
            count += text.rfind(start, 0) == 0;
        return count;
    }
    std::vector<std::string> texts;
    std::map<std::string, int> answers;
};


// A failed ASSERT here leaves only this helper: the caller goes on with the failure recorded. The
// event is handled before the function returns.
void Click(wxWindow* top, int id)
{
    wxWindow* button = top ? top->FindWindow(id) : nullptr;
    ASSERT_NE(button, nullptr) << "no control " << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// A file that cannot be opened gives an empty string, so callers must check for that. Binary mode
// keeps the CR LF pairs the test searches for.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Only the beginnings of the two questions: they serve both as keys of `answers` and as arguments
// of Count, so they must match the shown texts from the first character.
const char kPreviousValues[] = "Ska även föregående års värden importeras?";
const char kYearDiffers[] = "Räkenskapsåret i filen stämmer inte överens";

using RoadBalanceUpdateTest = CRoadProgramTest;
} // namespace

TEST_F(RoadBalanceUpdateTest, ThePreviousYearIsCheckedWhenItsValuesAreTaken)
{
    ASSERT_NE(Start(), nullptr);
    // The folder is joined without a separator, so it has to end with a slash.
    const std::string books = GetClosing().Environment().closingFolder + "SIE-Lager/imp1.se";
    std::string bytes = ReadBytes(books);
    ASSERT_FALSE(bytes.empty()) << books;
    // The file's previous year is a broken year, not the closing's.
    const size_t at = bytes.find("#RAR -1 ");
    ASSERT_NE(at, std::string::npos);
    // The replacement stops before the CR, so the line keeps its ending although the new text may
    // be longer or shorter.
    const size_t end = bytes.find("\r\n", at);
    bytes.replace(at, end - at, "#RAR -1 20230701 20240630");
    const std::string file = (m_company.Root() / "annat_fg_ar.se").string();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the import opens it.
    std::ofstream(file, std::ios::binary) << bytes;

    CAnswerFiles files;
    // The presenter is a local object, registered by address. The checks from here on in the test
    // body are EXPECT, so a failed one still reaches the resets at the end.
    SetFileDialogPresenter(&files);
    bool listShown = false;
    SetSieDialogRunner([&](wxDialog& dialog) {
        // Set first, so that a dialog neither branch below knows comes back as cancelled.
        dialog.SetReturnCode(wxID_CANCEL);
        dialog.Show();
        windowtest::ProcessEvents();
        if (auto* list = windowtest::PageIn<CSieImportFileListDlg2>(dialog))
        {
            listShown = true;
            // The answer must be in place before the click on browse, which is handled at once.
            files.answer = file;
            Click(list, CSieImportFileListDlg2::kIdBrowse);
            windowtest::ProcessEvents();
            Click(list, CSieImportFileListDlg2::kIdOk);
        }
        else if (auto* result = dynamic_cast<CSieImportResultDlg*>(&dialog))
            Click(result, wxID_OK);
        windowtest::ProcessEvents();
        return dialog.GetReturnCode();
    });
    struct SCase
    {
        const char* what;
        int previousValues; // 1 "&Ja", 2 "&Nej"
        int yearQuestions;  // the fiscal-year questions asked
    };
    // The stopped import comes first and must leave m_sieFileRead as it was. The second case then
    // reads the same file and must change it.
    const SCase cases[] = {
        {"the previous year's values taken", 1, 1},
        {"the previous year's values left out", 2, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new presenter for each case starts the counts at zero. The scope is declared after it
        // and so is destroyed first, while the presenter still exists.
        CAnsweringPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        presenter.answers[kPreviousValues] = c.previousValues;
        // "Avbryt" to the fiscal-year question stops the import.
        presenter.answers[kYearDiffers] = 2;
        const std::string readBefore = GetClosing().m_sieFileRead;
        listShown = false;
        wxCommandEvent menu(wxEVT_MENU, WxCommandId(33040));
        menu.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(menu);
        windowtest::ProcessEvents();
        EXPECT_TRUE(listShown);
        EXPECT_EQ(presenter.Count(kPreviousValues), 1);
        EXPECT_EQ(presenter.Count(kYearDiffers), c.yearQuestions);
        if (c.yearQuestions > 0)
        {
            for (const std::string& text : presenter.texts)
            {
                if (text.rfind(kYearDiffers, 0) == 0)
                {
                    // These are the dates written into the #RAR -1 line above, so the question
                    // must quote the file's year and not the closing's.
                    EXPECT_NE(text.find("20230701-20240630 för föregående år"), std::string::npos) << text;
                }
            }
            EXPECT_EQ(GetClosing().m_sieFileRead, readBefore) << "nothing is read after \"Avbryt\"";
        }
        else
            EXPECT_NE(GetClosing().m_sieFileRead, readBefore) << "the balances were updated";
    }
    // The runner's lambda refers to locals of this test and must not outlive them.
    SetSieDialogRunner({});
    SetFileDialogPresenter(nullptr);
    GetClosing().SetModified(false);
}
