// The digital submission of the test company's annual report, filed
// digitally, as the running program builds it: the adoption certificate's
// decision follows the profit or loss carried forward, a rejected proposal
// keeps its decision text, a report without an income statement certifies
// its balance sheet alone, a locked report is certified on its lock date;
// the copy the editor makes names the submitter typed on the submission
// page; and the check against the registration office goes to the service
// for a report not signed yet, whose meeting is still ahead.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "app/mainframe/work_page_view.h"
#include "accounts/konto.h"
#include "check/check.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "closing/settings/start_data.h"
#include "company/company_parts.h"
#include "company/styrelse_kontakt.h"
#include "online/digital_submission_service.h"
#include "online/finish_texts.h"
#include "online/service_login.h"
#include "online/service_protocol.h"
#include "online/view/digital_inl_dlg.h"
#include "online/view/lock_dlg.h"
#include "platform/http_client.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/view/ar_dlg.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/button_press.h"
#include "tests/online/view/signing_road_support.h"
#include "tests/support/tls_loopback_server.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_booking.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/sys/clipboard.h"

namespace sp = service_protocol;

namespace
{
constexpr char kCertificate[] = "FaststallelseintygAbstract";
constexpr char kApproved[] = "ArsstammaResultatDispositionGodkannaStyrelsensForslag";
constexpr char kRejected[] = "ArsstammaResultatDispositionInteGodkannaStyrelsensForslag";
constexpr char kDecisionText[] = "ArsstammaResultatDispositionBeslutstext";
constexpr char kAdopted[] = "FaststallelseResultatBalansrakning";
constexpr char kCertificateDate[] = "UnderskriftFastallelseintygDatum";
constexpr char kRejectedAlternative[] = "Fastställelseintyg - godkänner inte styrelsens förslag";

// The value of a certificate element in a submission document; "(saknas)"
// when the document has none.
std::string Value(const nlohmann::json& submission, const std::string& key)
{
    for (const nlohmann::json& value : submission["DocumentValues"])
        if (value["DocumentId"] == kCertificate && value["Key"] == key)
            return value["Value"].get<std::string>();
    return "(saknas)";
}

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    return text;
}

class CertificateRoadTest : public CTestCompanySession
{
protected:
    CertificateRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked, false) {}

    void SetUp() override
    {
        CTestCompanySession::SetUp();
        ASSERT_TRUE(m_server.IsReady()) << m_server.Error();
        m_frame = Start(m_startup);
        ASSERT_NE(m_frame, nullptr);
        // The company files its report digitally, as "Digitalt" on its page
        // chooses; the report page then makes its report from the digital
        // template when the user says yes.
        GetClosing().SetKFrameworkReport(true);
        GetReportClosing().TemplateVersion().SetLatestVersion();
        // The template of the choice, as removing the report reloads it.
        auto* link = dynamic_cast<CReportClosingLink*>(GetClosing().Hooks().report);
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(link->Ctrl().ReloadTemplate());
        m_presenter.answers = {1, 1, 1};
        ASSERT_NE(ShowPage<CArDlg>(CArDlg::kPageId), nullptr);
        ASSERT_TRUE(GetClosing().HasReportData()) << Shown();
        m_presenter.answers.clear();
        // The submission service on the loopback interface.
        SetSubmissionLogin(std::make_unique<CLoopbackLogin>("https://127.0.0.1:" + std::to_string(m_server.Port())));
        SSubmissionProviders providers = DefaultSubmissionProviders();
        const std::string ca = m_server.CertificateFile();
        providers.http = [ca]() -> std::unique_ptr<IHttpClient> { return std::make_unique<CCurlHttpClient>(5, ca); };
        InstallDigitalSubmission(GetClosing(), providers);
        m_server.AddRoute("POST", sp::kValidate, 200,
                          R"J({"error": 0, "userAgreementAccepted": true, "validationResponses": []})J");
        m_presenter.boxes.clear();
    }
    void TearDown() override
    {
        SetSubmissionLogin(nullptr);
        if (m_savedStart)
            CAppSettings::Get().SetStartData(m_savedStart);
        if (m_frame)
            m_frame->Close(true);
        windowtest::ProcessEvents();
        CTestCompanySession::TearDown();
    }

    std::string Shown() const
    {
        std::string shown;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            shown += box.text + "\n---\n";
        return shown;
    }

    template <class T>
    T* ShowPage(int pageId)
    {
        if (!m_frame->ShowPage(pageId))
            return nullptr;
        windowtest::ProcessEvents();
        auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
        return view ? dynamic_cast<T*>(view->GetDialog()) : nullptr;
    }

    // The submission document the annual-report editor copies (45030).
    nlohmann::json CopiedSubmission()
    {
        auto* editor = ShowPage<CArDlg>(CArDlg::kPageId);
        if (!editor)
            return nlohmann::json();
        {
            CPClipboard clipboard;
            clipboard.SetText("-");
        }
        EXPECT_TRUE(editor->RunCommand(CArDlg::kCmdCreateJson));
        windowtest::ProcessEvents();
        CPClipboard clipboard;
        return nlohmann::json::parse(clipboard.GetText(), nullptr, false);
    }

    // A closing transaction of the year, as the closing-transactions page books it.
    void Book(const std::vector<BookingEntry>& entries)
    {
        auto* section = dynamic_cast<CTransactionsSection*>(GetClosing().Hooks().transactions);
        ASSERT_NE(section, nullptr);
        CTransHanterare& store = section->ClosingTransactions();
        CTrans working(&store);
        working.text = "Omföring";
        ApplyBookingProposal(working, entries);
        ASSERT_NE(SaveBookingAsNew(store, working), nullptr);
        GetKontoHanterare().InvalidateResultat();
        GetClosing().NotifyAccountsChanged();
    }

    CReportDoc& Data()
    {
        auto* link = dynamic_cast<CReportClosingLink*>(GetClosing().Hooks().report);
        return *link->Ctrl().GetDataDoc();
    }
    CReportRub* Heading(CReportDoc& document, const std::string& docId)
    {
        for (int i = 0; i < document.GetHeadingCount(); ++i)
            if (document.GetHeading(i)->GetDocId() == docId)
                return document.GetHeading(i);
        return nullptr;
    }

    CTlsLoopbackServer m_server{"{}"};
    // The start data a test changed, put back at its end.
    const CKHAppData* m_savedStart = nullptr;
    CKHAppData m_start;
    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};
} // namespace

// The decision on the profit or loss carried forward (2091, 2093-2095,
// 2097-2099): the test company carries a profit forward; moved to a loss,
// the decision treats the loss; a proposal the meeting rejected keeps the
// decision text of its alternative; without an income statement the
// certificate speaks of the balance sheet alone.
TEST_F(CertificateRoadTest, TheDecisionFollowsWhatIsCarriedForward)
{
    nlohmann::json copied = CopiedSubmission();
    ASSERT_TRUE(copied.is_object()) << (m_presenter.boxes.empty() ? "" : m_presenter.boxes.back().text);
    EXPECT_EQ(Value(copied, kApproved), "Årsstämman beslöt att godkänna styrelsens förslag till vinstdisposition.");
    EXPECT_EQ(Value(copied, kAdopted),
              "Jag intygar att resultaträkningen och balansräkningen har fastställts på årsstämma");

    // 100 000 kr moved from the retained profit to a debt: a loss is carried forward.
    Book({{CInt(2091), CNum2(100000), BookingEntry::kDebit}, {CInt(2440), CNum2(100000), BookingEntry::kCredit}});
    copied = CopiedSubmission();
    ASSERT_TRUE(copied.is_object());
    EXPECT_EQ(Value(copied, kApproved),
              "Årsstämman beslöt att godkänna styrelsens förslag till behandling av ansamlad förlust.");

    // The meeting did not follow the board's proposal.
    CReportRub* certificate = Heading(Data(), kCertificate);
    ASSERT_NE(certificate, nullptr);
    if (!certificate->SelectAlternativeByName(kRejectedAlternative))
    {
        auto* link = dynamic_cast<CReportClosingLink*>(GetClosing().Hooks().report);
        CReportRub* offered = Heading(*link->Ctrl().GetTemplateDoc(), kCertificate);
        ASSERT_NE(offered, nullptr);
        CReportAlt* rejected = offered->FindAlternativeByName(kRejectedAlternative);
        ASSERT_NE(rejected, nullptr);
        certificate->SetActiveAlt(std::make_unique<CReportAlt>(*rejected));
    }
    // The meeting's own decision, typed as the alternative's first text.
    CRepText* typed = nullptr;
    for (int i = 0; !typed && i < certificate->GetActiveAlt()->GetPartCount(); ++i)
        typed = dynamic_cast<CRepText*>(certificate->GetActiveAlt()->GetPart(i));
    ASSERT_NE(typed, nullptr);
    const std::string decision = "Årsstämman beslöt att förlusten balanseras i ny räkning.";
    typed->SetSwedishText(decision);
    copied = CopiedSubmission();
    ASSERT_TRUE(copied.is_object());
    EXPECT_EQ(Value(copied, kApproved), "(saknas)");
    EXPECT_EQ(Value(copied, kRejected),
              "Årsstämman beslöt att inte godkänna styrelsens förslag till behandling av ansamlad förlust.");
    EXPECT_EQ(Value(copied, kDecisionText), decision);

    // The income statement taken out of the report behind the open editor
    // (the editor itself refuses it for a digital report); the editor's
    // document list follows when the page is asked again.
    const std::size_t listed = ShowPage<CArDlg>(CArDlg::kPageId)->GetLines().size();
    CReportRub* income = nullptr;
    for (int i = 0; !income && i < Data().GetHeadingCount(); ++i)
        if (Data().GetHeading(i)->GetName() == "Resultaträkning")
            income = Data().GetHeading(i);
    ASSERT_NE(income, nullptr);
    ASSERT_TRUE(Data().RemoveHeading(income));
    copied = CopiedSubmission();
    ASSERT_TRUE(copied.is_object());
    EXPECT_EQ(Value(copied, kAdopted), "Jag intygar att balansräkningen har fastställts på årsstämma");
    auto* editor = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
    ASSERT_NE(editor, nullptr);
    const auto& lines = dynamic_cast<CArDlg*>(editor->GetDialog())->GetLines();
    EXPECT_LT(lines.size(), listed);
    for (const CArTreeLine& line : lines)
        EXPECT_NE(line.heading->GetName(), "Resultaträkning");
}

// Locked on the lock page, the report is certified on the day it was locked.
TEST_F(CertificateRoadTest, ALockedReportIsCertifiedOnItsLockDate)
{
    auto* lock = ShowPage<CLockDlg>(finish::kPageLock);
    ASSERT_NE(lock, nullptr);
    // The lock asks about the closing check first: going on locks.
    m_presenter.answers = {1, 1, 1};
    windowtest::ClickCheckBox(*lock, 9574);
    windowtest::ProcessEvents();
    ASSERT_EQ(GetClosing().m_reportLocked.GetValue(), 1);
    const std::string locked = GetClosing().m_stamps[3].Text();
    ASSERT_EQ(locked, Today());
    const nlohmann::json copied = CopiedSubmission();
    ASSERT_TRUE(copied.is_object());
    EXPECT_EQ(Value(copied, kCertificateDate), locked + "T00:00:00");
}

// The personal identity number typed on the submission page names the
// submitter of the copy the editor makes as well.
TEST_F(CertificateRoadTest, TheEditorsCopyNamesTheSubmitterOfThePage)
{
    auto* page = ShowPage<CDigitalInlDlg>(finish::kPageDigital);
    ASSERT_NE(page, nullptr);
    auto* number = dynamic_cast<wxTextCtrl*>(page->FindWindow(CDigitalInlDlg::kPersonalNumber));
    ASSERT_NE(number, nullptr);
    number->SetValue("197802022389");
    windowtest::ProcessEvents();
    const nlohmann::json copied = CopiedSubmission();
    ASSERT_TRUE(copied.is_object());
    EXPECT_EQ(copied["Metadata"]["SubmittingPersonalIdentificationNumber"], "197802022389");
    // Back on the page the number is still there.
    page = ShowPage<CDigitalInlDlg>(finish::kPageDigital);
    ASSERT_NE(page, nullptr);
    number = dynamic_cast<wxTextCtrl*>(page->FindWindow(CDigitalInlDlg::kPersonalNumber));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetValue().utf8_string(), "197802022389");
}

// A report not signed yet, whose meeting has no date: "Kontroll mot
// Bolagsverket ..." leaves the rules on those dates out of its closing check
// and sends the report to the service, and "Signera årsredovisningen" does
// not call them errors to mend before signing; the whole check still finds
// them.
TEST_F(CertificateRoadTest, AnUnsignedReportIsValidatedAndMayGoForSigning)
{
    CBokfData& closing = GetClosing();
    closing.m_meetingDate.SetEmpty();
    // What the report needs whether or not it is signed: the login e-mail of
    // the online services (under the client-manager program the start
    // data's), and the board member who signs the certificate.
    m_savedStart = &CAppSettings::Get().GetStartData();
    m_start = *m_savedStart;
    m_start.m_userEmail = "byra@exempel.se";
    CAppSettings::Get().SetStartData(&m_start);
    CAppSettings::Get().SetKvittraEmail("byra@exempel.se");
    CStyrelseKontaktLista& board = GetCompanyParts().board;
    ASSERT_GT(board.GetCount(), 0);
    board.GetAt(0)->SetRoll(kRollSignsCertificate, 1);
    auto* page = ShowPage<CDigitalInlDlg>(finish::kPageDigital);
    ASSERT_NE(page, nullptr);
    auto* number = dynamic_cast<wxTextCtrl*>(page->FindWindow(CDigitalInlDlg::kPersonalNumber));
    ASSERT_NE(number, nullptr);
    number->SetValue("197802022389");
    windowtest::ProcessEvents();
    // Warnings the check may find are gone on with ("&Ja").
    m_presenter.answers = {1, 1, 1, 1};
    page->Press(CDigitalInlDlg::kValidate);
    windowtest::ProcessEvents();
    EXPECT_EQ(Shown().find("Det finns fel i tamrellskontrollen"), std::string::npos) << Shown();
    bool validated = false;
    for (const std::string& request : m_server.Requests())
        validated = validated || request.rfind(std::string("POST ") + sp::kValidate + " ", 0) == 0;
    EXPECT_TRUE(validated) << Shown();

    // The count before signing: a question on warnings at most, which
    // Escape leaves.
    m_presenter.answers.clear();
    m_presenter.boxes.clear();
    page->Press(CDigitalInlDlg::kSignReport);
    windowtest::ProcessEvents();
    EXPECT_EQ(Shown().find("Det finns fel i tamrellskontrollen som bör rättas innan signering."), std::string::npos)
        << Shown();

    // The whole check, as the closing-check page runs it, finds the meeting's date missing.
    int errors = 0, warnings = 0;
    CountClosingCheckFindings(closing, true, errors, warnings);
    EXPECT_GE(errors, 1);
}

// A sole trader's books continued into an aktiebolag, holding only cash of
// 101 kr and a giro account of -101 kr: both lie under one row of the
// balance sheet, which prints no amount, nor does any statement. The closing
// check calls such a report an error, and "Lämna in" sends nothing. Two
// accounts that cancel only in a sum print their rows and pass the rule.
TEST_F(CertificateRoadTest, StatementsThatPrintNoAmountAreRefusedBeforeFiling)
{
    CKontoHanterare& store = GetKontoHanterare();
    for (int i = 0; i < store.GetKontoCount(); ++i)
        if (CKonto* konto = store.GetKontoAt(i))
        {
            konto->m_bokfSaldo.SetEmpty();
            konto->m_fgSaldo.SetEmpty();
        }
    auto* section = dynamic_cast<CTransactionsSection*>(GetClosing().Hooks().transactions);
    ASSERT_NE(section, nullptr);
    section->ClosingTransactions().RemoveAll();
    // 101 kr on the first account, -101 kr on the second.
    const auto setBalances = [&store](const std::vector<std::pair<int, const char*>>& accounts) {
        int sign = 1;
        for (const auto& [number, name] : accounts)
        {
            CKonto* konto = store.GetOrCreateKonto(number);
            konto->m_namn = name;
            konto->m_baskonto = number;
            konto->m_bokfSaldo = CNum2(101 * sign);
            sign = -sign;
        }
        store.InvalidateResultat();
        // The statements' account rows follow the register, as after an import.
        RebuildAccountRows(BrRr().balanceSheet);
        RebuildAccountRows(BrRr().incomeStatement);
        GetClosing().NotifyAccountsChanged();
    };
    const auto refusedByTheRule = [] {
        CCheckList list;
        RunClosingCheckList(GetClosing(), list);
        for (int i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(i)->GetReferens().find("Balans- och resultaträkningen saknar belopp") != std::string::npos)
                return list.GetAt(i)->GetKind() == kCheckError;
        return false;
    };
    setBalances({{1510, "Kundfordringar"}, {1930, "Företagskonto"}});
    EXPECT_FALSE(refusedByTheRule()) << "rows that print their amounts";
    for (const int number : {1510, 1930})
        store.FindKonto(number)->m_bokfSaldo.SetEmpty();
    setBalances({{1910, "Kassa"}, {1920, "Plusgiro"}});
    EXPECT_TRUE(refusedByTheRule()) << "accounts that cancel within one printed row";

    // "Lämna in": the check's error stops the submission before the service.
    auto* page = ShowPage<CDigitalInlDlg>(finish::kPageDigital);
    ASSERT_NE(page, nullptr);
    auto* number = dynamic_cast<wxTextCtrl*>(page->FindWindow(CDigitalInlDlg::kPersonalNumber));
    ASSERT_NE(number, nullptr);
    number->SetValue("197802022389");
    windowtest::ProcessEvents();
    m_presenter.answers = {1};
    m_presenter.boxes.clear();
    windowtest::PressButton(*page, CDigitalInlDlg::kSubmit);
    windowtest::ProcessEvents();
    EXPECT_NE(Shown().find("Det finns fel i tamrellskontrollen som måste rättas innan du kan lämna in."),
              std::string::npos)
        << Shown();
    for (const std::string& request : m_server.Requests())
        EXPECT_NE(request.rfind(std::string("POST ") + sp::kCreateSubmission + " ", 0), 0u) << request;
}
