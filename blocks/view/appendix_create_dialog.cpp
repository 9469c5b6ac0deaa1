/*
 * Lets the user describe an appendix to create or change, and turns the controls into one request.
 * The constructor loads the standard list, CreateControls builds and fills the controls, and the
 * event handlers keep visibility, ticks and proposed heading in step. Nothing is written to the
 * closing until OK: Commit collects the controls with MakeRequest and passes the result to
 * ApplyAppendixRequest. A null m_entry means create mode throughout; otherwise the kind and the
 * parent are fixed. List lines are tied to their data by index alone, through the id, node and
 * entry vectors.
 */
#include "blocks/view/appendix_create_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_registry.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/tree/node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
// Both arrays run parallel to the radio buttons: button i shows kKindTexts[i] and stands for
// kKinds[i]. The text ids are not in rising order, so a new kind must be put at the same place in
// both.
constexpr int kKinds[] = {kCreateMainBalance, kCreateMainIncome, kCreateSub, kCreateExternal, kCreatePaper};
constexpr int kKindTexts[] = {23739, 23740, 23741, 23743, 23742};

wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}

std::string LinkedDocFolder(CAppendixWork& work)
{
    const std::string bin = BrRr().binFolder;
    (void)work;
    // An empty binFolder gives "./LinkedDoc", relative to the working directory.
    return (std::filesystem::path(bin.empty() ? "." : bin) / "LinkedDoc").string();
}
} // namespace

CBilagaSkapa::CBilagaSkapa(CAppendixWork& work, CBilageNodeInfo* entry, CBilageNodeInfo* selected)
    : CTamrellBaseDialog(kTemplateId, false), m_work(work), m_entry(entry), m_selected(selected)
{
    const std::string mall = BrRr().templateFolder;
    // The file name is appended without a separator, so the folder string has to end with one.
    // Without a template folder the load is skipped.
    if (!mall.empty())
        m_standardList.Load(mall + "bilagor.mal", work.Closing().m_yearStart[0], work.Closing().m_yearEnd[0]);
    // Line i of the standard list box is entry i of this vector. The vector must therefore keep
    // its order once CreateControls has filled the box.
    m_standardEntries = m_standardList.ListAll(false);
    // The lists grow with the window, which never gets smaller than designed.
    SetSizable(true);
}

void CBilagaSkapa::CreateControls()
{
    CAppendixWork& work = m_work;
    CBilageNodeInfo* entry = m_entry;
    CBilageNodeInfo* selected = m_selected;
    auto* top = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    top->Add(new wxStaticText(this, kHeaderTextId, Res(entry ? 23731 : 23730)), 0, wxLEFT | wxTOP, 6);
    wxArrayString kinds;
    for (int id : kKindTexts)
        kinds.Add(Res(id));
    m_kinds = new wxRadioBox(this, wxID_ANY, Res(23749), wxDefaultPosition, wxDefaultSize, kinds, 1);
    top->Add(m_kinds, 0, wxEXPAND | wxALL, 6);

    m_brRows = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxSize(420, 200));
    m_rrRows = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxSize(420, 200));
    m_standard = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxSize(420, 200));
    // Only account-bearing rows are listed, so a line's index is not its index in the template.
    // The id is pushed together with the text to keep ids[i] matching line i; later ticks are
    // turned into row ids that way.
    for (const auto& [rows, list, ids] : {std::tuple{&work.BalanceSheetRows(), m_brRows, &m_brIds},
                                          std::tuple{&work.IncomeStatementRows(), m_rrRows, &m_rrIds}})
        for (const CTemplateRow& row : *rows)
            if (IsAccountBearingRow(row))
            {
                list->Append(wxString::FromUTF8(ReplaceLineBreaksWithSpaces(row.text)));
                ids->push_back(row.id);
            }
    for (const CStandardListObject* item : m_standardEntries)
        m_standard->Append(wxString::FromUTF8(item->GetDisplayText()));
    top->Add(m_brRows, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    top->Add(m_rrRows, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    top->Add(m_standard, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);

    auto* fields = new wxFlexGridSizer(2, 4, 6);
    fields->AddGrowableCol(1);
    m_heading = new wxTextCtrl(this, wxID_ANY);
    m_parents = new wxChoice(this, wxID_ANY);
    m_number = new wxTextCtrl(this, wxID_ANY);
    m_reserved = new wxCheckBox(this, wxID_ANY, Res(23747));
    m_path = new wxTextCtrl(this, wxID_ANY);
    auto* browse = new wxButton(this, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    pathRow->Add(m_path, 1, wxRIGHT, 4);
    pathRow->Add(browse, 0);
    fields->Add(new wxStaticText(this, wxID_ANY, Res(23744)), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_heading, 1, wxEXPAND);
    fields->Add(new wxStaticText(this, wxID_ANY, Res(23745)), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_parents, 1, wxEXPAND);
    fields->Add(new wxStaticText(this, wxID_ANY, Res(23746)), 0, wxALIGN_CENTER_VERTICAL);
    auto* numberRow = new wxBoxSizer(wxHORIZONTAL);
    numberRow->Add(m_number, 0, wxRIGHT, 8);
    numberRow->Add(m_reserved, 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(numberRow, 1, wxEXPAND);
    top->Add(fields, 0, wxEXPAND | wxALL, 6);
    // The path row folds away unless an external document is being made.
    top->Add(new wxStaticText(this, kPathArea, "#AREA"), 0, wxEXPAND);
    // Inserted at position 0 so that the label stands before the path field and the button already
    // in the row.
    pathRow->Insert(0, new wxStaticText(this, wxID_ANY, Res(23748)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    top->Add(pathRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    // Labelled in Swedish: the toolkit's stock buttons speak the desktop's language.
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, "OK"));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Avbryt"));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);

    // The parent list: every node up to the end marker. A changed entry is
    // linked to where it stands, the nearest entry above it of a smaller
    // level; it cannot be linked to itself or to an entry below it, so
    // neither is offered.
    CTreeNodePtrList& nodes = work.Tree().Nodes();
    const CBilageNodeInfo* parentOfEntry = nullptr;
    bool entrySeen = false;
    bool belowEntry = false;
    // Take A at level 1, B at level 2, the entry at level 2, C at level 3 and D at level 2. A is
    // noted as the parent, B is not since its level is not smaller, C is skipped as lying below
    // the entry, and D ends the skipping. A, B and D are offered with A selected.
    for (int i = 0; i < nodes.GetCount(); ++i)
    {
        auto* node = AsAppendixNode(nodes.GetAt(i));
        if (!node || node->m_kind == kNodeEnd)
            break;
        if (entry && node == entry)
        {
            entrySeen = belowEntry = true;
            continue;
        }
        if (belowEntry && node->m_level > entry->m_level)
            continue;
        if (entry && !entrySeen && node->m_level < entry->m_level)
            parentOfEntry = node;
        belowEntry = false;
        // The node text may carry more after a tab; only the part before it is shown. Without a
        // tab, find gives npos and the whole text is kept.
        m_parents->Append(wxString::FromUTF8(node->m_text.substr(0, node->m_text.find('\t'))));
        m_parentNodes.push_back(node);
        // If the selected node is not among those offered, nothing is preselected and the request
        // carries no parent.
        if (!entry && node == selected)
            m_parents->SetSelection(static_cast<int>(m_parentNodes.size()) - 1);
    }
    // An entry with no node of a smaller level above it has a null parentOfEntry, which matches no
    // list line, so the choice stays unselected.
    if (entry)
        for (std::size_t i = 0; i < m_parentNodes.size(); ++i)
            if (m_parentNodes[i] == parentOfEntry)
                m_parents->SetSelection(static_cast<int>(i));

    if (entry)
    {
        for (int i = 0; i < static_cast<int>(m_kinds->GetCount()); ++i)
            m_kinds->Enable(i, false);
        m_heading->SetValue(wxString::FromUTF8(entry->m_text.substr(0, entry->m_text.find('\t'))));
        m_proposedHeading = m_heading->GetValue(); // a ticked row renames, as before
        int kind = kCreateSub;
        if (entry->m_blockType == kMainAppendixType)
        {
            // The first linked row decides between the two main kinds. Income needs an id found
            // among the income rows and not among the balance rows; an id found in both, or in
            // neither, counts as balance.
            const bool income = std::find(m_rrIds.begin(), m_rrIds.end(), entry->m_rowLinks[0]) != m_rrIds.end()
                                && std::find(m_brIds.begin(), m_brIds.end(), entry->m_rowLinks[0]) == m_brIds.end();
            kind = income ? kCreateMainIncome : kCreateMainBalance;
        }
        else if (entry->m_appendixKind == kAppendixKindPaper)
            kind = kCreatePaper;
        else if (entry->m_appendixKind == kAppendixKindExternal)
            kind = kCreateExternal;
        // Ticks the rows the entry is linked to already, so that OK without further changes asks
        // for the same rows.
        for (const auto& [ids, list] : {std::pair{&m_brIds, m_brRows}, std::pair{&m_rrIds, m_rrRows}})
            for (std::size_t i = 0; i < ids->size(); ++i)
                if (entry->HasLink((*ids)[i]))
                    list->Check(static_cast<unsigned>(i));
        if (auto* block = dynamic_cast<CBlkData2*>(entry->GetBlock(&work.Blocks())))
        {
            m_number->SetValue(wxString::FromUTF8(block->AppendixNumber().GetText()));
            m_reserved->SetValue(block->HasAppendixNumber());
        }
        m_path->Enable(false);
        browse->Enable(false);
        // SetKind ends in ShowForKind, which touches the lists, the parent choice and the path, so
        // it has to wait until these exist.
        SetKind(kind);
    }
    else
        SetKind(kCreateSub);

    m_kinds->Bind(wxEVT_RADIOBOX, [this](wxCommandEvent&) { ShowForKind(); });
    m_brRows->Bind(wxEVT_CHECKLISTBOX, &CBilagaSkapa::OnRowTicked, this);
    m_rrRows->Bind(wxEVT_CHECKLISTBOX, &CBilagaSkapa::OnRowTicked, this);
    // Selecting a line only proposes its name. The line is not ticked, but MakeRequest falls back
    // on it when no line is.
    m_standard->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        const int line = m_standard->GetSelection();
        if (line != wxNOT_FOUND)
            ProposeHeading(wxString::FromUTF8(m_standardEntries[static_cast<std::size_t>(line)]->name));
    });
    m_standard->Bind(wxEVT_CHECKLISTBOX, &CBilagaSkapa::OnStandardTicked, this);
    browse->Bind(wxEVT_BUTTON, &CBilagaSkapa::OnBrowse, this);
}

bool CBilagaSkapa::OnInitDialog()
{
    const bool done = CTamrellBaseDialog::OnInitDialog();
    dialog_texts::CreateTextAreas(*this);
    // Runs after CreateTextAreas so that the path row starts folded or open as the chosen kind
    // asks.
    ShowForKind();
    return done;
}

void CBilagaSkapa::OnOK()
{
    if (Commit())
        EndDialog(wxID_OK);
}

int CBilagaSkapa::Kind() const
{
    const int at = m_kinds->GetSelection();
    // No selection counts as a sub-appendix.
    return at >= 0 && at < static_cast<int>(std::size(kKinds)) ? kKinds[at] : kCreateSub;
}

void CBilagaSkapa::SetKind(int kind)
{
    // A kind that is not in kKinds leaves the radio selection as it was; the controls are
    // refreshed all the same.
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (kKinds[i] == kind)
            m_kinds->SetSelection(static_cast<int>(i));
    ShowForKind();
}

void CBilagaSkapa::ShowForKind()
{
    const int kind = Kind();
    m_brRows->Show(kind == kCreateMainBalance);
    m_rrRows->Show(kind == kCreateMainIncome);
    m_standard->Show(kind == kCreateSub && !m_entry);
    // The choice is only greyed, not emptied, for a main appendix, so its selection is still there
    // when the user goes back to another kind.
    m_parents->Enable(kind != kCreateMainBalance && kind != kCreateMainIncome && !m_entry);
    m_path->Enable(kind == kCreateExternal && !m_entry);
    dialog_texts::ExpandArea(*this, kPathArea, kind == kCreateExternal && !m_entry ? 1 : 0);
    // Hidden lists give up their space only when the sizer is laid out again.
    Layout();
}

void CBilagaSkapa::OnRowTicked(wxCommandEvent& event)
{
    // Both row lists share this handler, so the sender tells which one was ticked.
    auto* list = dynamic_cast<wxCheckListBox*>(event.GetEventObject());
    if (!list)
        return;
    wxArrayInt ticked;
    list->GetCheckedItems(ticked);
    // Change mode warns at once when more rows are ticked than can be merged;
    // OK refuses the request until they are fewer.
    if (m_entry && ticked.size() > static_cast<std::size_t>(kMaxMergedRows))
    {
        std::string text = LoadResString(23732);
        if (const std::size_t at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, std::to_string(kMaxMergedRows));
        ShowWarningBox(text);
    }
    else if (ticked.size() == 1)
        ProposeHeading(list->GetString(static_cast<unsigned>(ticked[0])));
}

std::vector<int> CBilagaSkapa::TickedStandardLines() const
{
    std::vector<int> ticked;
    for (unsigned i = 0; i < m_standard->GetCount(); ++i)
        if (m_standard->IsChecked(i))
            ticked.push_back(static_cast<int>(i));
    return ticked;
}

std::string CBilagaSkapa::ParentCode() const
{
    const int at = m_parents->GetSelection();
    if (at < 0 || at >= static_cast<int>(m_parentNodes.size()))
        return {};
    // A parent whose block is no CBlkData2 gives an empty code, the same as no parent.
    auto* block = dynamic_cast<CBlkData2*>(m_parentNodes[static_cast<std::size_t>(at)]->GetBlock(&m_work.Blocks()));
    return block ? block->GetCode() : std::string();
}

void CBilagaSkapa::OnStandardTicked(wxCommandEvent& event)
{
    // CheckEntryAncestors works on this copy of the ticks, starting from the line the event names,
    // and the differences are written back to the box afterwards. Check raises no event of its
    // own, so writing back does not call this handler again.
    std::vector<CStandardListLine> lines;
    for (unsigned i = 0; i < m_standard->GetCount(); ++i)
        lines.push_back({m_standardEntries[i], m_standard->IsChecked(i)});
    std::vector<int> ticked = TickedStandardLines();
    if (ticked.size() == 1)
        ProposeHeading(wxString::FromUTF8(m_standardEntries[static_cast<std::size_t>(ticked[0])]->name));
    CheckEntryAncestors(lines, event.GetInt(), ParentCode());
    for (unsigned i = 0; i < lines.size(); ++i)
        if (lines[i].ticked != m_standard->IsChecked(i))
            m_standard->Check(i, lines[i].ticked);
    // Several appendices take the names of their lines and no number.
    ticked = TickedStandardLines();
    const bool one = ticked.size() < 2;
    m_heading->Enable(one);
    m_number->Enable(one);
    m_reserved->Enable(one);
}

void CBilagaSkapa::ProposeHeading(const wxString& heading)
{
    // A heading the user typed stays; one the dialog proposed follows the
    // latest choice.
    if (!m_heading->IsEmpty() && m_heading->GetValue() != m_proposedHeading)
        return;
    m_heading->SetValue(heading);
    // Remembered so that the next proposal can tell its own text from a typed one. Emptying the
    // field also opens it to proposals again.
    m_proposedHeading = heading;
}

void CBilagaSkapa::OnBrowse(wxCommandEvent&)
{
    wxFileDialog chooser(this, wxEmptyString, wxEmptyString, wxEmptyString, Res(23750),
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (chooser.ShowModal() != wxID_OK)
        return;
    m_path->SetValue(chooser.GetPath());
    // The proposal is the file name without folder and extension: "avtal.pdf" gives "avtal".
    ProposeHeading(wxString::FromUTF8(std::filesystem::path(chooser.GetPath().utf8_string()).stem().string()));
}

CAppendixCreateRequest CBilagaSkapa::MakeRequest() const
{
    CAppendixCreateRequest request;
    request.create = m_entry == nullptr;
    request.entry = m_entry;
    request.kind = Kind();
    request.heading = m_heading->GetValue().utf8_string();
    const int parent = m_parents->GetSelection();
    // Taken from the selection alone, even when the kind leaves the choice greyed.
    request.parent = parent >= 0 && parent < static_cast<int>(m_parentNodes.size())
                         ? m_parentNodes[static_cast<std::size_t>(parent)]
                         : nullptr;
    const bool income = request.kind == kCreateMainIncome;
    wxCheckListBox* list = income ? m_rrRows : m_brRows;
    const std::vector<int>& ids = income ? m_rrIds : m_brIds;
    if (request.kind == kCreateMainBalance || income)
        for (unsigned i = 0; i < list->GetCount(); ++i)
            if (list->IsChecked(i))
            {
                // The id and the text are pushed together, so rows[i] and rowTexts[i] describe the
                // same row.
                request.rows.push_back(ids[i]);
                request.rowTexts.push_back(list->GetString(i).utf8_string());
            }
    const std::vector<int> ticked = TickedStandardLines();
    const int standard = ticked.size() == 1 ? ticked[0] : m_standard->GetSelection();
    if (request.kind == kCreateSub && request.create && ticked.size() > 1)
    {
        for (int line : ticked)
        {
            const CStandardListObject* entry = m_standardEntries[static_cast<std::size_t>(line)];
            request.subLines.push_back({entry->code, entry->name, entry->level});
        }
    }
    else if (request.kind == kCreateSub && standard != wxNOT_FOUND)
    {
        request.subCode = m_standardEntries[static_cast<std::size_t>(standard)]->code;
        request.subBlockType = FindBlockTypeByCode(request.subCode);
    }
    else if (request.kind == kCreateSub && m_entry)
        request.subBlockType = m_entry->m_blockType;
    request.externalPath = m_path->GetValue().utf8_string();
    // The tick counts only while the box is enabled; OnStandardTicked disables it for several
    // lines, which get no number.
    request.reservedNumber = m_reserved->IsEnabled() && m_reserved->GetValue();
    request.number = m_number->GetValue().utf8_string();
    return request;
}

bool CBilagaSkapa::Commit()
{
    std::string error;
    // m_made is replaced on each attempt, so after a refusal GetMade gives an empty list.
    m_made = ApplyAppendixRequest(m_work, MakeRequest(), LinkedDocFolder(m_work), &error);
    // Made or not, the user learns what was refused.
    if (!error.empty())
        ShowWarningBox(error);
    // Success is judged by what was made, not by the error text: a request can bring a warning and
    // still be carried out. The closing is marked as modified only in that case.
    if (m_made.empty())
        return false;
    m_work.Closing().SetModified(true);
    return true;
}
