/*
 * Checks how texts and dialog choices become the report settings stored in a CBokfData, and how
 * company fields are copied into a report's field table. The code under test reaches dialogs, file
 * import and report fields through interfaces, so two small in-memory classes stand in for them
 * and record what they are asked to do. The tests then compare return values, the state left in
 * the closing and the recorded calls. Where messages matter, a recording presenter collects their
 * texts.
 */
#include "closing/report_flags.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "closing/bokf_data.h"
#include "tests/closing/closing_test_support.h"

namespace
{
TEST(ReportFlagsTest, AmountUnitCodes)
{
    struct
    {
        const char* text;
        // Code 0 is both the answer for "kr" and the one for text that matches no unit, such as
        // "HEURO" or an empty string. The space counts: "H EURO" gives 5 but "HEURO" gives 0.
        int code;
    } const cases[] = {{"kr", 0},     {"Kkr", 1},    {"KSEK", 1},   {"tkr", 7},     {"tsek", 7},
                       {"MKR", 2},    {"sek", 3},    {"Euro", 4},   {"H EURO", 5},  {"t euro", 6},
                       {"HEURO", 0},  {"", 0},       {"KR ", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(AmountUnitCode(c.text), c.code) << c.text;
}

TEST(ReportFlagsTest, DigitalFlagNeedsAFramework)
{
    CBokfData closing;
    closing.m_framework = 0;
    closing.m_digitalReport = true;
    // The query also changes state: with framework 0 it clears the stored flag. The next check
    // therefore has to come after this call.
    EXPECT_FALSE(closing.IsDigitalAnnualReport());
    EXPECT_FALSE(closing.m_digitalReport);
    closing.m_framework = 2;
    closing.m_digitalReport = true;
    EXPECT_TRUE(closing.IsDigitalAnnualReport());

    // Both forms get a value other than 0, so that a reset by SetKFrameworkReport(false) would
    // show when the flag is already off.
    closing.m_incomeStatementForm = 1;
    closing.m_balanceSheetForm = 1;
    closing.m_digitalReport = false;
    closing.SetKFrameworkReport(false);
    EXPECT_FALSE(closing.m_digitalReport);
    EXPECT_EQ(closing.m_incomeStatementForm.GetValue(), 1);
    EXPECT_EQ(closing.m_balanceSheetForm.GetValue(), 1);
}

class CScriptedCreator : public IReportDocumentCreator
{
public:
    bool RunDialog(int id, CReportDocumentChoice& chosen) override
    {
        dialogId = id;
        // The choice is handed over even when ok is false, so a caller that ignored the return
        // value would store it and fail the cancel test.
        chosen = choice;
        return ok;
    }
    void CloseBasicDataPage() override { closedBasicData = true; }
    void OpenReportData() override { openedReportData = true; }
    bool ImportFile(const std::string& path) override
    {
        importedPath = path;
        return importSucceeds;
    }
    void CompareAndApplyTemplate() override { ++applied; }

    CReportDocumentChoice choice;
    bool ok = true;
    bool importSucceeds = true;
    int dialogId = 0;
    bool closedBasicData = false;
    bool openedReportData = false;
    std::string importedPath;
    int applied = 0;
};

TEST(ReportFlagsTest, CreatingTheDocumentStoresKindSizeAndUnits)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    struct
    {
        int framework;
        bool digital;
        CReportDocumentChoice::EWay way;
        int dialog;
        int kind;
        bool result;
    } const cases[] = {
        {2, false, CReportDocumentChoice::kAnnualReport, 201, 0, true},
        {2, false, CReportDocumentChoice::kAnnualAccounts, 201, 1, true},
        {2, true, CReportDocumentChoice::kInterimReport, 201, 2, true},
        {3, true, CReportDocumentChoice::kInterimReport, 711, 0, true}, // 711 has no choice of kind
        {3, false, CReportDocumentChoice::kOwnTemplate, 201, -1, false},
    };
    for (const auto& c : cases)
    {
        CBokfData closing;
        closing.m_framework = c.framework;
        closing.m_digitalReport = c.digital;
        CScriptedCreator creator;
        creator.choice.way = c.way;
        creator.choice.largerCompany = true;
        creator.choice.ownTemplatePath = "/mallar/egen.txt";
        creator.choice.unitTexts[0] = "tkr";
        creator.choice.unitTexts[1] = "kr";
        creator.choice.unitTexts[2] = "MKR";
        // Gives each row its own number in a failure message: 201 with kind 1 gives 2011, and the
        // own template gives 2010 - 1 = 2009.
        SCOPED_TRACE(c.dialog * 10 + c.kind);
        EXPECT_EQ(CreateReportDocument(closing, creator), c.result);
        EXPECT_EQ(creator.dialogId, c.dialog);
        EXPECT_EQ(closing.m_reportKind, c.kind);
        EXPECT_EQ(closing.m_classification.size, 1);
        EXPECT_EQ(closing.m_units[0], 7);
        EXPECT_EQ(closing.m_units[1], 0);
        EXPECT_EQ(closing.m_units[2], 2);
    }
    EXPECT_TRUE(presenter.texts.empty()); // the own template is imported without a message
}

TEST(ReportFlagsTest, CancellingChangesNothing)
{
    CBokfData closing;
    CScriptedCreator creator;
    creator.ok = false;
    // "tkr" has code 7, so a unit stored despite the cancel would differ from the initial 0. "kr"
    // would hide it, since its code is 0.
    creator.choice.unitTexts[0] = "tkr";
    EXPECT_FALSE(CreateReportDocument(closing, creator));
    EXPECT_FALSE(creator.openedReportData);
    EXPECT_EQ(closing.m_reportKind, -1);
    EXPECT_EQ(closing.m_units[0], 0);
}

TEST(ReportFlagsTest, ImportMessageOnlyAfterSuccess)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    CScriptedCreator creator;
    EXPECT_TRUE(ImportReportDataFile(creator, "/a.txt", true));
    EXPECT_EQ(creator.applied, 1);
    EXPECT_TRUE(presenter.Saw("Import av datafil är klar."));
    presenter.texts.clear();
    creator.importSucceeds = false;
    EXPECT_FALSE(ImportReportDataFile(creator, "/a.txt", true));
    // The counter runs on from the successful import, so 1 means that the failed one applied no
    // template.
    EXPECT_EQ(creator.applied, 1);
    EXPECT_TRUE(presenter.texts.empty());
}

// Positions are zero-based indexes into the vector and are not range checked, so callers must stay
// below GetFieldCount().
class CFieldTable : public IReportFieldTable
{
public:
    int GetFieldCount() const override { return static_cast<int>(fields.size()); }
    std::string GetFieldKey(int position) const override { return fields[static_cast<size_t>(position)].first; }
    void SetFieldValue(int position, const std::string& value) override
    {
        fields[static_cast<size_t>(position)].second = value;
    }
    std::vector<std::pair<std::string, std::string>> fields;
};

TEST(ReportFlagsTest, CompanyFieldsReachTheNewYearsReportOutsideStandAloneMode)
{
    CTestStartData startData;
    startData.fields[1] = "Lund";   // Ort
    startData.fields[3] = "";       // Telefon: empty, stays
    CBokfData closing;
    closing.Hooks().startData = &startData;
    CFieldTable table;
    table.fields = {{"Ort", "Malmö"}, {"Telefon", "040-1"}, {"Okänd", "x"}};

    // The stand-alone call comes first because the later call overwrites "Malmö" in the same
    // table.
    closing.Environment().standAlone = true;
    EXPECT_EQ(TakeCompanyFieldsIntoReport(closing, table), 0);
    EXPECT_EQ(table.fields[0].second, "Malmö");

    closing.Environment().standAlone = false;
    // The result counts one field: Ort is replaced, the empty Telefon value leaves "040-1" alone,
    // and the third key has no company value set here.
    EXPECT_EQ(TakeCompanyFieldsIntoReport(closing, table), 1);
    EXPECT_EQ(table.fields[0].second, "Lund");
    EXPECT_EQ(table.fields[1].second, "040-1");
    EXPECT_EQ(table.fields[2].second, "x");
}
} // namespace
