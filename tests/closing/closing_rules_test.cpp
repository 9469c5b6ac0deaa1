#include "closing/closing_rules.h"

#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "util/value/date.h"

namespace
{
class CVersionReport : public IReportDocumentHook
{
public:
    void Reset() override {}
    bool HasReportData() const override { return true; }
    std::string GetAmountUnitText(int, bool) const override { return std::string(); }
    int GetTemplateVersion() const override { return version; }
    int version = -1;
};

class CRecordingTables : public IAccountTableSelector
{
public:
    void SelectGenerations(const CAccountTableGenerations& generations) override { selected = generations; }
    // No expected row holds -1, so a selector that is never called fails the comparison instead of
    // matching by chance.
    CAccountTableGenerations selected{-1, -1, -1};
};

TEST(ClosingRulesTest, PeriodCodesAndTheAccountTablesTheyChoose)
{
    struct
    {
        int year, month, day;
        // The year times ten plus a part of the year: 2017-08-31 gives 2017 * 10 + 3 = 20173. The
        // parts are not calendar quarters, as April gives 1, June 2, August 3, and both September
        // and December 4.
        int code;
        // Both limits are exclusive: 20184 itself no longer counts as before 2018 P4, nor 20194 as
        // before 2019 P4.
        bool before2018P4, before2019P4;
        CAccountTableGenerations tables;
    } const cases[] = {
        {2017, 8, 31, 20173, true, true, {0, 0, 0}},
        {2017, 9, 30, 20174, true, true, {1, 1, 0}},
        {2018, 12, 31, 20184, false, true, {1, 1, 1}},
        {2019, 6, 30, 20192, false, true, {1, 1, 1}},
        {2019, 9, 1, 20194, false, false, {1, 1, 2}},
        {2025, 4, 30, 20251, false, false, {1, 1, 2}},
    };
    for (const auto& c : cases)
    {
        CBokfData closing;
        CRecordingTables tables;
        closing.Hooks().accountTables = &tables;
        closing.m_periodEnd[0].SetDate(c.year, c.month, c.day);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ClosingPeriodCode(closing), c.code);
        EXPECT_EQ(IsClosingBefore2018P4(closing), c.before2018P4);
        EXPECT_EQ(IsClosingBefore2019P4(closing), c.before2019P4);
        // The choice is both returned and passed to the hook, and the two must agree.
        EXPECT_EQ(SelectAccountTablesForClosingDate(closing), c.tables);
        EXPECT_EQ(tables.selected, c.tables);
    }
    CPDateEx empty;
    empty.SetEmpty();
    EXPECT_EQ(PeriodCode(empty), 0);
}

TEST(ClosingRulesTest, DefaultTemplatesByFrameworkDigitalFlagVersionAndForm)
{
    struct
    {
        // Framework 2 with form 3 gives the hb templates whatever the digital flag and version.
        // With form 1 the flag decides first, and the version matters only when it is set: 21
        // gives brk2digital21.mal, 20 gives brk2digital.mal, but 21 without the flag gives
        // brk2.mal.
        int framework;
        bool digital;
        int version;
        int form;
        const char* br;
        const char* rr;
        bool viaTemplatePath;
    } const cases[] = {
        {2, false, -1, 3, "brk2hb.mal", "rrk2hb.mal", false},
        {2, true, 21, 3, "brk2hb.mal", "rrk2hb.mal", false},
        {2, true, 21, 1, "brk2digital21.mal", "rrk2digital21.mal", true},
        {2, true, 20, 1, "brk2digital.mal", "rrk2digital.mal", true},
        {2, false, 21, 1, "brk2.mal", "rrk2.mal", true},
        {3, true, 31, 1, "brk3digital.mal", "rrk3digital.mal", true},
        {3, true, 33, 1, "brk3digital21.mal", "rrk3digital21.mal", true},
        {3, false, 31, 1, "br.Mal", "rr.Mal", false},
        {0, true, 21, 1, "brk2arstamrell.mal", "rrk2arstamrell.mal", false},
        {1, false, -1, 1, "br.Mal", "rr.Mal", false},
    };
    for (const auto& c : cases)
    {
        CBokfData closing;
        CVersionReport report;
        report.version = c.version;
        closing.Hooks().report = &report;
        closing.m_framework = c.framework;
        closing.m_digitalReport = c.digital;
        // Two names occur in two rows each, so for brk2hb.mal and br.Mal the trace narrows a
        // failure to a pair of rows.
        SCOPED_TRACE(c.br);
        const CDefaultTemplate br = GetDefaultBrTemplateName(closing, c.form);
        const CDefaultTemplate rr = GetDefaultRrTemplateName(closing, c.form);
        EXPECT_EQ(br.fileName, c.br);
        EXPECT_EQ(rr.fileName, c.rr);
        EXPECT_EQ(br.viaTemplatePath, c.viaTemplatePath);
        EXPECT_EQ(rr.viaTemplatePath, c.viaTemplatePath);
    }
}

TEST(ClosingRulesTest, PartnershipAndReportVariant)
{
    CBokfData closing;
    closing.m_framework = 2;
    EXPECT_TRUE(IsPartnershipReport(closing, 3));
    EXPECT_FALSE(IsPartnershipReport(closing, 1));
    EXPECT_TRUE(IsReportVariantOne(closing, 1));
    EXPECT_FALSE(IsReportVariantOne(closing, 0));
    closing.m_framework = 3;
    EXPECT_FALSE(IsPartnershipReport(closing, 3));
    EXPECT_TRUE(IsReportVariantOne(closing, 1));
    // Framework and argument are as in the check just before, so the flag alone turns the answer
    // to false.
    closing.m_digitalReport = true;
    EXPECT_FALSE(IsReportVariantOne(closing, 1));
}
} // namespace
