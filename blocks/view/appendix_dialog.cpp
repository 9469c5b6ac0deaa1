/*
 * Shows a closing's appendix tree as a list with balance, action and number columns, and lets the
 * user open, create, change, delete and reorder appendices. The nodes and blocks come from one
 * CAppendixWork; the tree list turns the nodes into lines and the list box draws them.
 * OnInitDialog fills the tree once the controls exist. Code here that changes the lines or the
 * selection in the tree list follows up with SyncFromList, so that the box shows the new state.
 * Create, change and delete meet in RunListCommand, which checks availability and asks for consent
 * before the closing is touched.
 */
#include "blocks/view/appendix_dialog.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dc.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "blocks/blk000/blk000.h"
#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"
#include "blocks/tree/appendix_tree.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/blocks_texts.h"
#include "blocks/view/blocks_work.h"
#include "ui/ctrl/menu_shortcut.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/frame/work_registry.h"
#include "ui/text/text_button.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
// Set by the constructor and cleared by the destructor. It does not own the dialog, so callers
// must expect null and must not keep the pointer.
CTamrellBilDlg* g_dialog = nullptr;

wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}

// The layout table and the event bindings both find controls by these ids, so a control created
// under another id would neither move with the page nor react.
constexpr int kIdList = 1669;
constexpr int kIdDown = 9831;
constexpr int kIdUp = 9832;
constexpr int kIdAll = 2002;
constexpr int kIdUsed = 2003;
constexpr int kIdExpandAll = 1946;
constexpr int kIdMainOnly = 1953;
constexpr int kIdHeadDocument = 1911;
constexpr int kIdHeadBalance = 1831;
constexpr int kIdHeadActions = 8073;
constexpr int kIdHeadNumber = 2677;
constexpr int kIdSelectionText = 2699;
constexpr int kIdBalanceSheetAppendices = 2938;
constexpr int kIdIncomeAppendices = 2937;
// The page's designed size in dialog units.
constexpr int kDesignedWidth = 439;
constexpr int kDesignedHeight = 186;

// The list grows with the page; the column headings keep their distance to
// the right edge, the controls below the list to the bottom edge, and the
// two view buttons stay in the bottom-right corner.
const CtrlResizeEntry kResizeTable[] = {
    {kIdHeadDocument, 0, 0},
    {kIdList, 1, 1},
    {kIdHeadBalance, -1, 0},
    {kIdHeadActions, -1, 0},
    {kIdHeadNumber, -1, 0},
    {kIdDown, 0, -1},
    {kIdUp, 0, -1},
    {kIdSelectionText, 0, -1},
    {kIdAll, 0, -1},
    {kIdUsed, 0, -1},
    {kIdBalanceSheetAppendices, 0, -1},
    {kIdIncomeAppendices, 0, -1},
    {kIdExpandAll, -1, -1},
    {kIdMainOnly, -1, -1},
    // The text buttons of the two view texts, filled in at initialisation.
    {0, -1, -1},
    {0, -1, -1},
    {-1, 0, 0},
};

// The appendix work's chosen line follows the page's, so that the commands
// on the chosen main appendix (its actions) find the block chosen here.
void SelectInWork(CAppendixWork& work, const CNodeInfo* chosen)
{
    // The cast also yields null for a null pointer, so no selection, a node of another class and a
    // node without a positive block type all end in clearing the work's line.
    const auto* node = dynamic_cast<const CBilageNodeInfo*>(chosen);
    if (node && node->m_blockType > 0)
        work.SelectBlockNode(node->m_blockType, node->m_blockId);
    else
        work.SetSelectedLine(-1);
}
} // namespace

CTamrellBilDlg* GetAppendixDialog()
{
    return g_dialog;
}

CTamrellsBilListBox::CTamrellsBilListBox(wxWindow* parent, CTamrellsBilTreeList& list, CAppendixWork& work)
    : CPTreeListBox(parent, list, kIdList), m_work(work)
{
}

// Stores the edges that OnDrawItem reads and repaints at once, since lines already on screen were
// drawn with the old ones.
void CTamrellsBilListBox::SetColumns(int balanceRight, int actionLeft, int numberLeft)
{
    m_balanceRight = balanceRight;
    m_actionLeft = actionLeft;
    m_numberLeft = numberLeft;
    Refresh();
}

// Static, so the texts can be had without a list box. A main appendix gives its grand total, any
// other block that can be reconciled gives its reconcile amount if that holds a value, and the
// rest leave the balance empty.
std::pair<std::string, std::string> CTamrellsBilListBox::ColumnTexts(const CBilageNodeInfo& node, CAppendixWork& work)
{
    CBlkData* block = node.GetBlock(&work.Blocks());
    // A node without a block, such as a heading, gets two empty texts, and the caller then draws
    // neither column.
    if (!block)
        return {};
    std::string balance;
    if (auto* main = dynamic_cast<CBlk000*>(block); main && node.m_blockType == kMainAppendixType)
        balance = CBlk000::FormatBalance(main->GetGrandTotal());
    // A breakdown of an account's balance shows the balance it arrives at,
    // the figure the user compares with the ledger.
    else if (auto* breakdown = dynamic_cast<const IReconciledAppendix*>(block))
        if (const CNum2 amount = breakdown->GetReconcileAmount(); amount.IsValue())
            balance = CBlk000::FormatBalance(amount);
    std::string number;
    if (auto* appendix = dynamic_cast<CBlkData2*>(block))
        number = appendix->AppendixNumber().GetText();
    return {balance, number};
}

void CTamrellsBilListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    // The base class draws the line first; the columns are painted on top of it, so this call has
    // to stay ahead of them.
    CPTreeListBox::OnDrawItem(dc, rect, n);
    auto* node = dynamic_cast<CBilageNodeInfo*>(const_cast<CTamrellsBilListBox*>(this)->GetList().GetNodeAtLine(
        static_cast<int>(n)));
    // The edge is 0 until the first size event has set the columns, and negative when the box is
    // narrower than 80 pixels. Nothing is drawn beside the tree text in either case.
    if (!node || m_numberLeft <= 0)
        return;
    const auto [balance, number] = ColumnTexts(*node, m_work);
    dc.SetTextForeground(IsSelected(n) ? *wxWHITE : *wxBLACK);
    // Centres the text vertically: a line at top 40 with height 20 and a character height of 14
    // gives 40 + (20 - 14) / 2 = 43.
    const int top = rect.GetTop() + (rect.GetHeight() - dc.GetCharHeight()) / 2;
    if (!balance.empty())
    {
        const wxString text = wxString::FromUTF8(balance);
        // Right-aligns by stepping back the width of the text: with the edge at 410 and a text 60
        // wide, drawing starts at 350, so amounts of different length end at the same place.
        dc.DrawText(text, m_balanceRight - dc.GetTextExtent(text).GetWidth(), top);
    }
    // Icon 0 leaves the column empty. Of the other values only 279 paints red; each of the rest
    // paints green.
    if (const int icon = node->GetActionIcon(m_work.Host()); icon != 0)
    {
        // Open actions in red, all done in green.
        dc.SetBrush(wxBrush(icon == 279 ? wxColour(200, 40, 40) : wxColour(40, 150, 40)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        // The radius of 5 around a centre 8 pixels in makes the dot cover 3 to 13 pixels right of
        // the column's edge.
        dc.DrawCircle(m_actionLeft + 8, rect.GetTop() + rect.GetHeight() / 2, 5);
    }
    if (!number.empty())
        dc.DrawText(wxString::FromUTF8(number), m_numberLeft, top);
}

CTamrellBilDlg::CTamrellBilDlg(CAppendixWork& work, CBokfData* closing)
    : CBaseDialog2(kTemplateId), m_work(work), m_closing(closing), m_list(work)
{
    g_dialog = this;
}

CTamrellBilDlg::~CTamrellBilDlg()
{
    // The windows opened from this page go first, while the dialog and its tree list still exist.
    CloseAllBlockWindows();
    // A later list inserts every line anew.
    CTreeNodePtrList& nodes = m_work.Tree().Nodes();
    for (int i = 0; i < nodes.GetCount(); ++i)
        nodes.GetAt(i)->m_shown = 0;
    // A newer dialog may have taken the pointer over in its constructor; it must not be cleared by
    // the older one going away.
    if (g_dialog == this)
        g_dialog = nullptr;
}

void CTamrellBilDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The button bar: new and change, and the quick jump to an appendix.
    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    auto* create = new wxButton(this, wxID_ANY, Res(23780));
    auto* change = new wxButton(this, wxID_ANY, Res(23781));
    create->SetToolTip(Res(23782));
    change->SetToolTip(Res(23783));
    // Made without the read-only style, so the user can type in the box. The typed text is the
    // filter for FillQuickJump.
    m_jump = new wxComboBox(this, 8031, wxEmptyString, wxDefaultPosition, wxSize(220, -1));
    bar->Add(create, 0, wxRIGHT, 10);
    bar->Add(change, 0, wxRIGHT, 40);
    bar->Add(m_jump, 0, wxALIGN_CENTER_VERTICAL);
    top->Add(bar, 0, wxEXPAND | wxALL, 4);
    auto* headings = new wxBoxSizer(wxHORIZONTAL);
    // The headings are marked-up texts ("{b:...}"), drawn bold once the
    // dialog has converted them.
    auto heading = [this](int ctrlId, int id) { return new wxStaticText(this, ctrlId, Res(id)); };
    headings->Add(heading(kIdHeadDocument, kStrAppendixColumnDocument), 1, wxLEFT, 4);
    headings->Add(heading(kIdHeadBalance, kStrAppendixColumnBalance), 0, wxLEFT, 8);
    headings->Add(heading(kIdHeadActions, kStrAppendixColumnActions), 0, wxLEFT, 24);
    headings->Add(heading(kIdHeadNumber, kStrAppendixColumnNumber), 0, wxLEFT | wxRIGHT, 24);
    top->Add(headings, 0, wxEXPAND | wxTOP, 4);

    // The box works on the dialog's own m_list, which is why the handlers below change m_list
    // first and then only synchronise the box.
    m_box = new CTamrellsBilListBox(this, m_list, m_work);
    m_box->SetMinSize(wxSize(600, 300));
    top->Add(m_box, 1, wxEXPAND | wxALL, 4);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    auto* down = new wxBitmapButton(this, kIdDown, wxArtProvider::GetBitmap(wxART_GO_DOWN, wxART_BUTTON));
    auto* up = new wxBitmapButton(this, kIdUp, wxArtProvider::GetBitmap(wxART_GO_UP, wxART_BUTTON));
    down->SetToolTip(Res(kStrAppendixMoveDown));
    up->SetToolTip(Res(kStrAppendixMoveUp));
    bottom->Add(down, 0, wxRIGHT, 2);
    bottom->Add(up, 0, wxRIGHT, 12);
    bottom->Add(new wxStaticText(this, kIdSelectionText, Res(kStrAppendixSelection)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // wxRB_GROUP starts a new group here, and the next radio button joins it by lacking the style.
    // That is what makes the two exclude each other.
    m_all = new wxRadioButton(this, kIdAll, Res(kStrAppendixSelectAll), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_used = new wxRadioButton(this, kIdUsed, Res(kStrAppendixSelectUsed));
    bottom->Add(m_all, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    bottom->Add(m_used, 0, wxALIGN_CENTER_VERTICAL);
    bottom->AddStretchSpacer();
    // Two text buttons: marked-up texts that the dialog converts.
    const auto textButton = [this](int id, int text) {
        return new wxStaticText(this, id, wxString::FromUTF8("{PB:" + LoadResString(text) + "}"));
    };
    bottom->Add(textButton(kIdExpandAll, kStrAppendixExpandAll), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    bottom->Add(textButton(kIdMainOnly, kStrAppendixMainOnly), 0, wxALIGN_CENTER_VERTICAL);
    top->Add(bottom, 0, wxEXPAND | wxALL, 4);
    SetSizer(top);

    create->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunListCommand(kCmdCreateAppendix); });
    change->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunListCommand(kCmdChangeAppendix); });
    // Typing refills the list, but a text that matches an entry is left alone, since it comes from
    // a choice that wxEVT_COMBOBOX handles. The refill waits for CallAfter so that the items are
    // not replaced while the control is still handling its own event.
    m_jump->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!m_jump->GetValue().empty() && m_jump->GetSelection() == wxNOT_FOUND)
            CallAfter([this] { FillQuickJump(m_jump->GetValue().utf8_string()); });
    });
    m_jump->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { JumpTo(m_jump->GetSelection()); });
    m_jump->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) { FillQuickJump(m_jump->GetValue().utf8_string()); });
    m_all->Bind(wxEVT_RADIOBUTTON, &CTamrellBilDlg::OnSelection, this);
    m_used->Bind(wxEVT_RADIOBUTTON, &CTamrellBilDlg::OnSelection, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelected(true); }, kIdDown);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { MoveSelected(false); }, kIdUp);
    Bind(
        EVT_TEXT_BUTTON_CLICKED,
        [this](wxCommandEvent&) {
            // Expanding only marks the nodes as open here; RebuildLines then makes the lines once
            // for the whole tree, and the box is synchronised last.
            for (int i = 0; i < m_list.GetNodeList().GetCount(); ++i)
                m_list.ExpandSubtree(m_list.GetNodeList().GetAt(i));
            m_list.RebuildLines();
            m_box->SyncFromList();
        },
        kIdExpandAll);
    Bind(
        EVT_TEXT_BUTTON_CLICKED,
        [this](wxCommandEvent&) {
            m_list.CollapseToTopLevel();
            m_box->SyncFromList();
        },
        kIdMainOnly);
    Bind(EVT_TREE_NODE_OPEN, [this](wxCommandEvent& event) { OpenLineAppendix(event.GetInt()); });
    // After the list box took the line into the tree list.
    Bind(
        wxEVT_LISTBOX,
        [this](wxCommandEvent& event) {
            SelectInWork(m_work, m_list.GetSelectedNode());
            event.Skip();
        },
        m_box->GetId());
    m_box->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
        const std::vector<std::pair<int, int>> entries = ContextMenuEntries();
        // An empty list means that the line has no commands, so no menu is shown rather than an
        // empty one.
        if (entries.empty())
            return;
        // The commands' numbers lie above the toolkit's id range.
        wxMenu menu;
        for (const auto& [command, text] : entries)
        {
            wxString label = Res(text);
            // The texts hold a backslash and a t as two characters. They become a real tab, which
            // wxWidgets takes as the border between a label and its shortcut.
            label.Replace("\\t", "\t");
            AppendMenuText(menu, WxCommandId(command), label.utf8_string());
        }
        // This call returns the chosen id instead of sending a menu event, so the entry must be
        // run here. CommandFromWxId turns the id back into the number that WxCommandId mapped when
        // the menu was built.
        const int chosen = m_box->GetPopupMenuSelectionFromUser(menu);
        if (chosen != wxID_NONE)
            RunMenuEntry(CommandFromWxId(chosen));
    });
    // The frame sends the commands by their window ids, the page's own keys
    // by their numbers.
    for (const int command : {kCmdCreateAppendix, kCmdChangeAppendix, kCmdDeleteAppendix})
    {
        Bind(wxEVT_MENU, [this, command](wxCommandEvent&) { RunListCommand(command); }, command);
        // The second binding is needed only when the mapped window id differs from the command
        // number; otherwise the first one already catches both senders.
        if (WxCommandId(command) != command)
            Bind(wxEVT_MENU, [this, command](wxCommandEvent&) { RunListCommand(command); }, WxCommandId(command));
    }
    m_box->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const int width = event.GetSize().GetWidth();
        // The columns are measured from the right edge: a box 600 wide ends balances at 410, puts
        // the dot column at 450 and starts numbers at 520. Skipping the event afterwards lets the
        // box do its own sizing too.
        m_box->SetColumns(width - 190, width - 150, width - 80);
        event.Skip();
    });
}

namespace
{
// The user's own choice of "Alla" or "Endast använda" in this run.
bool g_selectionChosen = false;

// Whether a main appendix shows an account with a balance this year.
bool HasBalances(CAppendixWork& work)
{
    // One row is enough, so the search stops at the first hit. A row whose balance is set but
    // exactly zero does not count, nor does a row without a value.
    for (CBlk000* block : work.GetMainAppendices())
        for (const auto& row : block->GetAccountRows())
            if (row->thisYearBalance.IsValue() && row->thisYearBalance.GetRaw() != 0)
                return true;
    return false;
}
} // namespace

// The order matters: the base class first, then the resize table, which needs the existing
// controls, then the tree, and last the selection that depends on the filled lines.
bool CTamrellBilDlg::OnInitDialog()
{
    const bool done = CBaseDialog2::OnInitDialog();
    // The designed size is in dialog units and depends on the font, so it is converted to pixels
    // before it serves as the base for resizing.
    const wxSize designed = ConvertDialogToPixels(wxSize(kDesignedWidth, kDesignedHeight));
    std::vector<CtrlResizeEntry> table = dialog_texts::CollectTextButtonIds(*this, kResizeTable, kIdExpandAll);
    // The second pass starts from the result of the first, not from kResizeTable, or the entries
    // of the expand button would be lost.
    table = dialog_texts::CollectTextButtonIds(*this, table.data(), kIdMainOnly);
    SetResizeTable(table.data(), designed.x, designed.y);
    FillTree();
    // A closing with balances opens on the appendices in use, which the
    // empty main appendices of every other statement row would bury.
    if (!g_selectionChosen && AppendixSelection == 0 && HasBalances(m_work))
    {
        // 3 is the value that OnSelection stores for the used appendices. g_selectionChosen stays
        // false, as this is the page's own choice and not the user's.
        AppendixSelection = 3;
        ApplySelection();
    }
    // ApplySelection may have selected a line already, but the page still opens on the first one.
    // With no lines there is nothing to select.
    if (m_list.GetLineCount() > 0)
        m_list.SetSelectedLine(0);
    m_box->SyncFromList();
    (AppendixSelection == 3 ? m_used : m_all)->SetValue(true);
    return done;
}

int CTamrellBilDlg::FillTree()
{
    m_work.Fill();
    // The nodes are counted after Fill, because that call may build the tree.
    m_nodeCount = m_work.Tree().Nodes().GetCount();
    m_list.FillLines();
    const int lines = m_list.GetLineCount();
    m_appendixLines = 0;
    // Counts the document lines for GetAppendixLineCount. The end node closes the list, so
    // counting stops there, as it does at a line without a node.
    for (int i = 0; i < lines; ++i)
    {
        const CNodeInfo* node = m_list.GetNodeAtLine(i);
        if (!node || node->m_kind == kNodeEnd)
            break;
        if (node->m_kind == kNodeDocument)
            ++m_appendixLines;
    }
    // FillTree is public and can be called before CreateControls has made the box.
    if (m_box)
        m_box->SyncFromList();
    return lines < 1 ? -1 : lines;
}

bool CTamrellBilDlg::OpenLineAppendix(int line)
{
    // Any negative line means the selected one. If nothing is selected either, the lookup gives no
    // usable node and the check below returns false.
    if (line < 0)
        line = m_list.GetSelectedLine();
    auto* node = dynamic_cast<CBilageNodeInfo*>(m_list.GetNodeAtLine(line));
    if (!node || node->m_kind == kNodeEnd || node->m_blockType <= 0)
        return false;
    // The work's choice is moved before the window opens, so that commands given from there meet
    // the same block.
    SelectInWork(m_work, node);
    return OpenAppendixBlock(node->m_blockType, node->m_blockId);
}

std::vector<std::pair<int, int>> CTamrellBilDlg::ContextMenuEntries() const
{
    const CNodeInfo* node = m_list.GetSelectedNode();
    // Headings and the end node have no commands, and neither has a list without a selection.
    if (!node || node->m_kind == kNodeRoot || node->m_kind == kNodeEnd)
        return {};
    // Each pair is a command number and the id of its menu text. The order here is the order in
    // the menu.
    return {{kCmdCreateAppendix, 23790},      {kCmdChangeAppendix, 23791},      {kCmdDeleteAppendix, 23792},
            {kCmdAppendixPageActions, 23793},     {kCmdClosingTransactions, 23794}, {kCmdPrintAppendixPdf, 23795}};
}

void CTamrellBilDlg::RunMenuEntry(int command)
{
    // The page's own commands run as the Kommando menu runs them (a delete
    // only after the closing's consent to a change).
    if (WantsCommand(command))
    {
        RunListCommand(command);
        return;
    }
    // These two entries have numbers of their own in the menu, and are translated to the commands
    // that the registry is asked for.
    if (command == kCmdAppendixPageActions)
        command = kCmdMainAppendixActions;
    else if (command == kCmdClosingTransactions)
        command = kCmdClosingTransactionsPage;
    const SWorkContext context{m_closing, this};
    const CWorkRegistry& registry = CWorkRegistry::Get();
    // A command without a handler, or one that is disabled in this context, is silently passed
    // over.
    if (const WorkCommandHandler* handler = registry.FindCommand(command))
        if (registry.IsCommandEnabled(command, context))
            (*handler)(context);
}

bool CTamrellBilDlg::WantsCommand(int id)
{
    return id == kCmdCreateAppendix || id == kCmdChangeAppendix || id == kCmdDeleteAppendix;
}

// An empty result means that the command is not this page's to judge, which differs from false, a
// page command that is unavailable just now.
std::optional<bool> CTamrellBilDlg::IsCommandEnabled(int id)
{
    const auto* node = dynamic_cast<const CBilageNodeInfo*>(m_list.GetSelectedNode());
    switch (id)
    {
    case kCmdCreateAppendix: return true;
    case kCmdChangeAppendix: return node && node->m_blockType > 0;
    // Only a document node can be deleted, and only while the closing is open; changing asks for
    // no more than a node with a block type.
    case kCmdDeleteAppendix: return m_closing && m_closing->IsOpen() && node && node->m_kind == kNodeDocument;
    default: return std::nullopt;
    }
}

void CTamrellBilDlg::RunListCommand(int id)
{
    // Checked again here because buttons and keys arrive without having asked first. An unknown
    // command has no value and counts as disabled.
    if (!IsCommandEnabled(id).value_or(false))
        return;
    // Each changes the closing's appendices: a locked closing is unlocked
    // first, or the command ends with everything as it was.
    if (!m_closing || !m_closing->ConfirmUnlockForChange(CBaseBokfData::kPartClosing))
        return;
    if (id == kCmdDeleteAppendix)
        DeleteSelectedAppendix(*m_closing, true);
    else
        RunCreateAppendixDialog(this, id == kCmdCreateAppendix);
}

// Rebuilds the combo box items and m_jumpIds together. Entry n of one belongs to entry n of the
// other, and JumpTo relies on that.
void CTamrellBilDlg::FillQuickJump(const std::string& filter)
{
    const auto lines = CollectAppendixChoices(m_work.Tree().Nodes(), m_work.Host(), filter, false);
    m_jumpIds.clear();
    wxArrayString items;
    for (const auto& [text, id] : lines)
    {
        wxString line = wxString::FromUTF8(text);
        // The choices separate number and text with a tab, which is shown as two spaces in the
        // combo box.
        line.Replace("\t", "  ");
        items.Add(line);
        m_jumpIds.push_back(id);
    }
    // Set replaces the items and can drop what the user has typed, so the text is kept and put
    // back. ChangeValue sends no text event; SetValue would start the refill again.
    const wxString typed = m_jump->GetValue();
    m_jump->Set(items);
    m_jump->ChangeValue(typed);
    m_jump->SetInsertionPointEnd();
}

bool CTamrellBilDlg::JumpTo(int choice)
{
    // Covers wxNOT_FOUND, which is -1, and an index past the ids of the latest fill.
    if (choice < 0 || choice >= static_cast<int>(m_jumpIds.size()))
        return false;
    const int blockId = m_jumpIds[static_cast<std::size_t>(choice)];
    CTreeNodePtrList& nodes = m_work.Tree().Nodes();
    // Looks the block up anew in the tree instead of keeping node pointers, so an id whose node
    // has gone since the fill just gives false.
    for (int i = 0; i < nodes.GetCount(); ++i)
        if (auto* node = dynamic_cast<CBilageNodeInfo*>(nodes.GetAt(i)); node && node->m_blockType > 0
                                                                          && node->m_blockId == blockId)
        {
            m_list.SelectNode(node);
            m_box->SyncFromList();
            m_jump->ChangeValue(wxEmptyString);
            return OpenAppendixBlock(node->m_blockType, node->m_blockId);
        }
    return false;
}

void CTamrellBilDlg::OnSelection(wxCommandEvent& event)
{
    AppendixSelection = event.GetId() == kIdUsed ? 3 : 0;
    // From now on OnInitDialog leaves the selection alone, even after the dialog has been closed
    // and opened again.
    g_selectionChosen = true;
    ApplySelection();
}

void CTamrellBilDlg::ApplySelection()
{
    // Remembered before the lines are cleared, so that the same node can be selected again among
    // the new ones.
    const CNodeInfo* selected = m_list.GetSelectedNode();
    CTreeNodePtrList& nodes = m_work.Tree().Nodes();
    // Hidden appendices lose their automatic numbers.
    for (int i = 0; i < nodes.GetCount(); ++i)
    {
        auto* node = dynamic_cast<CBilageNodeInfo*>(nodes.GetAt(i));
        if (!node || node->m_kind == kNodeEnd)
            break;
        auto* block = dynamic_cast<CBlkData2*>(node->GetBlock(&m_work.Blocks()));
        // Only blocks that report no appendix number of their own are emptied. This comes before
        // Renumber, which is to number the list as it now stands.
        if (block && !block->HasAppendixNumber() && !node->IsShown(nodes, false, m_work.Host()))
            block->SetAppendixNumber(std::string());
    }
    m_list.ClearLines();
    m_list.FillLines();
    m_work.Renumber();
    // SelectNode fails when the remembered node is no longer among the lines. The first line is
    // taken then, or -1 if the list is empty.
    if (!selected || !m_list.SelectNode(selected))
        m_list.SetSelectedLine(m_list.GetLineCount() > 0 ? 0 : -1);
    m_box->SyncFromList();
}

void CTamrellBilDlg::MoveSelected(bool down)
{
    CNodeInfo* node = m_list.GetSelectedNode();
    // Without a selection there is nothing to move, and the root headings keep their places.
    if (!node || node->m_kind == kNodeRoot)
        return;
    // The order is the closing's: a locked closing is unlocked first.
    if (m_closing && !m_closing->ConfirmUnlockForChange(CBaseBokfData::kPartClosing))
        return;
    if (down)
        m_list.MoveDown(node, false);
    else
        m_list.MoveUp(node, false);
    // The automatic numbers follow the order of the tree, so they are made anew after the move and
    // before the box is redrawn.
    m_work.Renumber();
    if (m_closing)
        m_closing->SetModified(true);
    m_box->SyncFromList();
}

void CTamrellBilDlg::OnOK()
{
    // OK opens the selected line when the list has the focus and otherwise does nothing. The base
    // handler is not called, so the page stays open.
    if (m_box && m_box->HasFocus())
        m_box->ActivateSelected();
}
