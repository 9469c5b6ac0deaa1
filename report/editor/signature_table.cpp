/*
 * Lays out the signature page of the annual report as a grid and handles reading, locking and
 * storing its cells. The constructor turns the numbers of signers and auditors into row positions,
 * and the other methods decide by these what a cell is. Cells that the table does not produce
 * itself go to the caller's callbacks, whose rows are numbered one lower. Typed dates are
 * normalised before they reach the signature data, and a text that is no date is refused with a
 * warning.
 */
#include "report/editor/signature_table.h"

#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/date.h"
#include "util/value/str_util.h"

namespace
{
int P(int n)
{
    // Two people share a block of three rows, and an odd last person is not counted: 3 gives 3, 4
    // gives 6. The constants added by the constructor leave room for that person's block.
    return 3 * (n / 2);
}

const char* kDecided = "Årsredovisningens innehåll bestämdes";
const char* kDate = "Datum";
const char* kReportDate = "Datum för revisionsberättelse";
const char* kDeviationPrefix = "Underskrifter, årsredovisning vid avvikelse revisorspåteckning";
} // namespace

bool IsSignatureDocId(const std::string& docId, int regime, bool digital, int templateVersion)
{
    // The short id holds for regime 2 with digital templates of a version other than 21; other
    // combinations use the long one.
    const bool useOldId = regime == 2 && digital && templateVersion != 21;
    return TextEqualsNoCase(docId, useOldId ? "s1880" : "UndertecknandeForetradareRevisionspateckningAbstract");
}

std::string NormaliseTypedDate(const std::string& text)
{
    const std::string trimmed = TrimWhite(text);
    if (trimmed.empty())
        return std::string();
    CPDate date(EDateInit::Unset);
    // Blank text and text that cannot be parsed both give an empty result, so a caller that treats
    // them differently must test for blank first.
    if (!date.Parse(trimmed) || !date.HasValue())
        return std::string();
    return date.ToText(2, '-');
}

CSignatureTable::CSignatureTable(const ISignatureData& data, int columns, std::string alternativeName)
    : m_data(data), m_columns(columns), m_alternative(std::move(alternativeName))
{
    m_signers = static_cast<int>(data.GetSigners(false).size());
    const int auditors = data.GetAuditorSetting() == 1 ? static_cast<int>(data.GetAuditors(false).size()) : 0;
    // Three signers give m_f = 3 + 10 = 13. With a named firm and two auditors, m_firm and m_e are
    // 16 and m_g is 16 + 4 + 3 = 23; without the firm m_e is 15 and m_g 22. The positions are not
    // updated later, so a change in the number of people needs a new table.
    m_f = P(m_signers) + 10;
    const bool firm = data.IsAuditFirm() && !data.GetAuditFirmName().empty();
    // The value -1 matches no row counted from 0, so the firm's name is then not shown.
    m_firm = firm ? m_f + 3 : -1;
    m_e = firm ? m_firm : m_f + 2;
    m_g = m_e + 4 + P(auditors);
}

bool CSignatureTable::IsDeviationCell(int row, int column) const
{
    if (column != 0 || row != m_f + 1 || m_data.GetAuditorSetting() != 1)
        return false;
    // The length is tested before the prefix is cut out, and the rest of the name after the prefix
    // is free.
    return m_alternative.size() >= std::string(kDeviationPrefix).size() &&
           TextEqualsNoCase(m_alternative.substr(0, std::string(kDeviationPrefix).size()), kDeviationPrefix);
}

std::string CSignatureTable::PersonCell(const std::vector<ISignatureData::CPerson>& people, bool withDates,
                                        int index, int column) const
{
    const int line = index % 3;
    if (line == 2)
        return std::string();
    int person = 2 * (index / 3);
    int sideColumn = column;
    if (IsFourColumn())
    {
        // Columns 0 and 1 belong to the left person and 2 and 3 to the right one, each pair being
        // name and date. Without four columns, column 1 is the right person's name.
        if (column >= 2)
            ++person, sideColumn = column - 2;
    }
    else if (column == 1)
    {
        ++person, sideColumn = 0;
    }
    else if (column > 1)
    {
        return std::string();
    }
    // With an odd number of people the right side of the last block has nobody and stays empty.
    if (person >= static_cast<int>(people.size()) || people[person].name.empty())
        return std::string();
    const ISignatureData::CPerson& who = people[person];
    if (sideColumn == 0)
        return line == 0 ? who.name : who.title;
    // Four-column layout, date column of the side.
    if (line == 0)
        return withDates ? who.signing : std::string();
    return withDates ? kDate : std::string();
}

std::string CSignatureTable::GetCellText(int row, int column, bool english, const COwnCell& ownCell) const
{
    const int dateColumn = IsFourColumn() ? 3 : 1;
    const bool fromJuly2024 = m_data.IsDatedFromJuly2024();
    const bool auditor = m_data.GetAuditorSetting() == 1;
    // The caller's table lacks the top row of this one, hence row - 1; row 0 itself is asked for
    // as -1.
    auto own = [&]() { return ownCell ? ownCell(row - 1, column) : std::string(); };
    if (row == m_g)
        return column == 0 ? "Inställning för underskrift finns under Grunduppgifter årsredovisning." : "";
    if (row == 0)
        return ownCell ? ownCell(-1, column) : std::string();
    // Before July 2024 a table with a date column per signer dates each
    // signature there and leaves the date beside the place empty; a table
    // without one dates every signature by the date beside the place.
    if (row == 2 && column == dateColumn && !fromJuly2024 && IsFourColumn())
        return std::string();
    if (row == 3)
    {
        if (column == 0)
            return "Ort";
        if (column == dateColumn && fromJuly2024)
            return kDecided;
        return std::string();
    }
    // These tests run from top to bottom, and rows that none of them claims end in the caller's
    // callback.
    if (row >= 6 && row < m_f)
        return PersonCell(m_data.GetSigners(english), true, row - 6, column);
    if (row == m_f)
    {
        if (!auditor)
            return std::string();
        if (column == 0)
        {
            // A firm speaks in the plural even when it has a single auditor.
            const bool single = m_data.GetAuditors(false).size() == 1 && !m_data.IsAuditFirm();
            if (english)
                return std::string(single ? "My" : "Our") + " Audit Report was submitted on";
            return std::string(single ? "Min" : "Vår") + " revisionsberättelse har lämnats";
        }
        if (column == 1)
            return m_data.GetAuditReportDate();
        return std::string();
    }
    if (row == m_f + 1)
    {
        if (IsDeviationCell(row, column))
        {
            const std::string text = m_data.GetDeviationText();
            return text.empty() ? "<Välj avvikelsetext genom att klicka här>" : text;
        }
        if (column == 1)
            return auditor ? kReportDate : "";
        return own();
    }
    if (row == m_firm && column == 0)
        return m_data.GetAuditFirmName();
    // The auditors' blocks start right below m_e and show no dates, because the report date above
    // covers them.
    if (row > m_e && row < m_g)
        return PersonCell(m_data.GetAuditors(english), false, row - m_e - 1, column);
    return own();
}

bool CSignatureTable::IsCellReadOnly(int row, int column, const COwnCell& ownCell,
                                     const COwnReadOnly& ownReadOnly) const
{
    // A date cell is recognised by the label in the cell below it. Row 6, column 1 can be edited
    // when row 7 shows the date label, which needs a signer there; an empty side stays locked. The
    // labels are therefore part of the logic, and both places must use the same constants.
    if (IsFourColumn() && (column == 1 || column == 3))
    {
        const std::string below = GetCellText(row + 1, column, false, ownCell);
        return !(TextEqualsNoCase(below, kDecided) || TextEqualsNoCase(below, kDate) ||
                 TextEqualsNoCase(below, kReportDate));
    }
    if (m_data.GetAuditorSetting() == 1 && (IsDeviationCell(row, column) || (row == m_f && column == 1)))
        return false;
    // Without a callback the remaining cells are read-only.
    return ownReadOnly ? ownReadOnly(row, column) : true;
}

namespace
{
// The typed date in normal form; a text that is no date is named in a
// warning and gives the empty text, so the store is refused.
std::string TypedDateOrWarn(const std::string& text)
{
    std::string date = NormaliseTypedDate(text);
    if (date.empty())
        ShowWarningBox(FormatResArgs(30472, TrimWhite(text)));
    return date;
}
} // namespace

bool CSignatureTable::StoreCellText(ISignatureData& data, int row, int column, const std::string& text,
                                    const COwnStore& ownStore) const
{
    if (row >= 6 && row < m_f)
    {
        // Row 9, column 3 gives 1 + 2 * 1 = 3, the same person that PersonCell shows there.
        const int index = (column > 1 ? 1 : 0) + 2 * ((row - 6) / 3);
        // Blank text clears the date without a warning; it must be caught before the parser, which
        // would refuse it.
        if (TrimWhite(text).empty())
            return data.SetSignerDate(index, std::string());
        const std::string date = TypedDateOrWarn(text);
        // An empty date stops here, so a mistyped text leaves the stored date as it was.
        return !date.empty() && data.SetSignerDate(index, date);
    }
    if (IsDeviationCell(row, column))
    {
        data.SetDeviationText(text);
        return true;
    }
    if (row == m_f && column == 1 && data.GetAuditorSetting() == 1)
    {
        if (TrimWhite(text).empty())
            return data.SetAuditReportDate(std::string());
        const std::string date = TypedDateOrWarn(text);
        return !date.empty() && data.SetAuditReportDate(date);
    }
    // The row is shifted as for reading, so a text is stored in the cell it was read from; without
    // a callback the store fails.
    return ownStore ? ownStore(row - 1, column, text) : false;
}

std::vector<std::pair<int, std::string>> DeviationTexts(bool singleAuditor, bool latestDigitalTemplate)
{
    const std::string x = singleAuditor ? "Jag" : "Vi";
    const char* phrases[] = {
        " har i denna avstyrkt att resultaträkningen och balansräkningen fastställs.",
        " har i denna avstyrkt att resultaträkningen fastställs och varken till- eller avstyrkt att "
        "balansräkningen fastställs.",
        " har i denna avstyrkt att balansräkningen fastställs och varken till- eller avstyrkt att "
        "resultaträkningen fastställs.",
        " har i denna avstyrkt att resultaträkningen fastställs.",
        " har i denna varken till- eller avstyrkt att resultaträkningen fastställs.",
        " har i denna varken till- eller avstyrkt att resultaträkningen och balansräkningen fastställs.",
        " har i denna varken till- eller avstyrkt att balansräkningen fastställs.",
        " har i denna avstyrkt att balansräkningen fastställs.",
    };
    std::vector<std::pair<int, std::string>> list;
    for (int i = 0; i < 8; ++i)
    {
        // Skipped phrases keep their numbers, so the list without them runs 0, 3, 4, 5, 6, 7. Use
        // the number in the pair, not the place in the list, to identify a text.
        if ((i == 1 || i == 2) && !latestDigitalTemplate)
            continue;
        list.emplace_back(i, x + phrases[i]);
    }
    return list;
}
