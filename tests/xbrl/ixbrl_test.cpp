/*
 * Checks writing a report as inline XBRL and reading the facts back. FixtureReport loads a report
 * from records, WriteIxbrl turns it into XHTML with the help of the taxonomy names, and CXBRLFacts
 * parses that text so values can be looked up by element name and year, year 0 being the latest.
 * Names is loaded once and shared, while FixtureReport returns a new report on each call. Amounts,
 * name tables and damaged input are also tested directly, without the writer. Error texts are
 * Swedish and the tests look for parts of them, so rewording a message can break a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "util/file/file_ops.h"
#include "xbrl/ixbrl_amount.h"
#include "xbrl/ixbrl_facts.h"
#include "xbrl/ixbrl_writer.h"
#include "xbrl/tools/ixbrl_records.h"

namespace {

using namespace xbrl;

// The tables are read on the first call and kept for the rest of the run. Tests get a const
// reference, so none can change what the next one sees.
const CTaxonomyNames& Names()
{
    static const CTaxonomyNames names = [] {
        CTaxonomyNames n;
        std::string error;
        // EXPECT and not ASSERT: a fatal check returns without a value, which does not compile in
        // a lambda that returns the table. The k3 file is added second, so for a name in both
        // files the first row is kept.
        EXPECT_TRUE(n.AddFile(TAMRELL_TABLES_DIR "/taxonomy-names.tsv", error)) << error;
        EXPECT_TRUE(n.AddFile(TAMRELL_TABLES_DIR "/taxonomy-names-k3.tsv", error)) << error;
        return n;
    }();
    return names;
}

// Returns a fresh report by value, so a test can damage or extend its copy. If the file cannot be
// read the test is marked failed, but a report still comes back.
CIxbrlReport FixtureReport()
{
    std::string text, error;
    EXPECT_TRUE(ReadWholeFile(TAMRELL_TEST_DATA_DIR "/xbrl/report_records.tsv", text));
    CIxbrlReport report;
    EXPECT_TRUE(tools::ReadIxbrlRecords(text, "report_records.tsv", report, error)) << error;
    return report;
}

// The labels are what the preview shows a user: Swedish names of the
// elements, the makers' remarks about old names kept beside the source.
TEST(TaxonomyNames, LabelsAreTheElementsSwedishNames)
{
    const std::pair<const char*, const char*> labels[] = {
        {"MedelDisponera", "Till årsstämmans förfogande står"},
        {"Sprak", "Språk"},
        {"UppskjutenSkattefordran", "Uppskjuten skattefordran"},
        {"LopandeBokforingenAvslutasMening", "Inledning förvaltningsberättelse"},
        {"ForandringEgetKapitalTotalt", "Eget kapital totalt"},
        {"UnderskriftArsredovisningForetradareTilltalsnamn", "Tilltalsnamn"},
    };
    for (const auto& [name, label] : labels)
    {
        const CTaxonomyName* row = Names().Find(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->label, label) << name;
    }
    for (const char* file : {"/taxonomy-names.tsv", "/taxonomy-names-k3.tsv"})
    {
        std::string text;
        ASSERT_TRUE(ReadWholeFile(std::string(TAMRELL_TABLES_DIR) + file, text)) << file;
        std::istringstream lines(text);
        std::string line;
        std::getline(lines, line); // the header
        while (std::getline(lines, line))
        {
            std::vector<std::string> fields;
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '\t');)
                fields.push_back(cell);
            // The label is field 10, the eleventh column; a shorter row has no label to look at.
            if (fields.size() < 11)
                continue;
            const std::string& label = fields[10];
            for (const char* remark : {"(old", "old)", "presentation label", "removed in", "; ", "2024 list"})
                EXPECT_EQ(label.find(remark), std::string::npos) << fields[0] << ": " << label;
        }
    }
}

TEST(IxbrlAmount, ReportTextsAndIxFormats)
{
    struct SCase
    {
        const char* text;
        bool ok;
        const char* plain;
        const char* display;
    };
    // A minus, the sign U+2212 and brackets all make the amount negative. ToDisplayText leaves the
    // sign out and groups thousands with blanks: "-12 345,50" is "-12345.5" plain and "12 345,5"
    // displayed. Negative zero loses its sign, and a second comma or a unit makes the text
    // unreadable.
    const SCase report[] = {
        {"1 234 567", true, "1234567", "1 234 567"},
        {"-12 345,50", true, "-12345.5", "12 345,5"},
        {"(45 000)", true, "-45000", "45 000"},
        {"\xE2\x88\x92" "7", true, "-7", "7"},
        {"1\xC2\xA0" "000", true, "1000", "1 000"},
        {"0,05", true, "0.05", "0,05"},
        {"-0", true, "0", "0"},
        {"12.5", true, "12.5", "12,5"},
        {"", false, "", ""},
        {"12 kr", false, "", ""},
        {"1,2,3", false, "", ""},
    };
    for (const SCase& c : report)
    {
        CDecimalAmount amount;
        ASSERT_EQ(ParseReportAmount(c.text, amount), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(amount.ToPlainText(), c.plain) << c.text;
            EXPECT_EQ(amount.ToDisplayText(), c.display) << c.text;
        }
    }
    CDecimalAmount amount;
    ASSERT_TRUE(ParseIxNumber("1,234.5", "ixt:num-dot-decimal", amount));
    // The format says which character is the decimal sign, and Scaled shifts by powers of ten:
    // 1234.5 becomes 1234500 with 3, and 12.345 with -2.
    EXPECT_EQ(amount.Scaled(3).ToPlainText(), "1234500");
    ASSERT_TRUE(ParseIxNumber("1.234,5", "ixt:num-comma-decimal", amount));
    EXPECT_EQ(amount.Scaled(-2).ToPlainText(), "12.345");
    ASSERT_TRUE(ParseIxNumber("-", "ixt:fixed-zero", amount));
    EXPECT_TRUE(amount.IsZero());
    EXPECT_FALSE(ParseIxNumber("12", "ixt:date-day-month-year", amount));
}

// The fixture written and read back: well-formed, each name with its
// period type, every context and unit declared, monetary facts with unit
// and decimals, and the same values fact for fact.
TEST(Ixbrl, FixtureWrittenAndReadBack)
{
    const CIxbrlReport report = FixtureReport();
    CIxbrlResult result;
    std::string error;
    ASSERT_TRUE(WriteIxbrl(report, Names(), result, error)) << error;

    // Left out: the unknown name, the year without dates, the tuple entry.
    ASSERT_EQ(result.notWritten.size(), 3u);
    EXPECT_NE(result.notWritten[0].find("EgetPaHittatElement"), std::string::npos);
    EXPECT_NE(result.notWritten[1].find("KassaBank\t3"), std::string::npos);
    EXPECT_NE(result.notWritten[2].find("RevisorsarvodeTuple:0"), std::string::npos);
    // The eleven written facts are the same eleven listed by hand below, so a record added to the
    // fixture must be added there too.
    EXPECT_EQ(result.writtenFacts, 11);

    CXBRLFacts facts;
    ASSERT_TRUE(facts.ReadIxbrlText(result.text, "out.xhtml", error)) << error;
    EXPECT_EQ(facts.numerics.size() + facts.nonNumerics.size(), 11u);

    for (const CXBRLNumeric& fact : facts.numerics)
    {
        const CTaxonomyName* name = Names().Find(fact.name);
        ASSERT_NE(name, nullptr) << fact.name;
        // An instant fact gives a balance at a date and must point to a "Balans" context, a
        // duration fact to a "Period" one. Both prefixes have six letters, which is why substr(0,
        // 6) serves for either.
        EXPECT_EQ(facts.contexts.at(fact.context).instant, name->instant) << fact.name;
        EXPECT_EQ(fact.context.substr(0, 6), name->instant ? "Balans" : "Period") << fact.name;
        EXPECT_FALSE(fact.decimals.empty()) << fact.name;
        if (name->dataType == "xbrli:monetaryItemType")
        {
            EXPECT_EQ(facts.units.at(fact.unit), "iso4217:SEK") << fact.name;
        }
    }
    for (const CXBRLNonNumeric& fact : facts.nonNumerics)
        EXPECT_FALSE(facts.contexts.at(fact.context).instant) << fact.name;
    EXPECT_EQ(facts.contexts.at("Period0").start, "2025-01-01");
    // The date of an instant context is kept in end. The number in the id is the year's index, so
    // Balans1 closes 2024, the year before year 0.
    EXPECT_EQ(facts.contexts.at("Balans1").end, "2024-12-31");
    EXPECT_EQ(facts.contexts.at("Period0").identifier, "5566778899");

    // Expected values by hand from the records file.
    const std::map<std::pair<std::string, int>, std::string> expected = {
        {{"Nettoomsattning", 0}, "1234567"},  {{"Nettoomsattning", 1}, "1100000"},
        {{"OvrigaRorelsekostnader", 0}, "-12345.5"}, {{"AretsResultat", 0}, "-45000"},
        {{"AretsResultat", 1}, "0"},          {{"Aktiekapital", 0}, "50000"},
        {{"Aktiekapital", 1}, "50000"},       {{"KassaBank", 0}, "230100"},
        {{"MedelantaletAnstallda", 0}, "3"},  {{"ForetagetsSate", 0}, "Örebro"},
        {{"AllmantVerksamheten", 0}, "Bolaget säljer <verktyg> & tjänster.\nSätet är Örebro."},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(facts.GetFactValue(key.first, key.second), value) << key.first << " " << key.second;
    // The lookup ignores case, and the last argument divides by ten to that power: 1234567 with 3
    // gives 1234.567.
    EXPECT_EQ(facts.GetFactValue("nettoomsattning", 0, 3), "1234.567"); // in tkr

    // Two runs give equal bytes.
    CIxbrlResult again;
    ASSERT_TRUE(CIxbrlWriter(Names()).Write(report, again, error));
    EXPECT_EQ(again.text, result.text);
}

TEST(Ixbrl, ReportInThousandsKeepsItsScale)
{
    CIxbrlReport report = FixtureReport();
    report.scale = 3; // the values are tkr
    CIxbrlResult result;
    std::string error;
    ASSERT_TRUE(WriteIxbrl(report, Names(), result, error)) << error;
    CXBRLFacts facts;
    ASSERT_TRUE(facts.ReadIxbrlText(result.text, "tkr.xhtml", error)) << error;
    EXPECT_EQ(facts.GetFactValue("Nettoomsattning", 0), "1234567000");
    EXPECT_EQ(facts.GetFactValue("Nettoomsattning", 0, 3), "1234567");
    // The text keeps the number as reported: scale 3 multiplies it by a thousand, and decimals -3
    // says it is accurate to thousands.
    EXPECT_NE(result.text.find("decimals=\"-3\" scale=\"3\""), std::string::npos);
}

TEST(Ixbrl, WholeReportRefused)
{
    struct SCase
    {
        void (*change)(CIxbrlReport&);
        const char* message;
    };
    // Each change spoils one thing: a five-digit number where ten are needed, no schema reference,
    // no years, month 13, and instance numbers out of range. 2147483648 is one more than a 32-bit
    // int holds.
    const SCase cases[] = {
        {[](CIxbrlReport& r) { r.orgNumber = "55667"; }, "tio siffror"},
        {[](CIxbrlReport& r) { r.schemaRef.clear(); }, "schemareferens"},
        {[](CIxbrlReport& r) { r.years.clear(); }, "datum"},
        {[](CIxbrlReport& r) { r.years[0].end = "2025-13"; }, "datum"},
        // An instance number beyond any int: a damaged record, not a crash.
        {[](CIxbrlReport& r) { r.facts.push_back({"ResultatrakningAbstract", "Nettoomsattning:99999999999", 0, "1", "", ""}); },
         "'Nettoomsattning:99999999999' i dokumentet 'ResultatrakningAbstract' har ett löpnummer som inte kan läsas"},
        {[](CIxbrlReport& r) {
             r.facts.push_back({"Signaturer", "UnderskriftArsredovisningForetradareTuple#UndertecknandeDatum:"
                                              "2147483648", 0, "2025-05-20", "", ""});
         },
         "löpnummer"},
    };
    for (const SCase& c : cases)
    {
        CIxbrlReport report = FixtureReport();
        c.change(report);
        CIxbrlResult result;
        std::string error;
        EXPECT_FALSE(WriteIxbrl(report, Names(), result, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_TRUE(result.text.empty());
    }
}

// The dates of the adoption certificate and the signatures are the day
// alone, as the date type takes it, whether the records give the time the
// service's format carries or not; a text that is no date is left out.
TEST(Ixbrl, DatesAreWrittenWithoutTheTime)
{
    CIxbrlReport report = FixtureReport();
    report.facts.push_back({"FaststallelseintygAbstract", "Arsstamma", 0, "2026-05-20T00:00:00", "", ""});
    report.facts.push_back({"FaststallelseintygAbstract", "UnderskriftFastallelseintygDatum", 0, "2026-05-21", "", ""});
    report.facts.push_back({"Signaturer", "UnderskriftArsredovisningForetradareTuple#UndertecknandeDatum:0", 0,
                            "2026-04-15T00:00:00", "", ""});
    // Not a date, yet WriteIxbrl must still succeed: only this fact is left out.
    report.facts.push_back({"Signaturer", "UndertecknandeArsredovisningDatum", 0, "den 15 april", "", ""});
    CIxbrlResult result;
    std::string error;
    ASSERT_TRUE(WriteIxbrl(report, Names(), result, error)) << error;
    EXPECT_EQ(result.text.find("T00:00:00"), std::string::npos) << result.text;
    CXBRLFacts facts;
    ASSERT_TRUE(facts.ReadIxbrlText(result.text, "out.xhtml", error)) << error;
    // The third name is recorded as a tuple member, in the form tuple#member:number, but is looked
    // up by the member name alone.
    for (const auto& [name, day] : {std::pair<const char*, const char*>{"Arsstamma", "2026-05-20"},
                                    {"UnderskriftFastallelseintygDatum", "2026-05-21"},
                                    {"UndertecknandeDatum", "2026-04-15"}})
        EXPECT_EQ(facts.GetFactValue(name, 0), day) << name << "\n" << result.text;
    // Searched for in the whole list, because the fixture's own records already add entries of
    // their own.
    bool leftOut = false;
    for (const std::string& line : result.notWritten)
        leftOut = leftOut || line.find("'den 15 april' är inget datum") != std::string::npos;
    EXPECT_TRUE(leftOut);
}

// A later table's row of a name already known is dropped, and with it the
// members it names: they belong to no tuple unless a kept row names them.
TEST(TaxonomyNames, ADroppedRowLendsNoTupleToItsMembers)
{
    const std::string header = "name\tprefix\tnamespace\tperiod_type\tdata_type\tabstract\tkind\ttuple_members\n";
    CTaxonomyNames names;
    std::string error;
    // T takes A and B; the star after B is not part of the name.
    ASSERT_TRUE(names.AddTable(header + "T\tp\thttp://x\t\t\tfalse\ttuple\tA,B*\n"
                                        "A\tp\thttp://x\tduration\txbrli:stringItemType\tfalse\titem\t\n",
                               "first", error))
        << error;
    // The second T is dropped, so C, named only there, gets no tuple. U is new and is kept, which
    // gives D its tuple.
    ASSERT_TRUE(names.AddTable(header + "T\tp\thttp://x\t\t\tfalse\ttuple\tA,C\n"
                                        "U\tp\thttp://x\t\t\tfalse\ttuple\tD\n",
                               "second", error))
        << error;
    EXPECT_EQ(names.TupleOf("A"), "T");
    EXPECT_EQ(names.TupleOf("B"), "T");
    EXPECT_EQ(names.TupleOf("C"), "");
    EXPECT_FALSE(names.IsTupleMember("C"));
    EXPECT_EQ(names.TupleOf("D"), "U");
}

const char* const kHeader =
    "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:ix=\"http://www.xbrl.org/2013/inlineXBRL\" "
    "xmlns:xbrli=\"http://www.xbrl.org/2003/instance\" xmlns:se-gen-base=\"http://x/gen\"><body>"
    "<xbrli:context id=\"Period0\"><xbrli:entity><xbrli:identifier scheme=\"s\">1</xbrli:identifier></xbrli:entity>"
    "<xbrli:period><xbrli:startDate>2025-01-01</xbrli:startDate><xbrli:endDate>2025-12-31</xbrli:endDate>"
    "</xbrli:period></xbrli:context>"
    "<xbrli:context id=\"Extra\"><xbrli:entity><xbrli:identifier scheme=\"s\">1</xbrli:identifier></xbrli:entity>"
    "<xbrli:period><xbrli:instant>2025-12-31</xbrli:instant></xbrli:period></xbrli:context>"
    "<xbrli:unit id=\"SEK\"><xbrli:measure>iso4217:SEK</xbrli:measure></xbrli:unit>\n";

// What the old text scanning got wrong: entities, letters beyond six,
// nested facts, scale and sign, and facts of other contexts.
TEST(IxbrlFacts, ReadWithTheParser)
{
    // Outer holds Inner, so its value includes the inner text, and Inner is still a fact of its
    // own. The amount 1,250 has a comma for thousands, scale 3 and a minus sign, which gives
    // -1250000. Belopp appears both as number and as text.
    const std::string text = std::string(kHeader) +
        "<ix:nonNumeric name=\"se-gen-base:Outer\" contextRef=\"Period0\">A &amp; B &#233; "
        "<ix:nonNumeric name=\"se-gen-base:Inner\" contextRef=\"Period0\">inre ÅÄÖ é</ix:nonNumeric> slut</ix:nonNumeric>\n"
        "<ix:nonFraction name=\"se-gen-base:Belopp\" contextRef=\"Period0\" unitRef=\"SEK\" decimals=\"-3\" "
        "scale=\"3\" sign=\"-\" format=\"ixt:num-dot-decimal\">1,250</ix:nonFraction>\n"
        "<ix:nonFraction name=\"se-gen-base:Annan\" contextRef=\"Extra\" unitRef=\"SEK\" decimals=\"0\">7</ix:nonFraction>\n"
        "<ix:nonNumeric name=\"se-gen-base:Belopp\" contextRef=\"Period0\">text</ix:nonNumeric>\n"
        "</body></html>";
    CXBRLFacts facts;
    std::string error;
    ASSERT_TRUE(facts.ReadIxbrlText(text, "a.xhtml", error)) << error;
    EXPECT_EQ(facts.GetFactValue("Outer", 0), "A & B é inre ÅÄÖ é slut");
    EXPECT_EQ(facts.GetFactValue("Inner", 0), "inre ÅÄÖ é");
    EXPECT_EQ(facts.GetFactValue("Belopp", 0), "-1250000"); // the numeric fact wins
    EXPECT_EQ(facts.GetFactValue("Belopp", 0, 3), "-1250");
    // Annan sits in the context Extra, which belongs to no year, so asking by year finds nothing
    // while HasFact still knows the name.
    EXPECT_EQ(facts.GetFactValue("Annan", 0), "");
    EXPECT_TRUE(facts.HasFact("Annan"));
    EXPECT_FALSE(facts.HasFact("Saknas"));
    EXPECT_EQ(facts.numerics[0].line, 3);
}

TEST(IxbrlFacts, DamagedFilesAddNothing)
{
    struct SCase
    {
        std::string body;
        const char* message;
    };
    // The cases cover an element left open, a context and a unit that are not declared, a text
    // that is no number, a scale that is no number, and &nbsp;, which HTML defines but plain XML
    // does not.
    const SCase cases[] = {
        {"<ix:nonNumeric name=\"A\" contextRef=\"Period0\">öppen</body></html>", "rad 2"},
        {"<ix:nonFraction name=\"A\" contextRef=\"Period9\" unitRef=\"SEK\">1</ix:nonFraction></body></html>",
         "kontexten 'Period9' saknas"},
        {"<ix:nonFraction name=\"A\" contextRef=\"Period0\" unitRef=\"USD\">1</ix:nonFraction></body></html>",
         "enheten 'USD' saknas"},
        {"<ix:nonFraction name=\"A\" contextRef=\"Period0\" unitRef=\"SEK\">ett</ix:nonFraction></body></html>",
         "rad 2: 'ett' kan inte läsas som tal"},
        {"<ix:nonFraction name=\"A\" contextRef=\"Period0\" unitRef=\"SEK\" scale=\"x\">1</ix:nonFraction></body></html>",
         "skalan"},
        {"<p>&nbsp;</p></body></html>", "inte giltig XML"},
    };
    for (const SCase& c : cases)
    {
        CXBRLFacts facts;
        std::string error;
        EXPECT_FALSE(facts.ReadIxbrlText(kHeader + c.body, "b.xhtml", error)) << c.body;
        EXPECT_NE(error.find("b.xhtml"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // The contexts in kHeader are valid, so an empty context list shows that a failed read
        // adds nothing, not even the parts that came before the error.
        EXPECT_TRUE(facts.numerics.empty() && facts.nonNumerics.empty() && facts.contexts.empty());
    }
    CXBRLFacts facts;
    std::string error;
    EXPECT_FALSE(facts.ReadIxbrlText("<!DOCTYPE x [<!ENTITY e \"v\">]><x>&e;</x>", "c.xhtml", error));
    EXPECT_FALSE(facts.ReadIxbrlFile("/nonexistent/d.xhtml", error));
    EXPECT_EQ(error, "Hittar inte filen '/nonexistent/d.xhtml'.");
}

TEST(IxbrlFacts, PeriodsAndSumPlaceholders)
{
    // Case does not matter, and for years 0 and 1 the number in the id must equal the year. Year 2
    // matches even "Whatever", while year 3 does not match Period0.
    EXPECT_TRUE(MatchesFactPeriod(0, "balans0"));
    EXPECT_TRUE(MatchesFactPeriod(1, "PERIOD1"));
    EXPECT_FALSE(MatchesFactPeriod(0, "Period1"));
    EXPECT_TRUE(MatchesFactPeriod(2, "Whatever"));
    EXPECT_FALSE(MatchesFactPeriod(3, "Period0"));
    EXPECT_TRUE(IsSumPlaceholder("#sum#"));
    EXPECT_TRUE(IsSumPlaceholder("#DelSum#"));
    EXPECT_FALSE(IsSumPlaceholder("¤SUM#"));
}

} // namespace
