/*
 * Prints small annual reports built in memory, reads the PDF text back, and asks the certificate
 * functions for their texts directly. The report reaches the printer through a callback:
 * SetAnnualReportPrintSource installs it, GetAnnualReportPrintSource fills a source from it, and
 * MakeAnnualReportPrintable makes a visitor for one language from the source and a document
 * selection. The fixture tests go the longer way, through print options, a plan and the registry.
 * Both the callback and the editor's signature data are shared state outside the tests, so each
 * test that installs one takes it away again before the objects it refers to are gone.
 */
#include "report/print/visitor/annual_report_printable.h"

#include "report/editor/alt_grid_context.h"
#include "report/editor/signature_table.h"
#include "report/print/esigning.h"
#include "tests/report/print/visitor/report_fixture.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <regex>

using namespace report_fixture;

namespace
{
// One report of two headings, offered in both languages with different documents selected, and a
// print source that hands it out. The tests differ only in whether that source is still installed
// when the plan is carried out.
class AnnualReportRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CReportRub& directors = report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
        CTestReport::Text(directors, "Verksamheten bedrivs i Växjö.", "The business is run in Växjö.");
        CReportRub& notes = report.Heading("Noter", "Noter", 1, "S3000");
        notes.m_pageBreak = 1;
        CTestReport::Text(notes, "Redovisningsprinciper enligt K2.");
        // The callback keeps `this` and gives out pointers to the fixture's own report and fields,
        // so it must not outlive the fixture; TearDown removes it.
        SetAnnualReportPrintSource([this](CAnnualReportPrintSource& out) {
            out.report = &report;
            out.fields = &fields;
            return true;
        });
        // AddPlannedReports is given this registry to turn planned reports into printed ones, so
        // it has to be filled before a test calls it.
        RegisterAnnualReportPrinting(registry);
        options.ArsRedovisning.Vald = true;
        // One flag for each document in the order of the headings: {true, false} prints
        // "Förvaltningsberättelse" and leaves "Noter" out, while the English list below keeps
        // both.
        options.ArsRedovisning.DocumentList.selected = {true, false};
        options.ArsRedovisningEng.Vald = true;
        options.ArsRedovisningEng.DocumentList.selected = {true, true};
        // The plan is made from these flags and the options, not from the print source, so a run
        // can be planned although no source can deliver the report.
        context.annualReportLoaded = true;
        context.englishAvailable = true;
        folder = TempFolder("run");
    }
    void TearDown() override
    {
        // Cleared while the members still exist, since the installed callback points at them.
        SetAnnualReportPrintSource(nullptr);
        std::filesystem::remove_all(folder);
    }

    // Declared ahead of the report because members are built in this order and destroyed in
    // reverse: the rules hold from before the report exists until after it is gone.
    CScopedRules rules{2, -1, false};
    CTestReport report;
    CArFieldMan fields;
    CPrintRunRegistry registry;
    PrintOptionSet options;
    CPrintRunContext context;
    std::filesystem::path folder;
};
} // namespace

// Both annual reports in one job, each with the documents its tab selects.
TEST_F(AnnualReportRun, SwedishAndEnglishWithTheirOwnDocuments)
{
    CPrintHandler job;
    // The options and the context give the plan; the registry then supplies what the plan names.
    // What it can't supply ends up in `missing` instead of stopping the job.
    const CPrintRunResult result = AddPlannedReports(job, PlanPrintRun(options, context), options, registry);
    ASSERT_TRUE(result.added);
    EXPECT_TRUE(result.missing.empty());
    ASSERT_TRUE(job.PreparePrinterPages(0, 0));
    std::string path = (folder / "ar.pdf").string();
    ASSERT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "ar.pdf"));
    const std::string text = testsupport::PdfText(path);
    // Each sentence was entered for one language only, so its position shows where that language's
    // report lies in the common PDF.
    const std::size_t swedish = text.find("Verksamheten bedrivs i Växjö.");
    const std::size_t english = text.find("The business is run in Växjö.");
    ASSERT_NE(swedish, std::string::npos) << text;
    ASSERT_NE(english, std::string::npos) << text;
    // The next check rests on this order: the text before `english` then takes in the Swedish
    // report, where the deselected notes would have shown up.
    EXPECT_LT(swedish, english);
    // The notes are deselected in Swedish only.
    EXPECT_EQ(text.substr(0, english).find("Redovisningsprinciper"), std::string::npos) << text;
    // Searched in the whole text, but the suffix marks the English heading, so a hit means that
    // the notes were printed in the English report.
    EXPECT_NE(text.find("Noter (en)"), std::string::npos) << text;
    // The report's own page header only: no title line of the job above it.
    EXPECT_EQ(text.find("Sida 1"), std::string::npos) << text;
}

TEST_F(AnnualReportRun, NothingWithoutALoadedReport)
{
    // Takes away only the source; the options and the context still ask for both reports. Both are
    // therefore planned, and both come back as missing.
    SetAnnualReportPrintSource(nullptr);
    CPrintHandler job;
    const CPrintRunResult result = AddPlannedReports(job, PlanPrintRun(options, context), options, registry);
    EXPECT_FALSE(result.added);
    EXPECT_EQ(result.missing.size(), 2u); // both languages named
}

// The copy for electronic signing: the signing flag of the run reaches the
// report, whose signatures then carry no dates of their own.
TEST(AnnualReportPrintable, TheSigningCopyPrintsAsOne)
{
    CScopedRules rules{2, -1, false};
    CTestReport report;
    CArFieldMan fields;
    CAnnualReportPrintSource source;
    source.report = &report;
    source.fields = &fields;
    report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
    CPrintDocumentList documents;
    documents.selected = {true};
    // The last argument is the language (true for Swedish), not the signing flag. The flag is
    // false here because neither the source nor a scope has set it.
    EXPECT_FALSE(MakeAnnualReportPrintable(source, documents, true)->Settings().eSignPrint);
    // Needs a name: an unnamed temporary would end with its own statement, before the call below.
    // The source is unchanged between the two calls, so the scope alone makes the difference.
    const CESigningPrintScope signing;
    EXPECT_TRUE(MakeAnnualReportPrintable(source, documents, true)->Settings().eSignPrint);
}

namespace
{
// A board of two that signs, with the roles in either language.
class CTwoSigners : public ISignatureData
{
public:
    // Each person is a full name, a role and a date. The roles follow the language asked for,
    // which lets a test tell from the printout which language the board was fetched in.
    std::vector<CPerson> GetSigners(bool english) const override
    {
        return {{"Anna Ek", english ? "Chairman of the Board" : "Styrelseordförande", ""},
                {"Bo Lund", english ? "Board member" : "Styrelseledamot", "2026-03-16"}};
    }
    std::vector<CPerson> GetAuditors(bool) const override { return {}; }
    // Goes with the empty auditor list above; the board that has an auditor answers 1.
    int GetAuditorSetting() const override { return 0; }
    bool IsAuditFirm() const override { return false; }
    std::string GetAuditFirmName() const override { return {}; }
    std::string GetAuditReportDate() const override { return {}; }
    std::string GetDeviationText() const override { return {}; }
    // Selects the newer layout of the signatures. The boards below that answer false get place and
    // date on one line.
    bool IsDatedFromJuly2024() const override { return true; }
    void SetDeviationText(const std::string&) override {}
    // The setters store nothing and report false, so the board stays the same through a whole
    // print.
    bool SetSignerDate(int, const std::string&) override { return false; }
    bool SetAuditReportDate(const std::string&) override { return false; }
};

// Installs signature data for one scope and puts back what was there before, so scopes can be
// nested. It doesn't own the data: declare it after the board it points to, so that it is
// destroyed first.
struct CScopedSignatureData
{
    // The initializer reads the current data before the body replaces it; the other way round, the
    // new pointer would be saved as the old one.
    explicit CScopedSignatureData(ISignatureData* data) : previous(GetEditorSignatureData())
    {
        SetEditorSignatureData(data);
    }
    ~CScopedSignatureData() { SetEditorSignatureData(previous); }
    ISignatureData* previous;
};
} // namespace

// The printed report is signed by the closing's board list, in the print
// language, below the board's seat that the signatures table names by its
// field; signers the source gives itself are kept.
TEST(AnnualReportPrintable, TheBoardListSignsUnderTheBoardsSeat)
{
    CScopedRules rules{2, -1, false};
    CTestReport report;
    CArFieldMan fields;
    // The value that the table cell "#Styrelsens säte#" prints as. A field left unresolved would
    // show its # marks in the text instead.
    report.doc->GetFieldTable().SetValue("Styrelsens säte", "Lindesberg");
    CReportRub& signatures = report.Heading("Underskrifter", "Underskrifter", 1, "S1880");
    CTestReport::Table(signatures, {"Ort", "", "", "Datum"}, {{"Ort", "", "", "Datum"}, {"#Styrelsens säte#", "", "", ""}},
                       {RepType::kText, RepType::kText, RepType::kText, RepType::kText});
    // Captured by reference and empty at first, so the board list signs. Filling it later changes
    // what the next call of the source gives, without installing a new callback.
    std::vector<CReportSigner> ownSigners;
    SetAnnualReportPrintSource([&](CAnnualReportPrintSource& out) {
        out.report = &report;
        out.fields = &fields;
        out.settings.boardSigners = ownSigners;
        return true;
    });
    // A destructor does the clearing so that it also happens when a failed ASSERT leaves the test
    // early. Declared after the report, the fields and the signers, it runs before they are
    // destroyed.
    struct CReset
    {
        ~CReset() { SetAnnualReportPrintSource(nullptr); }
    } reset;
    CPrintDocumentList documents;
    documents.selected = {true};
    CTwoSigners board;
    CScopedSignatureData installed(&board);

    const struct
    {
        bool swedish;
        const char* chairman;
    } languages[] = {{true, "Styrelseordförande"}, {false, "Chairman of the Board"}};
    for (const auto& language : languages)
    {
        CAnnualReportPrintSource source;
        ASSERT_TRUE(GetAnnualReportPrintSource(source));
        auto visitor = MakeAnnualReportPrintable(source, documents, language.swedish);
        ASSERT_NE(visitor, nullptr);
        const std::string text = PrintToPdfText(*visitor, language.swedish ? "sv.pdf" : "en.pdf");
        const std::size_t place = text.find("Lindesberg");
        ASSERT_NE(place, std::string::npos) << text;
        EXPECT_EQ(text.find("#Styrelsens"), std::string::npos) << text;
        // Searched from the seat onwards, and the role from the name onwards, so the hits prove
        // the order seat, name, role and not just that the texts are present.
        const std::size_t anna = text.find("Anna Ek", place);
        ASSERT_NE(anna, std::string::npos) << text;
        EXPECT_NE(text.find(language.chairman, anna), std::string::npos) << text;
        EXPECT_NE(text.find("Bo Lund", place), std::string::npos) << text;
    }

    // The source's own signers are not replaced.
    ownSigners = {{"Cia Berg", "Ledamot", ""}};
    // Runs the callback again, which now copies Cia Berg into the settings. The board is still
    // installed, so Anna Ek would appear if it replaced or joined the given signers.
    CAnnualReportPrintSource source;
    ASSERT_TRUE(GetAnnualReportPrintSource(source));
    const std::string own = PrintToPdfText(*MakeAnnualReportPrintable(source, documents, true), "own.pdf");
    EXPECT_NE(own.find("Cia Berg"), std::string::npos) << own;
    EXPECT_EQ(own.find("Anna Ek"), std::string::npos) << own;
}

namespace
{
// The board of two with an auditor, on a closing dated before July 2024.
class CTwoSignersAndAnAuditor : public CTwoSigners
{
public:
    std::vector<CPerson> GetAuditors(bool) const override { return {{"Eva Revisor Holm", "Auktoriserad revisor", ""}}; }
    int GetAuditorSetting() const override { return 1; }
    std::string GetAuditReportDate() const override { return "2026-04-02"; }
    bool IsDatedFromJuly2024() const override { return false; }
};
} // namespace

// The closing's auditors and the date rule of its signatures reach the
// printout: the auditor's note follows the board, and an older closing
// prints place and date on one line.
TEST(AnnualReportPrintable, TheAuditorsNoteFollowsTheBoardWhenTheCompanyHasAnAuditor)
{
    CScopedRules rules{2, -1, false};
    CTestReport report;
    CArFieldMan fields;
    report.doc->GetFieldTable().SetValue("Styrelsens säte", "Lindesberg");
    CReportRub& signatures = report.Heading("Underskrifter", "Underskrifter", 1, "S1880");
    // The date in the table differs from the auditor's 2026-04-02, so the checks below can tell
    // which of the two was printed where.
    CTestReport::Table(signatures, {"Ort", "", "", "Datum"},
                       {{"Ort", "", "", "Datum"}, {"#Styrelsens säte#", "", "", "2026-03-15"}},
                       {RepType::kText, RepType::kText, RepType::kText, RepType::kText});
    SetAnnualReportPrintSource([&](CAnnualReportPrintSource& out) {
        out.report = &report;
        out.fields = &fields;
        return true;
    });
    struct CReset
    {
        ~CReset() { SetAnnualReportPrintSource(nullptr); }
    } reset;
    CPrintDocumentList documents;
    documents.selected = {true};
    CTwoSignersAndAnAuditor board;
    CScopedSignatureData installed(&board);

    CAnnualReportPrintSource source;
    ASSERT_TRUE(GetAnnualReportPrintSource(source));
    // The callback sets only the report and its fields; the auditor settings come from the
    // installed signature data.
    EXPECT_EQ(source.settings.auditorSetting, 1);
    ASSERT_EQ(source.settings.auditors.size(), 1u);
    // The full name is split at its first space: "Eva Revisor Holm" gives "Eva" and "Revisor
    // Holm".
    EXPECT_EQ(source.settings.auditors[0].firstName, "Eva");
    EXPECT_EQ(source.settings.auditors[0].lastName, "Revisor Holm");
    auto visitor = MakeAnnualReportPrintable(source, documents, true);
    ASSERT_NE(visitor, nullptr);
    // The layout text pads columns with runs of spaces, here reduced to one. Line breaks are kept,
    // so finding "Lindesberg 2026-03-15" also proves that place and date share a line.
    const std::string text = std::regex_replace(PrintToPdfText(*visitor, "auditor.pdf"), std::regex(" +"), " ");
    EXPECT_NE(text.find("Lindesberg 2026-03-15"), std::string::npos) << text;
    EXPECT_EQ(text.find("innehåll bestämdes"), std::string::npos) << text;
    // Bo Lund is the last of the board, so whatever is found from here on comes after all its
    // members.
    const std::size_t boardAt = text.find("Bo Lund");
    ASSERT_NE(boardAt, std::string::npos) << text;
    EXPECT_NE(text.find("Min revisionsberättelse har lämnats 2026-04-02", boardAt), std::string::npos) << text;
    EXPECT_NE(text.find("Eva Revisor Holm", boardAt), std::string::npos) << text;
    EXPECT_NE(text.find("Auktoriserad revisor", boardAt), std::string::npos) << text;
}

namespace
{
// The board of two on a closing dated before July 2024.
class CTwoSignersBeforeJuly2024 : public CTwoSigners
{
public:
    bool IsDatedFromJuly2024() const override { return false; }
};
} // namespace

// A digitally filed report printed for hand signing is dated as its
// signatures table gives it; the copy signed electronically says that the
// signatures date it.
TEST(AnnualReportPrintable, ADigitalReportsSignaturesAreDated)
{
    CScopedRules rules{2, 21, true};
    CTestReport report;
    CArFieldMan fields;
    report.doc->GetFieldTable().SetValue("Styrelsens säte", "Lindesberg");
    // The digital report's signatures heading has this id, where the tests above use "S1880".
    CReportRub& signatures =
        report.Heading("Underskrifter", "Underskrifter", 1, "UndertecknandeForetradareRevisionspateckningAbstract");
    CTestReport::Table(signatures, {"Ort", "Datum"}, {{"Ort", "Datum"}, {"#Styrelsens säte#", "2024-03-15"}},
                       {RepType::kText, RepType::kText});
    // Read by the callback each time the source is fetched, so the loop must set it before
    // GetAnnualReportPrintSource.
    bool electronic = false;
    SetAnnualReportPrintSource([&](CAnnualReportPrintSource& out) {
        out.report = &report;
        out.fields = &fields;
        out.settings.digitalFiling = true;
        out.settings.eSignPrint = electronic;
        return true;
    });
    struct CReset
    {
        ~CReset() { SetAnnualReportPrintSource(nullptr); }
    } reset;
    CPrintDocumentList documents;
    documents.selected = {true};
    CTwoSignersBeforeJuly2024 board;
    CScopedSignatureData installed(&board);
    for (const bool signedElectronically : {false, true})
    {
        SCOPED_TRACE(signedElectronically);
        electronic = signedElectronically;
        CAnnualReportPrintSource source;
        ASSERT_TRUE(GetAnnualReportPrintSource(source));
        const std::string text = std::regex_replace(
            PrintToPdfText(*MakeAnnualReportPrintable(source, documents, true), "digital_signatures.pdf"),
            std::regex(" +"), " ");
        // Comparing with the negated flag checks both ways: the table's date must be printed for
        // signing by hand and must be absent from the electronic copy.
        EXPECT_EQ(text.find("Lindesberg 2024-03-15") != std::string::npos, !signedElectronically) << text;
        EXPECT_EQ(text.find("Datum framgår av den elektroniska underskriften.") != std::string::npos,
                  signedElectronically)
            << text;
        // The copy signed by hand has "Datum" beside each signature, as
        // the paper report has.
        const auto count = [&](const std::string& word) {
            int n = 0;
            for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
                ++n;
            return n;
        };
        // "Datum framgår" also contains "Datum", so its hits are subtracted. By hand, the two
        // signers give 2 - 0 = 2, and a printed column title "Datum" would make it 3.
        // Electronically, only the sentence holds the word, which leaves 0.
        EXPECT_EQ(count("Datum") - count("Datum framgår"), signedElectronically ? 0 : 2) << text;
    }
}

TEST(AnnualReportPrintable, TheAdoptionCertificateHasItsStandardTexts)
{
    EXPECT_EQ(StandardCertificateText("Arsstamma", true, ""),
              "Jag intygar att resultaträkningen och balansräkningen har fastställts på årsstämma");
    // The date given is put after "den ".
    EXPECT_EQ(StandardCertificateText("FaststallelseResultatBalansrakning", true, "2026-05-20"), "den 2026-05-20");
    // Without the meeting's date a line is left to write it on.
    EXPECT_EQ(StandardCertificateText("FaststallelseResultatBalansrakning", true, ""), "den ____________________");
    EXPECT_EQ(StandardCertificateText("ArsstammaResultatDispositionGodkannaStyrelsensForslag", false, ""),
              "The annual general meeting resolved to approve the board's proposal for the appropriation of the "
              "company's result.");
    // An element without a standard text gives an empty string, not an error.
    EXPECT_EQ(StandardCertificateText("UnderskriftFaststallelseintygDatum", true, ""), "");
}

namespace
{
// A board whose certificate signer is given, and the locked report's date.
class CCertificateBoard : public CTwoSigners
{
public:
    // Public and returned as they stand at each call, so the test can change signer and date
    // between two calls. An empty lockDate lets the print date through.
    CCertificateSigner signer;
    std::string lockDate;
    CCertificateSigner GetCertificateSigner(bool) const override { return signer; }
    std::string GetCertificateDate() const override { return lockDate; }
};
} // namespace

// The signer's lines under the certificate: who signs it electronically, in
// which role, and when (the locked report's date, else the day it prints).
TEST(AnnualReportPrintable, TheAdoptionCertificateNamesItsSignerAndDate)
{
    CCertificateBoard board;
    board.signer = {"Anna", "Ek", "Styrelseledamot"};
    struct SCase
    {
        const char* element;
        bool digital;
        const char* expected;
    };
    // The signing line has text only in the digital report, and the statement about the original
    // only on paper. "Arsstamma" is empty here because its wording comes from
    // StandardCertificateText.
    const SCase cases[] = {
        {"UnderskriftFaststallelseintygElektroniskt", true, "Elektroniskt underskriven av"},
        {"UnderskriftFaststallelseintygElektroniskt", false, ""},
        {"UnderskriftFaststallelseintygForetradareTilltalsnamn", true, "Anna"},
        {"UnderskriftFaststallelseintygForetradareEfternamn", true, "Ek"},
        {"UnderskriftFaststallelseintygForetradareForetradarroll", true, "Styrelseledamot"},
        {"UnderskriftFastallelseintygDatum", true, "2027-05-02"},
        {"Arsstamma", true, ""},
        {"IntygandeOriginalInnehall", true, ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CertificateSignerText(c.element, true, c.digital, &board, "2027-05-02"), c.expected) << c.element;
    // A printed copy is vouched for as a copy.
    EXPECT_EQ(CertificateSignerText("IntygandeOriginalInnehall", true, false, &board, "").rfind(
                  "Jag intygar att denna kopia av årsredovisningen överensstämmer med originalet", 0),
              0u);
    // With both dates at hand the locked report's wins: 2027-04-30 is printed, not the print day
    // 2027-05-02.
    board.lockDate = "2027-04-30";
    EXPECT_EQ(CertificateSignerText("UnderskriftFastallelseintygDatum", true, true, &board, "2027-05-02"), "2027-04-30");
    // No member marked to sign: the names and the role stay empty.
    board.signer = {};
    EXPECT_EQ(CertificateSignerText("UnderskriftFaststallelseintygForetradareTilltalsnamn", true, true, &board, ""), "");
    // No board at all (null) is accepted too and gives the same empty text as a board without a
    // signer.
    EXPECT_EQ(CertificateSignerText("UnderskriftFaststallelseintygForetradareEfternamn", true, true, nullptr, ""), "");
}
