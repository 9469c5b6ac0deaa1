/*
 * Checks the signature page, a table whose rows are worked out from the people who sign.
 * CSignatureTable takes its data through ISignatureData, places signers, the auditor's statement
 * and the auditors below each other, and answers for each cell what it shows and whether it may be
 * edited. Cells it does not fill itself are fetched through a callback, and typed text goes back
 * through StoreCellText into the data. The tests change the fake data and then build a new table,
 * because the number of people, the auditor setting and the date regime shape the layout.
 */
#include "report/editor/signature_table.h"

#include <gtest/gtest.h>

namespace
{
// Holds the data in public fields that the tests set directly and the setters write back to, so a
// test can see at once what the table stored.
class CFakeSignatures : public ISignatureData
{
public:
    std::vector<CPerson> GetSigners(bool) const override { return signers; }
    // Auditors are handed out only with setting 1. Setting it to 0 hides them without emptying the
    // list.
    std::vector<CPerson> GetAuditors(bool) const override { return auditorSetting == 1 ? auditors : std::vector<CPerson>(); }
    int GetAuditorSetting() const override { return auditorSetting; }
    bool IsAuditFirm() const override { return firm; }
    std::string GetAuditFirmName() const override { return firmName; }
    std::string GetAuditReportDate() const override { return reportDate; }
    std::string GetDeviationText() const override { return deviation; }
    bool IsDatedFromJuly2024() const override { return fromJuly2024; }
    void SetDeviationText(const std::string& text) override { deviation = text; }
    bool SetSignerDate(int index, const std::string& date) override
    {
        // An index past the last signer is refused and does not extend the list, so a date can be
        // stored only for a person who exists.
        if (index >= static_cast<int>(signers.size()))
            return false;
        signers[index].signing = date;
        return true;
    }
    bool SetAuditReportDate(const std::string& date) override
    {
        reportDate = date;
        return true;
    }

    std::vector<CPerson> signers;
    std::vector<CPerson> auditors;
    int auditorSetting = 0;
    bool firm = false;
    std::string firmName;
    std::string reportDate;
    std::string deviation;
    bool fromJuly2024 = true;
};

// Marks the cells taken from the callback and tells which row and column were asked for. The
// callback's rows are one less than the table's: table cell (4, 0) gives "own3.0" and the top row
// gives row -1.
std::string Own(int row, int column)
{
    return "own" + std::to_string(row) + "." + std::to_string(column);
}
} // namespace

TEST(SignatureTable, LayoutNumbers)
{
    CFakeSignatures data;
    CSignatureTable empty(data, 2, "Underskrifter");
    // People start at row 6 and each pair takes three rows: name, title and a blank one. Without
    // signers one such block is still kept, which gives row 10.
    EXPECT_EQ(empty.StatementRow(), 10);
    EXPECT_EQ(empty.AuditorBlockRow(), 12);
    EXPECT_EQ(empty.GetRowCount(), 17);

    data.signers = {{"Anna Berg", "Ordförande", ""}, {"Bo Ek", "Ledamot", ""}, {"Cia Ås", "VD", ""}};
    data.auditorSetting = 1;
    data.auditors = {{"Dan Lind", "Revisor", ""}, {"Eva Holm", "Revisor", ""}};
    data.firm = true;
    data.firmName = "Revisionsbyrån AB";
    CSignatureTable full(data, 2, "Underskrifter");
    // Three signers need two blocks of three rows, so the statement moves down from 10 to 13.
    EXPECT_EQ(full.StatementRow(), 13);
    EXPECT_EQ(full.FirmRow(), 16);
    // With an audit firm, the firm's own row is the first of the auditor block.
    EXPECT_EQ(full.AuditorBlockRow(), 16);
    EXPECT_EQ(full.LastRow(), 23);
}

TEST(SignatureTable, TwoColumnPeopleAndAuditorTexts)
{
    CFakeSignatures data;
    data.signers = {{"Anna Berg", "Ordförande", ""}, {"Bo Ek", "Ledamot", ""}, {"Cia Ås", "VD", ""}};
    data.auditorSetting = 1;
    data.auditors = {{"Dan Lind", "Auktoriserad revisor", ""}};
    data.reportDate = "2025-04-02";
    CSignatureTable table(data, 2, "Underskrifter");
    // Signers fill the columns from left to right: Anna and Bo share rows 6 and 7, Cia starts the
    // next block at row 9 and leaves column 1 empty beside her.
    const struct
    {
        int row, column;
        const char* text;
    } cases[] = {
        {6, 0, "Anna Berg"}, {6, 1, "Bo Ek"},   {7, 0, "Ordförande"}, {7, 1, "Ledamot"}, {8, 0, ""},
        {9, 0, "Cia Ås"},    {9, 1, ""},        {10, 0, "VD"},        {12, 0, ""},
        {13, 0, "Min revisionsberättelse har lämnats"}, {13, 1, "2025-04-02"},
        {14, 1, "Datum för revisionsberättelse"}, {16, 0, "Dan Lind"}, {17, 0, "Auktoriserad revisor"},
        {3, 0, "Ort"}, {3, 1, "Årsredovisningens innehåll bestämdes"}, {4, 0, "own3.0"}, {0, 1, "own-1.1"},
        {19, 0, "Inställning för underskrift finns under Grunduppgifter årsredovisning."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.GetCellText(c.row, c.column, false, Own), c.text) << c.row << "," << c.column;
    // The third argument switches the table's own texts to English.
    EXPECT_EQ(table.GetCellText(13, 0, true, Own), "My Audit Report was submitted on");

    // Dated before 2024-07-01 the decision line is gone; the date beside
    // the place stays, as it dates every signature of a table without a
    // date column per signer; the people and the auditor's lines stay
    // where they were.
    const struct
    {
        // Both expectations stand side by side, so the same cells are read under both regimes and
        // only the first case may differ.
        int row, column;
        const char* july;
        const char* earlier;
    } around[] = {
        {3, 1, "Årsredovisningens innehåll bestämdes", ""},
        {2, 1, "own1.1", "own1.1"},
        {3, 0, "Ort", "Ort"},
        {2, 0, "own1.0", "own1.0"},
        {6, 1, "Bo Ek", "Bo Ek"},
        {13, 0, "Min revisionsberättelse har lämnats", "Min revisionsberättelse har lämnats"},
    };
    for (const auto& c : around)
        EXPECT_EQ(table.GetCellText(c.row, c.column, false, Own), c.july) << c.row << "," << c.column;
    data.fromJuly2024 = false;
    CSignatureTable before(data, 2, "Underskrifter");
    for (const auto& c : around)
        EXPECT_EQ(before.GetCellText(c.row, c.column, false, Own), c.earlier) << c.row << "," << c.column;
    // Set back so that the table built next differs from the first one in the auditor setting
    // alone.
    data.fromJuly2024 = true;

    data.auditorSetting = 0;
    CSignatureTable noAuditor(data, 2, "Underskrifter");
    // Rows 13 and 14 are still there, but with no auditor they show nothing and the date cell is
    // closed for editing.
    EXPECT_EQ(noAuditor.GetCellText(13, 0, false, Own), "");
    EXPECT_EQ(noAuditor.GetCellText(14, 1, false, Own), "");
    EXPECT_TRUE(noAuditor.IsCellReadOnly(13, 1, Own, nullptr));
}

TEST(SignatureTable, FourColumnDatesAroundJuly2024)
{
    CFakeSignatures data;
    data.signers = {{"Anna Berg", "Ordförande", "2025-03-01"}, {"Bo Ek", "Ledamot", ""}};
    // With four columns each signer has a name column and a date column, so column 3 belongs to
    // signer 3 / 2 = 1, Bo Ek, and a date typed there must end up with him.
    CSignatureTable table(data, 4, "Underskrifter");
    EXPECT_EQ(table.GetCellText(6, 0, false, Own), "Anna Berg");
    EXPECT_EQ(table.GetCellText(6, 1, false, Own), "2025-03-01");
    EXPECT_EQ(table.GetCellText(7, 1, false, Own), "Datum");
    EXPECT_EQ(table.GetCellText(6, 2, false, Own), "Bo Ek");
    EXPECT_EQ(table.GetCellText(7, 3, false, Own), "Datum");
    EXPECT_EQ(table.GetCellText(3, 3, false, Own), "Årsredovisningens innehåll bestämdes");
    EXPECT_FALSE(table.IsCellReadOnly(2, 3, Own, nullptr));
    EXPECT_FALSE(table.IsCellReadOnly(6, 1, Own, nullptr));
    EXPECT_TRUE(table.IsCellReadOnly(7, 1, Own, nullptr));

    // Typed dates: stored in normal form for the right person; no date is refused.
    EXPECT_TRUE(table.StoreCellText(data, 6, 3, "20250305", nullptr));
    EXPECT_EQ(data.signers[1].signing, "2025-03-05");
    EXPECT_FALSE(table.StoreCellText(data, 6, 1, "i morgon", nullptr));
    // The refused text leaves the date that was there before.
    EXPECT_EQ(data.signers[0].signing, "2025-03-01");

    data.fromJuly2024 = false;
    CSignatureTable before(data, 4, "Underskrifter");
    EXPECT_EQ(before.GetCellText(3, 3, false, Own), "");
    // The date beside the place goes away as well here, since each signer has a date column; in
    // the two-column table it stays as "own1.1".
    EXPECT_EQ(before.GetCellText(2, 3, false, Own), "");
    EXPECT_TRUE(before.IsCellReadOnly(2, 3, Own, nullptr));
}

TEST(SignatureTable, DeviationCellAndReportDate)
{
    CFakeSignatures data;
    data.auditorSetting = 1;
    data.auditors = {{"Dan Lind", "Revisor", ""}, {"Eva Holm", "Revisor", ""}};
    // The heading text decides whether the table has a deviation cell. The plain heading further
    // down gives none at the same position, with the same data.
    CSignatureTable table(data, 2, "underskrifter, årsredovisning vid avvikelse revisorspåteckning (K2)");
    EXPECT_TRUE(table.IsDeviationCell(11, 0));
    // The prompt stands in the cell as long as no deviation text is stored.
    EXPECT_EQ(table.GetCellText(11, 0, false, Own), "<Välj avvikelsetext genom att klicka här>");
    EXPECT_TRUE(table.StoreCellText(data, 11, 0, "Vi har i denna avstyrkt att balansräkningen fastställs.", nullptr));
    EXPECT_EQ(data.deviation, "Vi har i denna avstyrkt att balansräkningen fastställs.");
    // The text has the shape of a date, but month 13 does not exist, so shape alone is not enough.
    EXPECT_FALSE(table.StoreCellText(data, 10, 1, "2025-13-40", nullptr));
    EXPECT_TRUE(table.StoreCellText(data, 10, 1, "2025-04-30", nullptr));
    EXPECT_EQ(data.reportDate, "2025-04-30");
    // Two auditors give "Vår"; the test with a single auditor expects "Min".
    EXPECT_EQ(table.GetCellText(10, 0, false, Own), "Vår revisionsberättelse har lämnats");

    CSignatureTable plain(data, 2, "Underskrifter");
    EXPECT_FALSE(plain.IsDeviationCell(11, 0));

    EXPECT_EQ(DeviationTexts(true, false).size(), 6u);
    const auto texts = DeviationTexts(false, true);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0].second, "Vi har i denna avstyrkt att resultaträkningen och balansräkningen fastställs.");
    // The number paired with a text is not its position in the list: entry 1 carries 3.
    EXPECT_EQ(DeviationTexts(true, false)[1].first, 3);
}

TEST(SignatureTable, DocIdDependsOnRegimeAndVersion)
{
    // With 2 as the second argument the id changes between 20 and 21: S1880 counts at 20 but not
    // at 21, where the long id is used. The long id matches regardless of case.
    EXPECT_TRUE(IsSignatureDocId("S1880", 2, true, 20));
    EXPECT_FALSE(IsSignatureDocId("S1880", 2, true, 21));
    EXPECT_TRUE(IsSignatureDocId("UndertecknandeForetradareRevisionspateckningAbstract", 2, true, 21));
    EXPECT_TRUE(IsSignatureDocId("undertecknandeforetradarerevisionspateckningabstract", 3, true, 33));
    EXPECT_FALSE(IsSignatureDocId("s1880", 0, true, 20));
}
