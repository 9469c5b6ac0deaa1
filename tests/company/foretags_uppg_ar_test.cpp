/*
 * Tests the rules behind the annual report data: unit and placement texts, default choices, date
 * and signing checks, rebuilding a report and fetching start data. Most rules are plain functions
 * driven by small tables, with a recording presenter supplying answers and keeping the messages.
 * The rebuild and fetch tests use small fakes that record what they were asked to do. The rebuild
 * also runs against real files in a temporary folder.
 */
#include "company/foretags_uppg_ar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/closing/closing_test_support.h"
#include "tests/util/file/temp_folder_fixture.h"

TEST(AnnualReportData, AmountUnits)
{
    // Each number and text must map both ways, while an unknown text gives -1.
    struct
    {
        int unit;
        const char* text;
    } units[] = {{0, "kr"},   {1, "kkr"},    {2, "Mkr"},    {3, "SEK"},
                 {4, "Euro"}, {5, "H Euro"}, {6, "T Euro"}, {7, "Tkr"}};
    for (const auto& u : units)
    {
        EXPECT_EQ(GetAmountUnitText(u.unit), u.text);
        EXPECT_EQ(AmountUnitFromText(u.text), u.unit);
    }
    EXPECT_EQ(AmountUnitFromText("dollar"), -1);

    // The order of the offered units matters, not just which ones are there. Digital reports get
    // the first four only. Without that limit, regime 2 adds 4 and 5, regime 3 adds 2, 4, 5 and 6,
    // and the others add 2, 4 and 5.
    struct
    {
        int regime;
        bool digital;
        std::vector<int> offered;
    } lists[] = {{2, true, {0, 3, 1, 7}},           {3, true, {0, 3, 1, 7}},
                 {2, false, {0, 3, 1, 7, 4, 5}},    {3, false, {0, 3, 1, 7, 2, 4, 5, 6}},
                 {0, false, {0, 3, 1, 7, 2, 4, 5}}, {-1, false, {0, 3, 1, 7, 2, 4, 5}}};
    for (const auto& l : lists)
        EXPECT_EQ(OfferedAmountUnits(l.regime, l.digital), l.offered) << l.regime << " " << l.digital;

    EXPECT_EQ(PlacementFromText("Vänster"), 0);
    EXPECT_EQ(PlacementFromText("Skriv inte ut"), 2);
    EXPECT_EQ(PlacementFromText("Mitten"), 1);
    EXPECT_EQ(GetPlacementText(3), "");
}

TEST(AnnualReportData, SmallRules)
{
    // The folder may come with or without its closing slash. An empty extension means no logo,
    // hence an empty path.
    EXPECT_EQ(GetLogoPath("/data/556677-8899/2025/", ".jpg"), "/data/556677-8899/2025/Logo.jpg");
    EXPECT_EQ(GetLogoPath("/data/556677-8899/2025", ".bmp"), "/data/556677-8899/2025/Logo.bmp");
    EXPECT_EQ(GetLogoPath("/data/x/", ""), "");

    // Kind 2 gives type 2 whatever the rest. For kind 1, type 0 needs both company type 1 and
    // regime 2; changing either one gives 1.
    struct
    {
        int kind, companyType, regime, type;
    } types[] = {{1, 1, 2, 0}, {1, 4, 2, 1}, {1, 1, 0, 1}, {2, 1, 3, 2}, {2, 4, 0, 2}};
    for (const auto& t : types)
        EXPECT_EQ(DefaultReportType(t.kind, t.companyType, t.regime), t.type);

    // The sum is text with a decimal comma. An empty part counts as zero, and two empty parts give
    // "0", not an empty text.
    EXPECT_EQ(EmployeeSum("3", "2"), "5");
    EXPECT_EQ(EmployeeSum("1,5", ""), "1,5");
    EXPECT_EQ(EmployeeSum("", ""), "0");
}

TEST(AnnualReportData, MeetingDateMustFollowThePeriodEnd)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    const CPDate periodEnd("2025-12-31");
    struct
    {
        const char* date;
        bool kept;
        bool message;
    } cases[] = {{"2026-03-15", true, false}, {"2025-12-31", false, true}, {"2025-06-01", false, true}};
    for (const auto& c : cases)
    {
        presenter.texts.clear();
        // A fresh date is needed for every case, since a refused date is emptied through the
        // reference. The day of the period end itself is refused: the meeting must be strictly
        // later.
        CPDateEx date(c.date);
        EXPECT_EQ(CheckMeetingDate(date, periodEnd), c.kept) << c.date;
        EXPECT_EQ(date.HasValue(), c.kept);
        EXPECT_EQ(presenter.Saw("Datum måste ligga efter räkenskapsårets slut."), c.message);
    }
}

TEST(AnnualReportData, SignedDocumentsQuestion)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    // With neither id set there is nothing to ask about. One of them is enough to bring up the
    // question, where answer 1 goes on and 2 stops.
    EXPECT_TRUE(ConfirmSignedDocumentsChange("", ""));
    EXPECT_TRUE(presenter.texts.empty());
    presenter.answers = {1};
    EXPECT_TRUE(ConfirmSignedDocumentsChange("req-1", ""));
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_NE(presenter.texts[0].find("Vill du fortsätta?"), std::string::npos);
    presenter.answers = {2};
    EXPECT_FALSE(ConfirmSignedDocumentsChange("", "req-2"));
}

namespace
{
// Opening reads the data file if there is one and makes a new one otherwise, so openedContent
// shows which file the rebuild had in place at each open.
class CFakeReport : public IReportRebuilder
{
public:
    explicit CFakeReport(std::string path) : m_path(std::move(path)) {}
    bool HasReport() const override { return true; }
    std::string GetDataFilePath() const override { return m_path; }
    void CloseReport() override { ++closes; }
    bool OpenReport() override
    {
        ++opens;
        if (FileExists(m_path))
        {
            std::string bytes;
            ReadWholeFile(m_path, bytes);
            openedContent.push_back(bytes);
            return true;
        }
        if (failNew)
        {
            // A half-made file of the failed attempt.
            WriteFileAtomically(m_path, "halvfärdig");
            return false;
        }
        WriteFileAtomically(m_path, "ny");
        // The recorded text differs from the file's "ny", so a newly made report can be told from
        // a reopened one.
        openedContent.push_back("ny (mall)");
        return true;
    }
    std::string m_path;
    bool failNew = false;
    int closes = 0, opens = 0;
    std::vector<std::string> openedContent;
};

class ReportRebuildTest : public CTempFolderTest
{
};
} // namespace

TEST_F(ReportRebuildTest, TheOldDataFileComesBackWhenTheNewReportFails)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    const std::string path = WriteFile("2025/ArData.xml", "gammal");

    CFakeReport failing(path);
    failing.failNew = true;
    // The old file is out of the way at the first open, which leaves a partial file and fails. The
    // old content must then replace that partial file before the report is opened again, which is
    // why "gammal" is the only content recorded.
    EXPECT_FALSE(RecreateReports(failing));
    EXPECT_EQ(ReadFile(path), "gammal");
    EXPECT_FALSE(Exists(path + ".tidigare"));
    EXPECT_EQ(failing.openedContent, std::vector<std::string>{"gammal"});
    EXPECT_TRUE(presenter.Saw("Den tidigare årsredovisningen har lagts tillbaka."));

    CFakeReport working(path);
    EXPECT_TRUE(RecreateReports(working));
    EXPECT_EQ(ReadFile(path), "ny");
    EXPECT_FALSE(Exists(path + ".tidigare"));
    EXPECT_EQ(working.openedContent, std::vector<std::string>{"ny (mall)"});
}

namespace
{
class CFakeLink : public IClientManagerLink
{
public:
    bool Fetch(const CClientManagerRequest& request, std::string& out) override
    {
        seen = request;
        out = answer;
        return true;
    }
    std::string answer;
    CClientManagerRequest seen;
};
} // namespace

TEST(AnnualReportData, FetchPassesTheAnswerAsOneArgument)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CClientManagerRequest request;
    request.customerNumber = "K 17";
    request.yearStart = "2025-01-01";
    request.dataFolder = "/data/K 17 \"x\"/";
    std::vector<std::string> arguments;

    // With the plain base class as link the fetch fails: the user gets a message and the argument
    // list stays empty.
    IClientManagerLink none;
    EXPECT_FALSE(FetchStartDataArguments(none, request, "Byråprogrammet", arguments));
    EXPECT_TRUE(presenter.Saw("Gick ej att uppdatera från Byråprogrammet"));
    EXPECT_TRUE(arguments.empty());

    CFakeLink link;
    // The spaces, the dash and the quotes would break the answer apart if it were joined into a
    // command line and split again. It must arrive as a single element, as must the folder with
    // its own space and quotes.
    link.answer = "4711 -x \"ja\"";
    ASSERT_TRUE(FetchStartDataArguments(link, request, "Byråprogrammet", arguments));
    EXPECT_EQ(arguments, (std::vector<std::string>{"-k", link.answer, request.dataFolder}));
    // The test never sets the product, yet the request that reaches the link has to carry it.
    EXPECT_EQ(link.seen.product, "BS");
}
