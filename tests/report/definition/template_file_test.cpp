/*
 * Checks which template file name comes out for a regime, a template version and a closing year.
 * The answer also depends on the closing record held by the test scope, so each case first sets
 * the regime and digital flag there and then asks for the name.
 */
#include <gtest/gtest.h>

#include "report/definition/template_file.h"
#include "tests/report/report_test_support.h"
#include "util/value/date.h"

namespace
{
TEST(TemplateFileTest, TemplateByRegimeVersionAndYear)
{
    CReportTestScope scope;
    CPDate y2015;
    y2015.Parse("2015-01-01");
    CPDate y2016;
    y2016.Parse("2016-05-01");
    // A date that was never parsed stands for no year; for K2 without a version it gives the same
    // file as a date in 2016.
    const CPDate none;
    struct
    {
        int recordRegime;
        bool digital;
        int regime;
        int version;
        const CPDate* year;
        const char* file;
    } cases[] = {
        {2, true, 2, 21, &y2015, "ardokk2digital21.mal"}, {2, true, 2, 20, &y2015, "ardokk2digital.mal"},
        {2, false, 2, 21, &y2016, "ardokk2from2016.mal"}, {2, false, 2, -1, &none, "ardokk2from2016.mal"},
        {2, false, 2, -1, &y2015, "ardokk2.mal"},         {3, true, 3, 33, &y2015, "ardokk3digital21.mal"},
        {3, true, 3, 31, &y2015, "ardokk3digital.mal"},   {3, false, 3, 33, &y2015, "ardokk3.mal"},
        {0, false, 0, -1, &y2015, "ardokk2from2016.mal"}, {1, false, 1, -1, &y2015, "ardokk.mal"},
    };
    for (const auto& c : cases)
    {
        scope.closing.SetRegime(c.recordRegime, c.digital);
        EXPECT_EQ(GetTemplateFileName(c.regime, c.version, *c.year), c.file) << c.file;
    }
    // Without a regime in the record the digital flag does not hold.
    scope.closing.SetRegime(0);
    scope.closing.m_digital = true;
    EXPECT_EQ(GetTemplateFileName(2, 21, y2016), "ardokk2from2016.mal");
    EXPECT_FALSE(scope.closing.m_digital);

    // This call takes the date alone, so regime 3 and the digital flag can reach it only through
    // the record.
    scope.closing.SetRegime(3, true);
    EXPECT_EQ(GetTemplateFileNameForClosing(y2015), "ardokk3digital21.mal");
}
} // namespace
