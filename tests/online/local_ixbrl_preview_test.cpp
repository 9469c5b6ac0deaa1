/*
 * Writes a local iXBRL preview from a submission document in JSON and reads it back to see that
 * the facts survived. The usual path is WriteLocalIxbrlPreview with the shipped name tables, then
 * a parse for well-formedness, then CXBRLFacts on the same text, whose values are compared with
 * the input. Other tests alter the JSON to reach scaling, damaged input and left-out elements. The
 * name tables are loaded once and shared between the tests.
 */
#include "online/local_ixbrl_preview.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>

#include "xbrl/ixbrl_facts.h"
#include "xbrl/shipped_names.h"

namespace
{
// A small submission document as the service receives it (CR LF, the
// members the preview reads), values made up for the test.
const char* const kSubmission =
    "{\r\n"
    "  \"Metadata\": {\r\n"
    "    \"TaxonomyVersion\": \"K2(2021-10-31)\",\r\n"
    "    \"CompanyName\": \"Testab & Söner AB\",\r\n"
    "    \"OrganizationNumber\": \"5566778899\",\r\n"
    "    \"AmountFormatType\": \"NORMALFORM\",\r\n"
    "    \"ReconciliationPeriods\": [\r\n"
    "      {\"YearId\": 0, \"StartDate\": \"2025-01-01\", \"EndDate\": \"2025-12-31\"},\r\n"
    "      {\"YearId\": 1, \"StartDate\": \"2024-01-01\", \"EndDate\": \"2024-12-31\"}\r\n"
    "    ]\r\n"
    "  },\r\n"
    "  \"Documents\": [{\"ElementName\": \"ResultatrakningAbstract\"}],\r\n"
    "  \"DocumentValues\": [\r\n"
    "    {\"DocumentId\": \"ForvaltningsberattelseAbstract\", \"Key\": \"ForetagetsSate\", \"Value\": \"Örebro <&>\", \"YearId\": 0},\r\n"
    "    {\"DocumentId\": \"ResultatrakningAbstract\", \"Key\": \"Nettoomsattning\", \"Value\": \"1 234 567\", \"YearId\": 0},\r\n"
    "    {\"DocumentId\": \"ResultatrakningAbstract\", \"Key\": \"Nettoomsattning\", \"Value\": \"1 100 000\", \"YearId\": 1},\r\n"
    "    {\"DocumentId\": \"ResultatrakningAbstract\", \"Key\": \"AretsResultat\", \"Value\": \"-45 000\", \"YearId\": 0},\r\n"
    "    {\"DocumentId\": \"BalansrakningAbstract\", \"Key\": \"KassaBank\", \"Value\": \"230 100\", \"YearId\": 0},\r\n"
    "    {\"DocumentId\": \"BalansrakningAbstract\", \"Key\": \"EgetPaHittatElement\", \"Value\": \"10\", \"YearId\": 0}\r\n"
    "  ]\r\n"
    "}";

// The tables as the program finds them beside itself in the build tree.
const xbrl::CTaxonomyNames& ShippedNames()
{
    // Filled on the first call and kept for the whole run; callers get a reference to the same
    // tables.
    static xbrl::CTaxonomyNames names;
    // The initialiser of a static runs once, so the tables are not loaded again. It uses EXPECT
    // because the ASSERT macros return without a value, which a lambda returning bool does not
    // allow; after a failed load the tests go on with whatever the tables hold.
    static const bool loaded = [] {
        std::string error;
        const std::string folder = xbrl::FindShippedNamesFolder(TAMRELL_BUILD_DIR "/bin");
        EXPECT_FALSE(folder.empty());
        EXPECT_TRUE(xbrl::LoadShippedNames(folder, names, error)) << error;
        return true;
    }();
    (void)loaded;
    return names;
}

TEST(LocalIxbrlPreview, WellFormedHeadedAndReadBackFactForFact)
{
    std::string error;
    const std::string text = WriteLocalIxbrlPreview(kSubmission, ShippedNames(), error);
    ASSERT_FALSE(text.empty()) << error;

    // XML_PARSE_NONET keeps the parser from fetching anything over the network, and the other two
    // options silence its own output, so a failure shows only as a null document.
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "preview.xhtml", "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ASSERT_NE(doc, nullptr) << "not well-formed";
    // The tree was needed only to prove that the text parses; the facts are read from the text
    // itself below.
    xmlFreeDoc(doc);

    EXPECT_NE(text.find(std::string("<h1>") + kLocalPreviewHeading + "</h1>"), std::string::npos);
    // The unknown name is listed for the user, not written.
    EXPECT_NE(text.find("EgetPaHittatElement"), std::string::npos);

    xbrl::CXBRLFacts facts;
    ASSERT_TRUE(facts.ReadIxbrlText(text, "preview.xhtml", error)) << error;
    // Two years of Nettoomsattning, AretsResultat and KassaBank make four. ForetagetsSate is text,
    // and the unknown element is not written as a fact.
    EXPECT_EQ(facts.numerics.size(), 4u);
    // The input had "1 234 567": the spaces that group the digits are gone when the value is read
    // back, while the minus sign of AretsResultat stays.
    EXPECT_EQ(facts.GetFactValue("Nettoomsattning", 0), "1234567");
    EXPECT_EQ(facts.GetFactValue("Nettoomsattning", 1), "1100000");
    EXPECT_EQ(facts.GetFactValue("AretsResultat", 0), "-45000");
    EXPECT_EQ(facts.GetFactValue("KassaBank", 0), "230100");
    // The characters < & > have to be escaped in the XHTML and come back unchanged.
    EXPECT_EQ(facts.GetFactValue("ForetagetsSate", 0), "Örebro <&>");
    EXPECT_FALSE(facts.HasFact("EgetPaHittatElement"));
    for (const auto& [id, context] : facts.contexts)
        EXPECT_EQ(context.identifier, "5566778899") << id;
    // The context name is a kind followed by the YearId: a balance has its date in end, while a
    // period also has a start.
    EXPECT_EQ(facts.contexts.at("Balans0").end, "2025-12-31");
    EXPECT_EQ(facts.contexts.at("Period1").start, "2024-01-01");
}

// The changes in equity give balances at the year's start and end: the
// opening balance is the balance at the end of the year before, and agrees
// with the balance sheet's previous year.
TEST(LocalIxbrlPreview, OpeningAndClosingBalancesAreBalancesAtTheirDates)
{
    const std::string submission =
        "{\"Metadata\": {\"TaxonomyVersion\": \"K2(2021-10-31)\", \"OrganizationNumber\": \"5566778899\","
        " \"ReconciliationPeriods\": [{\"YearId\": 0, \"StartDate\": \"2025-01-01\", \"EndDate\": \"2025-12-31\"},"
        " {\"YearId\": 1, \"StartDate\": \"2024-01-01\", \"EndDate\": \"2024-12-31\"}]},"
        " \"DocumentValues\": ["
        " {\"DocumentId\": \"BalansrakningAbstract\", \"Key\": \"Aktiekapital\", \"Value\": \"100000\", \"YearId\": 1},"
        " {\"DocumentId\": \"ForandringEgetKapitalAbstract\", \"Key\": \"Aktiekapital_Ingaende\", \"Value\": \"100000\", \"YearId\": 0},"
        " {\"DocumentId\": \"ForandringEgetKapitalAbstract\", \"Key\": \"Aktiekapital_Utgaende\", \"Value\": \"150000\", \"YearId\": 0}"
        " ]}";
    xbrl::CIxbrlReport report;
    std::string error;
    ASSERT_TRUE(ReadSubmissionForIxbrl(submission, report, error)) << error;
    // The first two values end up as the same element, year and amount, and both are kept.
    ASSERT_EQ(report.facts.size(), 3u);
    // Entered as Aktiekapital_Ingaende with YearId 0. The suffix is dropped and the year moves
    // back by one, since the opening balance of 2025-01-01 is the closing balance of 2024-12-31.
    EXPECT_EQ(report.facts[1].element, "Aktiekapital");
    EXPECT_EQ(report.facts[1].year, 1);
    // Aktiekapital_Utgaende loses its suffix too but keeps year 0, as it is the balance at the end
    // of that year.
    EXPECT_EQ(report.facts[2].element, "Aktiekapital");
    EXPECT_EQ(report.facts[2].year, 0);
    const std::string text = WriteLocalIxbrlPreview(submission, ShippedNames(), error);
    ASSERT_FALSE(text.empty()) << error;
    // Without the heading no value was left out, so both suffixed keys found their element in the
    // taxonomy.
    EXPECT_EQ(text.find("Värden som förhandsgranskningen inte visar"), std::string::npos) << text;
}

TEST(LocalIxbrlPreview, ThousandsKeepTheirScale)
{
    std::string json = kSubmission;
    // 10 is the length of NORMALFORM, so the quotes around the value stay.
    json.replace(json.find("NORMALFORM"), 10, "TUSENTAL");
    std::string error;
    const std::string text = WriteLocalIxbrlPreview(json, ShippedNames(), error);
    ASSERT_FALSE(text.empty()) << error;
    xbrl::CXBRLFacts facts;
    ASSERT_TRUE(facts.ReadIxbrlText(text, "preview.xhtml", error)) << error;
    // The amount 1 234 567 is now in thousands, and reading it back applies the scale: 1234567
    // times 1000.
    EXPECT_EQ(facts.GetFactValue("Nettoomsattning", 0), "1234567000");
}

TEST(LocalIxbrlPreview, DamagedDocumentsAndMissingTablesFailWithAMessage)
{
    // In turn nothing at all, text that is not JSON, JSON whose root is an array, and an object
    // without Metadata.
    const char* const damaged[] = {"", "inte json", "[1, 2]", "{\"DocumentValues\": []}"};
    for (const char* json : damaged)
    {
        std::string error;
        EXPECT_TRUE(WriteLocalIxbrlPreview(json, ShippedNames(), error).empty()) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
    // Without the organisation number the report as a whole cannot be written.
    std::string json = kSubmission;
    // The member stays in the document with an empty value; it is not removed.
    json.replace(json.find("5566778899"), 10, "");
    std::string error;
    EXPECT_TRUE(WriteLocalIxbrlPreview(json, ShippedNames(), error).empty());
    EXPECT_FALSE(error.empty());
    // A key whose instance number no int holds: the preview says so and
    // shows nothing.
    json = kSubmission;
    // Replaces the 15 letters and their two quotes, and only at the first hit, which is the value
    // for YearId 0. The number after the colon is far above 2147483647, the largest 32-bit int.
    json.replace(json.find("\"Nettoomsattning\""), 17, "\"Nettoomsattning:99999999999\"");
    // The text from the case before would otherwise still be there when the message is searched.
    error.clear();
    EXPECT_TRUE(WriteLocalIxbrlPreview(json, ShippedNames(), error).empty());
    EXPECT_NE(error.find("'Nettoomsattning:99999999999' i dokumentet 'ResultatrakningAbstract' har ett löpnummer som "
                         "inte kan läsas"),
              std::string::npos)
        << error;

    // A separate table, so the failed loads do not touch the one the other tests share.
    xbrl::CTaxonomyNames names;
    EXPECT_FALSE(xbrl::LoadShippedNames("", names, error));
    EXPECT_FALSE(xbrl::LoadShippedNames("/nonexistent/tables/", names, error));
    // The message must name the table file, so that the user can see what is missing.
    EXPECT_NE(error.find("taxonomy-names.tsv"), std::string::npos) << error;
}
} // namespace

namespace
{
// The values of the nonNumeric facts named `name`, in document order.
std::vector<std::string> TextFacts(const xbrl::CXBRLFacts& facts, const std::string& name)
{
    std::vector<std::string> values;
    for (const xbrl::CXBRLNonNumeric& fact : facts.nonNumerics)
        if (fact.name == name)
            values.push_back(fact.value);
    return values;
}
} // namespace

// The board signs as the filed file names it: each signatory one instance
// of the signatures tuple with name and role; what the preview leaves out
// is said in Swedish, by the taxonomy's labels, after the report.
TEST(LocalIxbrlPreview, TheBoardSignsAsTuplesAndWhatIsLeftOutIsSaidInSwedish)
{
    const std::string tuple = "UnderskriftArsredovisningForetradareTuple#";
    // Each entry starts with a comma because the text is placed after the first element of the
    // DocumentValues array.
    std::string values;
    const char* const board[][3] = {{"Anna", "Lindqvist", "Styrelseordförande"}, {"Per", "Berg", "Styrelseledamot"}};
    // Builds six entries, three for each signatory. The number after the colon ties them together:
    // Per Berg's role gets the key
    // UnderskriftArsredovisningForetradareTuple#UnderskriftHandlingRoll:1.
    for (int n = 0; n < 2; ++n)
        for (const auto& [member, value] : {std::pair{"UnderskriftHandlingTilltalsnamn", board[n][0]},
                                            std::pair{"UnderskriftHandlingEfternamn", board[n][1]},
                                            std::pair{"UnderskriftHandlingRoll", board[n][2]}})
            values += std::string(",{\"DocumentId\": \"UndertecknandeForetradareRevisionspateckningAbstract\", "
                                  "\"Key\": \"") +
                      tuple + member + ":" + std::to_string(n) + "\", \"Value\": \"" + value + "\", \"YearId\": 0}";
    const std::string submission =
        "{\"Metadata\": {\"TaxonomyVersion\": \"K2(2021-10-31)\", \"OrganizationNumber\": \"5566778899\","
        " \"ReconciliationPeriods\": [{\"YearId\": 0, \"StartDate\": \"2025-01-01\", \"EndDate\": \"2025-12-31\"}]},"
        " \"DocumentValues\": [{\"DocumentId\": \"BalansrakningAbstract\", \"Key\": \"EgetPaHittatElement\","
        " \"Value\": \"10\", \"YearId\": 0}" +
        values + "]}";
    std::string error;
    const std::string text = WriteLocalIxbrlPreview(submission, ShippedNames(), error);
    ASSERT_FALSE(text.empty()) << error;
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "preview.xhtml", "UTF-8",
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ASSERT_NE(doc, nullptr) << "not well-formed";
    xmlFreeDoc(doc);

    xbrl::CXBRLFacts facts;
    ASSERT_TRUE(facts.ReadIxbrlText(text, "preview.xhtml", error)) << error;
    // The names come back in the order of the instance numbers, so the same position in the three
    // lists belongs to the same person.
    EXPECT_EQ(TextFacts(facts, "UnderskriftHandlingTilltalsnamn"), (std::vector<std::string>{"Anna", "Per"}));
    EXPECT_EQ(TextFacts(facts, "UnderskriftHandlingEfternamn"), (std::vector<std::string>{"Lindqvist", "Berg"}));
    EXPECT_EQ(TextFacts(facts, "UnderskriftHandlingRoll"),
              (std::vector<std::string>{"Styrelseordförande", "Styrelseledamot"}));
    // The instance number becomes the end of the tuple's id, and the members point to it through
    // tupleRef. The order attribute counts from 1, so 3 is the third member of the second
    // signatory.
    for (const char* instance : {"tupleID=\"UnderskriftArsredovisningForetradareTuple_0\"",
                                 "tupleRef=\"UnderskriftArsredovisningForetradareTuple_1\" order=\"3\""})
        EXPECT_NE(text.find(instance), std::string::npos) << instance;

    // Nothing of the signatures is left out, and what is reads in Swedish
    // below the report, never ahead of it.
    EXPECT_EQ(text.find("skrivs inte"), std::string::npos) << text;
    EXPECT_EQ(text.find("Värden som inte kom med"), std::string::npos) << text;
    const std::size_t said = text.find("<h2>Värden som förhandsgranskningen inte visar</h2>");
    // Stops the test here, since the position is used below and substr would throw on npos.
    ASSERT_NE(said, std::string::npos) << text;
    // Also fails if the name is missing from the text: find then gives npos, the largest value,
    // and nothing is greater than that.
    EXPECT_GT(said, text.find("Lindqvist"));
    // The search starts at the heading, so a hit inside the report would not count. The DocumentId
    // and YearId 0 are expected as the readable words Balansräkning and räkenskapsåret.
    EXPECT_NE(text.find("<li>Balansräkning: EgetPaHittatElement (räkenskapsåret) – elementet finns inte i taxonomin</li>",
                        said),
              std::string::npos)
        << text.substr(said);
}
