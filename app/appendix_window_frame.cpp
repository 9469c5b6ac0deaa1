/*
 * Gives an appendix window its header band, its "Kommando" menu and its keys, and carries out the
 * commands behind them. InstallAppendixWindowFrame sets a hook that equips a window, and
 * RegisterAppendixWindowCommands puts part of the same functions into the work registry, where no
 * window is at hand. Band buttons, menu entries and the window's own keys meet in
 * RunWindowCommand, whose false answer tells the caller to try the main frame instead. Functions
 * that get no window find their block through GetCurrentAppendixBlock. The state they share is the
 * closing from GetClosing with its activation history; a change to an appendix asks
 * ConfirmUnlockForChange first and calls SetModified afterwards.
 */
#include "app/appendix_window_frame.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include "app/lifecycle/command_table.h"
#include "app/lifecycle/context_menu.h"
#include "app/lifecycle/frame_shortcuts.h"
#include "util/value/shortcut_key.h"
#include "ui/ctrl/menu_shortcut.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/work_registry.h"
#include "app/main_window.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_cell_map.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_field.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/routines/proposal_text.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "blocks/ready_mark_text.h"
#include "report/view/report_work.h"
#include "transactions/transactions_texts.h"
#include "transactions/view/track_konto_dlg.h"
#include "transactions/view/transactions_work.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace appendixframe
{
const SHeaderButton* HeaderButtons(int& count)
{
    // The array is static, so the pointer handed out stays valid after the call. Only the search
    // box takes its width as a size; for the other rows the band merely tests whether the width is
    // 0, which leaves the button out.
    static const SHeaderButton kButtons[] = {
        {40800, "&Ny bilaga", "Ny bilaga", 71, 10},
        {40801, "&Ändra", "Ändra bilaga", 65, 10},
        {40827, "Visa lista", "Visa lista (Ctrl+L)", 90, 40},
        {33124, "", "", 0, 40},
        {kIdSearch, "", "", 100, 10},
        {33125, "", "Senaste bilagan", 25, 10},
        {32883, "Åtgärder", "Åtgärder balans- och resultatkonton", 80, 10},
        {45002, "", "Föreslå transaktion", 25, 10},
        {kCmdReady, "", "Klarmarkera bilaga (Ctrl+Skift+K)", 25, 10},
    };
    count = static_cast<int>(std::size(kButtons));
    return kButtons;
}

int SearchNumber(const std::string& text)
{
    if (text.empty())
        return 0;
    // strtol sets errno on overflow but never clears it, so an old error would otherwise make a
    // good number look bad.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "12" gives 12, "12a" stops at the a and gives 0, and so
    // does "12 " with its trailing blank, while leading blanks are skipped by strtol. The upper
    // bound matters where long has 64 bits: 2147483648 sets no errno there but would not fit the
    // int.
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < 1 || value > 0x7fffffff)
        return 0;
    return static_cast<int>(value);
}

bool OpenBySearch(int number)
{
    CAppendixWork* work = GetAppendixWork();
    if (number < 1 || !work)
        return false;
    // A dynamic_cast of null gives null, so the one test below covers both an unknown number and
    // an entry of another node class.
    auto* node = dynamic_cast<CBilageNodeInfo*>(work->Tree().Nodes().FindNodeById(number));
    if (!node || node->m_kind == kKindNotOpened)
        return false;
    return OpenAppendixBlock(node->m_blockType, node->m_blockId);
}

CBlkData2* GetCurrentAppendixBlock(bool* notABlock)
{
    // Set before the first return, so that the caller's flag is defined on every path.
    if (notABlock)
        *notABlock = false;
    // An active block window decides alone: if its block is not a CBlkData2 the answer is null,
    // and the line selected on the appendix page is not consulted.
    if (CBlkFrame* window = GetActiveBlockWindow())
        return dynamic_cast<CBlkData2*>(&window->GetBlock());
    CTamrellBilDlg* page = GetAppendixDialog();
    CNodeInfo* selected = page ? page->GetTreeList().GetSelectedNode() : nullptr;
    if (!selected)
        return nullptr;
    // A heading of the list (a group, an entry without a block) is no block.
    auto* node = dynamic_cast<CBilageNodeInfo*>(selected);
    if (!node || node->m_blockType <= 0)
    {
        if (notABlock)
            *notABlock = true;
        return nullptr;
    }
    CAppendixWork* work = GetAppendixWork();
    // Null here means that the line names a block which could not be found; notABlock stays false,
    // which tells this case from a heading.
    return work ? dynamic_cast<CBlkData2*>(work->FindBlock(node->m_blockType, node->m_blockId)) : nullptr;
}

const std::vector<SWindowCommand>& WindowCommands()
{
    // The text serves twice: the menu shows it, and WindowCommandOfKey reads the key from it.
    // Changing what follows the tab therefore changes the key as well.
    static const std::vector<SWindowCommand> kCommands = {
        {kCmdCreateAppendix, "&Skapa...\tCtrl+N"},
        {kCmdChangeAppendix, "&Ändra uppgifter...\tCtrl+Ä"},
        {0, ""},
        {kCmdAddPage, "Lägg till si&da"},
        {kCmdRemovePage, "Ta &bort sida"},
        {0, ""},
        {kCmdProposeTransaction, "&Föreslå tamrellstransaktion..."},
        {kCmdWindowActions, "Å&tgärder...\tCtrl+Å"},
        {kCmdReady, "K&larmarkera\tCtrl+Skift+K"},
        {kCmdPrintAppendixPdf, "Skriv &ut bilaga (PDF)..."},
        {0, ""},
        {kCmdShowList, "Visa &listan\tCtrl+L"},
        {kCmdShowClosingTransactions, "Visa tamrells&transaktioner\tCtrl+T"},
    };
    return kCommands;
}

bool IsWindowCommand(int command)
{
    const std::vector<SWindowCommand>& commands = WindowCommands();
    // The test for 0 is needed because the separators stand in the table with command 0 and would
    // otherwise be found as a command.
    return command != 0 && std::any_of(commands.begin(), commands.end(),
                                       [command](const SWindowCommand& entry) { return entry.command == command; });
}

bool IsWindowCommandEnabled(CBlkFrame& window, int command)
{
    if (!IsWindowCommand(command) || !GetClosing().IsOpen())
        return false;
    // The page commands depend on what the block permits, and the two below need a CBlkData2. The
    // remaining commands of the table need no more than an open closing.
    switch (command)
    {
    case kCmdAddPage: return MayChangePagesOfBlock(window.GetBlock(), true);
    case kCmdRemovePage: return MayChangePagesOfBlock(window.GetBlock(), false);
    case kCmdProposeTransaction:
    case kCmdReady: return dynamic_cast<CBlkData2*>(&window.GetBlock()) != nullptr;
    default: return true;
    }
}

int WindowCommandOfKey(bool ctrl, bool shift, bool alt, char32_t letter)
{
    // The first match in table order wins, so if two entries named the same key the later one
    // would never be reached by it.
    for (const SWindowCommand& entry : WindowCommands())
        if (shortcuts::IsWideShortcutOf(entry.text, {ctrl, shift, alt, letter}))
            return entry.command;
    return 0;
}

bool RunWindowCommand(CBlkFrame& window, int command)
{
    if (!IsWindowCommand(command))
        return false;
    // A disabled command still counts as handled. With false the header band would pass the number
    // on to the main frame, and a button that is off for this window would act there.
    if (!IsWindowCommandEnabled(window, command))
        return true;
    CBokfData& closing = GetClosing();
    CBlkData& block = window.GetBlock();
    auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame());
    switch (command)
    {
    case kCmdCreateAppendix:
    case kCmdChangeAppendix:
    {
        if (!closing.ConfirmUnlockForChange(1))
            break;
        // The window's appendix is the one changed, and the one a new
        // sub-appendix goes under.
        CAppendixWork* work = GetAppendixWork();
        // The node stays null when there is no appendix work or the tree has no entry for the
        // block, and the dialog is then called with null.
        const CBilageNodeInfo* node =
            work ? NodeOfBlock(work->Tree().Nodes(), block.GetType(), block.GetBlockId()) : nullptr;
        RunCreateAppendixDialog(&window, command == kCmdCreateAppendix, const_cast<CBilageNodeInfo*>(node));
        break;
    }
    case kCmdAddPage:
    case kCmdRemovePage: ChangePagesOfBlockWindow(window, command == kCmdAddPage); break;
    // This command and kCmdReady do not use `block`: they ask GetCurrentAppendixBlock, which takes
    // the block of the active window. They reach this window's appendix because it is the active
    // one when its menu, key or button is used.
    case kCmdProposeTransaction: ProposeClosingTransactions(&window); break;
    case kCmdWindowActions:
    {
        // The actions of the main appendix, as the main window runs them.
        const SWorkContext context{&closing, &window};
        // The registry is asked twice, for a handler and for its consent in this context. If
        // either is lacking nothing runs, yet the command is still answered as handled.
        if (const WorkCommandHandler* handler = CWorkRegistry::Get().FindCommand(kCmdAppendixActions))
            if (CWorkRegistry::Get().IsCommandEnabled(kCmdAppendixActions, context))
                (*handler)(context);
        break;
    }
    case kCmdReady: MarkCurrentAppendixReady(); break;
    case kCmdPrintAppendixPdf: ShowAppendixAsPdf(block); break;
    case kCmdShowList:
        if (frame)
            frame->ShowPage(kPageAppendices);
        break;
    case kCmdShowClosingTransactions:
        if (frame)
            frame->ShowPage(kTransPageId);
        break;
    default: break;
    }
    return true;
}

bool MarkCurrentAppendixReady()
{
    CBokfData& closing = GetClosing();
    // Consent is asked before the block is looked up, so a refusal leaves both the block and the
    // modified flag as they were.
    if (!closing.IsOpen() || !closing.ConfirmUnlockForChange(0))
        return false;
    CBlkData2* block = GetCurrentAppendixBlock();
    if (!block)
        return false;
    // The status changes before the analysis and the list are refreshed; in the reverse order they
    // would be drawn with the old mark.
    ToggleReadyMark(block->Status());
    closing.SetModified(true);
    // The account analysis lists the appendices with their marks.
    if (CTrackKontoDlg* analysis = GetKontoAnalysisDlg(); analysis && analysis->GetCurrentAccount() != 0)
        analysis->RefreshKonto();
    RefreshAppendixListSelection();
    return true;
}

void RefreshAppendixListSelection()
{
    CTamrellBilDlg* page = GetAppendixDialog();
    if (!page)
        return;
    CPTreeList& list = page->GetTreeList();
    const int line = list.GetSelectedLine();
    // Dropping the selection first makes the next call a real change of line instead of a repeat
    // of the same one. The list box is synchronised only after that, so it never takes over the
    // empty selection in between.
    list.SetSelectedLine(-1);
    list.SetSelectedLine(line);
    if (CTamrellsBilListBox* box = page->GetListBox())
    {
        box->SyncFromList();
        box->Refresh();
    }
}

std::vector<SLatestAppendix> LatestAppendices(const CBokfData& closing)
{
    std::vector<SLatestAppendix> latest;
    CAppendixWork* work = GetAppendixWork();
    // A history of 8 gives 5 places to look at, one of 2 gives 2. A vanished block is not made up
    // for by a later one: with 8 entries and one of the first five gone, four are returned.
    const int count = std::min(closing.GetActivationHistoryLength(), kLatestAppendices);
    for (int position = 0; position < count; ++position)
    {
        SLatestAppendix entry;
        // The place in the history is kept because it can differ from the place in the result. If
        // the block at 1 is gone, the second entry returned has position 2, and that is what
        // OpenLatestAppendix needs.
        entry.position = position;
        closing.GetActivationHistoryEntry(position, entry.blockType, entry.blockIndex);
        CBlkData* block = work ? work->Blocks().GetBlockData(entry.blockType, entry.blockIndex) : nullptr;
        if (!block)
            continue; // deleted since
        std::string number;
        std::string name;
        if (auto* appendix = dynamic_cast<CBlkData2*>(block))
        {
            number = appendix->AppendixNumber().GetText();
            name = appendix->Heading().GetText();
        }
        // A block that is not a CBlkData2 has no number here, so its text begins with the tab. The
        // block's title stands in when the heading is empty.
        entry.text = number + "\t" + (name.empty() ? block->GetTitle() : name);
        latest.push_back(entry);
    }
    return latest;
}

bool OpenLatestAppendix(CBokfData& closing, int position)
{
    if (position < 0 || position >= closing.GetActivationHistoryLength())
        return false;
    int type = -1;
    int index = -1;
    // Type and index are copied out before the history is reordered below; afterwards `position`
    // may name another entry.
    closing.GetActivationHistoryEntry(position, type, index);
    CAppendixWork* work = GetAppendixWork();
    CBlkData* block = work && type != -1 ? work->Blocks().GetBlockData(type, index) : nullptr;
    if (!block)
        return false;
    // The window's activation puts the appendix first again; a linked
    // document or an embedded object has no window of its own.
    closing.AddToActivationHistory(type, index);
    // The history keeps a block by type and index, while opening goes by type and id, hence the id
    // is taken from the block found above.
    return OpenAppendixBlock(type, block->GetId());
}

bool GetLastUsedAppendix(CBokfData& closing, int& blockType, int& blockIndex)
{
    // Both answers start as -1 and are written again only on success, so a false result never
    // leaves half a pair behind.
    blockType = -1;
    blockIndex = -1;
    if (closing.GetActivationHistoryLength() == 0)
        return false;
    int type = -1;
    int index = -1;
    closing.GetActivationHistoryEntry(0, type, index);
    CAppendixWork* work = GetAppendixWork();
    if (type >= 1 && type <= 139 && work && work->Blocks().GetBlockData(type, index))
    {
        blockType = type;
        blockIndex = index;
        return true;
    }
    // Any failed condition above leads here, so this query can change the history. The next entry
    // is not tried in the same call: with a vanished block first and a living one second, the
    // first call answers false and the following one finds the living block.
    closing.RemoveIdPair(type, index);
    return false;
}

bool OpenLastUsedAppendix(CBokfData& closing)
{
    int type = -1;
    int index = -1;
    // The order of the tests matters: GetLastUsedAppendix vouches for the entry at place 0, which
    // is then the one opened. The type and index it fills in are not needed further.
    return closing.IsOpen() && GetLastUsedAppendix(closing, type, index) && OpenLatestAppendix(closing, 0);
}

void ShowLatestAppendixMenu(wxWindow* parent)
{
    CBokfData& closing = GetClosing();
    if (!closing.IsOpen())
        return;
    const std::vector<SLatestAppendix> latest = LatestAppendices(closing);
    if (latest.empty())
        return;
    if (latest.size() == 1)
    {
        // The position is taken from the entry and need not be 0, since newer blocks may have
        // vanished from the history.
        OpenLatestAppendix(closing, latest.front().position);
        return;
    }
    // The parent is needed only to show the menu; a single appendix has already been opened
    // without one.
    if (!parent)
        return;
    wxMenu menu;
    for (const SLatestAppendix& entry : latest)
        menu.Append(WxCommandId(kCmdFirstLatest + entry.position), wxString::FromUTF8(entry.text));
    const int chosen = parent->GetPopupMenuSelectionFromUser(menu);
    // The menu's ids carry the history position: 33128 - 33126 = 2 opens the entry at place 2. The
    // choice comes back as a result, not as a menu event, and wxID_NONE means that the menu was
    // closed without one.
    if (chosen != wxID_NONE)
        OpenLatestAppendix(closing, CommandFromWxId(chosen) - kCmdFirstLatest);
}
} // namespace appendixframe

CAppendixHeaderBand::CAppendixHeaderBand(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, appendixframe::kBandHeight))
{
    // wxAutoBufferedPaintDC requires this style. The background is then not erased by the toolkit,
    // so OnPaint has to cover the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // In a narrow window the buttons go on in a second row, none cut off.
    auto* sizer = new wxWrapSizer(wxHORIZONTAL, 0); // the title's room stays at the start
    // Room for the title, then the buttons in their order. The title's room
    // keeps the band's height; further rows add to it.
    sizer->Add(FromDIP(80), appendixframe::kBandHeight);
    int count = 0;
    const appendixframe::SHeaderButton* buttons = appendixframe::HeaderButtons(count);
    for (int i = 0; i < count; ++i)
    {
        const appendixframe::SHeaderButton& entry = buttons[i];
        if (entry.command == appendixframe::kIdSearch)
        {
            // m_search is set only by this row of the table, and the end of the constructor binds
            // events to it without a test. The table must therefore keep its kIdSearch row.
            m_search = new wxComboBox(this, appendixframe::kIdSearch, wxEmptyString, wxDefaultPosition,
                                      wxSize(FromDIP(entry.width), -1), 0, nullptr, wxTE_PROCESS_ENTER);
            m_search->SetToolTip(wxString::FromUTF8("Bilagans nummer"));
            sizer->Add(m_search, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, entry.gap);
            continue;
        }
        if (entry.width == 0)
            continue; // made hidden: nothing to show
        // A button without its own caption shows its tip without the key.
        std::string label = *entry.caption ? entry.caption : entry.tip;
        // "Klarmarkera bilaga (Ctrl+Skift+K)" becomes "Klarmarkera bilaga". Searching for the
        // blank together with the bracket leaves no trailing space, and a button with its own
        // caption is never cut.
        if (const size_t key = label.find(" ("); !*entry.caption && key != std::string::npos)
            label.erase(key);
        auto* button = new wxButton(this, WxCommandId(entry.command), wxString::FromUTF8(label), wxDefaultPosition,
                                    wxDefaultSize, wxBU_EXACTFIT);
        button->SetToolTip(wxString::FromUTF8(entry.tip));
        sizer->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, entry.gap);
        const int command = entry.command;
        button->Bind(wxEVT_BUTTON, [this, command](wxCommandEvent&) {
            // The window's own commands run on its appendix, the others as
            // the main window runs them.
            if (auto* window = dynamic_cast<CBlkFrame*>(GetParent());
                window && appendixframe::RunWindowCommand(*window, command))
                return;
            if (auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame()))
                frame->RunCommand(command);
        });
    }
    SetSizer(sizer);
    SetMinSize(wxDefaultSize); // the rows decide the height
    Bind(wxEVT_PAINT, &CAppendixHeaderBand::OnPaint, this);
    // Enter and a pick from the list share one handler, and its m_inChoice flag keeps a second
    // event during the first from opening anything.
    m_search->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnSearchChoice(); });
    m_search->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSearchChoice(); });
}

void CAppendixHeaderBand::OnSearchChoice()
{
    // A choice made while one is handled (the opened window takes the
    // focus) is not handled again.
    if (m_inChoice)
        return;
    m_inChoice = true;
    // The text must be read before the box is emptied. Emptying comes before opening and happens
    // for bad input too, so "abc" just disappears; ChangeValue is used because it sends no text
    // event.
    const int number = appendixframe::SearchNumber(m_search->GetValue().utf8_string());
    m_search->Clear();
    m_search->ChangeValue(wxEmptyString);
    if (number >= 1)
        appendixframe::OpenBySearch(number);
    m_inChoice = false;
}

void CAppendixHeaderBand::OnPaint(wxPaintEvent&)
{
    // Drawing goes to a buffer that is copied to the screen at the end, which avoids flicker. The
    // white rectangle below fills all of it; the transparent pen keeps it from getting an outline.
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, size.x, size.y);
    // The title in its room at the start of the first row.
    const int rowHeight = std::min(size.y, appendixframe::kBandHeight);
    dc.SetClippingRegion(0, 0, FromDIP(80) - 4, rowHeight);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.SetFont(GetFont().Bold());
    dc.DrawText(wxString::FromUTF8(" Bilagor"), 4, (rowHeight - dc.GetCharHeight()) / 2);
    // The clipping must end here, or the frame lines below would be drawn only within the title's
    // room.
    dc.DestroyClippingRegion();
    // A sunken frame around the band.
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    // DrawLine leaves out its end point, so a line that ends at size.x still covers the last
    // pixel: a width of 100 paints x from 0 to 99. The shadow colours go left and top, the light
    // ones right and bottom, and where lines cross the later one wins.
    dc.DrawLine(0, size.y - 1, 0, 0);
    dc.DrawLine(0, 0, size.x, 0);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW)));
    dc.DrawLine(1, size.y - 2, 1, 1);
    dc.DrawLine(1, 1, size.x - 1, 1);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT)));
    dc.DrawLine(size.x - 2, 1, size.x - 2, size.y - 1);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
    dc.DrawLine(size.x - 1, 0, size.x - 1, size.y);
    dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
}

namespace
{
// An appendix window has no help id of its own: its quick-choice menu is
// that of a split window.
constexpr int kWindowMenuKind = -1;

// The main window's commands that work on the appendix in front, which the
// appendix window is: choose or create an account into its cell, the value
// help. Their keys run them from the appendix window too, as the main
// window runs them.
constexpr int kFrameCommandsOnAppendix[] = {45001, 33032, 33064};

// The main window's key of the command: the one its key table gives, else
// the one its menu text names; letter 0 for none.
SShortcutKey FrameKeyOf(int command)
{
    for (const SFrameShortcut& shortcut : shortcuts::GetFrameShortcuts())
        if (shortcut.command == command)
            return shortcut.key;
    const SFrameCommand* entry = commands::FindFrameCommand(command);
    const std::string text = entry && entry->text ? entry->text : "";
    const size_t tab = text.find('\t');
    // A menu text without a tab names no key, and the default key answered here has letter 0,
    // which FrameCommandOfKey must not match.
    if (tab == std::string::npos)
        return {};
    const std::string key = text.substr(tab + 1);
    // Only the part before a '|' is parsed. Without one, find gives npos and substr keeps the
    // whole key.
    return shortcuts::ParseShortcut(key.substr(0, key.find('|')));
}

// Choosing or creating an account writes it into the window's current
// cell: only an account cell takes one, as the block's own menu offers them
// there only.
bool FitsCurrentCell(CBlkFrame& window, int command)
{
    if (command != 45001 && command != 33032)
        return true;
    CBlkView* view = window.GetView();
    // Without a view the cell is -1, no description is looked up and the command does not fit. The
    // type is masked before comparing, so other bits set in it make no difference.
    const int cell = view ? view->GetCurrentCell() : -1;
    const CBlkCellDesc* desc = cell >= 0 ? window.GetBlock().Cells().Lookup(cell) : nullptr;
    return desc && (desc->type & kCellTypeMask) == kCellLong;
}

// The main window runs the command on the window's appendix now.
bool MayRunFrameCommand(CBlkFrame& window, int command)
{
    auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame());
    return frame && frame->IsCommandEnabledNow(command) && FitsCurrentCell(window, command);
}

// The command of kFrameCommandsOnAppendix whose key is pressed; 0 for none.
int FrameCommandOfKey(SShortcutKey pressed)
{
    // The letter is brought to upper case first, so that a pressed 'a' equals a key written with
    // 'A'.
    pressed.letter = shortcuts::UpperLetter(pressed.letter);
    // This guard is essential: a command without a key gets letter 0 from FrameKeyOf, and a
    // pressed key without a letter would otherwise equal it and run that command.
    if (pressed.letter == 0)
        return 0;
    for (const int command : kFrameCommandsOnAppendix)
        if (FrameKeyOf(command) == pressed)
            return command;
    return 0;
}

// The window's "Kommando" menu after "Arkiv", its commands' rules (the
// header band's buttons of the same numbers follow them too) and the keys
// the menu's accelerators cannot take.
void AddWindowCommands(CBlkFrame& window)
{
    auto* menu = new wxMenu;
    for (const appendixframe::SWindowCommand& entry : appendixframe::WindowCommands())
    {
        if (entry.command == 0)
        {
            menu->AppendSeparator();
            continue;
        }
        AppendMenuText(*menu, WxCommandId(entry.command), entry.text);
        const int command = entry.command;
        // The handlers hold the window by reference, which is sound because they are bound to that
        // same window and go when it does.
        window.Bind(wxEVT_MENU, [&window, command](wxCommandEvent&) { appendixframe::RunWindowCommand(window, command); },
                    WxCommandId(command));
        window.Bind(wxEVT_UPDATE_UI, [&window, command](wxUpdateUIEvent& event) {
            event.Enable(appendixframe::IsWindowCommandEnabled(window, command));
        }, WxCommandId(command));
    }
    if (wxMenuBar* bar = window.GetMenuBar())
        bar->Insert(1, menu, wxString::FromUTF8("&Kommando"));
    // The runner passes on RunWindowCommand's answer, so its caller can tell a number that is not
    // the window's from one that was handled.
    window.SetCommandRunner([&window](int command) { return appendixframe::RunWindowCommand(window, command); });
    // The quick-choice menu of the window (Ctrl+F10, "Visa en lista över
    // snabbvalstangenter"): its entries that are not the window's own run as
    // the main window runs them.
    for (const SContextMenuItem& item : contextmenu::Items(kWindowMenuKind, true))
        if (item.command != 0 && !appendixframe::IsWindowCommand(item.command))
        {
            const int command = item.command;
            window.Bind(wxEVT_MENU, [command](wxCommandEvent&) {
                if (auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame()))
                    frame->RunCommand(command);
            }, WxCommandId(command));
            window.Bind(wxEVT_UPDATE_UI, [&window, command](wxUpdateUIEvent& event) {
                event.Enable(MayRunFrameCommand(window, command));
            }, WxCommandId(command));
        }
    // The hook sees a key before the focused control does, and returning without Skip uses the key
    // up. The order is Ctrl+F10, then the window's commands, then the main window's.
    window.Bind(wxEVT_CHAR_HOOK, [&window](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_F10 && event.RawControlDown() && !event.ShiftDown() && !event.AltDown())
        {
            if (auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame()))
                frame->ShowContextMenu(kWindowMenuKind, &window);
            return;
        }
        const int command = appendixframe::WindowCommandOfKey(event.RawControlDown(), event.ShiftDown(), event.AltDown(),
                                                              static_cast<char32_t>(event.GetUnicodeKey()));
        if (command != 0)
        {
            // A key of a disabled window command is used up as well, though RunWindowCommand does
            // nothing for it.
            appendixframe::RunWindowCommand(window, command);
            return;
        }
        const int code = event.GetKeyCode();
        // Keys without a character report WXK_NONE; the key code then helps out for A to Z, and
        // anything else becomes 0, which matches no command.
        const char32_t letter = event.GetUnicodeKey() != WXK_NONE ? static_cast<char32_t>(event.GetUnicodeKey())
                                : code >= 'A' && code <= 'Z'     ? static_cast<char32_t>(code)
                                                                 : 0;
        const int frameCommand = FrameCommandOfKey({event.RawControlDown(), event.ShiftDown(), event.AltDown(), letter});
        // Unlike the window's own keys, a main window key that may not run now is not used up: it
        // falls through to Skip and reaches the focused control.
        if (frameCommand != 0 && MayRunFrameCommand(window, frameCommand))
        {
            if (auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame()))
                frame->RunCommand(frameCommand);
            return;
        }
        // Without this, ordinary typing would never arrive in the cells.
        event.Skip();
    });
}
} // namespace

void InstallAppendixWindowFrame()
{
    // The account of the focused cell follows into the account analysis.
    SetBlkFocusAccountHandler([](int account) { ShowKontoInAnalysis(KontoAnalysisWindowSink(), account); });
    SetBlockWindowHook([](CBlkFrame& window) {
        auto* band = new CAppendixHeaderBand(&window);
        if (wxSizer* sizer = window.GetSizer())
        {
            // Place 0 puts the band above what the window already holds, and Layout is needed
            // because the sizer does not arrange a newly inserted item by itself.
            sizer->Insert(0, band, 0, wxEXPAND);
            window.Layout();
        }
        AddWindowCommands(window);
        // The event comes both when the window gains and when it loses activation; only gaining it
        // may move the navigation and the history.
        window.Bind(wxEVT_ACTIVATE, [&window](wxActivateEvent& event) {
            if (event.GetActive())
            {
                // "Bilagor" becomes the current node; the work area stays.
                if (auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame()))
                    frame->GetNavigateBar()->SelectPageId(appendixframe::kPageAppendices);
                // The appendix goes first among the latest ones, and the
                // appendix page selects its line.
                const CBlkData& block = window.GetBlock();
                // The history belongs to the closing, so it is left alone while none is open.
                if (GetClosing().IsOpen())
                    GetClosing().OnBlockActivated(block.GetType(), block.GetIndex());
            }
            // Skipping lets the toolkit's own activation handling run as well.
            event.Skip();
        });
    });
}

bool appendixframe::ProposeClosingTransactions(wxWindow* parent)
{
    // A transaction entry still in progress blocks the proposal before anything is asked or
    // changed.
    if (IsTransactionEditPending())
    {
        PMessageBoxInfo(LoadResString(kStrEntryInProgress), std::string("OK"));
        return false;
    }
    CBokfData& closing = GetClosing();
    if (!closing.IsOpen() || !closing.ConfirmUnlockForChange(0))
        return false;
    // The cell being typed in counts.
    if (auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame()))
        frame->CommitActiveAppendixEdit();
    // The commit above has to come first: the proposals are collected from the block, which would
    // otherwise lack the value still being typed.
    CBlkData2* block = GetCurrentAppendixBlock();
    if (!block)
        return false;
    BookingProposals proposals;
    // Only a negative answer stops here; a result of 0 goes on to the booking step.
    if (block->CollectBookingProposals(proposals) < 0)
        return false;
    std::vector<BookingEntry> entries;
    for (const BookingProposalEntry& proposal : proposals)
        entries.push_back({CInt(proposal.account), proposal.amount, proposal.side});
    if (!BookProposal(parent, entries, MakeProposalText(block->Heading().GetText())))
        return false;
    // Reached only once the booking has succeeded. If it is cancelled, the block keeps its flag
    // and the closing is not marked as modified by this function.
    block->SetProposalFlag(true);
    block->AfterProposalBooked();
    closing.SetModified(true);
    return true;
}

void RegisterAppendixWindowCommands()
{
    // The print centre offers the appendix being worked on by its number
    // and name.
    SetCurrentAppendixSource([] {
        SCurrentAppendix current;
        CBlkData2* block = appendixframe::GetCurrentAppendixBlock();
        CAppendixWork* work = GetAppendixWork();
        // Without a block or the appendix work the default-constructed answer is returned, with
        // none of its fields filled in here.
        if (!block || !work)
            return current;
        current.blockType = block->GetType();
        current.blockId = block->GetBlockId();
        // Named as the appendix list names it: its number and its heading.
        const CBilageNodeInfo* node = NodeOfBlock(work->Tree().Nodes(), current.blockType, current.blockId);
        const std::string heading = node ? node->m_text : block->GetTitle();
        const std::string number = block->AppendixNumber().GetText();
        // Number 12 with heading "Kassa" gives "12 Kassa"; an empty number leaves out the blank
        // too.
        current.text = number.empty() ? heading : number + " " + heading;
        return current;
    });
    CWorkRegistry& registry = CWorkRegistry::Get();
    // The second function tells whether the command is enabled. It asks for the current block at
    // each call, so the answer follows the active window or the selected line.
    registry.RegisterCommand(
        appendixframe::kCmdProposeTransaction,
        [](const SWorkContext& context) { appendixframe::ProposeClosingTransactions(context.parent); },
        [](const SWorkContext&) { return appendixframe::GetCurrentAppendixBlock() != nullptr; });
    registry.RegisterCommand(
        appendixframe::kCmdReady, [](const SWorkContext&) { appendixframe::MarkCurrentAppendixReady(); },
        [](const SWorkContext&) { return appendixframe::GetCurrentAppendixBlock() != nullptr; });
    // No enabling function is given for this command or those below; the functions they call
    // return without effect when there is nothing to open.
    registry.RegisterCommand(appendixframe::kCmdLastUsed,
                             [](const SWorkContext&) { appendixframe::OpenLastUsedAppendix(GetClosing()); });
    registry.RegisterCommand(appendixframe::kCmdLatestMenu, [](const SWorkContext& context) {
        appendixframe::ShowLatestAppendixMenu(context.parent);
    });
    for (int position = 0; position < appendixframe::kLatestAppendices; ++position)
        registry.RegisterCommand(appendixframe::kCmdFirstLatest + position, [position](const SWorkContext&) {
            appendixframe::OpenLatestAppendix(GetClosing(), position);
        });
}
