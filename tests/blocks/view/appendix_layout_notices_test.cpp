// After an older closing is opened the user is shown its appendices that
// exist in a newer layout, in the conversion dialog.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/view/konvert_dlg.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/blocks/blocks_test_support.h"
#include "ui/ctrl/list.h"
#include "ui/frame/modal_container_dlg.h"
#include "util/file/cache_file.h"

#include <wx/app.h>
#include <wx/modalhook.h>

namespace
{
// Reads the conversion dialog's lines and presses "&Stäng".
class CReadAndClose : public wxModalDialogHook
{
public:
    std::vector<std::string> lines;
    // Called just before a modal dialog is shown. Dialogs other than the conversion list pass
    // untouched. For that list the work is queued with CallAfter, since it can only run once the
    // dialog's own event loop has started.
    int Enter(wxDialog* dialog) override
    {
        auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
        auto* notes = container ? dynamic_cast<CKonvertDlg*>(container->GetPage()) : nullptr;
        if (!notes)
            return wxID_NONE;
        wxTheApp->CallAfter([this, container, notes] {
            for (int i = 0; i < notes->GetList()->GetCount(); ++i)
                lines.push_back(notes->GetList()->GetItemText(i));
            wxCommandEvent click(wxEVT_BUTTON, CKonvertDlg::kIdClose);
            notes->FindWindow(CKonvertDlg::kIdClose)->ProcessWindowEvent(click);
            // The click may already have ended the dialog. If it has not, it is ended here, as
            // ShowModal would otherwise never return and the test would hang.
            if (container->IsModal())
                container->EndModal(wxID_CANCEL);
        });
        // wxID_NONE lets the dialog be shown as usual; another value would be taken as its answer
        // and the dialog would never open.
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};
} // namespace

TEST(AppendixLayoutNotices, AnOlderClosingShowsItsAppendicesWithANewerLayout)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBokfData closing;
    CKontoHanterare store;
    CBrRrTreeNodePtrList br, rr;
    CBlkCollection blocks;
    CAppendixWork work(closing, blocks, store, &br, &rr);
    EXPECT_FALSE(ShowAppendixLayoutNotices(nullptr, {})) << "a closing that was not read";
    EXPECT_TRUE(presenter.boxes.empty());

    // Number and heading are set on the block, and the expected line "'6 Särskild löneskatt'" is
    // made up of the two.
    const int index = blocks.CreateBlock(112, false, true);
    auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(112, index));
    ASSERT_NE(block, nullptr);
    block->AppendixNumber().SetText("6");
    block->Heading().SetText("Särskild löneskatt");
    // The node points to its block by type and id, so both have to be copied from the block
    // created above.
    auto node = std::make_unique<CBilageNodeInfo>(0, "Särskild löneskatt", kNodeDocument, false, 1);
    node->m_blockType = 112;
    node->m_blockId = block->GetId();
    node->m_appendixKind = kAppendixKindBlock;
    work.Tree().Nodes().Append(std::move(node));

    // The process id in the name keeps test runs side by side from using the same file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("layout_notice_box_" + std::to_string(getpid()))).string();
    CPReadFile out;
    ASSERT_TRUE(out.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
    // The tree is saved as version 280 but loaded as 102, so the same bytes pass for an older
    // closing. The notices arise in Load, which is why the tree has to go through a file at all.
    out.SetVersion(280);
    ASSERT_TRUE(work.Tree().Save(out));
    out.Close();
    CPReadFile in;
    ASSERT_TRUE(in.Open(path, CPCacheFile::modeRead));
    in.SetVersion(102); // below 103: type 112 has a newer layout
    ASSERT_TRUE(work.Tree().Load(in));
    in.Close();
    std::filesystem::remove(path);

    CReadAndClose user;
    user.Register();
    presenter.answers = {1}; // "Fortsätt..." to the missing printout
    EXPECT_TRUE(ShowAppendixLayoutNotices(nullptr, {}));
    user.Unregister();
    EXPECT_EQ(user.lines,
              (std::vector<std::string>{
                  "Följande bilagor finns att skapa med ny layout. Läs mer under Hjälpen till bilagan, F1:",
                  "'6 Särskild löneskatt'"}));
    // Exactly one question was asked, the one about the missing printout. The answer queued above
    // belongs to it.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Utskrift har inte gjorts. Tryck 'Avbryt' för att återgå till konverteringslistan.");
}
