/*
 * Lets the user pick, for the current and the previous year, the row that takes the rounding
 * difference of each balance sheet side and of the income statement. Construction reads the
 * choices in force, the controls show the computed differences beside the rows on offer, and OK
 * turns the list positions back into row ids. RunRoundingDialog runs the dialog modally and hands
 * the ids to the page's editor. One slot number ties a difference, its rows, its list and its
 * chosen id together.
 */
#include "report/templates/view/avr_diff_mall_dlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "report/templates/page/brrr_mall_editor.h"
#include "report/values/funk_data.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTitleId = 22735;
constexpr int kCurrentYearId = 22736;
constexpr int kPreviousYearId = 22737;
constexpr int kBrAssetsId = 22738;
constexpr int kBrEquityId = 22739;
constexpr int kDifferenceId = 22740;
constexpr int kRowColumnId = 22751;
constexpr int kRrId = 22752;

wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}

bool IsIncomeSlot(int slot)
{
    return slot == kSlotRrCur || slot == kSlotRrPrev;
}

// With an income statement by function its own input rows take the income
// statement's differences, not the template's rows.
std::vector<std::pair<std::string, int>> RowsOfSlot(int slot, bool digitalClosing)
{
    if (!IsIncomeSlot(slot) || !BrRr().functionDividedIncome)
        return OfferedRoundingRows(slot, digitalClosing);
    // The empty first entry with id -1 stands for no row. It sits at index 0, which is also where
    // the list falls back when no offered row matches the stored id.
    std::vector<std::pair<std::string, int>> rows{{std::string(), -1}};
    for (const auto& row : FunkRoundingRowChoices(slot == kSlotRrPrev).rows)
        rows.emplace_back(row);
    return rows;
}
} // namespace

CAvrDiffMallDlg::CAvrDiffMallDlg(bool digitalClosing, int* out)
    : CTamrellBaseDialog(kTemplateId, false), m_digital(digitalClosing), m_out(out)
{
    for (int slot = 0; slot < kRoundingSlots; ++slot)
        m_chosen[slot] = GetRoundingSlot(slot);
}

void CAvrDiffMallDlg::CreateControls()
{
    CNum2 differences[kRoundingSlots];
    ComputeRoundingDifferences(differences);
    // Runs after the general computation, so that its two income statement figures are the ones
    // shown.
    if (BrRr().functionDividedIncome)
        ComputeFunkRoundingDifferences(differences[kSlotRrCur], differences[kSlotRrPrev]);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, kHeaderTextId, Res(kTitleId)), 0, wxALL, 6);
    const std::pair<int, int> lines[] = {{kBrAssetsId, 0}, {kBrEquityId, 1}, {kRrId, 2}};
    for (const int year : {0, 1})
    {
        auto* group = new wxStaticBoxSizer(wxVERTICAL, this, Res(year == 0 ? kCurrentYearId : kPreviousYearId));
        wxWindow* box = group->GetStaticBox();
        auto* grid = new wxFlexGridSizer(3, 6, 10);
        grid->AddGrowableCol(2, 1);
        grid->Add(new wxStaticText(box, wxID_ANY, wxString()));
        grid->Add(new wxStaticText(box, wxID_ANY, Res(kDifferenceId)), 0, wxALIGN_RIGHT);
        grid->Add(new wxStaticText(box, wxID_ANY, Res(kRowColumnId)));
        for (const auto& [label, line] : lines)
        {
            // Slots run through the three lines of the current year and then those of the previous
            // one: the previous year's equity is 1 * 3 + 1 = 4.
            const int slot = year * 3 + line;
            grid->Add(new wxStaticText(box, wxID_ANY, Res(label)), 0, wxALIGN_CENTER_VERTICAL);
            const std::string amount = differences[slot].FormatText(3, kNumSepLocale, kNumSepLocale);
            grid->Add(new wxStaticText(box, wxID_ANY, wxString::FromUTF8(amount)), 0,
                      wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
            // Kept in the same order as the list's entries, because OnOK finds the row id by the
            // selected position alone.
            m_rows[slot] = RowsOfSlot(slot, m_digital);
            auto* choice = new wxChoice(box, kChoiceIds[slot]);
            int selected = 0;
            for (size_t i = 0; i < m_rows[slot].size(); ++i)
            {
                choice->Append(wxString::FromUTF8(m_rows[slot][i].first));
                // Only an id above 0 is looked for. With 0, -1 or an id that is not offered, the
                // selection stays on the first entry.
                if (m_chosen[slot] > 0 && m_rows[slot][i].second == m_chosen[slot])
                    selected = static_cast<int>(i);
            }
            choice->SetSelection(selected);
            choice->SetMinSize(wxSize(360, -1));
            m_choices[slot] = choice;
            grid->Add(choice, 1, wxEXPAND);
        }
        group->Add(grid, 1, wxEXPAND | wxALL, 6);
        sizer->Add(group, 0, wxEXPAND | wxALL, 6);
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "&OK"), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
}

void CAvrDiffMallDlg::OnOK()
{
    for (int slot = 0; slot < kRoundingSlots; ++slot)
    {
        // A missing list or an empty selection ends as -1, the same id as the entry for no row, so
        // each slot gets a defined value.
        const int index = m_choices[slot] ? m_choices[slot]->GetSelection() : wxNOT_FOUND;
        m_chosen[slot] = index >= 0 && index < static_cast<int>(m_rows[slot].size())
                             ? m_rows[slot][static_cast<size_t>(index)].second
                             : -1;
        if (m_out)
            m_out[slot] = m_chosen[slot];
    }
    EndDialog(wxID_OK);
}

bool RunRoundingDialog(wxWindow* parent, CBrRrMallEditor& editor)
{
    int chosen[kRoundingSlots] = {};
    // The choices outlive the dialog, which its container deletes.
    const int result = CBaseDialog::RunModal(
        parent, [&]() -> CBaseDialog* { return new CAvrDiffMallDlg(editor.digitalClosing, chosen); });
    // Any result but wxID_OK returns false before the array is used, so its starting zeros are not
    // applied as choices.
    return result == wxID_OK && ApplyRoundingChoicesOnPage(editor, chosen);
}
