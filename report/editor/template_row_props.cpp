/*
 * Turns a template row's print format into the texts and flags of a dialog form and writes an
 * edited form back to the row. MakeForm reads the format copy taken by the constructor, while
 * Store writes to the row itself, so the same object keeps showing the old values after a Store.
 * Store reads each chosen combo text back into a number through element_props::ReadNumber.
 */
#include "report/editor/template_row_props.h"

#include "report/templates/brrr_mall_node_info.h"
#include "util/value/res_string.h"

namespace
{
std::string YesNo(int value)
{
    // Every value other than 1 shows as "Nej".
    return value == 1 ? "Ja" : "Nej";
}

// The list, the standard item, and the shown text.
CPropCombo Combo(const std::vector<std::string>& items, bool isDefault, const std::string& current,
                 const std::string& standard)
{
    CPropCombo combo;
    combo.items = items;
    // The standard item goes last in the list and is also the shown text when the row uses its
    // standard, so the shown text then matches an item exactly.
    const std::string standardItem = element_props::InheritedItem(OriginStandardText(), standard);
    combo.items.push_back(standardItem);
    combo.value = isDefault ? standardItem : current;
    return combo;
}
} // namespace

CTemplateRowProps::CTemplateRowProps(CBrRrMallNodeInfo* row, const RowTextFormat& format, bool balanceSheet)
    : m_row(row), m_format(format), m_balanceSheet(balanceSheet)
{
}

std::string CTemplateRowProps::Title() const
{
    // One resource text holds both titles, the balance-sheet one before the ";". Without a ";"
    // both kinds of row get the whole text.
    const std::string both = LoadResString(28362);
    const std::size_t split = both.find(';');
    if (split == std::string::npos)
        return both;
    return m_balanceSheet ? both.substr(0, split) : both.substr(split + 1);
}

CTemplateRowPropsForm CTemplateRowProps::MakeForm() const
{
    const RowTextFormat& f = m_format;
    CTemplateRowPropsForm form;
    form.face = f.faceName;
    form.size = Combo(element_props::FontSizeItems(), f.sizeIsDefault != 0, std::to_string(f.size),
                      std::to_string(f.defaultSize));
    form.rowHeight = Combo(element_props::RowHeightItems(), f.spacingIsDefault != 0, std::to_string(f.lineSpacing),
                           std::to_string(f.defaultLineSpacing));
    form.bold = Combo(element_props::YesNoItems(), f.boldIsDefault != 0, YesNo(f.bold), YesNo(f.defaultBold));
    form.italic =
        Combo(element_props::YesNoItems(), f.italicIsDefault != 0, YesNo(f.italic), YesNo(f.defaultItalic));
    form.headingRow = f.headingRow != 0;
    form.printWithoutAmounts = f.subHeading != 0;
    form.hideAtZero = f.hideZero != 0;
    form.amountsBold = f.boldSum != 0;
    return form;
}

bool CTemplateRowProps::Store(const CTemplateRowPropsForm& form, std::string& error) const
{
    error.clear();
    if (!m_row)
        return false;
    // The size is checked before the first assignment, so a refused form leaves the row unchanged.
    // -1 and 1 pass, 0 and -2 do not.
    const int size = element_props::ReadNumber(form.size.value);
    if (size < -1 || size == 0)
    {
        error = LoadResString(26036);
        return false;
    }
    m_row->m_fontSize = size;
    m_row->m_rowHeight = element_props::ReadNumber(form.rowHeight.value);
    m_row->m_bold = element_props::ReadNumber(form.bold.value);
    m_row->m_italic = element_props::ReadNumber(form.italic.value);
    m_row->m_headingRow = form.headingRow ? 1 : 0;
    m_row->m_subHeading = form.printWithoutAmounts ? 1 : 0;
    m_row->m_hideZero = form.hideAtZero ? 1 : 0;
    m_row->m_boldSum = form.amountsBold ? 1 : 0;
    return true;
}
