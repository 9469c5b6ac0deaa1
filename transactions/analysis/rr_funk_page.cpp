/*
 * Keeps the amounts and edit rules of the page in step with the statement behind it. An edit first
 * passes the lock check, then changes the statement, calls markChanged where one is set, and ends
 * in Refresh, which recalculates and caches the four amounts that GetAmountText formats. A refused
 * edit returns false before markChanged and Refresh, so neither the closing's changed state nor
 * the cached amounts are touched.
 */
#include "transactions/analysis/rr_funk_page.h"

#include "util/file/message_box.h"
#include "util/value/num_text.h"

namespace
{
constexpr char kPairSeparator[] = "^^";

std::string AmountText(const CNum2& value)
{
    if (value.IsInvalid())
        return "#";
    if (value.IsEmpty())
        return std::string();
    return value.FormatText(1, GetDecimalSign(), GetThousandSep());
}
}

std::string JoinTextPair(const std::string& swedish, const std::string& english)
{
    // Without an English text no separator is written: "Summa" stays "Summa", while "Summa" and
    // "Total" give "Summa^^Total".
    return english.empty() ? swedish : swedish + kPairSeparator + english;
}

CRRFunkPageModel::CRRFunkPageModel(IRRFunkStatement& statement, CRRFunkPageContext context)
    : m_statement(statement), m_context(std::move(context))
{
    // The amounts are fetched here so that GetAmountText has figures from the start; the statement
    // must therefore be ready to answer when the model is made.
    Refresh();
}

void CRRFunkPageModel::Refresh()
{
    // Recalculation comes first, so that the totals read below include the latest edit.
    m_statement.Recalculate();
    CNum2 current(0), previous(0);
    m_statement.GetAmountToDistribute(current, previous);
    m_toDistribute[0] = current;
    m_toDistribute[1] = previous;
    CNum2 doneCurrent(0), donePrevious(0);
    m_statement.GetDistributedTotals(doneCurrent, donePrevious);
    const CNum2 done[2] = {doneCurrent, donePrevious};
    for (int i = 0; i < 2; ++i)
    {
        CNum2 left = m_toDistribute[i];
        // An unknown amount on either side makes the remainder unknown too, shown as "#".
        // Otherwise 1000 to distribute with 400 done leaves 600, and with 1200 done leaves -200.
        if (left.IsInvalid() || done[i].IsInvalid())
            left.SetInvalid();
        else
            left -= done[i];
        m_left[i] = left;
    }
}

std::string CRRFunkPageModel::GetAmountText(EAmount which) const
{
    switch (which)
    {
    case kToDistribute:
        return AmountText(m_toDistribute[0]);
    case kToDistributePrevious:
        return AmountText(m_toDistribute[1]);
    case kLeft:
        return AmountText(m_left[0]);
    case kLeftPrevious:
        return AmountText(m_left[1]);
    }
    return std::string();
}

bool CRRFunkPageModel::IsReadOnly(int row, int column) const
{
    // The lock overrules the row's own rule. A context without mayChange counts as open for
    // changes.
    return !MayChange() || !m_statement.IsCellEditable(row, column);
}

bool CRRFunkPageModel::StoreCellText(int row, int column, const std::string& text)
{
    if (IsReadOnly(row, column))
        return false;
    // Every column after the text and the show-zero choice holds an amount.
    // One that is no amount is refused with a word: stored, it would make the
    // row's allocation and what is left to distribute unknown ("#").
    CNum2 amount;
    // The parsed amount serves only as a test; the statement gets the text as typed.
    if (column >= 2 && !amount.Parse(text, kNumSepLocale, kNumSepLocale))
    {
        PMessageBoxWarning("Felaktigt belopp.", std::string("OK"));
        return false;
    }
    std::string stored = text;
    // The typed text is only the Swedish half of column 0. The English half is fetched and joined
    // on again, as storing the typed text alone would lose the translation.
    if (column == 0)
    {
        std::string swedish, english;
        m_statement.GetRowTexts(row, swedish, english);
        stored = JoinTextPair(text, english);
    }
    if (!m_statement.SetCellText(row, column, stored))
        return false;
    if (m_context.markChanged)
        m_context.markChanged();
    Refresh();
    return true;
}

bool CRRFunkPageModel::StoreTranslation(int row, const std::string& swedish, const std::string& english)
{
    if (IsReadOnly(row, 0) || !m_statement.SetCellText(row, 0, JoinTextPair(swedish, english)))
        return false;
    if (m_context.markChanged)
        m_context.markChanged();
    Refresh();
    return true;
}

bool CRRFunkPageModel::TranslateRow(int row)
{
    // The row is checked here because GetRowTexts is called with it before StoreTranslation makes
    // its own checks.
    if (!MayChange() || !m_context.translate || row < 0 || row >= m_statement.GetRowCount())
        return false;
    std::string swedish, english;
    m_statement.GetRowTexts(row, swedish, english);
    // The dialog works on local copies, so cancelling it leaves the statement as it was.
    if (!m_context.translate(swedish, english))
        return false;
    return StoreTranslation(row, swedish, english);
}

bool CRRFunkPageModel::RunRounding()
{
    // The order matters: the dialog opens only when the closing may change, and a dialog that
    // moved nothing does not mark the closing as changed.
    if (!MayChange() || !m_context.rounding || !m_context.rounding())
        return false;
    if (m_context.markChanged)
        m_context.markChanged();
    Refresh();
    return true;
}

std::string CRRFunkPageModel::GetTemplateButtonText() const
{
    // Without a newerTemplate callback the older template is taken to be in use.
    const bool newer = m_context.newerTemplate && m_context.newerTemplate();
    return newer ? "Byt till äldre mall" : "Uppdatera mall";
}

bool CRRFunkPageModel::SwitchTemplate()
{
    if (!MayChange())
        return false;
    const bool newer = m_context.newerTemplate && m_context.newerTemplate();
    // The choice is flipped before the reset, so that ResetToDefaultLayout runs with the new
    // template already chosen.
    if (m_context.setNewerTemplate)
        m_context.setNewerTemplate(!newer);
    m_statement.ResetToDefaultLayout();
    if (m_context.markChanged)
        m_context.markChanged();
    Refresh();
    return true;
}
