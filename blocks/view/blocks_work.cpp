/*
 * Opens block windows, keeps track of them, and connects the appendix page's commands to them.
 * RegisterBlocksWork installs the block classes, openers, page and commands; from then on a
 * command finds the current CAppendixWork and appendix page through their getters and does nothing
 * when they are absent. Opening an appendix goes through OpenAppendixBlock, which sends linked
 * documents to the desktop and shows the frame of other blocks. The list of open frames and the
 * active frame are shared state, filled by OpenBlockWindow and cleared by each frame's destroy
 * handler.
 */
#include "blocks/view/blocks_work.h"

#include <filesystem>

#include "blocks/checks/appendix_layout_notices.h"
#include "closing/view/konvert_dlg.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/filedlg.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "ui/frame/work_registry.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_data.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/import/tree/asset_import_host.h"
#include "blocks/ledger/ledger_blocks.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "blocks/ledger/ledger_facts.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_samman_dlg.h"
#include "closing/bokf_data.h"
#include "closing/closing_hooks.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/lists/list_members.h"
#include "blocks/vat/blk111_2.h"
#include "blocks/render/blk_page_renderer.h"
#include "blocks/view/appendix_create_dialog.h"
#include "blocks/view/asset_import_dialogs.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/block_window_place.h"
#include "blocks/ole/ole_texts.h"
#include "blocks/view/blocks_texts.h"
#include "blocks/work/appendix_pdf.h"
#include "closing/appendix_delete.h"
#include "closing/bokf_data.h"
#include "blocks/work/appendix_work.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/shell.h"
#include "util/value/res_string.h"
#include "blocks/payroll_tax/payroll_tax_blocks.h"
#include "blocks/view/tax_work.h"

namespace
{
// Holds plain pointers without owning them. A frame's destroy handler takes it out again, so the
// list is right however the window was closed.
std::vector<CBlkFrame*>& OpenFrames()
{
    static std::vector<CBlkFrame*> frames;
    return frames;
}

// The block window last opened or activated. It keeps its value while some other kind of window is
// active, so a command chosen there still reaches the block; only the frame's destruction sets it
// to null.
CBlkFrame* g_activeFrame = nullptr;

std::function<void(CBlkFrame&)>& BlockWindowHook()
{
    static std::function<void(CBlkFrame&)> hook;
    return hook;
}

// The block's document: a window of its own, parented on the main window.
IBlkDocument* OpenBlockWindow(CBlkData& block, bool show)
{
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    auto* frame = new CBlkFrame(parent, block, false);
    // Where the user last had an appendix window, on a screen that shows it.
    if (const std::optional<SBlockWindowPlace> stored = LoadBlockWindowPlace())
    {
        // The centre of the stored rectangle decides the display: x 100 with width 800 asks for
        // the display at 500. If no display covers that point, as when a screen has been removed,
        // display 0 is used.
        const int display =
            wxDisplay::GetFromPoint(wxPoint(stored->x + stored->width / 2, stored->y + stored->height / 2));
        const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
        const SBlockWindowPlace place = FitBlockWindowPlace(*stored, {area.x, area.y, area.width, area.height});
        frame->SetSize(place.x, place.y, place.width, place.height);
    }
    // Comes after the stored size is set, because the form's zoom follows the width the window has
    // now.
    frame->FitFormToWindow();
    OpenFrames().push_back(frame);
    // The window's last place and size while it was neither maximised nor
    // minimised; kept once it goes.
    auto last = std::make_shared<std::optional<SBlockWindowPlace>>();
    // The handlers below share `last` through the shared pointer, which keeps it alive as long as
    // one of them exists. It stays empty until a size or move event finds the window in its normal
    // state.
    const auto note = [frame, last] {
        if (frame->IsMaximized() || frame->IsIconized())
            return;
        const wxRect rect = frame->GetRect();
        // A smaller rectangle leaves the earlier one in place, since ParseBlockWindowPlace would
        // refuse it when it is read back.
        if (rect.width >= kBlockWindowMinWidth && rect.height >= kBlockWindowMinHeight)
            *last = SBlockWindowPlace{rect.x, rect.y, rect.width, rect.height};
    };
    frame->Bind(wxEVT_SIZE, [note](wxSizeEvent& event) {
        note();
        event.Skip();
    });
    frame->Bind(wxEVT_MOVE, [note](wxMoveEvent& event) {
        note();
        event.Skip();
    });
    frame->Bind(wxEVT_DESTROY, [frame, last](wxWindowDestroyEvent& event) {
        // Destroy events of child windows travel up to the frame too, for example when cell
        // controls are made again after a zoom. Without this test such an event would drop a frame
        // that is still open from the list.
        if (event.GetEventObject() == frame)
        {
            if (*last)
                SaveBlockWindowPlace(**last);
            std::erase(OpenFrames(), frame);
            if (g_activeFrame == frame)
                g_activeFrame = nullptr;
        }
        event.Skip();
    });
    frame->Bind(wxEVT_ACTIVATE, [frame](wxActivateEvent& event) {
        if (event.GetActive())
            g_activeFrame = frame;
        event.Skip();
    });
    // Set here as well as on activation, so that a window opened with `show` false can already be
    // found by the hook and by the page commands.
    g_activeFrame = frame;
    if (BlockWindowHook())
        BlockWindowHook()(*frame);
    if (show)
    {
        frame->Show();
        frame->Raise();
    }
    // The document is a member of the frame, so the pointer is valid only while the window exists.
    return &frame->GetDocument();
}

// Steps the appendix page's selection and opens the appendix of the new line.
void StepAppendix(int command)
{
    CTamrellBilDlg* dialog = GetAppendixDialog();
    if (!dialog)
        return;
    CPTreeList& list = dialog->GetTreeList();
    const int selected = list.GetSelectedLine();
    const int last = list.GetLineCount() - 1;
    int line = -1;
    switch (command)
    {
    case kCmdFirstAppendix: line = last >= 1 ? 1 : -1; break;
    case kCmdPreviousAppendix: line = selected > 0 ? selected - 1 : -1; break;
    case kCmdNextAppendix: line = selected >= 0 && selected < last ? selected + 1 : -1; break;
    case kCmdLastAppendix: line = selected >= 0 ? last : -1; break;
    default: break;
    }
    if (line < 0)
        return;
    // The list owns the selection; the list box only mirrors it and may be missing, so the list is
    // changed first.
    list.SetSelectedLine(line);
    if (dialog->GetListBox())
        dialog->GetListBox()->SyncFromList();
    dialog->OpenLineAppendix(line);
}

bool MayStep(int command)
{
    CTamrellBilDlg* dialog = GetAppendixDialog();
    if (!dialog)
        return false;
    const CPTreeList& list = dialog->GetTreeList();
    const int selected = list.GetSelectedLine();
    const int last = list.GetLineCount() - 1;
    // The default case covers both Next and Last, so both are off on the bottom line and when
    // nothing is selected.
    switch (command)
    {
    case kCmdFirstAppendix: return selected > 0;
    case kCmdPreviousAppendix: return selected > 0;
    default: return selected >= 0 && selected < last;
    }
}
} // namespace

// Holds a single hook, so a later call replaces the earlier one. It runs for windows opened
// afterwards, before they are shown, and not for those already open.
void SetBlockWindowHook(std::function<void(CBlkFrame&)> hook)
{
    BlockWindowHook() = std::move(hook);
}

// Gives the number of entries removed. No page, no selection, the root or end line, and a negative
// answer from the deletion all come out as 0.
int DeleteSelectedAppendix(CBokfData& closing, bool ask)
{
    CAppendixWork* work = GetAppendixWork();
    CTamrellBilDlg* page = GetAppendixDialog();
    CNodeInfo* node = page ? page->GetTreeList().GetSelectedNode() : nullptr;
    if (!work || !node || node->m_kind == kNodeRoot || node->m_kind == kNodeEnd)
        return 0;
    const int line = work->Tree().Nodes().IndexOf(node);
    // Windows of the blocks that go are closed first.
    const int end = GetAppendixSubtreeEnd(*work, line);
    for (int i = line; i < end; ++i)
        if (auto* appendix = AsAppendixNode(work->Tree().Nodes().GetAt(i)))
            if (CBlkData* block = work->FindBlock(appendix->m_blockType, appendix->m_blockId))
                if (CBlkFrame* frame = FindBlockWindow(*block))
                    delete frame;
    // The page's lines lead to nodes of the tree, so they are cleared before any node is deleted.
    // ApplySelection follows whatever the outcome, so the page is refreshed even when the user
    // declines.
    page->GetTreeList().ClearLines();
    const int removed = AskAndDeleteAppendixEntry(closing, line, ask);
    page->ApplySelection();
    return removed > 0 ? removed : 0;
}

void CloseAllBlockWindows()
{
    // The windows go now, while the blocks they show still exist: the
    // closing's blocks are often emptied right after, before a deferred
    // destroy would reach the windows.
    const std::vector<CBlkFrame*> frames = OpenFrames();
    // Runs over a copy of the list, because each delete fires the destroy handler, which erases
    // that frame from the list itself.
    for (CBlkFrame* frame : frames)
        delete frame;
}

CBlkFrame* GetActiveBlockWindow()
{
    return g_activeFrame;
}

bool MayChangePagesOfBlock(CBlkData& data, bool add)
{
    auto* block = dynamic_cast<CBlkData2*>(&data);
    if (!block || !block->IsMultiPage() || !block->MayChangePages())
        return false;
    // Adding is allowed at any page count, but removal needs at least two pages, so a block never
    // loses its last one.
    return add || block->GetPageTotal() > 1;
}

bool ChangePagesOfBlockWindow(CBlkFrame& window, bool add)
{
    if (!MayChangePagesOfBlock(window.GetBlock(), add))
        return false;
    // The check above accepts any CBlkData2 that reports several pages, but adding and removing
    // are called on CBlkData2Multi. Another type is turned away here, before the edit is stored.
    auto* block = dynamic_cast<CBlkData2Multi*>(&window.GetBlock());
    if (!block)
        return false;
    // The cell being edited is stored first.
    if (CBlkView* view = window.GetView())
        window.GetDocument().CommitEdit(*view, false);
    if (add)
        return block->AddPage(true);
    // Unlike adding, which passes on the block's own answer, removal counts as done once the page
    // check has let it through.
    block->RemoveLastPage(true);
    return true;
}

bool MayChangePagesOfActiveBlock(bool add)
{
    return g_activeFrame && MayChangePagesOfBlock(g_activeFrame->GetBlock(), add);
}

bool ChangePagesOfActiveBlock(bool add)
{
    return g_activeFrame && ChangePagesOfBlockWindow(*g_activeFrame, add);
}

// Compares addresses, not type and id, so it finds the window of exactly this object; null when it
// has none.
CBlkFrame* FindBlockWindow(const CBlkData& block)
{
    for (CBlkFrame* frame : OpenFrames())
        if (&frame->GetBlock() == &block)
            return frame;
    return nullptr;
}

std::vector<CAppendixNavItem> GetAppendixNavItems(CBokfData* closing)
{
    // Work that is already attached is used even when a closing is passed; the closing only
    // matters when there is none. With neither, the list is empty.
    CAppendixWork* work = GetAppendixWork();
    if (!work && closing)
        work = AttachAppendixWork(*closing);
    if (!work)
        return {};
    // Filled only when empty, so a tree already built is not rebuilt for each request.
    if (work->Tree().Nodes().IsEmpty())
        work->Fill();
    return work->NavItems();
}

bool OpenLinkedDocument(const CBlkLinkBilaga& appendix)
{
    // Only a checked path reaches the desktop's opener: the stored name is
    // outside input of the closing file.
    const std::string path = appendix.GetDocumentPathForOpening();
    if (path.empty() || !IsOpenableDocument(path))
    {
        // A safe name whose file is gone is named with its whole path.
        const std::string expected = appendix.GetDocumentPath();
        // The error code overload keeps a file system error from throwing. symlink_status looks at
        // the link itself, so a link whose target is gone still counts as existing and gets the
        // general message.
        std::error_code error;
        if (!expected.empty() && !std::filesystem::exists(std::filesystem::symlink_status(expected, error)))
            ShowWarningBox(LoadResString(kStrFileNotOpened) + expected);
        else
            ShowWarningBox(LoadResString(kStrLinkedDocumentNotOpened));
        return false;
    }
    if (ShellOpenFile(path) == kShellOpenOk)
        return true;
    ShowWarningBox(LoadResString(kStrFileNotOpened) + path);
    return false;
}

// Takes the caller's lines by value and adds the appendix notices after them. Without attached
// work only the caller's lines are shown.
bool ShowAppendixLayoutNotices(wxWindow* parent, std::vector<std::string> lines)
{
    CAppendixWork* work = GetAppendixWork();
    if (work)
    {
        const std::vector<std::string> appendices = CollectAppendixLayoutNotices(*work);
        lines.insert(lines.end(), appendices.begin(), appendices.end());
    }
    return ShowConversionNotes(parent, lines);
}

bool OpenAppendixBlock(int blockType, int blockId)
{
    CAppendixWork* work = GetAppendixWork();
    CBlkData* block = work ? work->FindBlock(blockType, blockId) : nullptr;
    // The type number is tested along with the class, so a CBlkLinkBilaga stored under another
    // block type takes the ordinary way further down.
    if (auto* linked = dynamic_cast<CBlkLinkBilaga*>(block); linked && blockType == kLinkAppendixType)
        return OpenLinkedDocument(*linked);
    // Embedded objects are kept, never run: their content is reached by
    // converting the appendix into an external document.
    if (block && blockType == kOleAppendixBlockType)
    {
        ShowInfoBox(LoadResString(kStrOleNotOpened));
        return false;
    }
    // `work` needs no test of its own: a block can only have come from it.
    if (!block || !work->OpenAppendix(blockType, blockId))
        return false;
    // The window may be new or may have been open all along, perhaps behind others; showing and
    // raising it covers both. A block without a frame still counts as opened.
    if (CBlkFrame* frame = FindBlockWindow(*block))
    {
        frame->Show();
        frame->Raise();
    }
    return true;
}

// With `create` the selected node is only handed to the dialog as context and `entry` stays null.
// Without it, the node is the entry to change, and the root and end lines are refused. `chosen`
// takes precedence over the page's selection.
int RunCreateAppendixDialog(wxWindow* parent, bool create, CBilageNodeInfo* chosen)
{
    CAppendixWork* work = GetAppendixWork();
    if (!work)
        return wxID_CANCEL;
    CTamrellBilDlg* page = GetAppendixDialog();
    auto* selected = chosen ? chosen
                     : page ? dynamic_cast<CBilageNodeInfo*>(page->GetTreeList().GetSelectedNode())
                            : nullptr;
    CBilageNodeInfo* entry = nullptr;
    if (!create)
    {
        if (!selected || selected->m_kind == kNodeRoot || selected->m_kind == kNodeEnd)
            return wxID_CANCEL;
        if (selected->m_blockType == kOleAppendixBlockType)
        {
            ShowInfoBox(LoadResString(kStrAppendixOleChange));
            return wxID_CANCEL;
        }
        entry = selected;
    }
    CBilagaSkapa* dialog = nullptr;
    const std::unique_ptr<CModalContainerDlg> container =
        CreatePageInModalContainer(parent, [&] { return new CBilagaSkapa(*work, entry, selected); }, dialog);
    if (!container)
        return wxID_CANCEL;
    // The container stays in scope to the end of the function, so `dialog`, the page inside it,
    // can still be asked for what it made after the modal loop has ended.
    const int result = container->ShowModal();
    if (result == wxID_OK && page)
        page->ApplySelection();
    // A new appendix with a window of its own opens at once, ready to fill in.
    if (result == wxID_OK && create)
        for (const CBilageNodeInfo* made : dialog->GetMade())
            if (made->m_appendixKind != kAppendixKindExternal && made->m_appendixKind != kAppendixKindPaper &&
                made->m_blockType > 0 && made->m_blockType != kOleAppendixBlockType)
            {
                // Only the first appendix that qualifies is opened: if an external document and
                // two blocks were made, the first of the blocks gets its window.
                OpenAppendixBlock(made->m_blockType, made->m_blockId);
                break;
            }
    return result;
}

bool PrintSelectedAppendixToPdf(wxWindow* parent, const std::string& chosenPath)
{
    CAppendixWork* work = GetAppendixWork();
    CTamrellBilDlg* page = GetAppendixDialog();
    auto* node = page ? dynamic_cast<CBilageNodeInfo*>(page->GetTreeList().GetSelectedNode()) : nullptr;
    CBlkData* block = node && work ? work->FindBlock(node->m_blockType, node->m_blockId) : nullptr;
    if (!block)
        return false;
    // A path given by the caller skips the chooser, and with it the question about overwriting.
    // False means nothing selected, cancelled or failed, but only a failed write shows a warning.
    std::string path = chosenPath;
    if (path.empty())
    {
        // The chooser opens in the closing's folder, not where the program started.
        wxFileDialog chooser(parent, wxString::FromUTF8(LoadResString(kStrPrintAppendixPdf)),
                             wxString::FromUTF8(work->Closing().Environment().closingFolder),
                             wxString::FromUTF8(node->m_text + ".pdf"),
                             wxString::FromUTF8(LoadResString(kStrPdfFilter)), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (chooser.ShowModal() != wxID_OK)
            return false;
        path = chooser.GetPath().utf8_string();
    }
    if (SaveAppendixAsPdf(*block, path))
        return true;
    ShowWarningBox(LoadResString(kStrPrintAppendixFailed));
    return false;
}

std::string ShowSelectedAppendixAsPdf()
{
    CAppendixWork* work = GetAppendixWork();
    CTamrellBilDlg* page = GetAppendixDialog();
    auto* node = page ? dynamic_cast<CBilageNodeInfo*>(page->GetTreeList().GetSelectedNode()) : nullptr;
    CBlkData* block = node && work ? work->FindBlock(node->m_blockType, node->m_blockId) : nullptr;
    return block ? ShowAppendixAsPdf(*block) : std::string();
}

// Returns the path of the PDF written, or an empty text when none was made. The temporary file is
// left in place, since the program that opens it reads it after this function has returned.
std::string ShowAppendixAsPdf(CBlkData& appendix)
{
    CBlkData* block = &appendix;
    if (block->GetType() == kOleAppendixBlockType)
    {
        ShowWarningBox(LoadResString(kStrOleNotPrintable));
        return {};
    }
    const std::string folder = CreateTempFolder("tamrell_bilaga_", kStrPrintAppendixFailed, false);
    if (folder.empty())
        return {};
    // The file name is appended directly, so `folder` has to end with a separator.
    const std::string target = folder + "Larnex Tamrell utskrift_1.pdf";
    if (!SaveAppendixAsPdf(*block, target))
    {
        ShowWarningBox(LoadResString(kStrPrintFailed));
        return {};
    }
    if (ShellOpenFile(target) != kShellOpenOk)
        ShowWarningBox(LoadResString(kStrCannotOpenPdf));
    // Returned even if no program could open the file, because the PDF itself has been written.
    return target;
}

namespace
{
// What the family's appendices read of the open closing beyond balances.
void InstallLedgerFacts()
{
    // Each function looks up the appendix work when it is called, not now. They can therefore be
    // installed once at registration and still answer for whichever closing is open later.
    CLedgerFacts facts;
    facts.bookedResult = []() -> CNum2 {
        CAppendixWork* work = GetAppendixWork();
        CNum2 sum(0);
        if (!work)
        {
            // An invalid number tells a missing closing apart from a result that really is zero.
            sum.SetInvalid();
            return sum;
        }
        // "B!3000..8899": the accounts whose base account lies there, as
        // booked; a profit positive.
        const CKontoHanterare& accounts = work->Accounts();
        for (const auto& konto : accounts.GetKonton())
            if (konto && konto->m_baskonto >= 3000 && konto->m_baskonto <= 8899)
                sum.Add(accounts.GetSaldo(*konto, false), sum);
        // Income is booked as a negative amount and costs as positive: -500 on account 3010 and
        // 420 on account 4010 sum to -80, which is turned into a profit of 80.
        CNum::Negate(sum, sum);
        return sum;
    };
    facts.accountName = [](int account) {
        CAppendixWork* work = GetAppendixWork();
        return work ? work->Accounts().GetKontoNamn(account) : std::string();
    };
    facts.companyForm = []() {
        CAppendixWork* work = GetAppendixWork();
        const IStartDataSection* start = work ? work->Closing().Hooks().startData : nullptr;
        // Missing start data and a form that is not set both give 0 here, and the caller then gets
        // form 1.
        const int form = start ? start->GetCompanyForm() : 0;
        return form > 0 ? form : 1;
    };
    facts.accountingFramework = []() {
        CAppendixWork* work = GetAppendixWork();
        return work ? work->Closing().m_framework : -1;
    };
    facts.accountsForBase = [](int base) {
        std::vector<int> accounts;
        CAppendixWork* work = GetAppendixWork();
        std::string text;
        if (!work || work->Accounts().ListKontonForBaskonto(base, text) <= 0)
            return accounts;
        // A tab between the account numbers.
        std::size_t at = 0;
        // For "1910", a tab and "1920", the first turn reads up to the tab at 4 and goes on from
        // 5. The second finds no tab, so min cuts at the text's size, 9; `at` becomes 10 and the
        // loop ends. Empty pieces convert to 0 and are skipped.
        while (at <= text.size())
        {
            const std::size_t tab = std::min(text.find('\t', at), text.size());
            const int account = std::atoi(text.substr(at, tab - at).c_str());
            if (account > 0)
                accounts.push_back(account);
            at = tab + 1;
        }
        return accounts;
    };
    SetLedgerFacts(std::move(facts));
}
} // namespace

// Must run before an appendix is opened or a command used: the block classes, the ledger facts and
// the openers are all put in place here.
void RegisterBlocksWork()
{
    RegisterBlk000Class();
    RegisterLinkDocClasses();
    RegisterOleAppendixClass();
    RegisterLedgerBlockClasses();
    RegisterSocialFeeBlockClasses();
    RegisterAssetBlockClasses();
    InstallLedgerFacts();
    InstallPropertyAccountFinder();
    RegisterListBlockClasses();
    RegisterVatBlockClasses();
    RegisterEmployerContributionBlockClasses();
    RegisterPayrollTaxBlockClasses();
    RegisterTaxWork();
    blk_render::InstallPrintRenderer();
    // OpenBlockWindow is local to this file and is reached only through this registration, so
    // without it no block would get a window.
    SetBlkDocumentOpener(&OpenBlockWindow);
    SetKontoAppendixOpener(&OpenAppendixBlock);
    CWorkRegistry& registry = CWorkRegistry::Get();
    // The page attaches work to the closing when there is none yet. A closing is required even if
    // work is already attached, as the page takes both; otherwise the user is told and no page is
    // made.
    registry.RegisterPage(kAppendixPageId, [](const SWorkContext& context) -> CBaseDialog2* {
        CAppendixWork* work = GetAppendixWork();
        if (!work && context.closing)
            work = AttachAppendixWork(*context.closing);
        if (!work || !context.closing)
        {
            ShowInfoBox(LoadResString(kStrAppendixNoClosing));
            return nullptr;
        }
        return new CTamrellBilDlg(*work, context.closing);
    });
    // Asked again at each check, so the commands using it follow the closing as it is opened and
    // closed.
    auto hasWork = [](const SWorkContext&) { return GetAppendixWork() != nullptr; };
    registry.RegisterCommand(
        kCmdCreateAppendix, [](const SWorkContext& context) { RunCreateAppendixDialog(context.parent, true); }, hasWork);
    registry.RegisterCommand(
        kCmdChangeAppendix, [](const SWorkContext& context) { RunCreateAppendixDialog(context.parent, false); },
        hasWork);
    // Writes a temporary PDF and opens it. Asking for a file to save in is the part of
    // PrintSelectedAppendixToPdf, which this command does not use.
    registry.RegisterCommand(
        kCmdPrintAppendixPdf, [](const SWorkContext&) { ShowSelectedAppendixAsPdf(); },
        [](const SWorkContext&) { return GetAppendixDialog() != nullptr; });
    registry.RegisterCommand(
        kCmdDeleteAppendix,
        [](const SWorkContext& context) {
            if (context.closing)
                DeleteSelectedAppendix(*context.closing, true);
        },
        [](const SWorkContext&) { return GetAppendixDialog() != nullptr; });
    registry.RegisterCommand(
        kCmdAddPage, [](const SWorkContext&) { ChangePagesOfActiveBlock(true); },
        [](const SWorkContext&) { return MayChangePagesOfActiveBlock(true); });
    registry.RegisterCommand(
        kCmdRemovePage, [](const SWorkContext&) { ChangePagesOfActiveBlock(false); },
        [](const SWorkContext&) { return MayChangePagesOfActiveBlock(false); });
    // `command` is captured by value, because the registered functions outlive the loop variable.
    for (int command : {kCmdFirstAppendix, kCmdPreviousAppendix, kCmdNextAppendix, kCmdLastAppendix})
        registry.RegisterCommand(
            command, [command](const SWorkContext&) { StepAppendix(command); },
            [command](const SWorkContext&) { return MayStep(command); });
    registry.RegisterCommand(kCmdImportFromAssetRegister, RunAssetImportCommand, hasWork);
}
