// The submission document as the service receives it: literal golden texts
// of a small K2 (version 20) and K3 (version 33) report, each parsed back
// with nlohmann-json, and the rules of the single blocks.

#include "online/submission_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "accounts/konto_hanterare.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "online/digital_submission_service.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "tests/report/report_test_support.h"

namespace
{
// Fills the metadata with values that need treatment on the way out; kMetadataText below holds
// what they become. Tests that need another version or a missing year change the returned copy.
SSubmissionMetadata Metadata()
{
    SSubmissionMetadata m;
    m.taxonomyVersion = "K2(2017-09-30)";
    m.programVersion = "2025.13";
    m.createdUtc = "2025-03-01T10:00:00";
    // The quotes are to be escaped and the line break removed, giving "ÖstAB" in one word. The
    // report's texts are treated differently: there a line break is kept as \n.
    m.companyName = "Bäck \"&\" Öst\r\nAB";
    m.organizationNumber = "556677-8899";
    m.submitterNumber = "19800101-1231";
    // Ten digits without a century are not accepted for a person, so this is sent as "#".
    m.approverNumber = "8001011231";
    m.notificationEmail = "anna@example.se";
    // An empty address still gives a list with one empty text, not an empty list.
    m.receiptEmail = "";
    m.unitText = "kr";
    m.multiYearUnitText = "tkr";
    m.appropriationUnitText = "kr";
    // Index 0 is the report's own year and 1 the year before; the index is written as YearId.
    m.periodStart[0] = "2024-01-01";
    m.periodEnd[0] = "2024-12-31";
    m.periodStart[1] = "2023-01-01";
    m.periodEnd[1] = "2023-12-31";
    return m;
}

SSubmissionFacts Facts()
{
    SSubmissionFacts f;
    f.periodStart[0] = "2024-01-01";
    f.periodEnd[0] = "2024-12-31";
    f.periodStart[1] = "2023-01-01";
    f.periodEnd[1] = "2023-12-31";
    // Amounts for this year and the last, the notes the row refers to, and the row's text. The
    // second row has zero in both years, and the golden texts below contain neither its values nor
    // its note reference.
    f.balanceSheetRows.push_back({"KassaBank", "100", "50", {"NotKassa"}, "Kassa och bank"});
    f.balanceSheetRows.push_back({"Varulager", "0", "0", {"NotLager"}, "Varulager"});
    return f;
}

// A report small enough to write out in full: a balance-sheet heading without texts and a
// management report with one text holding a slash, quotes, a line break and a tab, which are the
// characters the writer has to escape.
struct CGoldenReport
{
    CGoldenReport(int regime, int version)
    {
        closing.SetRegime(regime, true, version);
        doc = std::make_unique<CReportDoc>("Data");
        Heading("BalansrakningAbstract", "Balansräkning", regime);
        CReportRub& report = Heading("ForvaltningsberattelseAbstract", "Förvaltningsberättelse", regime);
        auto text = std::make_unique<CRepText>();
        text->SetElementName("AllmantVerksamheten");
        text->SetSwedishText("Bilar/båtar \"nya\"\r\nrad två\ttab");
        report.GetActiveAlt()->AddText(std::move(text));
    }
    // Adds a top-level heading with one alternative, marked with the same regime as the closing,
    // and returns it so that the caller can put texts in it.
    CReportRub& Heading(const std::string& id, const std::string& text, int regime)
    {
        auto heading = std::make_unique<CReportRub>(text);
        heading->m_docId = id;
        heading->m_level = 1;
        auto alt = std::make_unique<CReportAlt>("A");
        alt->m_regimeMarker = regime;
        heading->AddAlternative(std::move(alt));
        // Taken before the move, because the unique pointer is empty once the document owns the
        // heading. The reference returned is valid as long as the document lives.
        CReportRub* added = heading.get();
        doc->AppendHeading(std::move(heading));
        added->GetActiveAlt();
        return *added;
    }
    // Must be declared first: closing refers into it, and members are built in order and destroyed
    // in reverse, so the document is gone before the scope ends.
    CReportTestScope scope;
    CFakeReportClosing& closing = scope.closing;
    std::unique_ptr<CReportDoc> doc;
};

// The expected metadata block, with the trailing comma that leads on to "Documents". The comma on
// a line of its own between the two periods belongs to the layout. The text is compared in full
// only by the K2 test.
const char* const kMetadataText =
    "  \"Metadata\": {\r\n"
    "    \"DiarDataVersion\": \"0.3\",\r\n"
    "    \"DiarTemplateVersion\": \"1.0\",\r\n"
    "    \"TaxonomyVersion\": \"K2(2017-09-30)\",\r\n"
    "    \"ProgramName\": \"Larnex Tamrell\",\r\n"
    "    \"ProgramVersion\": \"2025.13\",\r\n"
    "    \"CreatedUtc\": \"2025-03-01T10:00:00\",\r\n"
    "    \"CompanyName\": \"Bäck \\\"&\\\" ÖstAB\",\r\n"
    "    \"OrganizationNumber\": \"5566778899\",\r\n"
    "    \"AmountFormatType\": \"NORMALFORM\",\r\n"
    "    \"SubmittingPersonalIdentificationNumber\": \"198001011231\",\r\n"
    "    \"ApprovingPersonalIdentificationNumber\": \"#\",\r\n"
    "    \"NotificationEmailAddresses\": [\"anna@example.se\"],\r\n"
    "    \"ReceiptEmailAddresses\": [\"\"],\r\n"
    "    \"PrintCurrencyType\": \"kr\",\r\n"
    "    \"PrintCurrencyTypeMultiyearReview\": \"tkr\",\r\n"
    "    \"PrintCurrencyTypeAppropriationOfProfit\": \"kr\",\r\n"
    "    \"ReconciliationPeriods\": [\r\n"
    "    {\r\n"
    "      \"YearId\": 0,\r\n"
    "      \"StartDate\": \"2024-01-01\",\r\n"
    "      \"EndDate\": \"2024-12-31\"\r\n"
    "    }\r\n"
    "    ,\r\n"
    "    {\r\n"
    "      \"YearId\": 1,\r\n"
    "      \"StartDate\": \"2023-01-01\",\r\n"
    "      \"EndDate\": \"2023-12-31\"\r\n"
    "    }\r\n"
    "    ]\r\n"
    "  },\r\n";

// No template report and no row texts are given, so there is nothing to compare with and the
// overrides block is missing altogether, not empty.
TEST(SubmissionJson, GoldenK2Version20)
{
    CGoldenReport report(2, 20);
    const SSubmissionJson out = BuildSubmissionJson(nullptr, report.doc.get(), true, Facts(), Metadata(), {}, {});
    // A row gives one value per year, this year first: 100 with YearId 0, then 50 with YearId 1.
    // The sentence about the board submitting the report is not in the fixture; the builder adds
    // it ahead of the section's own texts.
    const std::string expected =
        std::string("{\r\n") + kMetadataText +
        "  \"Documents\": [\r\n"
        "    {\r\n"
        "      \"ElementName\": \"BalansrakningAbstract\"\r\n"
        "    },\r\n"
        "    {\r\n"
        "      \"ElementName\": \"ForvaltningsberattelseAbstract\"\r\n"
        "    }\r\n"
        "  ],\r\n"
        "  \"DocumentValues\": [\r\n"
        "    {\r\n"
        "      \"DocumentId\": \"BalansrakningAbstract\",\r\n"
        "      \"Key\": \"KassaBank\",\r\n"
        "      \"Value\": \"100\",\r\n"
        "      \"YearId\": 0\r\n"
        "    },\r\n"
        "    {\r\n"
        "      \"DocumentId\": \"BalansrakningAbstract\",\r\n"
        "      \"Key\": \"KassaBank\",\r\n"
        "      \"Value\": \"50\",\r\n"
        "      \"YearId\": 1\r\n"
        "    },\r\n"
        "    {\r\n"
        "      \"DocumentId\": \"ForvaltningsberattelseAbstract\",\r\n"
        "      \"Key\": \"LopandeBokforingenAvslutasMening\",\r\n"
        "      \"Value\": \"Styrelsen och verkställande direktören avger följande årsredovisning\",\r\n"
        "      \"YearId\": 0\r\n"
        "    },\r\n"
        "    {\r\n"
        "      \"DocumentId\": \"ForvaltningsberattelseAbstract\",\r\n"
        "      \"Key\": \"AllmantVerksamheten\",\r\n"
        "      \"Value\": \"Bilar\\/båtar \\\"nya\\\"\\nrad två\\ttab\",\r\n"
        "      \"YearId\": 0\r\n"
        "    }\r\n"
        "  ],\r\n"
        "  \"NoteReferences\": [\r\n"
        "    {\r\n"
        "      \"Key\": \"KassaBank\",\r\n"
        "      \"Notes\": [\r\n"
        "        \"NotKassa\"\r\n"
        "      ]\r\n"
        "    }\r\n"
        "  ]\r\n"
        "}";
    EXPECT_EQ(out.json, expected);
    EXPECT_EQ(out.errorText, "");
    const nlohmann::json parsed = nlohmann::json::parse(out.json);
    EXPECT_EQ(parsed["Metadata"]["CompanyName"], "Bäck \"&\" ÖstAB");
    // The fourth value is the fixture's text. Parsed back it has a plain slash, quotes and tab,
    // but its CR LF has become a single \n.
    EXPECT_EQ(parsed["DocumentValues"][3]["Value"], "Bilar/båtar \"nya\"\nrad två\ttab");
    EXPECT_EQ(parsed["Metadata"]["ReconciliationPeriods"].size(), 2u);
    EXPECT_FALSE(parsed.contains("HeaderOverrides"));
}

// The same small report under K3. The introductory sentence now goes under a document id and key
// of its own, where K2 puts it in the management report.
TEST(SubmissionJson, GoldenK3Version33WithTemplateTexts)
{
    // Two equal reports, one used as the template and one as the data, so that a difference
    // between them is one the test has made.
    CGoldenReport templateReport(3, 33);
    CGoldenReport report(3, 33);
    // The data document renamed its heading; a balance-sheet row changed its text.
    report.doc->GetHeading(1)->SetSwedishText("Förvaltningsberättelse för året");
    SSubmissionMetadata metadata = Metadata();
    // Replaces the 1.0 that stands in the metadata when no format version is given.
    metadata.templateFormatVersion = "2.0";
    metadata.taxonomyVersion = "K3(2021-10-31)";
    // A year without a start date is left out. Clearing it here and in the facts below removes the
    // second period and also the row's 50 for the previous year, though the amount is still in the
    // facts.
    metadata.periodStart[1].clear();
    SSubmissionFacts facts = Facts();
    facts.periodStart[1].clear();
    const std::vector<SStatementRowTexts> templateRows = {{"BalansrakningAbstract", "KassaBank", "Kassa och bank"}};
    // Document and element are the same as in the template row and only the text differs; the
    // override then carries the closing's text.
    const std::vector<SStatementRowTexts> closingRows = {{"BalansrakningAbstract", "KassaBank", "Kassa, bank"}};
    const SSubmissionJson out =
        BuildSubmissionJson(templateReport.doc.get(), report.doc.get(), true, facts, metadata, templateRows, closingRows);
    const std::string expected =
        "  \"Documents\": [\r\n"
        "    {\r\n"
        "      \"ElementName\": \"BalansrakningAbstract\"\r\n"
        "    },\r\n"
        "    {\r\n"
        "      \"ElementName\": \"ForvaltningsberattelseAbstract\"\r\n"
        "    }\r\n"
        "  ],\r\n"
        "  \"DocumentValues\": [\r\n"
        "    {\r\n"
        "      \"DocumentId\": \"BalansrakningAbstract\",\r\n"
        "      \"Key\": \"KassaBank\",\r\n"
        "      \"Value\": \"100\",\r\n"
        "      \"YearId\": 0\r\n"
        "    },\r\n"
        "    {\r\n"
        "      \"DocumentId\": \"_ForvaltningsberattelseInledning\",\r\n"
        "      \"Key\": \"FinansiellRapportList\",\r\n"
        "      \"Value\": \"Styrelsen och verkställande direktören avger följande årsredovisning\",\r\n"
        "      \"YearId\": 0\r\n"
        "    },\r\n"
        "    {\r\n"
        "      \"DocumentId\": \"ForvaltningsberattelseAbstract\",\r\n"
        "      \"Key\": \"AllmantVerksamheten\",\r\n"
        "      \"Value\": \"Bilar\\/båtar \\\"nya\\\"\\nrad två\\ttab\",\r\n"
        "      \"YearId\": 0\r\n"
        "    }\r\n"
        "  ],\r\n"
        "  \"HeaderOverrides\": [\r\n"
        "    {\r\n"
        "      \"DocumentId\": \"BalansrakningAbstract\",\r\n"
        "      \"Key\": \"KassaBank\",\r\n"
        "      \"Value\": \"Kassa, bank\"\r\n"
        "    }\r\n"
        "  ],\r\n"
        "  \"NoteReferences\": [\r\n"
        "    {\r\n"
        "      \"Key\": \"KassaBank\",\r\n"
        "      \"Notes\": [\r\n"
        "        \"NotKassa\"\r\n"
        "      ]\r\n"
        "    }\r\n"
        "  ]\r\n"
        "}";
    // Compares from here on, since the metadata differs from the shared text in its versions and
    // periods. The ASSERT is needed because substr throws when given npos.
    const size_t documents = out.json.find("  \"Documents\"");
    ASSERT_NE(documents, std::string::npos);
    EXPECT_EQ(out.json.substr(documents), expected);
    EXPECT_NE(out.json.find("\"DiarTemplateVersion\": \"2.0\",\r\n"), std::string::npos);
    const nlohmann::json parsed = nlohmann::json::parse(out.json);
    EXPECT_EQ(parsed["Metadata"]["ReconciliationPeriods"].size(), 1u);
    // The one override is the changed row text. The renamed heading gives none in this case.
    EXPECT_EQ(parsed["HeaderOverrides"].size(), 1u);
}

TEST(SubmissionJson, NotFiledDigitallyOrWithoutDataGivesNothing)
{
    CGoldenReport report(2, 20);
    // Either condition is enough for an empty result: the flag for digital filing is false here,
    // and the data report is null on the next line.
    EXPECT_EQ(BuildSubmissionJson(nullptr, report.doc.get(), false, Facts(), Metadata(), {}, {}).json, "");
    EXPECT_EQ(BuildSubmissionJson(nullptr, nullptr, true, Facts(), Metadata(), {}, {}).json, "");
}

// An input line is document, key and text, split by tabs. A key equal to its document means the
// heading itself and is written as null. One of the two Tuple keys gets "_Header" added and the
// other does not, so the ending alone does not decide. The empty line is skipped, which turns five
// lines into four entries, and a line without a text gives an empty value.
TEST(SubmissionJson, HeaderOverrideKeys)
{
    const std::string text = WriteHeaderOverrides({"Doc\tDoc\tRubrik", "Doc\tAndraLanTuple\tLån",
                                                   "Doc\tErsattningsfonderTuple\tFonder", "", "Doc\tRad"});
    // The block writers return a bare member, so braces are put around it to make an object the
    // parser accepts.
    const nlohmann::json parsed = nlohmann::json::parse("{" + text + "}");
    const nlohmann::json& list = parsed["HeaderOverrides"];
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(list[0]["Key"].is_null());
    EXPECT_EQ(list[1]["Key"], "AndraLanTuple_Header");
    EXPECT_EQ(list[2]["Key"], "ErsattningsfonderTuple");
    EXPECT_EQ(list[3]["Value"], "");
}

// With the flag set, an adjusted equity row is held back until a row for the effect of a corrected
// error has been met, so the order of the input matters: row A stands before the effect and is
// dropped, row B after it and is kept.
TEST(SubmissionJson, K3AdjustedEquityRowsWaitForAnEffect)
{
    const std::vector<CDocumentValues> values = {
        {"ForandringEgetKapitalAbstract", "ForandringEgetKapitalJusteradA", "1", 0},
        {"Annat", "X", "", 0},
        {"ForandringEgetKapitalAbstract", "AktiekapitalEffektRattelseFel", "2", 0},
        {"ForandringEgetKapitalAbstract", "ForandringEgetKapitalJusteradB", "3", 0},
    };
    // Reduces the written block to its keys in order, so the checks can compare which rows
    // survived.
    auto keys = [](const std::string& text) {
        std::vector<std::string> out;
        const nlohmann::json parsed = nlohmann::json::parse("{" + text + "}");
        for (const auto& v : parsed["DocumentValues"])
            out.push_back(v["Key"]);
        return out;
    };
    EXPECT_EQ(keys(WriteDocumentValues(values, true)),
              (std::vector<std::string>{"AktiekapitalEffektRattelseFel", "ForandringEgetKapitalJusteradB"}));
    // Without the flag both adjusted rows stay. Four values still give three, because the one with
    // an empty text is left out in either mode.
    EXPECT_EQ(keys(WriteDocumentValues(values, false)).size(), 3u);
}

// A reference is kept when its key has a value in the document values. The key for the list of
// notes is an exception: it has no value, yet it is written, with null in place of its missing
// notes. The two other keys have no value and are gone.
TEST(SubmissionJson, NoteReferencesKeepWantedKeysOnly)
{
    const std::vector<CDocumentValues> values = {{"D", "Lan", "5", 0}};
    const std::vector<CNoteReferenceValues> refs = {
        {"Lan", {"NotLan", "NotSakerhet"}, 3}, {"Okand", {"NotX"}, 3}, {"NotAbstract", {}, 3}, {"Kassa", {"NotK"}, 1}};
    const nlohmann::json parsed =
        nlohmann::json::parse("{" + WriteNoteReferences(values, refs, false, true) + "}")["NoteReferences"];
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0]["Notes"][1], "NotSakerhet");
    EXPECT_TRUE(parsed[1]["Notes"].is_null());
    // With nothing to refer to, the block is still written as an empty list.
    EXPECT_EQ(WriteNoteReferences(values, {}, true, true), "  \"NoteReferences\": [\r\n  ]");
}

// Personal numbers need the century, twelve digits in all, and become "#" when they are refused;
// company numbers have ten digits and become empty. The dash is removed. The last digit is a Luhn
// check digit: 5566778899 adds up to 60, a multiple of ten, while the same number ending in 8 adds
// up to 59 and is refused.
TEST(SubmissionJson, IdentityNumbers)
{
    // text, personal, expected
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"19800101-1231", true, "198001011231"}, {"198001011231", true, "198001011231"},
        {"800101-1231", true, "#"},             {"19800101-1234", true, "#"},
        {"", true, "#"},                        {"556677-8899", false, "5566778899"},
        {"5566778898", false, ""},              {"", false, ""},
    };
    for (const auto& [text, personal, expected] : cases)
        EXPECT_EQ(FormatIdNumberForJson(text, personal), expected) << text;
}
} // namespace

namespace
{
// The statements' row texts the user changed from the default templates are
// sent as header overrides; reading the defaults leaves the closing's own
// statements and their rounding rows as they were.
TEST(SubmissionJson, StatementRowTextsTheUserChangedAreOverrides)
{
    CReportTestScope scope;
    scope.closing.SetRegime(2, true, 21);
    // A reference to state shared by the whole program, not a copy. What the test changes is
    // therefore saved first and put back at the end, or later tests would run on this test's
    // templates.
    CBrRrState& s = BrRr();
    const std::string savedFolder = s.templateFolder;
    const std::string savedNames[2] = {s.defaultBrName, s.defaultRrName};
    const int savedKind = s.closingKind;
    const int savedRounding[2] = {s.brRoundCur, s.rrRoundPrev};
    CBrRrTreeNodePtrList savedLists[2];
    // Copies of the rows are needed, since both lists are emptied and refilled below.
    savedLists[0].CopyFrom(s.balanceSheet);
    savedLists[1].CopyFrom(s.incomeStatement);
    s.templateFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";
    s.closingKind = 2;
    s.defaultBrName = "brk2digital21.mal";
    s.defaultRrName = "rrk2digital21.mal";
    s.balanceSheet.DeleteAll();
    s.incomeStatement.DeleteAll();
    // The lists now hold the default templates, so they have no differences from the defaults
    // until the test makes one.
    ASSERT_TRUE(s.balanceSheet.ReadTemplate(s.templateFolder + s.defaultBrName, true, false));
    ASSERT_TRUE(s.incomeStatement.ReadTemplate(s.templateFolder + s.defaultRrName, false, false));
    // Looks for the first sum row that has an element name. The name is needed because it becomes
    // the key of the override.
    CBrRrMallNodeInfo* changed = nullptr;
    for (int i = 0; i < s.balanceSheet.GetCount() && !changed; ++i)
        if (s.balanceSheet.Row(i) && !s.balanceSheet.Row(i)->m_elementName.empty() &&
            s.balanceSheet.Row(i)->m_kind == kNodeSum)
            changed = s.balanceSheet.Row(i);
    ASSERT_NE(changed, nullptr);
    // The quotes also test the escaping of overrides.
    changed->m_text = "Egen \"summa\"";
    // Two distinct marks on the rounding rows. DefaultTemplateRowTexts has to read templates, and
    // if that reading reached the shared state the marks would be overwritten.
    s.brRoundCur = 4711;
    s.rrRoundPrev = 4712;

    const std::vector<SStatementRowTexts> defaults = DefaultTemplateRowTexts();
    EXPECT_EQ(s.brRoundCur, 4711);
    EXPECT_EQ(s.rrRoundPrev, 4712);
    // The defaults must cover the income statement too, or a changed text there would have nothing
    // to be compared with.
    bool income = false;
    for (const SStatementRowTexts& row : defaults)
        income = income || row.documentId == "ResultatrakningKostnadsslagsindeladAbstract";
    EXPECT_TRUE(income);

    // A report without headings, so the one override can come only from the rows' texts.
    CReportDoc doc("Data");
    const SSubmissionJson built =
        BuildSubmissionJson(nullptr, &doc, true, Facts(), Metadata(), defaults, ClosingStatementRowTexts());
    const nlohmann::json parsed = nlohmann::json::parse(built.json);
    // Exactly one: rows whose text equals the default must not be sent. The whole JSON is printed
    // if the count is wrong.
    ASSERT_EQ(parsed["HeaderOverrides"].size(), 1u) << built.json;
    EXPECT_EQ(parsed["HeaderOverrides"][0]["DocumentId"], "BalansrakningAbstract");
    EXPECT_EQ(parsed["HeaderOverrides"][0]["Key"], changed->m_elementName);
    EXPECT_EQ(parsed["HeaderOverrides"][0]["Value"], "Egen \"summa\"");

    // Puts the shared state back, rows included, for the tests that follow.
    s.balanceSheet.CopyFrom(savedLists[0]);
    s.incomeStatement.CopyFrom(savedLists[1]);
    s.templateFolder = savedFolder;
    s.closingKind = savedKind;
    s.defaultBrName = savedNames[0];
    s.defaultRrName = savedNames[1];
    s.brRoundCur = savedRounding[0];
    s.rrRoundPrev = savedRounding[1];
}
// The K2 statements of the digital templates over a small chart: sales of
// 640 000, goods for 534 000, so the year's result is 106 000 (booked on
// 2099 and 8999), with 156 000 in the bank against 50 000 of share capital.
TEST(SubmissionJson, TheStatementsCarryTheirLineItemsAndTheYearsResult)
{
    CReportTestScope scope;
    scope.closing.SetRegime(2, true, 21);
    // Starts from a cleared state, so nothing set by an earlier test can reach the amounts.
    ResetBrRrState();
    CKontoHanterare accounts;
    // Debit is positive and credit negative, and the six balances add up to 0. So do the three
    // balance-sheet accounts (156000 - 50000 - 106000) and the three result accounts (-640000 +
    // 534000 + 106000), which is what makes both statements agree on the year's result.
    for (const auto& [number, balance] : {std::pair{1930, 156000}, std::pair{2081, -50000}, std::pair{2099, -106000},
                                          std::pair{3010, -640000}, std::pair{4010, 534000}, std::pair{8999, 106000}})
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_namn = "Konto " + std::to_string(number);
        konto->m_baskonto = number;
        konto->m_bokfSaldo = balance;
    }
    CBrRrState& s = BrRr();
    // The shared state now points at a local object that ends with this test, so the state must be
    // reset before the test returns.
    s.accounts = &accounts;
    s.templateFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";
    s.closingKind = 2;
    s.defaultBrName = "brk2digital21.mal";
    s.defaultRrName = "rrk2digital21.mal";
    // The accounts, folder, kind and file names above must be set before this call, which works
    // from the shared state. It returns 1 when the templates are loaded.
    ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);

    SSubmissionFacts facts = Facts();
    FillStatementRowFacts(facts);
    // Returns this year's amount of the first row with the element name. The fallback text makes a
    // missing row show up in the failure message as missing and not as an empty amount.
    const auto amountOf = [](const std::vector<SStatementRowFacts>& rows, const std::string& name) {
        for (const SStatementRowFacts& row : rows)
            if (row.elementName == name)
                return row.current;
        return std::string("(saknas)");
    };
    // Line items (the templates' heading rows), sums and the year's result;
    // the account rows under the line items name no element of their own.
    EXPECT_EQ(amountOf(facts.incomeStatementRows, "Nettoomsattning"), "640000");
    // The income statement turns the signs of the accounts: sales booked as -640000 are shown as
    // 640000 and goods booked as 534000 as -534000, which leaves 106000. Assets keep their sign.
    EXPECT_EQ(amountOf(facts.incomeStatementRows, "HandelsvarorKostnader"), "-534000");
    EXPECT_EQ(amountOf(facts.incomeStatementRows, "AretsResultat"), "106000");
    EXPECT_EQ(amountOf(facts.balanceSheetRows, "KassaBankExklRedovisningsmedel"), "156000");
    EXPECT_EQ(amountOf(facts.balanceSheetRows, "Tillgangar"), "156000");
    // The element name becomes the key of the value sent, so a row without one must not get this
    // far.
    for (const auto* rows : {&facts.balanceSheetRows, &facts.incomeStatementRows})
        for (const SStatementRowFacts& row : *rows)
            EXPECT_FALSE(row.elementName.empty());

    CReportDoc doc("Data");
    const SSubmissionJson built = BuildSubmissionJson(nullptr, &doc, true, facts, Metadata(), {}, {});
    const nlohmann::json parsed = nlohmann::json::parse(built.json);
    std::map<std::string, std::string> values;
    // Takes the report's own year only. The same document and key may come back for the year
    // before and would overwrite the amount in the map.
    for (const auto& value : parsed["DocumentValues"])
        if (value["YearId"] == 0)
            values[value["DocumentId"].get<std::string>() + "/" + value["Key"].get<std::string>()] = value["Value"];
    // Looking up a missing key in the map gives an empty text, so a value that was not sent fails
    // here with the JSON printed.
    EXPECT_EQ(values["ResultatrakningKostnadsslagsindeladAbstract/Nettoomsattning"], "640000") << built.json;
    EXPECT_EQ(values["ResultatrakningKostnadsslagsindeladAbstract/AretsResultat"], "106000") << built.json;
    EXPECT_EQ(values["BalansrakningAbstract/KassaBankExklRedovisningsmedel"], "156000") << built.json;
    ResetBrRrState();
}

// The findings that stop a submission are named, not only pointed to.
TEST(SubmissionJson, TheFindingsThatStopASubmissionAreNamed)
{
    EXPECT_EQ(SubmissionFindingsText({}), "");
    EXPECT_EQ(SubmissionFindingsText({"NotAbstract\tDokumentet 'Not 3' har ett felaktigt Id.",
                                      "NotX\tNot X\tDokumentet 'Not X' har felaktigt värde/år. Raden 'Hyra' har ett värde.",
                                      "NotZ\tDokumentet 'Not Z' har rad som saknar värde i första kolumnen. "}),
              "Årsredovisningen kan inte lämnas in digitalt förrän följande är rättat:\r\n\r\n"
              "Dokumentet 'Not 3' har ett felaktigt Id.\r\n\r\n"
              "Dokumentet 'Not X' har felaktigt värde/år. Raden 'Hyra' har ett värde.\r\n\r\n"
              "Dokumentet 'Not Z' har rad som saknar värde i första kolumnen.\r\n\r\n"
              "Se tamrellskontrollen för fel.");

    std::vector<std::string> many;
    // Twelve findings are two more than the message lists: the first ten are written out and the
    // rest are given as a number, 12 - 10 = 2.
    for (int i = 1; i <= 12; ++i)
        many.push_back("N\tN\tFel " + std::to_string(i) + ".");
    const std::string text = SubmissionFindingsText(many);
    EXPECT_NE(text.find("Fel 10."), std::string::npos) << text;
    EXPECT_EQ(text.find("Fel 11."), std::string::npos) << text;
    EXPECT_NE(text.find("... och 2 fel till."), std::string::npos) << text;
}
} // namespace
