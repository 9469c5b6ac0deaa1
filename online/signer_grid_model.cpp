/*
 * Turns two lists of signers into one continuous grid with the columns name, e-mail address and
 * status. SetLists fills the lists, and the counts, texts and widths are computed from them on
 * request, so the model keeps no other state. While both lists are empty, the row count, column
 * count, cell text and width switch together to a one-cell grid.
 */
#include "online/signer_grid_model.h"

#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextNoSigners = 28547;
constexpr int kTextWhereSigners = 28548;
constexpr int kButtonsWhereSigners = 28549;
} // namespace

void CSignerGridModel::SetLists(std::vector<SSignerRow> first, std::vector<SSignerRow> second)
{
    m_first = std::move(first);
    m_second = std::move(second);
}

int CSignerGridModel::GetRowCount() const
{
    const int persons = static_cast<int>(m_first.size() + m_second.size());
    return IsEmpty() ? 1 : persons;
}

int CSignerGridModel::GetColCount() const
{
    return IsEmpty() ? 1 : 3;
}

std::string CSignerGridModel::GetColumnTitle(int c)
{
    switch (c)
    {
    case 0:
        return "Undertecknare";
    case 1:
        return "E-postadress";
    case 2:
        return "Status";
    default:
        return std::string();
    }
}

const SSignerRow* CSignerGridModel::Row(int r) const
{
    if (r < 0)
        return nullptr;
    const size_t row = static_cast<size_t>(r);
    if (row < m_first.size())
        return &m_first[row];
    // The second list continues the numbering: with two persons in the first list, row 3 gives
    // m_second[1].
    if (row - m_first.size() < m_second.size())
        return &m_second[row - m_first.size()];
    return nullptr;
}

std::string CSignerGridModel::GetCellText(int r, int c) const
{
    if (IsEmpty())
        return r == 0 && c == 0 ? LoadResString(kTextNoSigners) : std::string();
    const SSignerRow* row = Row(r);
    if (!row)
        return std::string();
    switch (c)
    {
    case 0:
        return row->name;
    case 1:
        return row->email;
    case 2:
        return row->status;
    default:
        return std::string();
    }
}

int CSignerGridModel::GetColumnPercent(int c) const
{
    if (IsEmpty())
        return 100;
    // 34 + 33 + 33 gives exactly 100.
    return c == 0 ? 34 : 33;
}

bool CSignerGridModel::AskOpenBasicData()
{
    // Only answer 2 counts as a yes; any other answer leaves the page closed.
    return PMessageBoxQuestion(LoadResString(kTextWhereSigners), LoadResString(kButtonsWhereSigners)) == 2;
}
