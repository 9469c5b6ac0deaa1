// One year-end closing through the program's own windows, for public SIE 4
// files written by different accounting programs: the program starts on an
// empty closing of the file's fiscal year; the file is imported through the
// import command's dialogs; the chart of accounts, the mapping table, the
// closing check and the statement pages are opened from the tree and menus;
// the year's result is booked from the result window; the statements are
// previewed and saved as PDF; the books are exported as SIE 4; the closing
// is saved and opened again. Expected values come from the SIE file itself
// (its #UB, #RES and #VER lines, read here with a parser of its own) and
// from the PDF read back with pdftotext. The windows are worked with
// synthesised events only; the closing is read only to compare results.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>
#include <wx/statusbr.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/view/koppling_dlg.h"
#include "accounts/view/konto_samman_dlg.h"
#include "accounts/view/konto_menu.h"
#include "accounts/view/resultat_dlg.h"
#include "app/backup/backup_dlg.h"
#include "app/backup/backup_paths.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/modal_container_dlg.h"
#include "ui/frame/navigate_bar.h"
#include "ui/grid/grid_window.h"
#include "tests/support/modal_page.h"
#include "tests/support/navigation_click.h"
#include "tests/support/text_button_click.h"
#include "ui/frame/work_registry.h"
#include "app/guide/new_closing_guide.h"
#include "app/lifecycle/work_view_header.h"
#include "app/guide/start_guide_pages.h"
#include "app/main_window.h"
#include "app/program_wiring.h"
#include "app/mainframe/work_page_view.h"
#include "sections/closing_sections.h"
#include "app/startup_window.h"
#include "app/work_areas.h"
#include "blocks/view/appendix_create_dialog.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_data.h"
#include "blocks/blk_descr.h"
#include "blocks/view/blk_view.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/blocks_work.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/app/road/info_box_checks.h"
#include "check/view/check_dekl_dlg.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "report/model/report_closing.h"
#include "closing/settings/app_settings.h"
#include "company/company_parts.h"
#include "company/view/foretags_uppg_ar_dlg.h"
#include "company/view/styrelse_kontakt_dlg.h"
#include "app/app_setup_dlg.h"
#include "online/digital_submission.h"
#include "online/digital_submission_service.h"
#include "online/service_protocol.h"
#include "online/template_version_check.h"
#include "platform/http_client.h"
#include "report/editor/ar_doc_tree.h"
#include "report/editor/view/alt_grid.h"
#include "report/values/submission_facts.h"
#include "xbrl/ixbrl_facts.h"
#include "online/finish_texts.h"
#include "online/local_ixbrl_preview.h"
#include "online/pdf/signing_pdf.h"
#include "online/service_login.h"
#include "online/view/digital_inl_dlg.h"
#include "online/view/finish_work.h"
#include "online/view/lock_dlg.h"
#include "online/lock_page.h"
#include "online/view/login_dlg.h"
#include "online/view/login_ui.h"
#include "online/login/service_settings.h"
#include "online/login/web_service.h"
#include "ui/frame/app_base_settings.h"
#include "ui/grid/grid_window.h"
#include "util/file/ini_file.h"
#include "print/print_content_data.h"
#include "print/print_handler.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/editor_work.h"
#include "report/editor/view/rich_markup_text_box.h"
#include "report/print/print_centre_model.h"
#include "report/print/print_option_set.h"
#include "report/view/print_central_dlg.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "report/templates/template_closing_state.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "report/templates/view/templates_work.h"
#include "report/values/view/values_work.h"
#include "sie/sie_import_run.h"
#include "sie/view/open_dlg.h"
#include "sie/view/sie_dialog_runner.h"
#include "sie/view/sie_file_choice.h"
#include "sie/view/sie_small_dlgs.h"
#include "tests/support/tls_loopback_server.h"
#include "tests/support/window_test.h"
#include "xbrl/taxonomy_names.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"
#include "transactions/view/atgards_dlg.h"
#include "blocks/work/appendix_work.h"
#include "transactions/view/track_konto_dlg.h"
#include "tests/transactions/view/road/account_analysis_pick.h"
#include "transactions/view/trans_booking_dlg.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/ctrl/date_combo.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"

namespace fs = std::filesystem;

namespace
{
const std::string kData = TAMRELL_TEST_DATA_DIR "/sie/";
// The company the road makes; plain letters, so the RTF holds it as it
// stands; a number of its own that passes the check digit (the number in
// one of the files does not).
const std::string kCompanyName = "Bergslagens Bokslut AB";
const std::string kOrgNo = "556677-8899";
// The appendix the road links a document under.
const std::string kLinkedHeading = "Hyresavtal";
// The board's seat and the board that signs the report, typed on the
// annual-report company page; the staff counts of this and last year.
const std::string kBoardTown = "Lindesberg";
struct SBoardMember
{
    const char* first;
    const char* last;
    int role; // the report role's place in the list: 1 chairman, 2 member
    const char* roleText;
};
const SBoardMember kBoard[] = {{"Anna", "Lindqvist", 1, "Styrelseordförande"}, {"Per", "Berg", 2, "Styrelseledamot"}};
// Women and men this year, then last year.
const std::pair<int, const char*> kStaff[] = {{8066, "2"}, {8067, "1"}, {8068, "1"}, {8069, "1"}};
const long long kStaffNow = 3, kStaffLastYear = 2;
// The comment typed under a main appendix's account.
const char kAccountComment[] = "Avstamd mot kontoutdrag";
constexpr int kBookingSaveId = 1618;        // "&Spara" of the booking dialog
constexpr int kAppendixExpandAllId = 1946; // "Expandera alla" of the appendix page
constexpr int kCmdOpenClosing = 33061;
constexpr int kCmdBackup = 33086;
constexpr int kCmdRestore = 33087;

// ---- What the SIE file says, read without the program's reader ------------

// An amount of the file ("-1234.5", "17") in öre.
long long Ore(const std::string& text)
{
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    const size_t point = digits.find('.');
    long long kronor = std::stoll(point == std::string::npos ? digits : digits.substr(0, point));
    std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    fraction = (fraction + "00").substr(0, 2);
    const long long ore = kronor * 100 + std::stoll(fraction);
    return negative ? -ore : ore;
}

// Öre rounded to whole kronor (half away from zero), in öre.
long long Kronor(long long ore)
{
    const long long whole = (ore >= 0 ? ore + 50 : ore - 50) / 100;
    return whole * 100;
}

struct SSieFacts
{
    int year = 0;                        // of "#RAR 0"
    std::string yearStart;               // of "#RAR 0", "YYYY-MM-DD"
    std::map<int, long long> closing;    // "#UB 0": account -> öre
    std::map<int, long long> result;     // "#RES 0"
    std::map<int, long long> opening;    // "#IB 0"
    std::map<int, long long> lastClosing; // "#UB -1"
    std::map<int, long long> lastResult;  // "#RES -1"
    int vouchers = 0;                    // "#VER" lines
    // Per account, what each voucher's "#TRANS" rows on it leave there:
    // a voucher left above zero is a debit, below zero a credit (positive öre).
    std::map<int, long long> debits;
    std::map<int, long long> credits;
    // The vouchers' debits (or credits) on the accounts first..last whose
    // number ends in a digit `ending` accepts.
    long long Moved(bool debit, int first, int last, bool (*ending)(int)) const
    {
        long long sum = 0;
        for (const auto& [account, ore] : debit ? debits : credits)
            if (account >= first && account <= last && ending(account % 10))
                sum += ore;
        return sum;
    }
    // "#UB 0" (or "#UB -1") summed over the accounts of one BAS class.
    long long ClassSum(int firstDigit, bool lastYear = false) const
    {
        long long sum = 0;
        for (const auto& [account, ore] : lastYear ? lastClosing : closing)
            if (std::to_string(account)[0] == '0' + firstDigit)
                sum += ore;
        return sum;
    }
    // "#UB 0" (or "#UB -1") summed over the accounts first..last.
    long long RangeSum(int first, int last, bool lastYear = false) const
    {
        long long sum = 0;
        for (const auto& [account, ore] : lastYear ? lastClosing : closing)
            if (account >= first && account <= last)
                sum += ore;
        return sum;
    }
    // "#RES 0" (or "#RES -1") summed over the accounts first..last.
    long long ResultRange(int first, int last, bool lastYear = false) const
    {
        long long sum = 0;
        for (const auto& [account, ore] : lastYear ? lastResult : result)
            if (account >= first && account <= last)
                sum += ore;
        return sum;
    }
    // The year's result: every "#RES" line but 8999, on which a file that
    // has booked its result holds the result's opposite.
    long long ResultSum(bool lastYear = false) const
    {
        long long sum = 0;
        for (const auto& [account, ore] : lastYear ? lastResult : result)
            if (account != 8999)
                sum += ore;
        return sum;
    }
};

SSieFacts ReadFacts(const std::string& path)
{
    SSieFacts facts;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::map<int, long long> voucher; // the open voucher's net per account
    const auto closeVoucher = [&] {
        for (const auto& [account, ore] : voucher)
            if (ore != 0)
                (ore > 0 ? facts.debits : facts.credits)[account] += ore > 0 ? ore : -ore;
        voucher.clear();
    };
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        std::string keyword;
        fields >> keyword;
        if (keyword == "#VER")
        {
            closeVoucher();
            ++facts.vouchers;
        }
        // "#TRANS account {objects} amount ...": the amount follows the list.
        const std::size_t list = line.find('}');
        int account = 0;
        if (keyword == "#TRANS" && (fields >> account) && list != std::string::npos)
        {
            std::istringstream after(line.substr(list + 1));
            std::string amount;
            if (after >> amount)
                voucher[account] += Ore(amount);
        }
        std::string year, a, b;
        if (keyword == "#RAR" && (fields >> year >> a) && year == "0")
        {
            facts.year = std::stoi(a.substr(0, 4));
            facts.yearStart = a.substr(0, 4) + "-" + a.substr(4, 2) + "-" + a.substr(6, 2);
        }
        if (keyword == "#IB" && (fields >> year >> a >> b) && year == "0")
            facts.opening[std::stoi(a)] = Ore(b);
        else if ((keyword == "#UB" || keyword == "#RES") && (fields >> year >> a >> b) &&
                 (year == "0" || year == "-1"))
        {
            const bool last = year == "-1";
            auto& balances = keyword == "#UB" ? (last ? facts.lastClosing : facts.closing)
                                              : (last ? facts.lastResult : facts.result);
            balances[std::stoi(a)] = Ore(b);
        }
    }
    closeVoucher();
    return facts;
}

// ---- The stand-ins for what the desktop would show -------------------------

// Answers every box with its first button, the chart question with the
// current BAS chart, and records what was shown.
class CRoadPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        for (const auto& [start, button] : answers)
            if (request.text.rfind(start, 0) == 0)
                return button;
        if (request.text.find("Vilken baskontoplan") != std::string::npos)
            return 2;
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest& request) override
    {
        texts.push_back(request.text);
        return 1;
    }
    std::string All() const
    {
        std::string all;
        for (const std::string& text : texts)
            all += text + "\n---\n";
        return all;
    }
    std::vector<std::string> texts;
    // The button of a question by the start of its text (else the first).
    std::map<std::string, int> answers;
};

// The file and folder choosers: answer the path the test has put in.
class CRoadFileDialogs : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        request.path = answer;
        return !answer.empty();
    }
    bool ChooseFolder(const std::string&, const std::string&, std::string& chosen) override
    {
        chosen = fs::path(answer).parent_path().string();
        return !answer.empty();
    }
    std::string answer;
};

class CRoadPdfSave : public IPdfSaveUi
{
public:
    bool ChooseSaveFile(const std::string&, const std::string&, const std::string&, const std::string&,
                        std::string& chosenPath) override
    {
        chosenPath = answer;
        return !answer.empty();
    }
    int SendMailWithAttachment(const std::string&, bool&) override { return 2; }
    std::string answer;
};

// A voucher's date, text and rows (account and signed amount), in account order.
std::string VoucherContent(const CTrans& voucher)
{
    std::vector<std::string> rows;
    for (const auto& row : voucher.Rows())
        if (!row.IsRemoved())
        {
            CNum2 amount;
            amount = CNum(0);
            if (row.debit.IsValue())
                amount += row.debit;
            if (row.credit.IsValue())
                amount -= row.credit;
            rows.push_back(std::to_string(row.account) + " " + amount.FormatText(2, U'.', kNumSepNone));
        }
    std::sort(rows.begin(), rows.end());
    std::string text = voucher.date.ToText() + " " + voucher.text;
    for (const std::string& row : rows)
        text += "; " + row;
    return text;
}

// ---- Synthesised input --------------------------------------------------------

void Click(wxWindow* top, int id)
{
    wxWindow* button = top ? top->FindWindow(id) : nullptr;
    ASSERT_NE(button, nullptr) << "no control " << id;
    ASSERT_TRUE(button->IsEnabled()) << "control " << id << " is disabled";
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

void Menu(wxWindow* frame, int command)
{
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    windowtest::ProcessEvents();
}

// Every SIE dialog is shown rather than run modally, and worked by the test.
class CScopedSieDialogs
{
public:
    explicit CScopedSieDialogs(std::function<void(wxDialog&)> work)
    {
        SetSieDialogRunner([work = std::move(work)](wxDialog& dialog) {
            dialog.SetReturnCode(wxID_CANCEL);
            dialog.Show();
            windowtest::ProcessEvents();
            work(dialog);
            return dialog.GetReturnCode();
        });
    }
    ~CScopedSieDialogs() { SetSieDialogRunner({}); }
};

// Works the next modal dialog of type T once it is up (inside its own
// event loop); gives up after 30 seconds of the program's own work before
// the dialog (a save, a scan) however many event cycles that takes.
template <class T>
void WhenShown(std::function<void(T&)> work,
               std::chrono::steady_clock::time_point until = std::chrono::steady_clock::now() + std::chrono::seconds(30))
{
    wxTheApp->CallAfter([work = std::move(work), until] {
        for (wxWindow* window : wxTopLevelWindows)
        {
            // A dialog on the program's base runs as the page of its modal container.
            T* dialog = dynamic_cast<T*>(window);
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && !dialog)
                dialog = dynamic_cast<T*>(container->GetPage());
            if (dialog && window->IsShown())
            {
                windowtest::ProcessEvents();
                work(*dialog);
                return;
            }
        }
        if (std::chrono::steady_clock::now() < until)
            WhenShown<T>(work, until);
    });
}

using testsupport::PdfText;

// The amounts of the first line that starts with `label` and has amounts
// ("1 234 567,89", "-12,00"), in öre; empty when no such line.
// The amounts of the first line starting with `label` that has any; with
// `dashIsZero` a column that shows "-" (an amount of zero) counts as 0.
std::vector<long long> AmountsOnLine(const std::string& text, const std::string& label, bool dashIsZero = false)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t at = line.find(label);
        if (at == std::string::npos || line.find_first_not_of(' ') != at)
            continue;
        std::vector<long long> amounts;
        std::string rest = line.substr(at + label.size());
        // A statement row's whole text: not the start of a longer one
        // ("Övriga skulder" of "Övriga skulder till kreditinstitut").
        if (dashIsZero && !rest.empty() && rest.compare(0, 2, "  ") != 0)
            continue;
        // Columns are two or more spaces apart; a thousands gap is one.
        std::string cell;
        auto flush = [&] {
            std::string digits;
            for (char c : cell)
                if (c != ' ')
                    digits += c == ',' ? '.' : c;
            if (!digits.empty() && (std::isdigit(static_cast<unsigned char>(digits.back()))))
                amounts.push_back(Ore(digits));
            else if (dashIsZero && digits == "-")
                amounts.push_back(0);
            cell.clear();
        };
        for (size_t i = 0; i < rest.size(); ++i)
        {
            if (rest[i] == ' ' && i + 1 < rest.size() && rest[i + 1] == ' ')
            {
                flush();
                continue;
            }
            cell += rest[i];
        }
        flush();
        // A heading may share its row's text and carry no amounts.
        const bool any = std::any_of(amounts.begin(), amounts.end(), [](long long a) { return a != 0; }) ||
                         (!dashIsZero && !amounts.empty());
        if (any)
            return amounts;
    }
    return {};
}

// The first amount of the first line starting with `label` that has one; 0
// when the statement shows no such row.
long long FirstAmountOnLine(const std::string& text, const std::string& label)
{
    const std::vector<long long> amounts = AmountsOnLine(text, label);
    return amounts.empty() ? 0 : amounts[0];
}

// ---- The road ------------------------------------------------------------------

struct SRoadFile
{
    const char* file;
    const char* tag; // names the screenshots
};
void PrintTo(const SRoadFile& file, std::ostream* out)
{
    *out << file.file;
}

class CRoadFixture
{
protected:
    void StartRoad(const SRoadFile& road)
    {
        m_road = road;
        m_savedFolder = fs::current_path();
        m_root = fs::temp_directory_path() / ("tamrell-road-" + std::to_string(::getpid()) + "-" + m_road.tag);
        fs::remove_all(m_root);
        fs::create_directories(m_root / "data");
        fs::create_directories(m_root / "work");
        m_sie = (m_root / "work" / fs::path(m_road.file).filename()).string();
        fs::copy_file(kData + m_road.file, m_sie);
        m_facts = ReadFacts(m_sie);
        ASSERT_GT(m_facts.year, 2000);
        CAppFolderRoots roots;
        roots.commonData = (m_root / "common").string() + "/";
        roots.userSettings = (m_root / "config").string() + "/";
        roots.documents = (m_root / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_root / "s.ini").string(), "TRVX Tamrell");
        // A start on its own (no client manager): the companies lie in the
        // data folder. The new-closing guide works on the program-wide
        // settings; what it changes there is put back at the end.
        ASSERT_TRUE(m_settings->SetDataFilesFolder(DataFolder()));
        CAppSettings& shared = CAppSettings::Get();
        m_sharedDataFolder = shared.GetSettingString("DataFiler");
        m_sharedStandAlone = shared.IsStandAlone();
        shared.GetLastOpened(m_sharedLastCompany, m_sharedLastClosing);
        shared.SetStandAlone(true);
        ASSERT_TRUE(shared.SetDataFilesFolder(DataFolder()));
        CWorkRegistry::Get().Clear();
        // A program's start: the last opened company and closing are read
        // again from the settings it runs on (an earlier road in this
        // process read its own).
        ResetLastPaths();
        SetFileDialogPresenter(&m_files);
        CPrintHandler::SetPdfSaveUi(&m_pdf);
        // The online services on 127.0.0.1, pointed at by the program's
        // setting of the service directory as an administrator points it at
        // the company's: the directory names the server for every service,
        // and the submission service takes the shipped templates. The
        // program's calls trust the server's certificate.
        ASSERT_TRUE(m_server.IsReady()) << m_server.Error();
        nlohmann::json directory = {{"code", 0}, {"services", nlohmann::json::array()}};
        for (const char* key : {"BaseUrl.LXO", "BaseUrl.Min-sida", "Endpoint.LarnexConnect.ForgotPassword",
                                "BaseUrl.Diar.Api.V1", "BaseUrl.DigitalSignature.Api.V1"})
            directory["services"].push_back({{"id", key}, {"uri", ServiceAddress()}});
        m_server.AddRoute("POST", "/services", 200, directory.dump());
        m_server.AddRoute("POST", service_protocol::kCheckVersion, 200, R"J({"isVersionValid": true})J");
        SetProgramWebServicesHttp(std::make_shared<CCurlHttpClient>(10, m_server.CertificateFile()));
        ASSERT_TRUE(IniWriteString(kAppIniSection, online::kServiceDirectoryKey, ServiceAddress().c_str(), kAppIniFile));
    }
    void EndRoad()
    {
        CPrintHandler::SetPdfSaveUi(nullptr);
        // The online settings as they were: no service directory, the
        // program's own HTTPS client.
        IniWriteString(kAppIniSection, online::kServiceDirectoryKey, "", kAppIniFile);
        SetProgramWebServicesHttp(nullptr);
        SetTemplateVersionCheck(nullptr);
        GetCompanyParts().digitalTemplateCheck = nullptr;
        SetFileDialogPresenter(nullptr);
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        SetGuidePageRunner({});
        CAppSettings& shared = CAppSettings::Get();
        shared.SetDataFilesFolder(m_sharedDataFolder);
        shared.SetStandAlone(m_sharedStandAlone);
        shared.SetLastOpened(m_sharedLastCompany, m_sharedLastClosing);
        fs::current_path(m_savedFolder);
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    std::string DataFolder() const { return (m_root / "data").string(); }
    std::string ServiceAddress() const { return "https://127.0.0.1:" + std::to_string(m_server.Port()); }
    // The bodies of the requests to `path` the online services received, in order.
    std::vector<std::string> BodiesTo(const std::string& path) const
    {
        std::vector<std::string> bodies;
        for (const std::string& request : m_server.Requests())
            if (request.rfind("POST " + path + " ", 0) == 0)
                bodies.push_back(request.substr(request.find("\r\n\r\n") + 4));
        return bodies;
    }
    std::string ClosingName() const { return "Bokslut " + std::to_string(m_facts.year); }
    std::string ClosingFolder() const { return DataFolder() + "/" + kOrgNo + "/" + ClosingName(); }
    std::string Shot(const std::string& step) const { return std::string("road_") + m_road.tag + "_" + step; }

    // Starts the program on its own, on the closing folder or on none.
    CMainFrame* Start(CProgramStartup& startup, bool onTheClosing)
    {
        // The program's own start wiring, and the templates an installation
        // ships beside the program (the test program has no such folder
        // beside it).
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        wiring.afterWorkAreas = [this] {
            std::string failed;
            const std::string folder = m_settings->GetTemplateFilePath(std::string());
            EXPECT_TRUE(InstallShippedTemplates(TAMRELL_SHIPPED_TEMPLATE_DIR, folder, &failed)) << failed;
            // A new closing's statements start from the default templates of
            // the folder of the settings the program runs on.
            InstallTemplateClosingHooks(folder);
        };
        WireProgramStart(startup, *m_settings, std::move(wiring));
        std::vector<std::string> args;
        if (onTheClosing)
            args.push_back(ClosingFolder());
        // The program's main window is the application's top window, as the
        // program's own start makes it (windows an earlier test left are not).
        CMainFrame* frame = startup.Run(args, *m_settings);
        if (frame)
            wxTheApp->SetTopWindow(frame);
        return frame;
    }

    // Steps 1 and 2: "Nytt tamrell..." from the menu, its pages worked as a
    // user would: a new company (the file's organisation number, a name,
    // the form AB), a closing of the file's fiscal year on paper under K2,
    // its chart and balances imported from the SIE file through the import's
    // file list and result window. Answers the result window's text.
    std::string NewClosingThroughTheGuide(CMainFrame& frame)
    {
        std::vector<int> shown;
        bool mappedInTheGuide = false;
        std::vector<int> unmappedAtTheMappingPage;
        SetGuidePageRunner([&](wxWindow* parent, CStartGuidePage* page,
                               const std::function<void(CStartGuidePage&)>& read) {
            const int id = page->GetTemplateId();
            shown.push_back(id);
            wxDialog host(parent, wxID_ANY, "Nytt tamrell", wxDefaultPosition, wxSize(760, 620));
            // The import has given every account its proposed base account;
            // the mapping page opens the mapping table by itself only while
            // accounts with balances still lack one: its rows are saved.
            if (id == 127)
            {
                unmappedAtTheMappingPage.clear();
                // An old chart's numbers are not the base chart's.
                const bool oldChart = GetKontoHanterare().GetEnvironment().GetChartType() == 1;
                const CKopplingsTabellData* table = GetKontoHanterare().GetEnvironment().GetMappingTable();
                EXPECT_NE(table, nullptr);
                const auto nonZero = [](const CNum& n) { return n.IsValue() && n.GetRaw() != 0; };
                for (const auto& konto : GetKontoHanterare().GetKonton())
                    if (konto->m_baskonto == 0 && (nonZero(konto->m_bokfSaldo) || nonZero(konto->m_fgSaldo)))
                    {
                        unmappedAtTheMappingPage.push_back(konto->m_nummer);
                        CKopplingsKontoInfo base;
                        EXPECT_FALSE(!oldChart && table && table->FindBaskonto(konto->m_nummer, &base))
                            << konto->m_nummer << " is an account of the base chart and came without its base account";
                    }
            }
            if (id == 127)
                WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
                    EXPECT_FALSE(windowtest::SaveScreenshot(&mapping, Shot("1_guide_mapping")).empty());
                    // The guide's table creates no account (the chart's own
                    // dialog does); it changes an account's base account.
                    EXPECT_TRUE(mapping.IsGuideMode());
                    EXPECT_FALSE(mapping.FindWindow(CKopplingDlg::kIdNew)->IsEnabled());
                    EXPECT_TRUE(mapping.FindWindow(CKopplingDlg::kIdChange)->IsEnabled());
                    Click(&mapping, CKopplingDlg::kIdSave);
                    mappedInTheGuide = true;
                });
            EXPECT_TRUE(page->Create(&host));
            auto* sizer = new wxBoxSizer(wxVERTICAL);
            sizer->Add(page, 1, wxEXPAND);
            host.SetSizer(sizer);
            host.Layout();
            host.Show();
            windowtest::ProcessEvents();
            // The chart's check on the import's way shows its info text
            // from the info-text resource.
            if (id == 126)
                ExpectInfoBox(*page, {2852, "Kontoplanen är inläst och alla konton har lagts in med saldon",
                                      "Detta gör du genom att klicka på knappen Kontoplan nedan.", true});
            int result = wxID_CANCEL;
            switch (id)
            {
            case 203: // the company
                Radio(page, CStartGuideBolag::kNewCompany);
                Type(page, 1264, kOrgNo);
                Type(page, 1697, kCompanyName);
                Choose(page, 2502, 1); // Aktiebolag
                result = Next(*page);
                break;
            case 121: // the closing's basic data
            {
                Type(page, 1697, ClosingName());
                static_cast<CStartGuide1*>(page)->SetStartText(m_facts.yearStart);
                // An aktiebolag closes with an annual report under K2
                // (BFNAR 2016:10), not the year-end closing of BFNAR 2017:3.
                Radio(page, m_regimeButton);
                if (m_incomeStatementAppendices)
                    Tick(page, 2937);
                const size_t asked = BodiesTo(service_protocol::kCheckVersion).size();
                Radio(page, m_digitalFiling ? 2939 : 8191);
                result = Next(*page);
                // "Digitalt" asks the submission service of the regime's
                // newest template; paper asks nothing.
                const std::vector<std::string> checks = BodiesTo(service_protocol::kCheckVersion);
                EXPECT_EQ(checks.size() > asked, m_digitalFiling) << m_presenter.All();
                if (m_digitalFiling && checks.size() > asked)
                {
                    EXPECT_NE(checks.back().find(m_regimeButton == 8155 ? "\"K3" : "\"K2"), std::string::npos)
                        << checks.back();
                }
                break;
            }
            case 122: // the chart and balances from an SIE file
                Radio(page, 2608);
                result = Next(*page);
                break;
            case 124: // the base chart, when the accounts do not tell it
                Radio(page, 2053);
                result = Next(*page);
                break;
            case 126: // the chart's check
            case 127: // the mapping table (mapped later from the chart)
                result = Next(*page);
                break;
            default:
                ADD_FAILURE() << "the guide showed page " << id;
            }
            EXPECT_FALSE(windowtest::SaveScreenshot(&host, Shot("1_guide_" + std::to_string(id))).empty());
            read(*page);
            host.SetSizer(nullptr);
            page->Destroy();
            windowtest::ProcessEvents();
            return result;
        });
        const std::string resultText = ImportThroughTheWindows(&frame, m_sie, "2", 33062);
        SetGuidePageRunner({});
        m_guidePages = shown;
        EXPECT_GE(shown.size(), 4u);
        EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + std::min<size_t>(3, shown.size())),
                  (std::vector<int>{203, 121, 122}))
            << m_presenter.All();
        EXPECT_EQ(shown.back(), 127);
        EXPECT_EQ(mappedInTheGuide, !unmappedAtTheMappingPage.empty()) << unmappedAtTheMappingPage.size();
        return resultText;
    }
    // The page's Next; OK unless a message stopped it.
    int Next(CStartGuidePage& page)
    {
        const size_t messages = m_presenter.texts.size();
        Click(&page, CStartGuidePage::kNext);
        EXPECT_EQ(m_presenter.texts.size(), messages) << m_presenter.All();
        return m_presenter.texts.size() == messages ? wxID_OK : wxID_CANCEL;
    }
    static void Radio(wxWindow* top, int id)
    {
        auto* radio = dynamic_cast<wxRadioButton*>(top->FindWindow(id));
        ASSERT_NE(radio, nullptr) << "no radio button " << id;
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, id);
        event.SetEventObject(radio);
        event.SetInt(1);
        radio->ProcessWindowEvent(event);
    }
    static void Type(wxWindow* top, int id, const std::string& text)
    {
        wxTextEntry* edit = DateOrTextEntry(top->FindWindow(id));
        ASSERT_NE(edit, nullptr) << "no text box " << id;
        edit->SetValue(wxString::FromUTF8(text));
    }
    // Typed and confirmed with Enter.
    static void Enter(wxWindow* top, int id, const std::string& text)
    {
        Type(top, id, text);
        wxWindow* edit = top->FindWindow(id);
        ASSERT_NE(edit, nullptr);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, id);
        enter.SetEventObject(edit);
        edit->ProcessWindowEvent(enter);
    }
    static void Tick(wxWindow* top, int id)
    {
        auto* box = dynamic_cast<wxCheckBox*>(top->FindWindow(id));
        ASSERT_NE(box, nullptr) << "no check box " << id;
        box->SetValue(true);
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetEventObject(box);
        event.SetInt(1);
        box->ProcessWindowEvent(event);
    }
    static void Choose(wxWindow* top, int id, int index)
    {
        auto* choice = dynamic_cast<wxChoice*>(top->FindWindow(id));
        ASSERT_NE(choice, nullptr) << "no choice " << id;
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetEventObject(choice);
        event.SetInt(index);
        choice->ProcessWindowEvent(event);
    }

    // The line of the appendix page's tree whose text starts with `text`
    // (-1: none), with every line shown.
    static int FindAppendixLine(CMainFrame& frame, const std::string& text)
    {
        auto* page = dynamic_cast<CTamrellBilDlg*>(PageDialog(frame));
        if (!page)
            return -1;
        EXPECT_TRUE(windowtest::ClickTextButton(*page, kAppendixExpandAllId));
        CPTreeList& list = page->GetTreeList();
        for (int line = 0; line < list.GetLineCount(); ++line)
            if (const CNodeInfo* node = list.GetNodeAtLine(line); node && node->m_text.rfind(text, 0) == 0)
                return line;
        return -1;
    }

    // Types a comment on the entry line under the main appendix's first
    // account and leaves the cell with Tab: the account's comment.
    void CommentUnderTheFirstAccount(CBlkFrame& window)
    {
        auto* block = dynamic_cast<CBlk000*>(&window.GetBlock());
        ASSERT_NE(block, nullptr);
        ASSERT_FALSE(block->GetAccountRows().empty());
        const CBlk000RadKonto& first = *block->GetAccountRows().front();
        ASSERT_FALSE(first.textRows.empty());
        // The rows are built again as the text is stored.
        const int account = first.account;
        const int pageRow = first.textRows.front()->pageRow;
        ASSERT_GE(pageRow, 0);
        const int cell = (pageRow / 100) * 100000 + 2000 + pageRow % 100;
        const BlkPageItem* item = block->GetDescr()->GetItemByCell(cell);
        ASSERT_NE(item, nullptr) << cell;
        CBlkView* view = window.GetView();
        view->ClickAt((item->left + item->right) / 2, (item->top + item->bottom) / 2);
        const int edited = view->CellEdit().GetCell();
        ASSERT_EQ(edited, cell) << "the click opens the text row's own cell";
        wxUIActionSimulator typing;
        view->CellEdit().SetFocus();
        windowtest::ProcessEvents();
        typing.Text(kAccountComment);
        windowtest::ProcessEvents();
        typing.Char(WXK_TAB);
        windowtest::WaitFor([&] { return view->CellEdit().GetCell() != edited; });
        m_commentedAccount = account;
        EXPECT_NE(GetKontoHanterare().GetKontoKommentar(account).find(kAccountComment), std::string::npos)
            << "the text is the account's comment: " << block->GetCellText(cell) << " / "
            << view->CellEdit().GetText();
    }

    // Selects a main appendix of the page's tree and opens its block
    // as a double click does; then makes a small PDF with the program's own
    // writer and links it under that appendix through "Skapa ny bilaga".
    // Answers the document's name in the closing's "LinkedDoc".
    std::string LinkDocumentUnderAMainAppendix(CMainFrame& frame, CTamrellBilDlg& page)
    {
        // The main appendix of the cash and bank row: both files have
        // balances there.
        CPTreeList& list = page.GetTreeList();
        int mainLine = -1;
        for (int line = 0; line < list.GetLineCount() && mainLine < 0; ++line)
            if (auto* node = dynamic_cast<const CBilageNodeInfo*>(list.GetNodeAtLine(line));
                node && node->m_blockType == 1 && node->m_text.rfind("Kassa och bank", 0) == 0)
                mainLine = line;
        EXPECT_GE(mainLine, 0) << "no main appendix of the cash and bank row in the tree";
        if (mainLine < 0)
            return {};
        CTamrellsBilListBox* box = page.GetListBox();
        box->SetSelection(mainLine);
        wxCommandEvent select(wxEVT_LISTBOX, box->GetId());
        select.SetEventObject(box);
        select.SetInt(mainLine);
        box->ProcessWindowEvent(select);
        // The chosen main appendix's checklist: its first opening offers the
        // standard actions of the installed template for its accounts.
        int offered = -1;
        WhenShown<CStandardAtgardsDlg>([&](CStandardAtgardsDlg& picker) {
            offered = picker.GetGrid()->GetNumberRows();
            EXPECT_FALSE(windowtest::SaveScreenshot(picker.GetDialogWindow(), Shot("4_appendix_actions")).empty());
            picker.EndModal(wxID_CANCEL);
        });
        Menu(&frame, kCmdAppendixActions);
        EXPECT_GT(offered, 0) << m_presenter.All();
        box->ActivateSelected();
        windowtest::ProcessEvents();
        CBlkFrame* window = GetActiveBlockWindow();
        EXPECT_NE(window, nullptr) << "the main appendix did not open";
        if (window)
        {
            EXPECT_EQ(window->GetBlock().GetType(), 1);
            CommentUnderTheFirstAccount(*window);
            EXPECT_FALSE(windowtest::SaveScreenshot(window, Shot("4_main_appendix")).empty());
            window->Close();
            windowtest::ProcessEvents();
        }

        // The document: one page written through a print job.
        const std::string document = (m_root / "work" / "hyresavtal.pdf").string();
        {
            struct CContract : CPrintContent
            {
                int PrintContent() override
                {
                    PrintTextBlock("Hyresavtal för lokalen i Mora", "Arial", 12, 0, 100);
                    return 1;
                }
            } contract;
            CPrintContentData data(contract);
            CPrintHandler job;
            job.AddPrintData(&data, 0);
            EXPECT_TRUE(job.PreparePrinterPages(0, 0));
            std::string path = document;
            EXPECT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""));
        }
        EXPECT_NE(PdfText(document).find("Hyresavtal"), std::string::npos);

        bool made = false;
        WhenShown<CBilagaSkapa>([&](CBilagaSkapa& create) {
            create.SetKind(kCreateExternal);
            create.Heading()->SetValue(wxString::FromUTF8(kLinkedHeading));
            create.Path()->SetValue(wxString::FromUTF8(document));
            windowtest::ProcessEvents();
            EXPECT_FALSE(windowtest::SaveScreenshot(&create, Shot("4_link_document")).empty());
            Click(&create, wxID_OK);
            made = !create.IsModal() || !create.IsShown();
            if (create.IsModal())
                create.EndModal(wxID_CANCEL);
        });
        // The page's "Ny bilaga" button (the command of its context menu).
        wxButton* create = nullptr;
        for (wxWindow* child : page.GetChildren())
            if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == "&Ny bilaga")
                create = button;
        EXPECT_NE(create, nullptr) << "no \"Ny bilaga\" on the appendix page";
        if (create)
            Click(&page, create->GetId());
        EXPECT_TRUE(made) << m_presenter.All();
        EXPECT_NE(FindAppendixLine(frame, kLinkedHeading), -1) << "no linked appendix in the tree";
        EXPECT_FALSE(windowtest::SaveScreenshot(&frame, Shot("4_linked_document")).empty());
        return "hyresavtal.pdf";
    }

    // A click on the page's node in the navigation tree.
    static bool ChooseInTree(CMainFrame& frame, int pageId)
    {
        const SNavigationNode* node = navigation::FindNode(frame.GetNavigationNodes(), pageId);
        if (!node)
            return false;
        // A group and its page may share a text: the parent tells them apart.
        const SNavigationNode* parent =
            node->parentId != 0 ? navigation::FindNode(frame.GetNavigationNodes(), node->parentId) : nullptr;
        CNavigateBar& bar = *frame.GetNavigateBar();
        CPTreeNodeBase* item = windowtest::FindNavigationText(bar, node->text, parent ? parent->text : "");
        if (!item || (!parent && item->GetParent() != bar.GetRepr().GetRoot()))
            return false;
        if (!windowtest::ClickNavigationNode(bar, item))
            return false;
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view && view->GetShownPageId() == pageId;
    }
    static CBaseDialog2* PageDialog(CMainFrame& frame)
    {
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view ? view->GetDialog() : nullptr;
    }

    // Opens the closing check's page from the tree; answers its list, one
    // finding a line.
    std::string CheckListText(CMainFrame& frame, const std::string& shot)
    {
        EXPECT_TRUE(ChooseInTree(frame, CCheckDeklDlg::kPageId));
        auto* page = dynamic_cast<CCheckDeklDlg*>(PageDialog(frame));
        EXPECT_NE(page, nullptr);
        if (!page)
            return {};
        EXPECT_FALSE(windowtest::SaveScreenshot(&frame, Shot(shot)).empty());
        std::string text;
        wxListCtrl* list = page->GetListCtrl();
        for (long row = 0; row < list->GetItemCount(); ++row)
        {
            for (int column = 0; column < list->GetColumnCount(); ++column)
                text += list->GetItemText(row, column).utf8_string() + "\t";
            text += "\n";
        }
        return text;
    }

    // Runs the import command (or another that imports) on `path` through
    // the file list and the result window; answers the result window's text (empty: none shown).
    std::string ImportThroughTheWindows(wxWindow* frame, const std::string& path, const std::string& shots,
                                        int command = 33040)
    {
        std::string resultText;
        CScopedSieDialogs dialogs([&](wxDialog& dialog) {
            if (auto* list = windowtest::PageIn<CSieImportFileListDlg2>(dialog))
            {
                m_files.answer = path;
                Click(list, CSieImportFileListDlg2::kIdBrowse);
                windowtest::ProcessEvents();
                EXPECT_FALSE(windowtest::SaveScreenshot(list, Shot(shots + "_choose_file")).empty());
                Click(list, CSieImportFileListDlg2::kIdOk);
            }
            else if (auto* result = dynamic_cast<CSieImportResultDlg*>(&dialog))
            {
                resultText = result->GetText()->GetValue().utf8_string();
                EXPECT_FALSE(windowtest::SaveScreenshot(result, Shot(shots + "_import_result")).empty());
                Click(result, wxID_OK);
            }
        });
        Menu(frame, command);
        return resultText;
    }

    // Step 3's change: the bank account 1920 (both files have a closing
    // balance on it) gets the base account 1510 in the mapping table; its
    // amount leaves the balance sheet's "Kassa och bank" (base accounts
    // 1900-1989) for "Kundfordringar" (1510-1559, 1580-1589), the total stays.
    void ChangeOneMappingAndSeeTheBalanceSheetFollow(CMainFrame& frame)
    {
        constexpr int kMoved = 1920;
        ASSERT_TRUE(m_facts.closing.count(kMoved)) << "the file has no closing balance on " << kMoved;
        const long long moved = m_facts.closing.at(kMoved);
        const long long cash = m_facts.RangeSum(1900, 1989);
        const long long receivables = m_facts.RangeSum(1510, 1559) + m_facts.RangeSum(1580, 1589);

        const std::string before = StatementPdf(frame, 11005, "3_balance_sheet_before");
        EXPECT_EQ(FirstAmountOnLine(before, "Kassa och bank"), Kronor(cash)) << before;
        EXPECT_EQ(FirstAmountOnLine(before, "Kundfordringar"), Kronor(receivables)) << before;

        ASSERT_TRUE(ChooseInTree(frame, 11004));
        bool changed = false;
        WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
            changed = mapping.GoToKonto(kMoved);
            ASSERT_TRUE(changed) << "no row of " << kMoved;
            // The base-account cell edited in the grid's current row, as its
            // drop-down stores a choice.
            const int row = mapping.GetGrid()->GetGridCursorRow();
            std::string account;
            mapping.GetGridData()->GetCellText(account, row, 0);
            EXPECT_EQ(account.rfind(std::to_string(kMoved), 0), 0u) << account;
            EXPECT_TRUE(mapping.GetGridData()->StoreCellText(row, 2, "1510 Kundfordringar"));
            mapping.GetGrid()->RefreshFromData();
            windowtest::ProcessEvents();
            EXPECT_FALSE(windowtest::SaveScreenshot(&mapping, Shot("3_mapping_changed")).empty());
            Click(&mapping, CKopplingDlg::kIdSave);
        });
        Menu(&frame, kCmdKopplingstabell);
        ASSERT_TRUE(changed);
        EXPECT_EQ(GetKontoHanterare().FindKonto(kMoved)->m_baskonto, 1510);

        const std::string after = StatementPdf(frame, 11005, "3_balance_sheet_after");
        EXPECT_EQ(FirstAmountOnLine(after, "Kassa och bank"), Kronor(cash - moved)) << after;
        EXPECT_EQ(FirstAmountOnLine(after, "Kundfordringar"), Kronor(receivables + moved)) << after;
        EXPECT_EQ(FirstAmountOnLine(after, "SUMMA TILLGÅNGAR"), FirstAmountOnLine(before, "SUMMA TILLGÅNGAR")) << after;
    }

    // Step 9's backup and restore: the open closing backed up through the
    // backup command and its company choice; the open dialog browsed to an
    // empty folder elsewhere, which Enter keeps as the data folder; the
    // backup restored there; the restored closing opened from the open
    // dialog shows the statements the original showed.
    void BackUpAndRestoreIntoAnotherFolder(CMainFrame& frame, const std::string& balance, const std::string& income)
    {
        const fs::path archive = m_root / "kopior" / "road.PBU";
        fs::create_directories(archive.parent_path());
        bool chosen = false;
        WhenShown<CBackupDlg>([&](CBackupDlg& companies) {
            EXPECT_FALSE(windowtest::SaveScreenshot(companies.GetDialogWindow(), Shot("9_backup_companies")).empty());
            Click(&companies, CBackupDlg::kIdOk);
            chosen = true;
        });
        m_files.answer = archive.string();
        Menu(&frame, kCmdBackup);
        ASSERT_TRUE(chosen) << m_presenter.All();
        ASSERT_TRUE(fs::exists(archive)) << m_presenter.All();
        // A stand-alone backup opens the closing again.
        EXPECT_TRUE(GetClosing().IsOpen()) << m_presenter.All();

        const fs::path other = m_root / "annan";
        fs::create_directories(other);
        {
            CScopedSieDialogs dialogs([&](wxDialog& dialog) {
                auto* open = windowtest::PageIn<CFOpenDlg>(dialog);
                ASSERT_NE(open, nullptr);
                m_files.answer = (other / "x").string();
                Click(open, kOpenIdBrowse);
                EXPECT_EQ(open->GetDataFolder(), other.string() + "/");
                EXPECT_EQ(open->GetCompanyCount(), 0) << "the other folder is empty";
                Type(open, kOpenIdSignature, "EB");
                // Enter with nothing to open keeps the data folder and the dialog.
                wxWindow* signature = open->FindWindow(kOpenIdSignature);
                signature->SetFocus();
                wxKeyEvent enter(wxEVT_CHAR_HOOK);
                enter.m_keyCode = WXK_RETURN;
                enter.SetEventObject(signature);
                open->GetEventHandler()->ProcessEvent(enter);
                windowtest::ProcessEvents();
                EXPECT_TRUE(dialog.IsShown()) << "Enter with nothing to open ended the dialog";
                EXPECT_FALSE(windowtest::SaveScreenshot(open, Shot("9_open_other_folder")).empty());
            });
            Menu(&frame, kCmdOpenClosing);
        }
        ASSERT_EQ(WithSlashText(m_settings->GetDataFilesFolder()), other.string() + "/") << m_presenter.All();

        m_files.answer = archive.string();
        Menu(&frame, kCmdRestore);
        EXPECT_FALSE(GetClosing().IsOpen());
        const fs::path restored = other / kOrgNo / ClosingName();
        ASSERT_TRUE(fs::exists(restored / "bin" / "BlkData.bin")) << m_presenter.All();
        // The original stays where it was.
        EXPECT_TRUE(fs::exists(ClosingFolder() + "/bin/BlkData.bin"));

        {
            CScopedSieDialogs dialogs([&](wxDialog& dialog) {
                auto* open = windowtest::PageIn<CFOpenDlg>(dialog);
                ASSERT_NE(open, nullptr);
                EXPECT_EQ(open->GetDataFolder(), other.string() + "/");
                ASSERT_EQ(open->GetCompanyCount(), 1) << "the restored company is not listed";
                open->ChooseCompany(0);
                EXPECT_EQ(open->GetCurrentCompanyFolderName(), kOrgNo);
                Type(open, kOpenIdSignature, "EB");
                const int closing = open->GetList()->FindString(wxString::FromUTF8(ClosingName()));
                ASSERT_NE(closing, wxNOT_FOUND);
                open->GetList()->SetSelection(closing);
                wxCommandEvent select(wxEVT_LISTBOX, kOpenIdClosings);
                select.SetEventObject(open->GetList());
                select.SetInt(closing);
                open->GetList()->ProcessWindowEvent(select);
                EXPECT_FALSE(windowtest::SaveScreenshot(open, Shot("9_open_restored")).empty());
                Click(open, kOpenIdOpen);
            });
            Menu(&frame, kCmdOpenClosing);
        }
        ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
        EXPECT_EQ(GetClosing().Environment().closingFolder, restored.string() + "/");
        EXPECT_EQ(StatementPdf(frame, 11005, "9_restored_balance_sheet"), balance);
        EXPECT_EQ(StatementPdf(frame, 11006, "9_restored_income_statement"), income);
    }

    static std::string WithSlashText(std::string folder)
    {
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        return folder;
    }

    // Opens a statement page, previews it and saves the preview as PDF;
    // answers the PDF's text.
    std::string StatementPdf(CMainFrame& frame, int pageId, const std::string& step)
    {
        EXPECT_TRUE(ChooseInTree(frame, pageId)) << pageId;
        CBaseDialog2* page = PageDialog(frame);
        EXPECT_NE(dynamic_cast<CBrRrMallDlg*>(page), nullptr) << pageId;
        if (!page)
            return {};
        EXPECT_FALSE(windowtest::SaveScreenshot(&frame, Shot(step + "_page")).empty());
        const std::string pdf = (m_root / "work" / (step + ".pdf")).string();
        m_pdf.answer = pdf;
        bool worked = false;
        WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
            EXPECT_FALSE(windowtest::SaveScreenshot(&preview, Shot(step + "_preview")).empty());
            Click(&preview, CPreviewDlgBase::kPdfId);
            windowtest::ProcessEvents();
            if (preview.IsShown())
                Click(&preview, CPreviewDlgBase::kCloseId);
            worked = true;
        });
        Click(page, CBrRrMallDlg::kPreviewId);
        windowtest::ProcessEvents();
        EXPECT_TRUE(worked) << "no preview of page " << pageId;
        EXPECT_TRUE(fs::exists(pdf)) << m_presenter.All();
        return PdfText(pdf);
    }

    // Opens the annual report's page (the report is made from the template
    // once the question is answered yes), edits the first body text, and
    // writes the report as PDF through the print centre and as RTF.
    // The annual-report company page: the board's seat, the staff counts
    // and the board members who sign the report, each added through the
    // person dialog.
    void EnterBoardAndStaff(CMainFrame& frame, const std::string& step)
    {
        ASSERT_TRUE(ChooseInTree(frame, 11003)) << m_presenter.All();
        auto* page = dynamic_cast<CForetagsUppgARDlg*>(PageDialog(frame));
        ASSERT_NE(page, nullptr);
        Enter(page, 2863, kBoardTown);
        for (const auto& [id, count] : kStaff)
            Enter(page, id, count);
        for (const SBoardMember& member : kBoard)
        {
            bool added = false;
            // The person dialog runs as the page of a modal container.
            WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
                auto* dialog = dynamic_cast<CStyrelseKontaktDlg*>(container.GetPage());
                if (!dialog)
                {
                    ADD_FAILURE() << "not the person dialog";
                    container.EndModal(wxID_CANCEL);
                    return;
                }
                CStyrelseKontaktDlg& person = *dialog;
                EXPECT_EQ(container.GetTitle(), "Styrelse och kontakter");
                Type(&person, 8134, member.first);
                Type(&person, 8135, member.last);
                Choose(&person, 2502, member.role);
                // "Undertecknar årsredovisningen"
                Tick(&person, 2033);
                // In digital filing the board member signs the adoption certificate.
                // The signer needs a personal identity number and an e-mail
                // address (a valid test number, a reserved domain).
                if (m_digitalFiling && member.role == 2)
                {
                    Tick(&person, 2032);
                    Type(&person, 8136, "198112189876");
                    Type(&person, 8137, "per.berg@example.se");
                }
                EXPECT_FALSE(windowtest::SaveScreenshot(&person, Shot(step + "_board_member")).empty());
                Click(&person, wxID_OK);
                windowtest::ProcessEvents();
                added = !container.IsShown();
                if (!added)
                    container.EndModal(wxID_CANCEL);
            });
            Click(page, CForetagsUppgARDlg::kCmdNewMember);
            windowtest::ProcessEvents();
            EXPECT_TRUE(added) << member.first << "\n" << m_presenter.All();
        }
        // The page's board grid lists each member with the report role
        // (after the certificate signer's marker in digital filing).
        for (int row = 0; row < static_cast<int>(std::size(kBoard)); ++row)
        {
            std::string cell;
            page->GetBoardGrid()->GetData()->GetCellText(cell, row, 0);
            EXPECT_EQ(cell, std::string(kBoard[row].first) + " " + kBoard[row].last + " ");
            page->GetBoardGrid()->GetData()->GetCellText(cell, row, 2);
            const bool signs = m_digitalFiling && kBoard[row].role == 2;
            EXPECT_EQ(cell, (signs ? std::string("Underskrift fastställelseintyg, ") : std::string()) +
                                kBoard[row].roleText);
        }
        EXPECT_FALSE(windowtest::SaveScreenshot(&frame, Shot(step + "_company")).empty());
    }

    void AnnualReport(CMainFrame& frame, const std::string& step)
    {
        ASSERT_TRUE(ChooseInTree(frame, CArDlg::kPageId)) << m_presenter.All();
        auto* editor = dynamic_cast<CArDlg*>(PageDialog(frame));
        ASSERT_NE(editor, nullptr) << m_presenter.All();
        CReportCtrl* report = FindClosingReport(GetClosing());
        ASSERT_NE(report, nullptr);
        ASSERT_NE(report->GetDataDoc(), nullptr);
        ASSERT_FALSE(editor->GetLines().empty());
        EXPECT_FALSE(windowtest::SaveScreenshot(&frame, Shot(step + "_editor")).empty());

        // Edit mode, a new text in the first heading's body, stored as the
        // page is left for the company page.
        EXPECT_TRUE(editor->IsReviewMode()) << "the page opens for reading";
        editor->SetReviewMode(false);
        windowtest::ProcessEvents();
        const std::string edited = "Styrelsen har under året haft tolv sammanträden.";
        int shown = -1;
        for (int line = 0; line < static_cast<int>(editor->GetLines().size()) && shown < 0; ++line)
            if (editor->SelectLine(line) && editor->GetBodyBox()->IsEnabled())
                shown = line;
        ASSERT_GE(shown, 0) << "no document with a body text";
        editor->GetBodyBox()->SetMarkup(edited);
        editor->GetBodyBox()->MarkDirty();
        EXPECT_FALSE(windowtest::SaveScreenshot(&frame, Shot(step + "_edited")).empty());
        EnterBoardAndStaff(frame, step);
        EXPECT_NE(report->DataFileBytes().find("haft tolv sammantr"), std::string::npos)
            << "the edited text is in the report";
        ASSERT_TRUE(ChooseInTree(frame, CArDlg::kPageId)) << m_presenter.All();

        // The print centre: the annual report alone, saved as PDF.
        const std::string pdf = (m_root / "work" / (step + ".pdf")).string();
        const std::string previewPdf = (m_root / "work" / (step + "_preview.pdf")).string();
        int previewPages = 0;
        bool printed = false;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            const auto& lines = centre.GetLines();
            for (int line = 0; line < static_cast<int>(lines.size()); ++line)
                centre.SetLineChecked(line, lines[line].tab == print_centre::EPrintTab::AnnualReport);
            windowtest::ProcessEvents();
            EXPECT_FALSE(windowtest::SaveScreenshot(&centre, Shot(step + "_print_centre")).empty());
            // The preview of the whole report: its pages, saved from the
            // preview as PDF to read their texts.
            WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
                EXPECT_FALSE(windowtest::SaveScreenshot(&preview, Shot(step + "_preview")).empty());
                previewPages = preview.GetJob() ? preview.GetJob()->GetPageStore().GetPageCount() : 0;
                m_pdf.answer = previewPdf;
                Click(&preview, CPreviewDlgBase::kPdfId);
                windowtest::ProcessEvents();
                if (preview.IsShown())
                    Click(&preview, CPreviewDlgBase::kCloseId);
            });
            centre.RunPrint(CPrintCentralDlg::kIdPreview);
            windowtest::ProcessEvents();
            m_files.answer = pdf;
            printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
            centre.EndModal(wxID_CANCEL);
        });
        Menu(&frame, 33056);
        EXPECT_TRUE(printed) << m_presenter.All();
        EXPECT_GE(previewPages, 3) << "the preview shows the report's pages";
        const std::string previewed = PdfText(previewPdf);
        EXPECT_NE(previewed.find(edited), std::string::npos) << previewed;
        EXPECT_NE(previewed.find("SUMMA TILLGÅNGAR"), std::string::npos) << previewed;
        EXPECT_NE(previewed.find(kCompanyName), std::string::npos) << previewed;
        ASSERT_TRUE(fs::exists(pdf)) << m_presenter.All();
        const std::string text = PdfText(pdf);
        EXPECT_NE(text.find(edited), std::string::npos) << text;
        // The company the guide made heads the report.
        EXPECT_NE(text.find(kCompanyName), std::string::npos) << text;
        EXPECT_NE(text.find(kOrgNo), std::string::npos) << text;
        // The report's balance sheet balances and equals the class sums.
        const std::vector<long long> assets = AmountsOnLine(text, "SUMMA TILLGÅNGAR");
        const std::vector<long long> equity = AmountsOnLine(text, "SUMMA EGET KAPITAL OCH SKULDER");
        ASSERT_FALSE(assets.empty()) << text;
        ASSERT_FALSE(equity.empty()) << text;
        EXPECT_EQ(assets[0], Kronor(m_facts.ClassSum(1))) << text;
        EXPECT_EQ(assets[0], equity[0]) << text;
        LastYearNotesAndSignatures(text);

        // The RTF copy from the menu.
        const std::string rtf = (m_root / "work" / (step + ".rtf")).string();
        m_files.answer = rtf;
        Menu(&frame, 33034);
        ASSERT_TRUE(fs::exists(rtf)) << m_presenter.All();
        std::ifstream in(rtf, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.rfind("{\\rtf", 0), 0u);
        // The edited text in the RTF's own escapes stays plain in its ASCII run.
        EXPECT_NE(bytes.find("haft tolv sammantr"), std::string::npos) << "the RTF holds the edited text";
        // The statements inside the report are in the RTF too: the income
        // statement ends with the year's result.
        EXPECT_NE(bytes.find("\\'c5rets resultat"), std::string::npos) << "the RTF holds the income statement";
        // The board signs the RTF copy too.
        for (const SBoardMember& member : kBoard)
            EXPECT_NE(bytes.find(std::string(member.first) + " " + member.last), std::string::npos) << member.first;
    }

    // Last year's column, the notes and the board's signatures of the
    // report's PDF text. A column with nothing to show prints "-", which
    // reads as no amount.
    void LastYearNotesAndSignatures(const std::string& text)
    {
        const auto lastYear = [](const std::vector<long long>& amounts, long long expected) {
            if (expected == 0)
                return amounts.size() == 1;
            return amounts.size() == 2 && amounts[1] == expected;
        };
        EXPECT_TRUE(lastYear(AmountsOnLine(text, "SUMMA TILLGÅNGAR"), Kronor(m_facts.ClassSum(1, true)))) << text;
        EXPECT_TRUE(lastYear(AmountsOnLine(text, "SUMMA EGET KAPITAL OCH SKULDER"),
                             Kronor(-m_facts.ClassSum(2, true) - m_facts.ResultSum(true))))
            << text;
        // The income statement's last row (the directors' report's equity
        // changes and appropriation name the year's result before it).
        const std::string income = text.substr(std::min(text.size(), text.find("Resultaträkning", text.find("Resultatdisposition"))));
        EXPECT_TRUE(lastYear(AmountsOnLine(income, "Årets resultat"), Kronor(-m_facts.ResultSum(true)))) << text;

        // The notes, numbered in report order, each with its title (a note
        // on statement rows without amounts is left out, so the later
        // numbers depend on the file).
        size_t at = 0;
        const bool hasEquipment = m_facts.RangeSum(1220, 1229) + m_facts.RangeSum(1250, 1269) != 0 ||
                               m_facts.RangeSum(1220, 1229, true) + m_facts.RangeSum(1250, 1269, true) != 0;
        std::vector<const char*> notes = {"Not 1 Redovisningsprinciper", "Not 2 Medelantalet anställda"};
        if (hasEquipment)
            notes.push_back("Inventarier, verktyg och installationer");
        notes.push_back("Ställda säkerheter och eventualförpliktelser");
        for (const char* title : notes)
        {
            at = text.find(title, at);
            ASSERT_NE(at, std::string::npos) << title << " missing or out of order\n" << text;
        }
        // The K2 rule of the closing's fiscal year: BFNAR 2016:10 from 2016, BFNAR 2008:1 before.
        EXPECT_NE(text.find(std::stoi(m_facts.yearStart.substr(0, 4)) >= 2016 ? "BFNAR 2016:10" : "BFNAR 2008:1"),
                  std::string::npos)
            << text;
        const std::vector<long long> staff = AmountsOnLine(text, "Medelantalet anställda");
        EXPECT_EQ(staff, (std::vector<long long>{kStaffNow * 100, kStaffLastYear * 100})) << text;
        // The equipment note's book value is the balance of the BAS accounts
        // of equipment (1220-1229, 1250-1269), summed from the file's own
        // #UB lines.
        const long long equipment = m_facts.RangeSum(1220, 1229) + m_facts.RangeSum(1250, 1269);
        const long long equipmentLast = m_facts.RangeSum(1220, 1229, true) + m_facts.RangeSum(1250, 1269, true);
        if (equipment != 0 || equipmentLast != 0)
        {
            std::vector<long long> expected;
            for (long long value : {equipment, equipmentLast})
                if (value != 0)
                    expected.push_back(Kronor(value));
            EXPECT_EQ(AmountsOnLine(text, "Redovisat värde"), expected) << text;
        }

        // The signatures: the board's seat (with the date, which a closing
        // from July 2024 on prints as the day the content was decided), then
        // each member's name with the report role under it.
        const size_t signatures = text.find("Underskrifter", at);
        ASSERT_NE(signatures, std::string::npos) << text;
        const std::string signing = text.substr(signatures);
        EXPECT_NE(signing.find(kBoardTown), std::string::npos) << signing;
        for (const SBoardMember& member : kBoard)
        {
            const size_t name = signing.find(std::string(member.first) + " " + member.last);
            ASSERT_NE(name, std::string::npos) << member.first << "\n" << signing;
            EXPECT_NE(signing.find(member.roleText, name), std::string::npos) << signing;
        }
    }

    SRoadFile m_road{};
    bool m_digitalFiling = false; // the guide chooses digital filing
    int m_regimeButton = 8154;    // and this regime
    bool m_incomeStatementAppendices = false; // and appendices for the income statement too
    std::vector<int> m_guidePages; // the pages the last guide showed
    fs::path m_root;
    fs::path m_savedFolder;
    std::string m_sie;
    SSieFacts m_facts;
    std::unique_ptr<CAppSettings> m_settings;
    std::string m_sharedDataFolder, m_sharedLastCompany, m_sharedLastClosing;
    int m_commentedAccount = 0;
    bool m_sharedStandAlone = false;
    CRoadPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CRoadFileDialogs m_files;
    CRoadPdfSave m_pdf;
    CTlsLoopbackServer m_server{"{}"};
};

class RoadWindowTest : public ::testing::TestWithParam<SRoadFile>, protected CRoadFixture
{
protected:
    void SetUp() override { StartRoad(GetParam()); }
    void TearDown() override { EndRoad(); }
};

TEST_P(RoadWindowTest, OneClosingFromImportToStatementsAndExport)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    EXPECT_FALSE(GetClosing().IsOpen());
    const std::string resultText = NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    EXPECT_EQ(GetClosing().Environment().closingFolder, ClosingFolder() + "/");
    // The guide's last step leaves the new company and its year in the title.
    const std::string title = frame->GetTitle().utf8_string();
    EXPECT_NE(title.find(kCompanyName), std::string::npos) << title;
    EXPECT_NE(title.find(m_facts.yearStart.substr(2, 2) + m_facts.yearStart.substr(5, 2)), std::string::npos)
        << title;
    CClosingSections* sections = GetProgramClosingSections();
    ASSERT_NE(sections, nullptr);
    CKontoHanterare& accounts = sections->Accounts();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, Shot("2_closing")).empty());

    // The import's result window and what arrived.
    EXPECT_NE(resultText.find(m_road.file), std::string::npos) << resultText;
    EXPECT_NE(resultText.find("Verifikationer: " + std::to_string(m_facts.vouchers)), std::string::npos)
        << resultText;
    ASSERT_FALSE(accounts.GetKonton().empty()) << resultText << m_presenter.All();
    for (const auto& [number, ore] : m_facts.closing)
    {
        const CKonto* konto = accounts.FindKonto(number);
        ASSERT_NE(konto, nullptr) << number;
        EXPECT_EQ(Ore(konto->m_bokfSaldo.FormatText(2, U'.', kNumSepNone)), ore) << number;
    }
    CTransactionsSection& transactions = sections->Transactions();
    EXPECT_EQ(transactions.ImportedVouchers().GetCount(), m_facts.vouchers);

    // Step 3: the chart of accounts; the mapping table proposes a base
    // account for every account, and is saved.
    ASSERT_TRUE(ChooseInTree(*frame, 11004));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, Shot("4_chart_of_accounts")).empty());
    bool mapped = false;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        windowtest::ProcessEvents();
        EXPECT_FALSE(windowtest::SaveScreenshot(&mapping, Shot("4_mapping")).empty());
        Click(&mapping, CKopplingDlg::kIdSave);
        mapped = true;
    });
    Menu(frame, kCmdKopplingstabell);
    EXPECT_TRUE(mapped);
    for (const auto& [number, ore] : m_facts.closing)
        EXPECT_GT(accounts.FindKonto(number)->m_baskonto, 0) << number << " has no base account";
    // The saved table is kept under the company's number.
    EXPECT_EQ(m_presenter.All().find("Kopplingstabellen sparas inte"), std::string::npos) << m_presenter.All();
    bool tableSaved = false;
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(DataFolder() + "/Kopplingstabell", noFolder))
        tableSaved = tableSaved || entry.path().filename().string().find(kOrgNo) != std::string::npos;
    EXPECT_TRUE(tableSaved) << "no mapping table of " << kOrgNo;
    // The report keeps every account where the file has it; a changed
    // mapping has a test of its own (RoadRemapTest).

    // Step 4: the appendix page lists the appendices of the mapped rows.
    ASSERT_TRUE(ChooseInTree(*frame, kAppendixPageId));
    auto* appendices = dynamic_cast<CTamrellBilDlg*>(PageDialog(*frame));
    ASSERT_NE(appendices, nullptr);
    ASSERT_TRUE(windowtest::ClickTextButton(*appendices, kAppendixExpandAllId));
    EXPECT_GT(appendices->GetListBox()->GetItemCount(), 2u);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, Shot("4_appendices")).empty());
    // A main appendix (block 000) opened from the tree, and a PDF document
    // linked under it through "Skapa ny bilaga".
    const std::string linked = LinkDocumentUnderAMainAppendix(*frame, *appendices);
    EXPECT_TRUE(fs::exists(ClosingFolder() + "/bin/LinkedDoc/" + linked)) << linked;

    // Step 6 before step 5: the closing check lists its findings by section
    // and finds the balance sheet out of balance while the year's result is
    // not booked.
    const std::string findings = CheckListText(*frame, "5_check_unbooked");
    EXPECT_NE(findings.find("Balans- och resultaträkningen"), std::string::npos) << findings;
    EXPECT_NE(findings.find("Balansräkningens tillgångs- och skuldsida balanserar inte. Boka upp resultatet."),
              std::string::npos)
        << findings;

    // Step 5: the year's result booked as a closing transaction from the
    // result window.
    Menu(frame, kCmdVisaResultat);
    CKontostellningDlg* resultWindow = windowtest::ShownContainerPage<CKontostellningDlg>();
    ASSERT_NE(resultWindow, nullptr);
    EXPECT_FALSE(windowtest::SaveScreenshot(wxGetTopLevelParent(resultWindow), Shot("5_result_window")).empty());
    bool booked = false;
    WhenShown<CTransBookingDlg>([&](CTransBookingDlg& booking) {
        EXPECT_FALSE(windowtest::SaveScreenshot(&booking, Shot("5_book_result")).empty());
        Click(&booking, kBookingSaveId);
        booked = true;
    });
    Click(resultWindow, CKontostellningDlg::kIdBoka);
    windowtest::ProcessEvents();
    EXPECT_TRUE(booked);
    EXPECT_EQ(transactions.ClosingTransactions().GetCount(), 1) << m_presenter.All();
    Click(resultWindow, wxID_CANCEL);
    windowtest::ProcessEvents();

    // The statements, previewed and saved as PDF from their pages.
    std::string balance = StatementPdf(*frame, 11005, "6_balance_sheet");
    const std::vector<long long> assets = AmountsOnLine(balance, "SUMMA TILLGÅNGAR");
    const std::vector<long long> equity = AmountsOnLine(balance, "SUMMA EGET KAPITAL OCH SKULDER");
    ASSERT_FALSE(assets.empty()) << balance;
    ASSERT_FALSE(equity.empty()) << balance;
    // Whole kronor, as the report shows them.
    EXPECT_EQ(assets[0], Kronor(m_facts.ClassSum(1))) << balance;
    EXPECT_EQ(assets[0], equity[0]) << "the balance sheet balances\n" << balance;
    EXPECT_EQ(equity[0], Kronor(-m_facts.ClassSum(2) - m_facts.ResultSum())) << balance;
    // The accounts stay on the rows the file's chart gives them.
    EXPECT_EQ(FirstAmountOnLine(balance, "Kassa och bank"), Kronor(m_facts.RangeSum(1900, 1989))) << balance;

    std::string income = StatementPdf(*frame, 11006, "7_income_statement");
    const std::vector<long long> result = AmountsOnLine(income, "Årets resultat");
    ASSERT_FALSE(result.empty()) << income;
    EXPECT_EQ(result[0], Kronor(-m_facts.ResultSum())) << income;

    // Steps 7 and 8: the annual report made from the closing's template when
    // its page is first opened, a text edited in the editor, then the whole
    // report written as PDF from the print centre and as RTF from the menu.
    AnnualReport(*frame, "8_annual_report");
    // With the report made, the statements name the notes of their rows:
    // the equipment row refers to its note (the third) where the file has
    // equipment. These are the statements the saved closing shows again.
    balance = StatementPdf(*frame, 11005, "8_balance_sheet_with_notes");
    income = StatementPdf(*frame, 11006, "8_income_statement_with_notes");
    if (m_facts.RangeSum(1220, 1229) + m_facts.RangeSum(1250, 1269) != 0)
    {
        const std::vector<long long> equipment = AmountsOnLine(balance, "Inventarier, verktyg och installationer");
        ASSERT_FALSE(equipment.empty()) << balance;
        // The note column comes first and reads as an amount: 3 is 300 öre.
        EXPECT_EQ(equipment[0], 300) << "note 3 in the note column\n" << balance;
    }

    // Step 9: the books exported as SIE 4 import again to the same accounts,
    // balances and vouchers.
    const std::string exported = (m_root / "work" / "export.se").string();
    m_files.answer = exported;
    Menu(frame, 32888);
    ASSERT_TRUE(fs::exists(exported)) << m_presenter.All();
    {
        CBokfData again;
        again.m_closingType = GetClosing().m_closingType;
        for (int i = 0; i < 2; ++i)
        {
            again.m_yearStart[i] = GetClosing().m_yearStart[i];
            again.m_yearEnd[i] = GetClosing().m_yearEnd[i];
            again.m_periodEnd[i] = GetClosing().m_periodEnd[i];
        }
        CKontoHanterare reread;
        CTransHanterare vouchers(true);
        CTransHanterare closingTransactions(true);
        CSieImportResult rereadResult;
        ASSERT_TRUE(ImportSieFiles(CSieImportTarget{&again, &reread, &vouchers, &closingTransactions}, exported,
                                   exported, CSieImportUi{}, rereadResult))
            << rereadResult.error;
        ASSERT_EQ(reread.GetKonton().size(), accounts.GetKonton().size());
        for (const auto& konto : accounts.GetKonton())
        {
            const CKonto* other = reread.FindKonto(konto->m_nummer);
            ASSERT_NE(other, nullptr) << konto->m_nummer;
            EXPECT_EQ(other->m_namn, konto->m_namn) << konto->m_nummer;
            // The exported closing balance holds the closing transactions.
            EXPECT_TRUE(other->m_bokfSaldo == accounts.GetSaldo(konto->m_nummer, false)) << konto->m_nummer;
            EXPECT_TRUE(other->m_fgSaldo == konto->m_fgSaldo) << konto->m_nummer;
        }
        // Every voucher of the file and the booked closing transaction.
        const CTransHanterare& imported = transactions.ImportedVouchers();
        const CTransHanterare& booked = transactions.ClosingTransactions();
        ASSERT_EQ(vouchers.GetCount(), imported.GetCount() + booked.GetCount());
        for (const auto& voucher : imported.Vouchers())
        {
            bool found = false;
            for (const auto& other : vouchers.Vouchers())
                found = found || other->IsEqual(*voucher);
            EXPECT_TRUE(found) << voucher->FormatVerNr() << " " << voucher->text;
        }
        // The closing transaction comes back as a voucher of the file: its
        // date, text and rows.
        for (const auto& voucher : booked.Vouchers())
        {
            bool found = false;
            for (const auto& other : vouchers.Vouchers())
                found = found || VoucherContent(*other) == VoucherContent(*voucher);
            EXPECT_TRUE(found) << VoucherContent(*voucher);
        }
    }
    // The closing is saved as the frame closes and opens again with the
    // same statements.
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
    {
        CProgramStartup again(false);
        CMainFrame* reopened = Start(again, true);
        ASSERT_NE(reopened, nullptr);
        windowtest::ProcessEvents();
        ASSERT_EQ(again.GetOpenResult(), 0) << m_presenter.All();
        // The linked document stays with the closing and under its appendix.
        EXPECT_TRUE(fs::exists(ClosingFolder() + "/bin/LinkedDoc/" + linked)) << linked;
        ASSERT_TRUE(ChooseInTree(*reopened, kAppendixPageId));
        EXPECT_NE(FindAppendixLine(*reopened, kLinkedHeading), -1) << "the linked appendix is kept";
        // The comment typed in the main appendix stays with its account.
        EXPECT_NE(m_commentedAccount, 0);
        EXPECT_NE(GetKontoHanterare().GetKontoKommentar(m_commentedAccount).find(kAccountComment), std::string::npos)
            << m_commentedAccount;
        EXPECT_EQ(StatementPdf(*reopened, 11005, "9_reopened_balance_sheet"), balance);
        EXPECT_EQ(StatementPdf(*reopened, 11006, "9_reopened_income_statement"), income);
        BackUpAndRestoreIntoAnotherFolder(*reopened, balance, income);
        EXPECT_TRUE(reopened->Close());
        windowtest::ProcessEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(PublicFiles, RoadWindowTest,
                         ::testing::Values(SRoadFile{"magenta_bokföring_SIE4E.se", "magenta"}, SRoadFile{"CC2-foretaget.SE", "cc2"}),
                         [](const ::testing::TestParamInfo<SRoadFile>& info) { return std::string(info.param.tag); });
} // namespace

namespace
{
class RoadRemapTest : public ::testing::Test, protected CRoadFixture
{
protected:
    void SetUp() override { StartRoad(SRoadFile{"CC2-foretaget.SE", "remap"}); }
    void TearDown() override { EndRoad(); }
};
} // namespace

// Step 3's change on a closing of its own: a base account changed in the
// mapping table moves the account's amount to the balance sheet's new row.
TEST_F(RoadRemapTest, AChangedBaseAccountMovesItsAmountToTheNewRow)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    ChangeOneMappingAndSeeTheBalanceSheetFollow(*frame);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
class RoadFieldCodeYearTest : public ::testing::Test, protected CRoadFixture
{
protected:
    void SetUp() override { StartRoad(SRoadFile{"BLBLOV_SIE4.SE", "field_codes_2017"}); }
    void TearDown() override { EndRoad(); }
};
} // namespace

// A new closing of 2017 made through the guide takes the field codes of its
// year: "4.14.b" typed as field code 2 in the mapping table is 7664, the
// code of that year's form (7671 from the end of 2018).
TEST_F(RoadFieldCodeYearTest, ANewClosingTakesTheFieldCodesOfItsYear)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    ASSERT_EQ(GetClosing().m_periodEnd[0].ToText(2, '-'), "2017-12-31");
    // An account with a balance: the mapping table lists it.
    int account = 0;
    for (const auto& konto : GetKontoHanterare().GetKonton())
        if (!account && konto->m_bokfSaldo.IsValue() && konto->m_bokfSaldo.GetRaw() != 0)
            account = konto->m_nummer;
    ASSERT_NE(account, 0);
    ASSERT_TRUE(ChooseInTree(*frame, 11004));
    std::string shown;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        EXPECT_TRUE(mapping.GoToKonto(account)) << "no row of " << account;
        const int row = mapping.GetGrid()->GetGridCursorRow();
        EXPECT_TRUE(mapping.GetGridData()->StoreCellText(row, 4, "4.14.b"));
        mapping.GetGridData()->GetCellText(shown, row, 4);
        Click(&mapping, CKopplingDlg::kIdSave);
    });
    Menu(frame, kCmdKopplingstabell);
    EXPECT_EQ(shown, "4.14.b");
    ASSERT_NE(GetKontoHanterare().FindKonto(account), nullptr);
    EXPECT_EQ(GetKontoHanterare().FindKonto(account)->m_faltkod2, 7664);
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
class RoadBadInputTest : public ::testing::Test, protected CRoadFixture
{
protected:
    void SetUp() override { StartRoad(SRoadFile{"magenta_bokföring_SIE4E.se", "refused"}); }
    void TearDown() override { EndRoad(); }
};

// The closing's books as text: every account's balances, then the vouchers.
std::string BooksText(CKontoHanterare& accounts, CTransactionsSection& transactions)
{
    std::string text;
    for (const auto& konto : accounts.GetKonton())
        text += std::to_string(konto->m_nummer) + " " + konto->m_bokfSaldo.FormatText(2, U'.', kNumSepNone) + " " +
                konto->m_fgSaldo.FormatText(2, U'.', kNumSepNone) + "\n";
    for (const auto& voucher : transactions.ImportedVouchers().Vouchers())
        text += VoucherContent(*voucher) + "\n";
    return text;
}
} // namespace

// A file that the import refuses (binary data in a voucher line): the result
// window names the file, the line and the reason, and the closing keeps the
// books it had.
TEST_F(RoadBadInputTest, ARefusedFileIsNamedWithItsLineAndTheClosingKeepsItsBooks)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    CClosingSections* sections = GetProgramClosingSections();
    ASSERT_NE(sections, nullptr);
    ASSERT_EQ(sections->Transactions().ImportedVouchers().GetCount(), m_facts.vouchers);
    const std::string before = BooksText(sections->Accounts(), sections->Transactions());
    const std::string readBefore = GetClosing().m_sieFileRead;

    // The same books as another program might write them, with a NUL byte in
    // the first voucher row.
    std::ifstream in(m_sie, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t row = bytes.find("#TRANS");
    ASSERT_NE(row, std::string::npos);
    const long line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<long>(row), '\n');
    bytes.insert(row + 7, 1, '\0');
    const std::string damaged = (m_root / "work" / "annat_program.se").string();
    std::ofstream(damaged, std::ios::binary) << bytes;

    m_presenter.texts.clear();
    const std::string text = ImportThroughTheWindows(frame, damaged, "8_refused");
    EXPECT_NE(text.find("annat_program.se"), std::string::npos) << text;
    EXPECT_NE(text.find("rad " + std::to_string(line) + " "), std::string::npos) << text;
    EXPECT_NE(text.find("binära data"), std::string::npos) << text;
    EXPECT_EQ(BooksText(sections->Accounts(), sections->Transactions()), before);
    EXPECT_EQ(GetClosing().m_sieFileRead, readBefore);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// A file's sums worked out by hand from its #UB and #RES lines, in öre
// rounded to kronor, beside the ones the test adds up.
struct SHandSums
{
    long long assets;         // class 1
    long long result;         // the year's result, a loss negative
    long long turnover;       // 3000-3799
    long long afterFinancial; // 3000-8799
    long long solidityTenths; // the equity ratio in tenths of a percent
    // An asset account with a credit balance and a liability account with a
    // debit one, which the print centre warns of (0: none).
    int negativeAsset;
    int positiveLiability;
    // The machinery note's movements in kronor, as printed: purchases, sales,
    // depreciation reversed on them and the year's depreciation.
    long long machinePurchases = 0, machineSales = 0, machineReversed = 0, machineDepreciation = 0;
};
// Test4.SE (2008): assets 82 817 - 45 602 + 12 000 + 200 000 + 36 000
// + 13 800 + 110 160 - 5 125 + 1 489 282 = 1 893 332; #RES sums to a loss of
// 718 781,23; sales 2 491 585,91; before 8850's 8 652 a loss of 710 129,23;
// equity 100 000 + 929 286 - 718 781,23 plus 8 652 untaxed net of 28 % tax
// is 316 734,21, 16,7 % of the assets. Its tax liability 2510 ends at
// +132 000, the one row on the wrong side: cash 1910's -5 125 nets with the
// bank's 1 489 282 in "Kassa och bank".
// Its machines (1200, depreciation 1209): one purchase of 20 000 on
// 2008-05-15; voucher 11/80033 credits 1200 with 15 333, takes the row back
// and credits it again, and debits 1209 with 8 437 the same way, leaving a
// sale of 15 333 and 8 437 of depreciation reversed; the monthly
// depreciation is 4 x 1 303 (January-April) + 8 x 1 380 = 16 252.
const SHandSums kTest4Sums{189333200, -71878100, 249158600, -71012900, 167, 0, 2510, 20000, -15333, 8437, -16252};

// The K2 annual report a company can file, made from public SIE files of
// other programs through the road's own windows: the result booked from
// the result window, the report printed to PDF from the print centre on
// paper and for digital filing. Expected values are computed here from the
// file's #UB and #RES lines.
struct SReportFile
{
    const char* file;
    const char* tag;
    bool digital;
    int regimeButton = 8154; // the guide's "K2 - mindre företag"; 8155 K3
    // The chart has no 8999/2099: the booking asks to create them.
    bool createsResultAccounts = false;
    const SHandSums* hand = nullptr;
    // The file's computer purchase and its depreciation each booked, taken
    // back and booked again inside their vouchers (WithRowsReversed).
    bool reversedRows = false;
};
void PrintTo(const SReportFile& file, std::ostream* out) { *out << file.file << (file.digital ? " digital" : ""); }

// The corporate tax rate of a fiscal year beginning in `year`, in percent:
// the untaxed reserves count in the equity ratio net of it.
double CorporateTaxRate(int year)
{
    return year >= 2021 ? 20.6 : year >= 2019 ? 21.4 : year >= 2013 ? 22.0 : year >= 2009 ? 26.3 : 28.0;
}

// A text as the RTF writer escapes it (code page 1252, "\'xx" above ASCII).
std::string RtfEscaped(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80)
        {
            out += static_cast<char>(c);
            continue;
        }
        // The two-byte UTF-8 letters of Swedish text map one to one onto Latin-1.
        const unsigned code = ((c & 0x1f) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3f);
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", code);
        out += hex;
    }
    return out;
}

std::vector<std::string> PdfPages(const std::string& text)
{
    std::vector<std::string> pages;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t end = text.find('\f', start);
        pages.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    while (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    return pages;
}

// Every line starting with `label` that has amounts: their first amount.
std::vector<long long> FirstAmountsOfLines(const std::string& text, const std::string& label)
{
    std::vector<long long> found;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        const std::vector<long long> amounts = AmountsOnLine(line, label);
        if (!amounts.empty())
            found.push_back(amounts[0]);
    }
    return found;
}

// The road's steps that make the annual report.
class CReportSteps : protected CRoadFixture
{
protected:
    // A pledge typed where the user documents pledged assets: the appendix
    // "Ställda säkerheter" made under a main appendix through "Ny bilaga",
    // opened from the tree and the amount typed under "Företagsinteckning"
    // on its first line.
    void TypeAPledgeInTheAppendix(CMainFrame& frame, const std::string& amount)
    {
        const int line = appendixroad::MakeStandardSubAppendix(frame, "Ställda säkerheter");
        ASSERT_GE(line, 0) << "no pledged-assets appendix made through \"Ny bilaga\": " << m_presenter.All();
        auto* page = dynamic_cast<CTamrellBilDlg*>(PageDialog(frame));
        ASSERT_NE(page, nullptr);
        appendixroad::ChooseAppendixLine(*page, line);
        page->GetListBox()->ActivateSelected();
        windowtest::ProcessEvents();
        CBlkFrame* window = GetActiveBlockWindow();
        ASSERT_NE(window, nullptr) << "the appendix did not open";
        ASSERT_EQ(window->GetBlock().GetType(), 52);
        // Line 1, "Företagsinteckning": cell 1300.
        const BlkPageItem* item = window->GetBlock().GetDescr()->GetItemByCell(1300);
        ASSERT_NE(item, nullptr);
        CBlkView* view = window->GetView();
        view->ClickAt((item->left + item->right) / 2, (item->top + item->bottom) / 2);
        ASSERT_EQ(view->CellEdit().GetCell(), 1300);
        wxUIActionSimulator typing;
        view->CellEdit().SetFocus();
        windowtest::ProcessEvents();
        typing.Text(amount.c_str());
        windowtest::ProcessEvents();
        typing.Char(WXK_TAB);
        windowtest::WaitFor([&] { return view->CellEdit().GetCell() != 1300; });
        EXPECT_FALSE(windowtest::SaveScreenshot(window, Shot("pledged_assets_appendix")).empty());
        window->Close();
        windowtest::ProcessEvents();
    }

    // The pledge typed where the report states it: the pledged-assets note's
    // row "Ställda säkerheter", this year's column, in the report's editor.
    void TypeAPledgeInTheNote(CMainFrame& frame, const std::string& amount)
    {
        ASSERT_TRUE(ChooseInTree(frame, CArDlg::kPageId)) << m_presenter.All();
        auto* editor = dynamic_cast<CArDlg*>(PageDialog(frame));
        ASSERT_NE(editor, nullptr);
        editor->SetReviewMode(false);
        windowtest::ProcessEvents();
        int line = -1;
        for (int i = 0; i < static_cast<int>(editor->GetLines().size()) && line < 0; ++i)
        {
            const CArTreeLine& tree = editor->GetLines()[static_cast<size_t>(i)];
            if (tree.heading && tree.heading->GetDocId() == "NotStalldaSakerheter")
                line = i;
        }
        ASSERT_GE(line, 0) << "no pledged-assets note in the editor's tree";
        ASSERT_TRUE(editor->SelectLine(line));
        windowtest::ProcessEvents();
        CAltGrid* grid = editor->GetGrid();
        ASSERT_NE(grid, nullptr);
        int row = -1;
        for (int r = 0; r < grid->GetNumberRows() && row < 0; ++r)
            if (grid->GetCellValue(r, 0).utf8_string() == "Ställda säkerheter")
                row = r;
        ASSERT_GE(row, 0) << "no row \"Ställda säkerheter\" in the note";
        ASSERT_FALSE(grid->IsReadOnly(row, 1));
        grid->SetFocus();
        grid->SetGridCursor(row, 1);
        ASSERT_TRUE(grid->SetCurrentCellText(amount)) << m_presenter.All();
        windowtest::ProcessEvents();
    }

    // Step 5 of the road: the year's result booked from the result window.
    void BookTheResult(CMainFrame& frame)
    {
        Menu(&frame, kCmdVisaResultat);
        CKontostellningDlg* resultWindow = windowtest::ShownContainerPage<CKontostellningDlg>();
        ASSERT_NE(resultWindow, nullptr);
        bool booked = false;
        WhenShown<CTransBookingDlg>([&](CTransBookingDlg& booking) {
            Click(&booking, kBookingSaveId);
            booked = true;
        });
        Click(resultWindow, CKontostellningDlg::kIdBoka);
        windowtest::ProcessEvents();
        EXPECT_TRUE(booked);
        Click(resultWindow, wxID_CANCEL);
        windowtest::ProcessEvents();
    }

    // The whole annual report from the print centre as PDF; its path.
    std::string ReportPdf(CMainFrame& frame, const std::string& step)
    {
        return CentrePdf(frame, step, print_centre::EPrintTab::AnnualReport, {});
    }

    // The print centre's lines of `tab` alone, `choose` setting their
    // options, saved as PDF; its path.
    std::string CentrePdf(CMainFrame& frame, const std::string& step, print_centre::EPrintTab tab,
                          const std::function<void(PrintOptionSet&)>& choose)
    {
        const std::string pdf = (m_root / "work" / (step + ".pdf")).string();
        bool printed = false;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            const auto& lines = centre.GetLines();
            for (int line = 0; line < static_cast<int>(lines.size()); ++line)
                centre.SetLineChecked(line, lines[line].tab == tab);
            if (choose)
                choose(centre.GetOptions());
            windowtest::ProcessEvents();
            m_files.answer = pdf;
            printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
            centre.EndModal(wxID_CANCEL);
        });
        Menu(&frame, 33056);
        EXPECT_TRUE(printed) << m_presenter.All();
        return pdf;
    }
};

// The same books with each of the `rows` (a "#TRANS" line's text) followed
// in its voucher by its reversal and by itself again: every balance stays,
// the vouchers' debits and credits on the account grow.
std::string WithRowsReversed(const std::string& bytes, const std::vector<std::string>& rows)
{
    std::string out = bytes;
    for (const std::string& row : rows)
    {
        const std::size_t at = out.find(row);
        if (at == std::string::npos)
            return {};
        const std::size_t end = out.find('\n', at);
        const std::size_t start = out.rfind('\n', at) + 1;
        const std::string line = out.substr(start, end - start + 1);
        // The reversal: the amount after the object list with its sign turned.
        std::string reversal = line;
        const std::size_t amount = reversal.find_first_not_of(' ', reversal.find('}') + 1);
        if (reversal[amount] == '-')
            reversal.erase(amount, 1);
        else
            reversal.insert(amount, "-");
        out.insert(end + 1, reversal + line);
    }
    return out;
}

class RoadReportTest : public ::testing::TestWithParam<SReportFile>, protected CReportSteps
{
protected:
    void SetUp() override
    {
        m_digitalFiling = GetParam().digital;
        m_regimeButton = GetParam().regimeButton;
        StartRoad(SRoadFile{GetParam().file, GetParam().tag});
        if (GetParam().reversedRows)
        {
            std::ifstream in(m_sie, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            in.close();
            const std::string reversed = WithRowsReversed(bytes, {"#TRANS  1251 {} 15120.00", "#TRANS  1229 {} -800.00"});
            ASSERT_FALSE(reversed.empty()) << "the rows to reverse are not in " << m_sie;
            std::ofstream(m_sie, std::ios::binary | std::ios::trunc) << reversed;
            m_facts = ReadFacts(m_sie);
        }
    }
    void TearDown() override { EndRoad(); }
};

TEST_P(RoadReportTest, TheK2ReportHoldsEveryDocumentWithTheFilesAmounts)
{
    const std::string step = std::string(GetParam().digital ? "digital" : "paper") + "_report";
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    m_presenter.texts.clear();
    BookTheResult(*frame);
    // A chart without 8999/2099: the booking asks to create them (the
    // presenter answers "Ja") and books the result on them.
    const bool asked = m_presenter.All().find("8999 Årets resultat och 2099 Årets resultat") != std::string::npos;
    EXPECT_EQ(asked, GetParam().createsResultAccounts) << m_presenter.All();
    if (GetParam().createsResultAccounts)
    {
        EXPECT_TRUE(GetKontoHanterare().KontoExists(8999) && GetKontoHanterare().KontoExists(2099));
    }
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    ASSERT_NE(FindClosingReport(GetClosing()), nullptr);
    EnterBoardAndStaff(*frame, step);
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    m_presenter.texts.clear();
    const std::string pdf = ReportPdf(*frame, step);
    ASSERT_TRUE(fs::exists(pdf)) << m_presenter.All();
    // Rows on the wrong side are warned of before the report prints (the
    // presenter answers "Skriv ut ändå").
    if (const SHandSums* hand = GetParam().hand)
    {
        const std::string warned = m_presenter.All();
        for (const auto& [label, account] : {std::pair<const char*, int>{"Tillgång med negativt belopp", hand->negativeAsset},
                                             {"Skuld med positivt saldo", hand->positiveLiability}})
            if (account != 0)
            {
                EXPECT_NE(warned.find(label), std::string::npos) << warned;
                EXPECT_NE(warned.find(std::to_string(account)), std::string::npos) << account << "\n" << warned;
            }
    }
    const std::string text = PdfText(pdf);
    const std::vector<std::string> pages = PdfPages(text);
    ASSERT_GE(pages.size(), 4u) << text;
    // No page, the last one least of all, holds only its page header (the
    // company's name and number with the page number).
    for (std::size_t page = 1; page < pages.size(); ++page)
    {
        std::istringstream lines(pages[page]);
        std::string line;
        int filled = 0;
        while (std::getline(lines, line))
            filled += line.find_first_not_of(' ') != std::string::npos ? 1 : 0;
        EXPECT_GT(filled, 2) << "page " << page + 1 << " of " << pages.size() << ":\n" << pages[page];
    }

    // The cover: the company's name and number and the fiscal year.
    const std::string& cover = pages[0];
    EXPECT_NE(cover.find("Årsredovisning för"), std::string::npos) << cover;
    EXPECT_NE(cover.find(kCompanyName), std::string::npos) << cover;
    EXPECT_NE(cover.find(kOrgNo), std::string::npos) << cover;
    const std::string period = GetClosing().m_yearStart[0].ToText(2, '-') + " - " + GetClosing().m_yearEnd[0].ToText(2, '-');
    EXPECT_EQ(period.substr(0, 10), m_facts.yearStart);
    EXPECT_NE(cover.find("Räkenskapsåret"), std::string::npos) << cover;
    EXPECT_NE(cover.find(period), std::string::npos) << cover;

    // Every document with its title, in report order.
    std::vector<std::string> documents;
    if (GetParam().digital)
        documents = {"Fastställelseintyg", "Förvaltningsberättelse", "Verksamheten", "Allmänt om verksamheten",
                     "Väsentliga händelser under räkenskapsåret", "Flerårsöversikt", "Förändringar i eget kapital",
                     "Resultatdisposition", "Till årsstämmans förfogande står följande medel",
                     "Styrelsen föreslår att medlen disponeras enligt följande", "Resultaträkning", "Balansräkning",
                     "Noter", "Redovisningsprinciper", "Medelantalet anställda", "Underskrifter"};
    else
        documents = {"Förvaltningsberättelse", "Verksamheten", "Väsentliga händelser under räkenskapsåret",
                     "Flerårsöversikt", "Förändringar i eget kapital", "Resultatdisposition", "Resultaträkning",
                     "Balansräkning", "Noter", "Not 1 Redovisningsprinciper", "Not 2 Medelantalet anställda",
                     "Underskrifter", kBoardTown, "Anna Lindqvist", "Styrelseordförande"};
    std::size_t at = cover.size();
    for (const std::string& title : documents)
    {
        const std::size_t found = text.find(title, at);
        ASSERT_NE(found, std::string::npos) << title << " missing or out of order\n" << text;
        at = found + title.size();
    }
    // The principles cite the rule of the regime that the fiscal year
    // followed, on paper and digitally: K2 from 2016 BFNAR 2016:10, before
    // it BFNAR 2008:1.
    const bool from2016 = std::stoi(m_facts.yearStart.substr(0, 4)) >= 2016;
    EXPECT_NE(text.find(GetParam().regimeButton == 8155 ? "BFNAR 2012:1"
                        : from2016                      ? "BFNAR 2016:10"
                                                        : "BFNAR 2008:1"),
              std::string::npos)
        << text;
    if (GetParam().digital)
    {
        const std::size_t certificate = text.find("Jag intygar att resultaträkningen och balansräkningen har fastställts");
        ASSERT_NE(certificate, std::string::npos) << text;
        // The signer the board list marks, in the role the board list gives.
        // The closing is filed digitally, so the certificate vouches for the
        // electronic documents and is signed electronically.
        EXPECT_NE(text.find("Jag intygar även att innehållet i dessa elektroniska handlingar", certificate),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Elektroniskt underskriven av", certificate), std::string::npos) << text;
        // The board list names no managing director: the board gives the report.
        EXPECT_NE(text.find(std::string("Styrelsen för ") + kCompanyName), std::string::npos) << text;
        EXPECT_EQ(text.find("verkställande direktören"), std::string::npos) << text;
        const std::size_t signer = text.find("Per Berg", certificate);
        EXPECT_NE(signer, std::string::npos) << text;
        EXPECT_NE(text.find("Styrelseledamot", signer), std::string::npos) << text;

        // Saved ("Spara"), the statements' templates name the digital
        // template version the closing was made from.
        Menu(frame, 57603);
        windowtest::ProcessEvents();
        const std::string tag = GetReportClosing().TemplateVersion().GetDigitalTemplateVersionTag();
        ASSERT_FALSE(tag.empty());
        for (const char* name : {"Br.bin", "Rr.bin"})
        {
            std::ifstream saved(CStandardGetBin(GetClosing().Environment().closingFolder).GetBinFilePath(name),
                                std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
            EXPECT_NE(bytes.find("#VERSION_TAXONOMI " + tag + "\r\n"), std::string::npos) << name;
        }
    }

    // The balance sheet balances at the file's sums.
    const long long assets = Kronor(m_facts.ClassSum(1));
    EXPECT_EQ(FirstAmountOnLine(text, "SUMMA TILLGÅNGAR"), assets) << text;
    EXPECT_EQ(FirstAmountOnLine(text, "SUMMA EGET KAPITAL OCH SKULDER"), assets) << text;
    EXPECT_EQ(assets, Kronor(-m_facts.ClassSum(2) - m_facts.ResultSum()));

    // The same year's result in the equity changes, the appropriation and
    // both statements.
    const long long result = Kronor(-m_facts.ResultSum());
    const std::vector<long long> results = FirstAmountsOfLines(text, "Årets resultat");
    EXPECT_GE(results.size(), 4u) << text;
    for (long long shown : results)
        EXPECT_EQ(shown, result) << text;

    // The multi-year overview's key ratios, worked out from the file: net
    // turnover (3000-3799), the result after financial items (3000-8799)
    // and the equity ratio (equity and untaxed reserves net of tax over the
    // total assets, one decimal).
    struct SRatio
    {
        const char* label;
        long long expected;
    };
    const long long turnover = Kronor(-m_facts.ResultRange(3000, 3799));
    const long long afterFinancial = Kronor(-m_facts.ResultRange(3000, 8799));
    const double equity = -static_cast<double>(m_facts.RangeSum(2080, 2099)) - static_cast<double>(m_facts.ResultSum());
    const double untaxed = -static_cast<double>(m_facts.RangeSum(2100, 2199));
    const double adjusted = equity + untaxed * (100.0 - CorporateTaxRate(m_facts.year)) / 100.0;
    const double ratio = adjusted * 100.0 / static_cast<double>(m_facts.ClassSum(1));
    const long long tenths = static_cast<long long>(ratio * 10.0 + (ratio >= 0 ? 0.5 : -0.5));
    const SRatio ratios[] = {{"Nettoomsättning", turnover},
                             {"Resultat efter finansiella poster", afterFinancial},
                             {"Soliditet (%)", tenths * 10}};
    const std::size_t overview = text.find("Flerårsöversikt");
    ASSERT_NE(overview, std::string::npos);
    const std::string overviewText = text.substr(overview);
    for (const SRatio& r : ratios)
        EXPECT_EQ(FirstAmountOnLine(overviewText, r.label), r.expected) << r.label << "\n" << overviewText;
    // The overview also has the two years before the closing's two; the
    // closing has no amounts for them, so each prints "-" until typed in,
    // never a zero.
    for (const SRatio& r : ratios)
    {
        std::istringstream lines(overviewText);
        std::string line;
        while (std::getline(lines, line) && line.find(r.label) == std::string::npos)
        {
        }
        std::istringstream cells(line.substr(std::min(line.size(), line.find(r.label) + std::strlen(r.label))));
        std::vector<std::string> words;
        for (std::string word; cells >> word;)
            words.push_back(word);
        ASSERT_GE(words.size(), 2U) << line;
        EXPECT_EQ(words[words.size() - 1], "-") << line;
        EXPECT_EQ(words[words.size() - 2], "-") << line;
    }
    // The board's proposal is on the page of the lines it introduces, never
    // alone at the foot of the page before the income statement.
    {
        const std::size_t proposal = text.find("Styrelsen föreslår");
        ASSERT_NE(proposal, std::string::npos) << text;
        const std::size_t carried = text.find("Balanseras i ny räkning", proposal);
        ASSERT_NE(carried, std::string::npos) << text;
        EXPECT_EQ(text.find('\f', proposal), text.find('\f', carried))
            << "\"Styrelsen föreslår\" is on another page than its lines\n" << text;
    }
    if (const SHandSums* hand = GetParam().hand)
    {
        EXPECT_EQ(assets, hand->assets);
        EXPECT_EQ(result, hand->result);
        EXPECT_EQ(turnover, hand->turnover);
        EXPECT_EQ(afterFinancial, hand->afterFinancial);
        EXPECT_EQ(tenths, hand->solidityTenths);
    }

    // The notes' amounts from the file.
    EXPECT_EQ(AmountsOnLine(text, "Medelantalet anställda"), (std::vector<long long>{kStaffNow * 100, kStaffLastYear * 100}))
        << text;
    // The notes follow the balance sheet; a note on statement rows without
    // amounts in either year is left out.
    const std::size_t notes = text.find("Noter", text.find("SUMMA EGET KAPITAL OCH SKULDER"));
    ASSERT_NE(notes, std::string::npos) << text;
    const std::string notesText = text.substr(notes);
    // The digital report's notes state their unit once, under their heading.
    if (GetParam().digital)
    {
        const std::size_t unit = notesText.find("Belopp i kr om inget annat anges.");
        EXPECT_NE(unit, std::string::npos) << notesText;
        EXPECT_LT(unit, notesText.find("Redovisningsprinciper")) << notesText;
        // The staff note is the first numbered note; the principles are not numbered.
        EXPECT_NE(notesText.find("Not 1 Medelantalet anställda"), std::string::npos) << notesText;
        // Documents the user has not written print nothing, not a bare title.
        for (const char* unwritten : {"Upplysning om moderföretag", "Övriga upplysningar"})
            EXPECT_EQ(notesText.find(unwritten), std::string::npos) << unwritten << "\n" << notesText;
    }
    const long long equipment = m_facts.RangeSum(1220, 1229) + m_facts.RangeSum(1250, 1269);
    const long long equipmentLast = m_facts.RangeSum(1220, 1229, true) + m_facts.RangeSum(1250, 1269, true);
    const std::size_t equipmentNote = notesText.find("Inventarier, verktyg och installationer");
    if (equipment != 0 || equipmentLast != 0)
    {
        ASSERT_NE(equipmentNote, std::string::npos) << notesText;
        EXPECT_EQ(FirstAmountOnLine(notesText.substr(equipmentNote), "Redovisat värde"), Kronor(equipment))
            << notesText;
    }
    else
        EXPECT_EQ(equipmentNote, std::string::npos) << "a note without amounts is left out\n" << notesText;
    // The note splits the year's change by the vouchers: purchases
    // are the debits on the cost accounts, the year's depreciation the
    // credits on the depreciation accounts (those ending in 9); without
    // vouchers the change is one net row.
    if (equipmentNote != std::string::npos)
    {
        const std::string note = notesText.substr(equipmentNote);
        const auto cost = [](int digit) { return digit != 9; };
        const auto depreciation = [](int digit) { return digit == 9; };
        const long long purchases = m_facts.Moved(true, 1220, 1229, cost) + m_facts.Moved(true, 1250, 1269, cost);
        const long long written = m_facts.Moved(false, 1220, 1229, depreciation) +
                                  m_facts.Moved(false, 1250, 1269, depreciation);
        if (m_facts.vouchers > 0)
        {
            EXPECT_EQ(FirstAmountOnLine(note, "Inköp"), Kronor(purchases)) << note;
            EXPECT_EQ(FirstAmountOnLine(note, "Årets avskrivningar"), -Kronor(written)) << note;
        }
        else if (equipment != equipmentLast)
        {
            EXPECT_NE(note.find("Övriga förändringar, netto"), std::string::npos) << note;
            EXPECT_EQ(FirstAmountOnLine(note, "Inköp"), 0) << note;
        }
    }
    // A row reversed in its own voucher is neither bought nor sold: the
    // note counts what each voucher leaves on the account.
    if (const SHandSums* hand = GetParam().hand; hand && hand->machinePurchases != 0)
    {
        const std::size_t machines = notesText.find("Maskiner och andra tekniska anläggningar");
        ASSERT_NE(machines, std::string::npos) << notesText;
        const std::string note = notesText.substr(machines);
        // A long row label wraps; its amount is then on the next line.
        const auto rowAmount = [&note](const std::string& label) {
            const std::size_t at = note.find(label);
            if (at == std::string::npos)
                return -1LL;
            const std::size_t end = note.find('\n', at);
            const std::string first = note.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (const long long amount = FirstAmountOnLine(first, label); amount != 0 || end == std::string::npos)
                return amount;
            const std::string second = note.substr(end + 1, note.find('\n', end + 1) - end - 1);
            const std::size_t text = second.find_first_not_of(' ');
            if (text == std::string::npos)
                return 0LL;
            return FirstAmountOnLine(second, second.substr(text, second.find("  ", text) - text));
        };
        EXPECT_EQ(rowAmount("Inköp"), hand->machinePurchases * 100) << note;
        EXPECT_EQ(rowAmount("Försäljningar och utrangeringar"), hand->machineSales * 100) << note;
        EXPECT_EQ(rowAmount("Återförda avskrivningar"), hand->machineReversed * 100) << note;
        EXPECT_EQ(rowAmount("Årets avskrivningar"), hand->machineDepreciation * 100) << note;
    }
    const long long credit = -m_facts.RangeSum(2340, 2359);
    const std::size_t debtNote = notesText.find("Långfristiga skulder");
    if (credit != 0)
    {
        ASSERT_NE(debtNote, std::string::npos) << notesText;
        EXPECT_EQ(FirstAmountOnLine(notesText.substr(debtNote), "Skulder till kreditinstitut"), Kronor(credit))
            << notesText;
    }

    // The report editor's tree numbers the notes as the printout does: every
    // note the printout numbers has its number in the tree, and no other.
    {
        ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
        auto* editor = dynamic_cast<CArDlg*>(PageDialog(*frame));
        ASSERT_NE(editor, nullptr);
        std::map<int, std::string> tree, printedNotes;
        std::string titles;
        for (const CArTreeLine& line : editor->GetLines())
        {
            titles += line.title + "\n";
            if (line.title.rfind("Not ", 0) != 0 || !line.heading || !line.heading->GetNoteFlag())
                continue;
            std::istringstream words(line.title.substr(4));
            int number = 0;
            std::string first;
            if (words >> number >> first)
                tree[number] = first;
        }
        std::istringstream lines(notesText);
        std::string line;
        while (std::getline(lines, line))
        {
            const std::size_t at = line.find_first_not_of(' ');
            if (at == std::string::npos || line.compare(at, 4, "Not ") != 0)
                continue;
            std::istringstream words(line.substr(at + 4));
            int number = 0;
            std::string first;
            if (words >> number >> first)
                printedNotes.emplace(number, first);
        }
        EXPECT_FALSE(printedNotes.empty()) << notesText;
        EXPECT_EQ(tree, printedNotes) << "the tree:\n" << titles << "\nthe printout:\n" << notesText;
    }

    // Page numbers 1(N) ... N(N) after the cover; a digitally filed K3
    // report writes 1/N ... N/N.
    const int count = static_cast<int>(pages.size()) - 1;
    const bool slash = GetParam().digital && GetParam().regimeButton == 8155;
    for (int page = 1; page <= count; ++page)
    {
        const std::string number = slash ? std::to_string(page) + "/" + std::to_string(count)
                                         : std::to_string(page) + "(" + std::to_string(count) + ")";
        EXPECT_NE(pages[static_cast<std::size_t>(page)].find(number), std::string::npos)
            << "page " << page << " of " << count << "\n" << pages[static_cast<std::size_t>(page)];
    }

    // A report whose statements agree prints as it is, not as a draft.
    EXPECT_EQ(text.find("UTKAST"), std::string::npos) << m_presenter.All();

    // A PDF readers accept.
    EXPECT_NE(testsupport::CommandOutput("qpdf --check '" + pdf + "' 2>&1").find("No syntax or stream encoding errors"),
              std::string::npos);

    // The report beside the screenshots, and every page of the paper one as
    // a picture.
    {
        const fs::path shot = windowtest::SaveScreenshot(frame, Shot(step + "_frame"));
        ASSERT_FALSE(shot.empty());
        fs::copy_file(pdf, shot.parent_path() / (Shot(step) + ".pdf"), fs::copy_options::overwrite_existing);
    }
    if (!GetParam().digital)
    {
        const fs::path shot = windowtest::SaveScreenshot(frame, Shot(step + "_frame"));
        ASSERT_FALSE(shot.empty());
        const std::string prefix = (shot.parent_path() / Shot(step + "_page")).string();
        testsupport::CommandOutput("pdftoppm -png -r 70 '" + pdf + "' '" + prefix + "'");
        EXPECT_TRUE(fs::exists(prefix + "-1.png") || fs::exists(prefix + "-01.png")) << prefix;
    }

    // The RTF copy from the menu holds the same documents.
    const std::string rtf = (m_root / "work" / (step + ".rtf")).string();
    m_files.answer = rtf;
    Menu(frame, 33034);
    ASSERT_TRUE(fs::exists(rtf)) << m_presenter.All();
    std::ifstream in(rtf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string& title : documents)
        if (title.rfind("Not ", 0) != 0)
        {
            EXPECT_NE(bytes.find(RtfEscaped(title)), std::string::npos) << title << " missing in the RTF";
        }

    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(PublicFiles, RoadReportTest,
                         ::testing::Values(SReportFile{"magenta_bokföring_SIE4E.se", "report_magenta", false},
                                           SReportFile{"magenta_bokföring_SIE4E.se", "report_magenta_digital", true},
                                           SReportFile{"CC2-foretaget.SE", "report_cc2", false},
                                           SReportFile{"CC2-foretaget.SE", "report_cc2_digital", true},
                                           SReportFile{"magenta_bokföring_SIE1.se", "report_magenta_sie1", false},
                                           SReportFile{"magenta_bokföring_SIE1.se", "report_magenta_sie1_digital", true},
                                           SReportFile{"magenta_bokföring_SIE4E.se", "report_magenta_k3", false, 8155},
                                           SReportFile{"magenta_bokföring_SIE4E.se", "report_magenta_k3_digital", true, 8155},
                                           SReportFile{"magenta_bokföring_SIE4E.se", "report_magenta_reversed", false, 8154,
                                                       false, nullptr, true},
                                           SReportFile{"Test4.SE", "report_test4", false, 8154, true, &kTest4Sums},
                                           SReportFile{"Test4.SE", "report_test4_digital", true, 8154, true, &kTest4Sums}),
                         [](const ::testing::TestParamInfo<SReportFile>& info) { return std::string(info.param.tag); });

// A K3 closing of a year before K3 applied (2009/2010), made through the
// guide, and its control balance sheet and closing check printed from the
// print centre: the control balance sheet's note 1 names the rules the
// closing was made under, and the check's printout gives every finding its
// kind and description as the check page lists it, also a finding that
// shares its group (and so its chain) with another of another description.
class RoadK3ChecksPrintTest : public ::testing::Test, protected CReportSteps
{
protected:
    void SetUp() override
    {
        m_regimeButton = 8155;
        StartRoad(SRoadFile{"BL0001_typ3.SE", "k3_check_prints"});
    }
    void TearDown() override { EndRoad(); }

    // The print centre's lines of `tab` saved as one PDF; its text.
    std::string PrintCentreText(CMainFrame& frame, print_centre::EPrintTab tab, const std::string& step)
    {
        const std::string pdf = (m_root / "work" / (step + ".pdf")).string();
        bool printed = false;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            const auto& lines = centre.GetLines();
            for (int line = 0; line < static_cast<int>(lines.size()); ++line)
                centre.SetLineChecked(line, lines[line].tab == tab);
            windowtest::ProcessEvents();
            m_files.answer = pdf;
            printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
            centre.EndModal(wxID_CANCEL);
        });
        Menu(&frame, 33056);
        EXPECT_TRUE(printed) << m_presenter.All();
        return fs::exists(pdf) ? PdfText(pdf) : std::string();
    }
};

TEST_F(RoadK3ChecksPrintTest, TheControlBalanceNoteNamesK3AndEveryCheckFindingPrintsItsKind)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    ASSERT_EQ(GetClosing().m_framework, 3);
    // The annual report is made as its page opens.
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    ASSERT_NE(FindClosingReport(GetClosing()), nullptr);

    const std::string balance = PrintCentreText(*frame, print_centre::EPrintTab::ControlBalance, "control_balance");
    const std::size_t note = balance.find("Redovisningsprinciper");
    ASSERT_NE(note, std::string::npos) << balance;
    EXPECT_NE(balance.find("Den ordinarie redovisningen upprättas enligt BFNAR 2012:1 (K3)", note), std::string::npos)
        << balance;
    EXPECT_EQ(balance.find("(K2)"), std::string::npos) << balance;

    const std::string check = PrintCentreText(*frame, print_centre::EPrintTab::ClosingCheck, "closing_check");
    // Both findings of the annual report's group, each under its own kind.
    for (const char* description : {"Verksamheten beskrivs inte", "K3 gäller inte räkenskapsåret"})
    {
        const std::size_t at = check.find(description);
        ASSERT_NE(at, std::string::npos) << description << "\n" << check;
        const std::size_t kind = check.rfind("Typ: Varning", at);
        ASSERT_NE(kind, std::string::npos) << description << "\n" << check;
        // Nothing but the line break between the kind and the description.
        EXPECT_EQ(check.find_first_not_of(" \n", kind + std::string("Typ: Varning").size()), at)
            << description << "\n" << check;
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
} // namespace

namespace
{
// Text with its no-break spaces (thousands in amounts) as plain spaces.
std::string Plain(std::string text)
{
    for (size_t at = text.find("\xC2\xA0"); at != std::string::npos; at = text.find("\xC2\xA0", at))
        text.replace(at, 2, " ");
    return text;
}

class RoadUnbalancedReportTest : public ::testing::Test, protected CReportSteps
{
protected:
    void SetUp() override { StartRoad(SRoadFile{"BL0001_typ2.SE", "report_bl0001"}); }
    void TearDown() override { EndRoad(); }
};
} // namespace

// An SIE 2 file whose books do not balance within the statements: 11 120 of
// its result lies on 9999 (outside them), and its 2099 still holds an older
// result of 5 224,60. Summed by hand from its #UB 0 lines, the assets are
// 272 078,60 - 203 893,60 + 100 000 + 347 497,90 + 26 569,59 + 50 500
// + 85 404 + 69 299,70 + 869 015,45 = 1 616 471,64, and equity and
// liabilities 1 403 888,17 before the result of 3000-8999, 223 703,47, is
// booked: 1 627 591,64 (the statements show whole kronor). The closing
// check names the differences, the print centre asks before it prints, and
// the report the accountant gets is marked a draft on every page.
TEST_F(RoadUnbalancedReportTest, TheFindingNamesTheDifferenceAndTheReportPrintsAsADraft)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    BookTheResult(*frame);
    const char totals[] = "Summa tillgångar 1 616 472,00 kr, summa eget kapital och skulder 1 627 592,00 kr, "
                          "differens -11 120,00 kr.";
    const char outside[] = "konto 9999 Obs-konto 11 120,00 kr";
    const char results[] = "Balansräkningens årets resultat 228 928,07 kr (konto 2099 Redovisat resultat 228 928,07 "
                           "kr), resultaträkningens 223 703,47 kr, differens 5 224,60 kr.";
    const std::string findings = Plain(CheckListText(*frame, "unbalanced_check"));
    for (const char* finding : {"Balansräkningen innevarande år balanserar inte", totals, outside,
                                "Årets resultat är inte detsamma i balansräkningen och resultaträkningen", results})
        EXPECT_NE(findings.find(finding), std::string::npos) << finding << "\n" << findings;

    // The print centre's question is answered "Skriv ut som utkast".
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    m_presenter.texts.clear();
    const std::string pdf = ReportPdf(*frame, "unbalanced_report");
    ASSERT_TRUE(fs::exists(pdf)) << m_presenter.All();
    const std::string asked = Plain(m_presenter.All());
    EXPECT_NE(asked.find("Årsredovisningen har fel som gör att den inte kan skrivas under:"), std::string::npos)
        << asked;
    EXPECT_NE(asked.find(totals), std::string::npos) << asked;
    const std::vector<std::string> pages = PdfPages(PdfText(pdf));
    ASSERT_GE(pages.size(), 2u);
    for (size_t page = 0; page < pages.size(); ++page)
        EXPECT_NE(pages[page].find("UTKAST"), std::string::npos) << "page " << page + 1 << "\n" << pages[page];
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
class RoadBalancesOnlyTest : public ::testing::TestWithParam<SRoadFile>, protected CReportSteps
{
protected:
    void SetUp() override { StartRoad(GetParam()); }
    void TearDown() override { EndRoad(); }
};

// An amount as the page and the printouts show it: "-5 224,60".
std::string AmountText(long long ore)
{
    const bool negative = ore < 0;
    const long long magnitude = negative ? -ore : ore;
    std::string whole = std::to_string(magnitude / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<size_t>(at), " ");
    const long long cents = magnitude % 100;
    return (negative ? "-" : "") + whole + "," + (cents < 10 ? "0" : "") + std::to_string(cents);
}
} // namespace

// A closing made by the guide from a file of balances alone (SIE 1, 2 and
// 3: #IB, #UB, #RES and, from type 2 on, #PSALDO; no vouchers). The account
// summary shows each account's balance before the closing transactions as
// the file's #UB 0 and last year's as its #UB -1; without a ledger it knows
// no opening balance or movement and leaves "Ing saldo", "Debet" and
// "Kredit" empty, on the page and on paper, rather than show the year's
// closing balance there. The general ledger names the same balance as the
// balance before the closing transactions, never as the opening balance:
// for 1220 the file's #IB 0 is 201 278,60 and its #UB 0 272 078,60.
TEST_P(RoadBalancesOnlyTest, TheSummaryAndTheLedgerShowTheBookBalanceAndNoOpeningBalanceOfTheirOwn)
{
    ASSERT_EQ(m_facts.vouchers, 0);
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();

    ASSERT_TRUE(ChooseInTree(*frame, workview::kPageAccountSummary)) << m_presenter.All();
    auto* page = dynamic_cast<CKontoSammandlg*>(PageDialog(*frame));
    ASSERT_NE(page, nullptr);
    CPGrid& grid = *page->GetGrid();
    ASSERT_EQ(grid.GetNumberCols(), 10);
    const std::string summary = Plain(PdfText(CentrePdf(*frame, "summary", print_centre::EPrintTab::AccountSummary, {})));
    for (const int account : {1220, 1930, 2099})
    {
        SCOPED_TRACE(account);
        ASSERT_EQ(m_facts.opening.count(account), 1u) << "the file has #IB 0";
        const long long closing = m_facts.closing.at(account);
        const long long last = m_facts.lastClosing.at(account);
        const int row = page->GetModel().FindRow(account);
        ASSERT_GE(row, 0);
        // Konto, Ing saldo, Debet, Kredit, Saldo f. tamrl.tr., Debet, Kredit,
        // Utg saldo, Utg saldo fg.
        const auto cell = [&](int column) { return Plain(grid.GetCellValue(row, column).utf8_string()); };
        EXPECT_EQ(cell(1), "");
        EXPECT_EQ(cell(2), "");
        EXPECT_EQ(cell(3), "");
        EXPECT_EQ(cell(4), AmountText(closing));
        EXPECT_EQ(cell(7), AmountText(closing));
        EXPECT_EQ(cell(8), AmountText(last));
        // The printout's row: the same three amounts and no more.
        EXPECT_EQ(AmountsOnLine(summary, std::to_string(account) + " "),
                  (std::vector<long long>{closing, closing, last}))
            << summary;
    }

    const std::string ledger = Plain(PdfText(CentrePdf(*frame, "ledger", print_centre::EPrintTab::GeneralLedger, {})));
    EXPECT_TRUE(testsupport::HasLineWith(ledger, {"Saldo före tamrellstrans.", AmountText(m_facts.closing.at(1220))}))
        << ledger;
    EXPECT_EQ(ledger.find("Ingående saldo"), std::string::npos) << ledger;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(SieBalanceTypes, RoadBalancesOnlyTest,
                         ::testing::Values(SRoadFile{"BL0001_typ1.SE", "balances_typ1"},
                                           SRoadFile{"BL0001_typ2.SE", "balances_typ2"},
                                           SRoadFile{"BL0001_typ3.SE", "balances_typ3"}));

namespace
{
class RoadUnbookedReportTest : public ::testing::TestWithParam<SReportFile>, protected CReportSteps
{
protected:
    void SetUp() override
    {
        m_digitalFiling = GetParam().digital;
        m_regimeButton = GetParam().regimeButton;
        StartRoad(SRoadFile{GetParam().file, GetParam().tag});
    }
    void TearDown() override { EndRoad(); }
};

// The report's text from the title `from` (after the multi-year overview)
// to the next `to`.
std::string ReportPart(const std::string& text, const char* from, const char* to)
{
    const std::size_t start = text.find(from, text.find("Flerårsöversikt"));
    if (start == std::string::npos)
        return std::string();
    const std::size_t end = text.find(to, start + std::strlen(from));
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
} // namespace

// A closing made by the new-closing guide whose year's result is not booked
// yet ("Boka resultat" in the result window not pressed): the annual report's
// changes in equity and its appropriation of profit hold the year's result
// as the income statement gives it, as they do once it is booked. The
// amounts are worked out from the file's #UB and #RES lines.
TEST_P(RoadUnbookedReportTest, TheEquityChangesAndTheAppropriationHoldTheYearsResult)
{
    const std::string step = std::string(GetParam().digital ? "digital" : "paper") + "_unbooked";
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    ASSERT_NE(FindClosingReport(GetClosing()), nullptr);
    EnterBoardAndStaff(*frame, step);
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    const std::string unbookedPdf = ReportPdf(*frame, step);
    ASSERT_TRUE(fs::exists(unbookedPdf)) << m_presenter.All();
    const std::string unbooked = Plain(PdfText(unbookedPdf));

    BookTheResult(*frame);
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    const std::string bookedPdf = ReportPdf(*frame, step + "_booked");
    ASSERT_TRUE(fs::exists(bookedPdf)) << m_presenter.All();
    const std::string booked = Plain(PdfText(bookedPdf));

    // By hand from the file: the year's result, what is brought forward
    // (2090-2098) and the equity at the year's end.
    const long long result = Kronor(-m_facts.ResultSum());
    const long long brought = Kronor(-m_facts.RangeSum(2090, 2098));
    const long long closingEquity = Kronor(-m_facts.RangeSum(2080, 2099) - m_facts.ResultSum());
    ASSERT_NE(result, 0);
    struct SPart
    {
        const char* from;
        const char* to;
        std::vector<const char*> rows;
    };
    const SPart parts[] = {
        {"Förändringar i eget kapital", "Resultatdisposition",
         {"Belopp vid årets ingång", "Disposition av föregående", "Årets resultat", "Belopp vid årets utgång"}},
        {"Resultatdisposition", "Resultaträkning", {"Balanserat resultat", "Årets resultat", "Summa", "Balanseras i ny räkning"}},
        {"Flerårsöversikt", "Förändringar i eget kapital", {"Soliditet (%)"}},
    };
    for (const SPart& part : parts)
    {
        const std::string before = ReportPart(unbooked, part.from, part.to);
        const std::string after = ReportPart(booked, part.from, part.to);
        ASSERT_FALSE(before.empty()) << part.from << "\n" << unbooked;
        for (const char* row : part.rows)
            EXPECT_EQ(AmountsOnLine(before, row), AmountsOnLine(after, row))
                << row << ": not booked\n" << before << "\nbooked\n" << after;
    }
    const std::string equity = ReportPart(unbooked, "Förändringar i eget kapital", "Resultatdisposition");
    // The result is not a disposition of last year's.
    EXPECT_TRUE(AmountsOnLine(equity, "Disposition av föregående").empty()) << equity;
    // The year's result in its column (and, on paper, the total's).
    const std::vector<long long> resultRow =
        GetParam().digital ? std::vector<long long>{result} : std::vector<long long>{result, result};
    EXPECT_EQ(AmountsOnLine(equity, "Årets resultat"), resultRow) << equity;
    const std::vector<long long> closing = AmountsOnLine(equity, "Belopp vid årets utgång");
    ASSERT_FALSE(closing.empty()) << equity;
    EXPECT_EQ(closing.back(), GetParam().digital ? result : closingEquity) << equity;
    // What the meeting disposes of: brought forward and the year's result.
    const std::string appropriation = ReportPart(unbooked, "Resultatdisposition", "Resultaträkning");
    EXPECT_EQ(FirstAmountOnLine(appropriation, "Balanserat resultat"), brought) << appropriation;
    EXPECT_EQ(FirstAmountOnLine(appropriation, "Årets resultat"), result) << appropriation;
    EXPECT_EQ(FirstAmountOnLine(appropriation, "Summa"), brought + result) << appropriation;
    EXPECT_EQ(FirstAmountOnLine(appropriation, "Balanseras i ny räkning"), brought + result) << appropriation;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(PublicFiles, RoadUnbookedReportTest,
                         ::testing::Values(SReportFile{"magenta_bokföring_SIE4E.se", "unbooked_magenta", false},
                                           SReportFile{"magenta_bokföring_SIE4E.se", "unbooked_magenta_digital", true},
                                           SReportFile{"magenta_bokföring_SIE4E.se", "unbooked_magenta_k3", false, 8155},
                                           SReportFile{"Test4.SE", "unbooked_test4", false, 8154, true}),
                         [](const ::testing::TestParamInfo<SReportFile>& info) { return std::string(info.param.tag); });

namespace
{
// What the accountant reads in a report printed before the company page is
// filled in: the books' figures, each in every year column it belongs to.
struct SBlankPageReport
{
    const char* file;
    const char* tag;
    // A liability row the print centre warns of, named as the books hold it.
    const char* warned = nullptr;
};
void PrintTo(const SBlankPageReport& report, std::ostream* out) { *out << report.file; }

class RoadBlankCompanyPageReportTest : public ::testing::TestWithParam<SBlankPageReport>, protected CReportSteps
{
protected:
    void SetUp() override { StartRoad(SRoadFile{GetParam().file, GetParam().tag}); }
    void TearDown() override { EndRoad(); }
};
} // namespace

// A closing made from the file and printed without the seat or the staff
// typed: the seat's sentence is left out rather than printed as "Bolaget har
// sitt säte i ."; each amount row of the multi-year overview prints a figure
// or "-" in every year column (a year whose books have no turnover prints its
// zero "-" as the years the closing does not hold do, not nothing); and a row
// the print centre warns of is named with its amount in kronor and öre.
TEST_P(RoadBlankCompanyPageReportTest, NoSentenceOrColumnIsLeftUnfinished)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    BookTheResult(*frame);
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    m_presenter.texts.clear();
    const std::string pdf = ReportPdf(*frame, std::string(GetParam().tag) + "_report");
    ASSERT_TRUE(fs::exists(pdf)) << m_presenter.All();
    const std::string text = Plain(PdfText(pdf));

    EXPECT_EQ(text.find("säte i ."), std::string::npos) << text;
    EXPECT_EQ(text.find("Bolaget har sitt säte i"), std::string::npos) << text;

    const std::size_t overview = text.find("Flerårsöversikt");
    ASSERT_NE(overview, std::string::npos) << text;
    std::istringstream lines(text.substr(overview, text.find("Soliditet:", overview) - overview));
    std::string line;
    std::size_t years = 0;
    int rows = 0;
    while (std::getline(lines, line))
    {
        std::vector<std::string> words;
        std::istringstream in(line);
        for (std::string word; in >> word;)
            words.push_back(word);
        if (words.empty() || words[0] == "Flerårsöversikt")
            continue;
        // A ratio over a year whose balance sheet is empty has no value and
        // prints none; the amounts are figures in every year.
        if (words[0] == "Soliditet")
            continue;
        if (years == 0)
        {
            years = words.size(); // the year line: one word a year
            continue;
        }
        // A label, then one cell a year: a figure ("104 320" is two words,
        // a sign alone is none) or "-".
        std::size_t cells = 0;
        for (std::size_t w = 0; w < words.size(); ++w)
        {
            const std::string& word = words[w];
            const bool figure = word.find_first_of("0123456789") != std::string::npos;
            const bool continued = figure && w > 0 && word.size() == 3 &&
                                   words[w - 1].find_first_of("0123456789") != std::string::npos &&
                                   words[w - 1].find(',') == std::string::npos && words[w - 1].size() <= 4;
            if ((figure && !continued) || word == "-")
                ++cells;
        }
        EXPECT_EQ(cells, years) << line << "\n" << text.substr(overview, 800);
        ++rows;
    }
    EXPECT_GE(rows, 2) << text.substr(overview, 800);

    if (GetParam().warned)
    {
        const std::string asked = Plain(m_presenter.All());
        EXPECT_NE(asked.find(GetParam().warned), std::string::npos) << asked;
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// magenta_bokföring_SIE4E.se: the year before has no turnover and no result
// rows in the file, only its balances. CC2-foretaget.SE: "Övriga skulder"
// holds 2640 (debit 1 238,60) and 2620 (credit 17,11), a debit of 1 221,49
// that prints as -1 221.
INSTANTIATE_TEST_SUITE_P(PublicFiles, RoadBlankCompanyPageReportTest,
                         ::testing::Values(SBlankPageReport{"magenta_bokföring_SIE4E.se", "blank_page_magenta"},
                                           SBlankPageReport{"CC2-foretaget.SE", "blank_page_cc2",
                                                            "Övriga skulder -1 221,49 kr: konto 2640"}),
                         [](const ::testing::TestParamInfo<SBlankPageReport>& info) {
                             return std::string(info.param.tag);
                         });

namespace
{
class RoadFunkStatementTest : public ::testing::Test, protected CReportSteps
{
protected:
    void SetUp() override { StartRoad(SRoadFile{"Test4.SE", "funk_test4"}); }
    void TearDown() override { EndRoad(); }
};

// An amount in öre as a statement prints it: grouped by spaces, whole
// kronor without a fraction, else with both öre digits.
std::string StatementAmountText(long long ore)
{
    const bool negative = ore < 0;
    const long long magnitude = negative ? -ore : ore;
    std::string whole = std::to_string(magnitude / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<size_t>(at), " ");
    std::string text = (negative ? "-" : "") + whole;
    if (magnitude % 100 != 0)
    {
        const long long cents = magnitude % 100;
        text += (cents < 10 ? ",0" : ",") + std::to_string(cents);
    }
    return text;
}

// The first amount column of the line that starts with `label`: the text
// between the label's gap and the next gap of two spaces.
std::string FirstAmountText(const std::string& text, const std::string& label)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t at = line.find(label);
        if (at == std::string::npos || line.find_first_not_of(' ') != at ||
            line.compare(at + label.size(), 2, "  ") != 0)
            continue;
        const size_t start = line.find_first_not_of(' ', at + label.size());
        if (start == std::string::npos)
            return {};
        const size_t end = line.find("  ", start);
        return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return {};
}
} // namespace

// Test4.SE through the new-closing guide, and the income statement by
// function from Arkiv › "Funktionsindelad resultatrapport..." saved as PDF
// from its preview. Every row holds the sum of its accounts' #RES 0 lines
// in the print sign (income positive), written as the statement writes
// amounts: 1 895,60 for the selling costs, never "1 895,6". The file has no
// allocation keys, so the personnel costs 7000-7899 reach no function and
// the statement's result lies that far from the year's.
TEST_F(RoadFunkStatementTest, EveryRowPrintsTheSumOfItsAccountsInKronorAndOre)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();

    const std::string pdf = (m_root / "work" / "funk_test4.pdf").string();
    m_pdf.answer = pdf;
    bool previewed = false;
    WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
        EXPECT_FALSE(windowtest::SaveScreenshot(&preview, Shot("funk_test4_preview")).empty());
        Click(&preview, CPreviewDlgBase::kPdfId);
        windowtest::ProcessEvents();
        if (preview.IsShown())
            Click(&preview, CPreviewDlgBase::kCloseId);
        previewed = true;
    });
    Menu(frame, 23350);
    EXPECT_TRUE(previewed) << m_presenter.All();
    ASSERT_TRUE(fs::exists(pdf)) << m_presenter.All();
    const std::string text = Plain(PdfText(pdf));

    const auto sum = [&](std::initializer_list<std::pair<int, int>> ranges) {
        long long ore = 0;
        for (const auto& [first, last] : ranges)
            ore -= m_facts.ResultRange(first, last);
        return ore;
    };
    const long long sales = sum({{3000, 3799}});
    const long long goods = sum({{3800, 3899}, {4000, 5699}});
    const long long selling = sum({{5700, 6099}});
    const long long administration = sum({{6100, 6999}});
    const long long otherCosts = sum({{7900, 7909}, {7920, 7999}});
    const long long operating =
        sales + goods + selling + administration + otherCosts + sum({{7910, 7919}, {3900, 3999}});
    const long long interest = sum({{8300, 8399}});
    const long long afterFinancial = operating + sum({{8000, 8499}});
    const long long appropriations = sum({{8800, 8899}});
    const long long result = afterFinancial + appropriations + sum({{8900, 8989}});
    // Hand sums of the file: sales 2 491 585,91, selling +1 895,60 (6071's
    // credit of 2 445,60 against 6072's 550), administration -146 874,40.
    ASSERT_EQ(sales, 249158591);
    ASSERT_EQ(selling, 189560);
    ASSERT_EQ(administration, -14687440);
    EXPECT_EQ(result + sum({{7000, 7899}}), -m_facts.ResultSum()) << "the year's result";

    const std::pair<const char*, long long> rows[] = {
        {"Nettoomsättning", sales},
        {"Kostnad för sålda varor", goods},
        {"Bruttoresultat", sales + goods},
        {"Försäljningskostnader", selling},
        {"Administrationskostnader", administration},
        {"Övriga rörelsekostnader", otherCosts},
        {"Rörelseresultat", operating},
        {"Övriga ränteintäkter och liknande resultatposter", interest},
        {"Resultat efter finansiella poster", afterFinancial},
        {"Tamrellsdispositioner", appropriations},
        {"Resultat före skatt", afterFinancial + appropriations},
        {"Årets resultat", result},
    };
    for (const auto& [label, ore] : rows)
        EXPECT_EQ(FirstAmountText(text, label), StatementAmountText(ore)) << label << "\n" << text;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}


namespace
{
class RoadEquityRoundingTest : public ::testing::Test, protected CReportSteps
{
protected:
    void SetUp() override
    {
        m_digitalFiling = true;
        StartRoad(SRoadFile{"Sie2.se", "equity_rounding"});
    }
    void TearDown() override { EndRoad(); }
};
} // namespace

// An SIE 2 file whose 2099 still holds 81 696 735,23 from before the year
// (by its #IB 0 line) beside the year's result of 1 586 291,28 (its #RES
// lines): the balance sheet's 83 283 026,51 rounds up where both parts
// round down. The changes in equity do not invent a 1 kr "Disposition av
// föregående års resultat" from that rounding, they add up in every
// column, and the finding on the opening amount says, on its one line,
// that last year's result is still on 2099. (The file's books do not
// balance otherwise; the check names that on its own.)
TEST_F(RoadEquityRoundingTest, RoundingMakesNoRowAndTheCheckSaysWhy)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    BookTheResult(*frame);
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    ASSERT_NE(FindClosingReport(GetClosing()), nullptr);
    const std::string findings = Plain(CheckListText(*frame, "equity_rounding_check"));
    EXPECT_EQ(findings.find("Förändringar i eget kapital går inte ihop"), std::string::npos) << findings;
    bool said = false;
    std::istringstream rows(findings);
    for (std::string row; std::getline(rows, row);)
        if (row.find("Raden 'Belopp vid årets ingång' har ett värde som är felaktigt för kolumn 'Årets resultat'.") !=
            std::string::npos)
        {
            said = row.find("Föregående års resultat ligger kvar på konto 2099 Årets resultat med 81 696 735") !=
                   std::string::npos;
            EXPECT_EQ(row.find('\r'), std::string::npos) << row;
        }
    EXPECT_TRUE(said) << findings;

    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    const std::string pdf = ReportPdf(*frame, "equity_rounding_report");
    ASSERT_TRUE(fs::exists(pdf)) << m_presenter.All();
    const std::string text = Plain(PdfText(pdf));
    const std::size_t from = text.find("Förändringar i eget kapital", text.find("Flerårsöversikt"));
    ASSERT_NE(from, std::string::npos) << text;
    const std::size_t to = text.find("Belopp vid årets utgång", from);
    ASSERT_NE(to, std::string::npos) << text;
    const std::string table = text.substr(from, to + 200 - from);
    for (const char* row : {"Disposition av föregående års", "resultat"})
        EXPECT_TRUE(AmountsOnLine(table, row).empty()) << row << "\n" << table;
    EXPECT_EQ(AmountsOnLine(table, "Belopp vid årets ingång"), std::vector<long long>{8169673500}) << table;
    EXPECT_EQ(AmountsOnLine(table, "Belopp vid årets utgång"), std::vector<long long>{8328302700}) << table;
    // The year's result is the income statement's 1 586 291: the column's
    // rounding is not put on it.
    EXPECT_EQ(AmountsOnLine(table, "Årets resultat"), std::vector<long long>{158629100}) << table;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The same books with last year's result moved on: last year closed with
// 340 706,53 brought forward on 2091 and a result of 5 224,60 on 2099, which
// the year moved to 2091 (345 931,13). Each amount rounds on its own
// (340 707, 5 225, 345 931), so the brought-forward column cannot add up to
// the whole krona.
class RoadEquityDispositionTest : public ::testing::Test, protected CReportSteps
{
protected:
    void SetUp() override
    {
        StartRoad(SRoadFile{"Sie2.se", "equity_disposition"});
        std::ifstream in(m_sie, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::pair<const char*, const char*> edits[] = {
            {"#RAR     0  20140101  20141231\n", "#RAR     0  20140101  20141231\n#RAR     -1  20130101  20131231\n"},
            {"#IB      0  2099      -81696735.23", "#IB      0  2091      -340706.53\n#IB      0  2099      -5224.60"},
            {"#UB      0  2099      -81696735.23",
             "#UB      0  2091      -345931.13\n#PSALDO  0  201401 2091    {}         -5224.60\n"
             "#UB      0  2099          0.00\n#PSALDO  0  201401 2099    {}          5224.60\n"
             "#UB      -1  2091      -340706.53\n#UB      -1  2099      -5224.60"},
        };
        for (const auto& [from, to] : edits)
        {
            const std::size_t at = bytes.find(from);
            ASSERT_NE(at, std::string::npos) << from << " is not in " << m_sie;
            bytes.replace(at, std::strlen(from), to);
        }
        std::ofstream(m_sie, std::ios::binary | std::ios::trunc) << bytes;
        m_facts = ReadFacts(m_sie);
    }
    void TearDown() override { EndRoad(); }
};
} // namespace

// The paper report's changes in equity: last year's result moves as one
// amount, 5 225 out of the year's result and 5 225 into what is brought
// forward, and the year's result is the income statement's in its column and
// in the total. The opening and closing amounts are the balance sheets'; what
// their rounding leaves is no finding of the closing check.
TEST_F(RoadEquityDispositionTest, LastYearsResultMovesAsOneAmount)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    BookTheResult(*frame);
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    ASSERT_NE(FindClosingReport(GetClosing()), nullptr);
    const std::string findings = Plain(CheckListText(*frame, "equity_disposition_check"));
    EXPECT_EQ(findings.find("Förändringar i eget kapital går inte ihop"), std::string::npos) << findings;

    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    const std::string pdf = ReportPdf(*frame, "equity_disposition_report");
    ASSERT_TRUE(fs::exists(pdf)) << m_presenter.All();
    const std::string text = Plain(PdfText(pdf));
    const std::size_t from = text.find("Förändringar i eget kapital", text.find("Flerårsöversikt"));
    ASSERT_NE(from, std::string::npos) << text;
    const std::size_t to = text.find("Belopp vid årets utgång", from);
    ASSERT_NE(to, std::string::npos) << text;
    const std::string table = text.substr(from, to + 200 - from);
    // The row's label takes two lines; its amounts stand on the second.
    std::vector<long long> disposition = AmountsOnLine(table, "Disposition av föregående års resultat");
    if (disposition.empty())
        disposition = AmountsOnLine(table, "års resultat");
    EXPECT_EQ(disposition, (std::vector<long long>{522500, -522500})) << table;
    EXPECT_EQ(AmountsOnLine(table, "Årets resultat"), (std::vector<long long>{158629100, 158629100})) << table;
    const std::vector<long long> opening = AmountsOnLine(table, "Belopp vid årets ingång");
    ASSERT_GE(opening.size(), 2u) << table;
    EXPECT_EQ(std::vector<long long>(opening.end() - 2, opening.end() - 1), std::vector<long long>{522500}) << table;
    EXPECT_NE(std::find(opening.begin(), opening.end(), 34070700), opening.end()) << table;
    const std::vector<long long> closing = AmountsOnLine(table, "Belopp vid årets utgång");
    EXPECT_NE(std::find(closing.begin(), closing.end(), 34593100), closing.end()) << table;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The same books a year-end later: every date of the file (8 digits, "20"
// and a valid month and day) moved on by `years`, so that the fiscal year is
// one digital filing takes. The public files are older than the first such
// year.
std::string WithYearsMovedOn(const std::string& bytes, int years)
{
    std::string out = bytes;
    const auto digit = [&](size_t i) { return i < out.size() && out[i] >= '0' && out[i] <= '9'; };
    for (size_t i = 0; i + 8 <= out.size(); ++i)
    {
        if ((i > 0 && digit(i - 1)) || digit(i + 8))
            continue;
        bool date = out.compare(i, 2, "20") == 0;
        for (size_t k = 0; date && k < 8; ++k)
            date = digit(i + k);
        if (!date)
            continue;
        const int month = std::stoi(out.substr(i + 4, 2)), day = std::stoi(out.substr(i + 6, 2));
        if (month < 1 || month > 12 || day < 1 || day > 31)
            continue;
        out.replace(i, 4, std::to_string(std::stoi(out.substr(i, 4)) + years));
        i += 7;
    }
    return out;
}

struct SDigitalRoad
{
    const char* tag;
    int regimeButton; // 8154 K2, 8155 K3
    int yearsOn;      // the public file's dates moved on by, to a year digital filing takes
    const char* file = "magenta_bokföring_SIE4E.se";
    int fileYear = 2011; // the fiscal year the file itself holds
};
void PrintTo(const SDigitalRoad& road, std::ostream* out) { *out << road.tag; }

const char kLoginEmail[] = "byra@example.se";
const char kLoginPassword[] = "hemligt";
const char kSubmissionId[] = "DIAR-2024-0001";

class RoadDigitalSubmissionTest : public ::testing::TestWithParam<SDigitalRoad>, protected CReportSteps
{
protected:
    void SetUp() override
    {
        m_digitalFiling = true;
        m_regimeButton = GetParam().regimeButton;
        StartRoad(SRoadFile{GetParam().file, GetParam().tag});
        std::ifstream in(m_sie, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        std::ofstream(m_sie, std::ios::binary | std::ios::trunc) << WithYearsMovedOn(bytes, GetParam().yearsOn);
        m_facts = ReadFacts(m_sie);
        ASSERT_EQ(m_facts.year, GetParam().fileYear + GetParam().yearsOn);

        // The road's submission service (which takes the shipped templates)
        // finds nothing to remark on, previews the report as inline XBRL
        // written from the document it receives, and files it.
        for (const char* table : {"taxonomy-names.tsv", "taxonomy-names-k3.tsv"})
        {
            std::string error;
            ASSERT_TRUE(m_names.AddFile(std::string(TAMRELL_SHIPPED_TEMPLATE_DIR) + "../tables/" + table, error))
                << error;
        }
        // The login's own calls on the same server: the web service takes
        // the user's e-mail with the password the user types, and no other.
        const auto loggedIn = [](const std::string& body, nlohmann::json answer) {
            const nlohmann::json asked = nlohmann::json::parse(body, nullptr, false);
            const bool known = asked.is_object() && asked.value("user", "") == kLoginEmail &&
                               asked.value("password", "") == kLoginPassword;
            return (known ? answer : nlohmann::json{{"code", online::kCodeLoginRefused}}).dump();
        };
        m_server.AddRoute("POST", "/webservice/GetRelatedCustomersOrgNo", [loggedIn](const std::string& body) {
            return loggedIn(body, {{"code", 0},
                                   {"customers", {{{"guid", "C-1"}, {"orgNo", "556000-0001"}, {"name", "Byrån AB"}}}}});
        });
        m_server.AddRoute("POST", "/webservice/GetPasswordExpiredDays", [loggedIn](const std::string& body) {
            return loggedIn(body, {{"code", 0}, {"days", 120}});
        });
        m_server.AddRoute("POST", service_protocol::kValidate, 200,
                          R"J({"error": 0, "userAgreementAccepted": true, "validationResponses": []})J");
        m_server.AddRoute("POST", service_protocol::kPreview, [this](const std::string& body) {
            std::string why;
            const std::string file = WriteLocalIxbrlPreview(body, m_names, why);
            return nlohmann::json{{"error", file.empty() ? 1 : 0}, {"errorMessage", why}, {"ixbrlFile", file}}.dump();
        });
        m_server.AddRoute("POST", service_protocol::kCreateSubmission, 200,
                          std::string(R"J({"error": 0, "userAgreementAccepted": true, "id": ")J") + kSubmissionId +
                              "\"}");
        m_server.AddRoute("POST", service_protocol::kSubmissionStatus, 200,
                          R"J({"error": 0, "statusMessage": "Mottagen av Bolagsverket"})J");
    }
    void TearDown() override
    {
        // The login's settings as they were: no customer account, no stored
        // password (the road puts the service directory back).
        ProgramWebServices().RemoveStoredPassword(kLoginEmail);
        CAppSettings::Get().SaveMyPageCompanyGuid("");
        SetSubmissionLogin(nullptr);
        SetDigitalSubmission(nullptr);
        EndRoad();
    }

    // The program's login and submission over the local service: their
    // HTTPS clients trust the service's own certificate; files the program
    // would open on the desktop are caught.
    void InstallLocalService()
    {
        const std::string ca = m_server.CertificateFile();
        SetProgramWebServicesHttp(std::make_shared<CCurlHttpClient>(10, ca));
        SSubmissionProviders providers = DefaultSubmissionProviders();
        providers.http = [ca]() -> std::unique_ptr<IHttpClient> { return std::make_unique<CCurlHttpClient>(10, ca); };
        providers.openFile = [this](const std::string& path) {
            m_opened.push_back(path);
            return true;
        };
        providers.signingPdf = [](ESigningDocument document) {
            return CreateSigningPdf(document, GetClosing().Environment().closingFolder + "bin/PdfLager/",
                                    GetClosing().IsDigitalFilingChosen());
        };
        InstallDigitalSubmission(GetClosing(), providers);
    }

    // How many submissions of a report the service has received.
    size_t SubmissionsSent() const { return BodiesTo(service_protocol::kCreateSubmission).size(); }

    // The body of the last request to `path`; empty when none came.
    std::string LastBody(const std::string& path) const
    {
        const std::vector<std::string> bodies = BodiesTo(path);
        return bodies.empty() ? std::string() : bodies.back();
    }

    // The login e-mail and the service directory's address of the online
    // services, typed in the program's settings.
    void TypeTheOnlineSettings(CMainFrame& frame)
    {
        bool typed = false;
        WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
            auto* setup = dynamic_cast<CAppSetup*>(container.GetPage());
            if (!setup)
            {
                ADD_FAILURE() << "not the settings dialog";
                container.EndModal(wxID_CANCEL);
                return;
            }
            Type(setup, CAppSetup::kIdEmail, kLoginEmail);
            Type(setup, CAppSetup::kIdDirectoryAddress, "https://127.0.0.1:" + std::to_string(m_server.Port()));
            Click(setup, CAppSetup::kIdOk);
            windowtest::ProcessEvents();
            typed = !container.IsShown();
            if (!typed)
                container.EndModal(wxID_CANCEL);
        });
        Menu(&frame, CMainFrame::kCmdSettings);
        EXPECT_TRUE(typed) << m_presenter.All();
        EXPECT_EQ(CAppSettings::Get().GetKvittraEmail(), kLoginEmail);
    }

    // The password the login asks for, typed in its dialog; true once asked.
    void TypeThePasswordWhenAsked(bool& asked)
    {
        WhenShown<CModalContainerDlg>([&asked](CModalContainerDlg& container) {
            auto* login = dynamic_cast<CLarnexTrvxLoginDlg*>(container.GetPage());
            if (!login)
            {
                ADD_FAILURE() << "not the login dialog";
                container.EndModal(wxID_CANCEL);
                return;
            }
            asked = true;
            Type(login, CLarnexTrvxLoginDlg::kIdPassword, kLoginPassword);
            windowtest::ProcessEvents();
            Click(login, CLarnexTrvxLoginDlg::kIdOk);
            windowtest::ProcessEvents();
            if (container.IsShown())
            {
                ADD_FAILURE() << "the login dialog stayed open";
                container.EndModal(wxID_CANCEL);
            }
        });
    }

    // The signing place and every board member's signing date, typed in the
    // signatures table of the annual report's editor.
    void SignTheReport(CMainFrame& frame, const std::string& date)
    {
        ASSERT_TRUE(ChooseInTree(frame, CArDlg::kPageId)) << m_presenter.All();
        auto* editor = dynamic_cast<CArDlg*>(PageDialog(frame));
        ASSERT_NE(editor, nullptr);
        editor->SetReviewMode(false);
        windowtest::ProcessEvents();
        int line = -1;
        std::string titles;
        for (int i = 0; i < static_cast<int>(editor->GetLines().size()); ++i)
        {
            const CArTreeLine& tree = editor->GetLines()[static_cast<size_t>(i)];
            titles += tree.title + "\n";
            if (tree.heading && tree.heading->GetDocId() == "UndertecknandeForetradareRevisionspateckningAbstract")
                line = i;
        }
        ASSERT_GE(line, 0) << titles;
        ASSERT_TRUE(editor->SelectLine(line));
        windowtest::ProcessEvents();
        CAltGrid* grid = editor->GetGrid();
        ASSERT_NE(grid, nullptr);
        // "Ort" and "Datum" head the table; the place is the board's seat,
        // the date is typed beside it.
        ASSERT_GE(grid->GetNumberRows(), 2);
        ASSERT_EQ(grid->GetCellValue(0, 1).utf8_string(), "Datum");
        ASSERT_FALSE(grid->IsReadOnly(1, 1));
        // The cell takes the typed text as the grid's editor hands it over.
        grid->SetFocus();
        grid->SetGridCursor(1, 1);
        ASSERT_TRUE(grid->SetCurrentCellText(date)) << m_presenter.All();
        windowtest::ProcessEvents();
        EXPECT_EQ(grid->GetCellValue(1, 1).utf8_string(), date) << m_presenter.All();
        EXPECT_FALSE(windowtest::SaveScreenshot(&frame, Shot("digital_submission_signatures")).empty());
    }

    xbrl::CTaxonomyNames m_names;
    std::vector<std::string> m_opened;
};

// The value of a submission's document values by document, key and year;
// "(saknas)" when the submission has none.
std::string SubmittedValue(const nlohmann::json& submission, const std::string& document, const std::string& key,
                           int year = 0)
{
    for (const auto& value : submission["DocumentValues"])
        if (value["DocumentId"] == document && value["Key"] == key && value["YearId"] == year)
            return value["Value"].get<std::string>();
    return "(saknas)";
}

// The findings of the closing check the program counts before a digital
// action, with their texts.
struct SCounted
{
    int errors = 0, warnings = 0;
};
// The printed changes in equity: no decrease of the share capital shown as
// a negative new issue, and a share capital the books decreased shown as a
// reduction into free equity, whole kronor as the balance sheet has them.
void ExpectEquityChangesAsTheBooksHaveThem(const std::string& printed, const SSieFacts& facts)
{
    const std::size_t from = printed.find("Förändringar i eget kapital", printed.find("Flerårsöversikt"));
    ASSERT_NE(from, std::string::npos) << printed;
    const std::size_t to = printed.find("Belopp vid årets utgång", from);
    ASSERT_NE(to, std::string::npos) << printed;
    const std::string table = printed.substr(from, to - from);
    for (long long issued : AmountsOnLine(table, "Nyemission"))
        EXPECT_GT(issued, 0) << table;
    // Credit balances: a decrease is a closing balance nearer zero.
    const auto opened = facts.opening.find(2081);
    const long long decrease = opened == facts.opening.end() ? 0 : Kronor(facts.RangeSum(2081, 2081) - opened->second);
    if (decrease > 0 && facts.vouchers == 0)
    {
        // The label wraps: its amounts stand on its last line.
        std::vector<long long> reduced;
        const std::string label = "Minskning av aktiekapitalet till fritt eget kapital";
        for (size_t word = 0; reduced.empty() && word != std::string::npos; word = label.find(' ', word + 1))
            reduced = AmountsOnLine(table, word == 0 ? label : label.substr(word + 1));
        ASSERT_GE(reduced.size(), 2u) << table;
        EXPECT_EQ(reduced[0], -decrease) << table;
        EXPECT_EQ(reduced[1], decrease) << table;
    }
}

SCounted CountedFindings()
{
    SCounted counted;
    GetFinishSources().countFindings(GetClosing(), counted.errors, counted.warnings);
    return counted;
}
} // namespace

// A closing made through the guide with "Digitalt" is filed digitally, as
// the user files it: the login e-mail in the settings, the guide asks the
// service about the template, the books imported, the result booked, the
// board with its roles, the meeting's date, the place and the signing
// dates typed, until the closing check finds no error; then the file is
// validated, previewed and submitted to the local service. The submission
// carries the statements' line items and the year's result, the preview
// shows every statement figure as the report prints it and the board as it
// signs, and the service's id of the submission is kept on the closing.
TEST_P(RoadDigitalSubmissionTest, AGuideMadeDigitalClosingIsValidatedPreviewedAndSubmitted)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    InstallLocalService();
    TypeTheOnlineSettings(*frame);
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    ASSERT_TRUE(GetClosing().IsDigitalFilingChosen()) << m_presenter.All();
    // The guide's "Digitalt" asked the service whether it takes the template.
    const nlohmann::json versionAsked = nlohmann::json::parse(LastBody(service_protocol::kCheckVersion), nullptr, false);
    ASSERT_TRUE(versionAsked.is_object()) << m_presenter.All();
    EXPECT_EQ(versionAsked["taxonomyVersion"], GetParam().regimeButton == 8154 ? "K2(2021-10-31)" : "K3(2021-10-31)");
    // The status bar names the program's version and the digital template.
    ASSERT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(CMainFrame::kVersionPane).utf8_string(),
              "Version " + CAppSettings::GetProgramVersionText() + " " +
                  (GetParam().regimeButton == 8154 ? "K2_2021_10_31" : "K3_2021_10_31"));
    InstallLocalService();
    m_presenter.texts.clear();
    // A file that booked its result (on 8999 and 2099) has none left to book.
    if (m_facts.result.count(8999) == 0)
        BookTheResult(*frame);
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    ASSERT_NE(FindClosingReport(GetClosing()), nullptr);
    EnterBoardAndStaff(*frame, "digital_submission");

    // Without a meeting date the check says the filing needs one.
    std::string findings = CheckListText(*frame, "digital_submission_check");
    EXPECT_NE(findings.find("Datum för årsstämman saknas."), std::string::npos) << findings;
    // The board's seat typed on the company page is the registered office.
    EXPECT_EQ(findings.find("Säte saknas."), std::string::npos) << findings;
    // A loan from a credit institution: a pledge typed in its appendix does
    // not reach the report's note, which still prints none, so the check
    // still says the report lacks it.
    const bool loans = m_facts.RangeSum(2330, 2359) != 0;
    if (loans)
    {
        EXPECT_NE(findings.find("Ställda säkerheter saknas"), std::string::npos) << findings;
        TypeAPledgeInTheAppendix(*frame, "500000");
        findings = CheckListText(*frame, "digital_submission_check_pledged");
        EXPECT_NE(findings.find("Ställda säkerheter saknas"), std::string::npos) << findings;
        // Typed in the note, the report holds it and the check agrees.
        TypeAPledgeInTheNote(*frame, "500 000");
        findings = CheckListText(*frame, "digital_submission_check_noted");
        EXPECT_EQ(findings.find("Ställda säkerheter saknas"), std::string::npos) << findings;
    }
    ASSERT_TRUE(ChooseInTree(*frame, 11003)) << m_presenter.All();
    auto* company = dynamic_cast<CForetagsUppgARDlg*>(PageDialog(*frame));
    ASSERT_NE(company, nullptr);
    const std::string meeting = std::to_string(m_facts.year + 1) + "-05-20";
    Enter(company, 8171, meeting);
    EXPECT_EQ(GetClosing().m_meetingDate.ToText(2, '-'), meeting);
    // Signed on or before the year end, or after the meeting that adopts
    // the report: the check's error, and the page refuses to submit.
    ASSERT_TRUE(GetClosing().m_yearEnd[0].ToText(2, '-') == std::to_string(m_facts.year) + "-12-31");
    const struct
    {
        std::string date;
        const char* finding;
    } wrongDates[] = {
        {std::to_string(m_facts.year) + "-12-31", "Datum för styrelsens underskrifter måste vara efter tamrellsdatum."},
        {std::to_string(m_facts.year) + "-06-15", "Datum för styrelsens underskrifter måste vara efter tamrellsdatum."},
        {std::to_string(m_facts.year + 1) + "-06-01", "Datum för styrelsens underskrifter måste vara före årsstämman."},
    };
    for (const auto& wrong : wrongDates)
    {
        SCOPED_TRACE(wrong.date);
        SignTheReport(*frame, wrong.date);
        findings = CheckListText(*frame, "digital_submission_check_wrong_date");
        EXPECT_NE(findings.find(wrong.finding), std::string::npos) << findings;
        EXPECT_GE(CountedFindings().errors, 1) << findings;
        ASSERT_TRUE(ChooseInTree(*frame, finish::kPageDigital)) << m_presenter.All();
        auto* refusing = dynamic_cast<CDigitalInlDlg*>(PageDialog(*frame));
        ASSERT_NE(refusing, nullptr);
        m_presenter.texts.clear();
        const size_t submissions = SubmissionsSent();
        refusing->Press(CDigitalInlDlg::kSubmit);
        windowtest::ProcessEvents();
        EXPECT_NE(m_presenter.All().find("Det finns fel i tamrellskontrollen som måste rättas innan du kan lämna in."),
                  std::string::npos)
            << m_presenter.All();
        // The page may ask the service whether it answers; no report is sent.
        EXPECT_EQ(SubmissionsSent(), submissions) << "nothing is submitted";
        EXPECT_TRUE(GetClosing().m_digitalIds[2].empty());
    }
    const std::string signDate = std::to_string(m_facts.year + 1) + "-04-15";
    SignTheReport(*frame, signDate);

    // The closing check the page counts before it acts finds no error; the
    // changes in equity add up to the balance sheet in every column.
    findings = CheckListText(*frame, "digital_submission_check_clean");
    const SCounted counted = CountedFindings();
    EXPECT_EQ(findings.find("Förändringar i eget kapital går inte ihop"), std::string::npos) << findings;
    ASSERT_EQ(counted.errors, 0) << findings;

    ASSERT_TRUE(ChooseInTree(*frame, finish::kPageDigital)) << m_presenter.All();
    auto* page = dynamic_cast<CDigitalInlDlg*>(PageDialog(*frame));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->FindWindow(CDigitalInlDlg::kPreviewFile)->IsEnabled());
    Type(page, CDigitalInlDlg::kPersonalNumber, "198112189876");
    m_presenter.texts.clear();
    // The first call that logs in asks for the password; the program keeps it.
    bool asked = false;
    TypeThePasswordWhenAsked(asked);
    page->Press(CDigitalInlDlg::kValidate);
    windowtest::ProcessEvents();
    EXPECT_TRUE(asked) << m_presenter.All();
    EXPECT_NE(m_presenter.All().find("Kontrollerna hittade inga fel."), std::string::npos) << m_presenter.All();
    m_opened.clear();
    page->Press(CDigitalInlDlg::kPreviewFile);
    windowtest::ProcessEvents();
    ASSERT_EQ(m_opened.size(), 1u) << m_presenter.All();
    const std::string previewPath = m_opened[0];
    page->Press(CDigitalInlDlg::kPreviewReport);
    windowtest::ProcessEvents();
    ASSERT_EQ(m_opened.size(), 2u) << m_presenter.All();
    const std::string signingPath = m_opened[1];
    m_presenter.texts.clear();
    page->Press(CDigitalInlDlg::kSubmit);
    windowtest::ProcessEvents();
    EXPECT_NE(m_presenter.All().find(std::string("Inlämningens id: ") + kSubmissionId), std::string::npos)
        << m_presenter.All();
    EXPECT_EQ(GetClosing().m_digitalIds[2], kSubmissionId);
    m_presenter.texts.clear();
    page->Press(CDigitalInlDlg::kSubmitStatus);
    windowtest::ProcessEvents();
    EXPECT_NE(m_presenter.All().find("Mottagen av Bolagsverket"), std::string::npos) << m_presenter.All();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, Shot("digital_submission_page")).empty());

    // Validated, previewed and filed is one document; its login is the user's.
    const std::string submitted = LastBody(service_protocol::kCreateSubmission);
    ASSERT_FALSE(submitted.empty());
    const nlohmann::json previewed = nlohmann::json::parse(LastBody(service_protocol::kPreview), nullptr, false);
    ASSERT_TRUE(previewed.is_object());
    EXPECT_EQ(previewed["DocumentValues"], nlohmann::json::parse(submitted)["DocumentValues"]);
    EXPECT_NE(m_server.Requests().back().find(std::string("X-Tamrell-User: ") + kLoginEmail), std::string::npos);
    // with the password typed in the login's dialog and the account the
    // web service named.
    EXPECT_NE(m_server.Requests().back().find(std::string("Authorization: Bearer ") + kLoginPassword),
              std::string::npos);
    EXPECT_NE(m_server.Requests().back().find("X-Tamrell-Customer: C-1"), std::string::npos);
    const nlohmann::json submission = nlohmann::json::parse(submitted);

    // The statements with their line items, the year's result as the file
    // has it, in whole kronor.
    const auto whole = [](long long ore) { return std::to_string(Kronor(ore) / 100); };
    const std::string income = "ResultatrakningKostnadsslagsindeladAbstract";
    EXPECT_EQ(SubmittedValue(submission, income, "AretsResultat"), whole(-m_facts.ResultSum())) << submitted;
    EXPECT_EQ(SubmittedValue(submission, income, "Nettoomsattning"), whole(-m_facts.ResultRange(3000, 3799)))
        << submitted;
    EXPECT_EQ(SubmittedValue(submission, "BalansrakningAbstract", "Tillgangar"), whole(m_facts.ClassSum(1)))
        << submitted;
    // The texts as printed: the seat filled in, the opening by the board
    // alone (the board list names no managing director).
    const std::string all = submission["DocumentValues"].dump();
    EXPECT_EQ(all.find("#Styrelsens s"), std::string::npos) << submitted;
    EXPECT_NE(all.find(std::string("Bolaget har sitt säte i ") + kBoardTown), std::string::npos) << submitted;
    EXPECT_NE(all.find("Styrelsen avger följande årsredovisning"), std::string::npos) << submitted;
    EXPECT_EQ(SubmittedValue(submission, "FaststallelseintygAbstract", "Arsstamma"), meeting + "T00:00:00") << submitted;
    // Every board member signs on the date typed beside the place.
    for (size_t i = 0; i < std::size(kBoard); ++i)
    {
        const std::string signatures = "UndertecknandeForetradareRevisionspateckningAbstract";
        const std::string n = ":" + std::to_string(i);
        std::string dated = SubmittedValue(submission, signatures,
                                           "UnderskriftArsredovisningForetradareTuple#UndertecknandeDatum" + n);
        if (dated == "(saknas)")
            dated = SubmittedValue(submission, signatures, "UndertecknandeDatum" + n);
        EXPECT_EQ(dated, signDate + "T00:00:00") << kBoard[i].first << "\n" << submitted;
    }

    // The printed report: the figures the preview must show.
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    const std::string pdf = ReportPdf(*frame, "digital_submission_report");
    ASSERT_TRUE(fs::exists(pdf)) << m_presenter.All();
    const std::string printed = PdfText(pdf);
    EXPECT_NE(printed.find("fastställts på årsstämma den " + meeting), std::string::npos) << printed;
    ExpectEquityChangesAsTheBooksHaveThem(printed, m_facts);

    // The preview the service answered: inline XBRL of the report, every
    // statement fact the figure the report prints on the statement's row,
    // the board named with its roles, nothing left out of the statements.
    std::ifstream in(previewPath, std::ios::binary);
    const std::string xhtml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const fs::path shots = windowtest::SaveScreenshot(frame, Shot("digital_submission_frame")).parent_path();
    fs::copy_file(previewPath, shots / (Shot("digital_submission_preview") + ".xhtml"),
                  fs::copy_options::overwrite_existing);
    xbrl::CXBRLFacts facts;
    std::string error;
    ASSERT_TRUE(facts.ReadIxbrlText(xhtml, "preview.xhtml", error)) << error;
    SSubmissionFacts rows;
    FillStatementRowFacts(rows);
    const size_t incomeAt = printed.find("Resultaträkning", printed.find("Resultatdisposition"));
    const size_t balanceAt = printed.find("Balansräkning", incomeAt);
    const size_t notesAt = printed.find("Noter", balanceAt);
    ASSERT_TRUE(incomeAt != std::string::npos && balanceAt != std::string::npos) << printed;
    int compared = 0;
    for (const bool balanceSheet : {false, true})
    {
        const std::string statement = balanceSheet ? printed.substr(balanceAt, notesAt - balanceAt)
                                                   : printed.substr(incomeAt, balanceAt - incomeAt);
        for (const SStatementRowFacts& row : balanceSheet ? rows.balanceSheetRows : rows.incomeStatementRows)
        {
            // A long row text wraps: its amounts stand on its last line.
            std::vector<long long> figures;
            for (size_t word = 0; figures.empty() && word != std::string::npos; word = row.text.find(' ', word + 1))
                figures = AmountsOnLine(statement, word == 0 ? row.text : row.text.substr(word + 1), true);
            // The note column comes first.
            if (!row.notes.empty() && figures.size() > 1)
                figures.erase(figures.begin());
            for (int year = 0; year < 2; ++year)
            {
                const bool hasFact = facts.HasFact(row.elementName) && !facts.GetFactValue(row.elementName, year).empty();
                if (!hasFact)
                    continue;
                // A year the row shows no amount for prints "-": zero.
                const long long figure = figures.size() > static_cast<size_t>(year) ? figures[year] : 0;
                EXPECT_FALSE(figures.empty()) << row.elementName << " '" << row.text << "'\n" << statement;
                EXPECT_EQ(std::stoll(facts.GetFactValue(row.elementName, year)) * 100, figure)
                    << row.elementName << " '" << row.text << "' year " << year;
                ++compared;
            }
        }
    }
    EXPECT_GE(compared, 10) << xhtml;
    for (const SBoardMember& member : kBoard)
    {
        EXPECT_NE(xhtml.find(std::string(">") + member.first + "<"), std::string::npos) << member.first;
        EXPECT_NE(xhtml.find(std::string(">") + member.last + "<"), std::string::npos) << member.last;
        EXPECT_NE(xhtml.find(std::string(">") + member.roleText + "<"), std::string::npos) << member.roleText;
    }
    EXPECT_EQ(xhtml.find("Tuple#"), std::string::npos) << xhtml;
    // The dates are days, as their type takes them; the submission keeps
    // the time its format carries.
    EXPECT_EQ(xhtml.find("T00:00:00"), std::string::npos) << xhtml;
    EXPECT_EQ(facts.GetFactValue("Arsstamma", 0), meeting) << xhtml;
    EXPECT_EQ(facts.GetFactValue("UndertecknandeDatum", 0), signDate) << xhtml;
    EXPECT_EQ(xhtml.find("(old"), std::string::npos);

    // The copy the board signs electronically.
    fs::copy_file(signingPath, shots / (Shot("digital_submission_signing") + ".pdf"), fs::copy_options::overwrite_existing);
    const std::string signing = PdfText(signingPath);
    EXPECT_NE(signing.find(std::string("Styrelsen för ") + kCompanyName), std::string::npos) << signing;
    fs::copy_file(pdf, shots / (Shot("digital_submission_report") + ".pdf"), fs::copy_options::overwrite_existing);

    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(PublicFiles, RoadDigitalSubmissionTest,
                         // A year from July 2024 on, which states the day the report's content was
                         // decided, and one before, signed on the date beside the place.
                         ::testing::Values(SDigitalRoad{"digital_submission_k2", 8154, 14},
                                           SDigitalRoad{"digital_submission_k3", 8155, 14},
                                           SDigitalRoad{"digital_submission_k2_2023", 8154, 12},
                                           SDigitalRoad{"digital_submission_k3_2023", 8155, 12},
                                           // Balances only: the share capital reduced, the reserve
                                           // fund dissolved, last year's result moved on in öre.
                                           SDigitalRoad{"digital_submission_reduced_capital", 8154, 9,
                                                        "../sie_report/Balanserad förlust.se", 2016},
                                           SDigitalRoad{"digital_submission_reduced_capital_k3", 8155, 9,
                                                        "../sie_report/Balanserad förlust.se", 2016}),
                         [](const ::testing::TestParamInfo<SDigitalRoad>& info) { return std::string(info.param.tag); });

namespace
{
// The small files of the guide's road (tests/data/sie_guide/).
const std::string kGuideFiles = "../sie_guide/";

// A file's bytes without one of its lines.
void RemoveLine(const std::string& path, const std::string& line)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const size_t at = bytes.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    bytes.erase(at, line.size());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

int TimesAsked(const CRoadPresenter& presenter, const std::string& start)
{
    return static_cast<int>(std::count_if(presenter.texts.begin(), presenter.texts.end(),
                                          [&](const std::string& text) { return text.rfind(start, 0) == 0; }));
}

const char kWhichChart[] = "Vilken baskontoplan baserar sig kontoplanen på?";

struct SOldChartRoad
{
    const char* tag;
    bool namedInFile; // the file's #KPTYP BAS96; else none, and the reader's question answered "BAS95/96"
};
void PrintTo(const SOldChartRoad& road, std::ostream* out) { *out << road.tag; }

class RoadOldChartTest : public ::testing::TestWithParam<SOldChartRoad>, protected CReportSteps
{
protected:
    void SetUp() override
    {
        StartRoad(SRoadFile{"../sie_guide/Gammal kontoplan.se", GetParam().tag});
        if (!GetParam().namedInFile)
        {
            RemoveLine(m_sie, "#KPTYP BAS96\r\n");
            m_presenter.answers[kWhichChart] = 1;
        }
    }
    void TearDown() override { EndRoad(); }
};
} // namespace

// An old chart (1010 Kassa, 2910 Aktiekapital) whose kind the file names or
// the reader's question is answered with: the closing is of that kind before
// the mapping table proposes anything, the guide does not ask again on its
// base-chart page, and the balance-sheet accounts are not mapped by their
// numbers as a newer chart's: the cash is no development expenditure, the
// share capital no accrued expenses.
TEST_P(RoadOldChartTest, TheKindIsOneFactAndTheNumbersAreNotMappedAsANewerChart)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    EXPECT_EQ(std::count(m_guidePages.begin(), m_guidePages.end(), 124), 0) << testing::PrintToString(m_guidePages);
    EXPECT_EQ(TimesAsked(m_presenter, kWhichChart), GetParam().namedInFile ? 0 : 1) << m_presenter.All();
    EXPECT_EQ(GetKontoHanterare().GetEnvironment().GetChartType(), 1);
    for (int number : {1010, 2910})
    {
        const CKonto* konto = GetKontoHanterare().FindKonto(number);
        ASSERT_NE(konto, nullptr) << number;
        EXPECT_LE(konto->m_baskonto, 0) << number << " " << konto->m_namn;
    }
    const std::string sheet = Plain(StatementPdf(*frame, 11005, "balance_sheet"));
    for (const char* wrong : {"Balanserade utgifter", "Upplupna kostnader"})
        EXPECT_EQ(sheet.find(wrong), std::string::npos) << wrong << "\n" << sheet;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "Boka" in the result window of an old chart, which has no account for the
// year's result: the question names the account it makes, and the account
// made takes the year's result to the balance sheet's equity, not to the
// base chart's 2999 among the accrued expenses.
TEST_P(RoadOldChartTest, TheYearsResultBookedOnTheOldChartIsEquity)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    // The file's result: sales 150 000 less purchases 40 926.
    constexpr long long kProfit = 10907400;
    m_presenter.texts.clear();
    BookTheResult(*frame);
    const auto question = std::find_if(m_presenter.texts.begin(), m_presenter.texts.end(), [](const std::string& t) {
        return t.rfind("Kontoplanen saknar konto att boka årets resultat på.", 0) == 0;
    });
    ASSERT_NE(question, m_presenter.texts.end()) << m_presenter.All();
    const CKonto* made = GetKontoHanterare().FindKonto(2999);
    ASSERT_NE(made, nullptr) << m_presenter.All();
    EXPECT_NE(question->find("2999 " + made->m_namn), std::string::npos) << *question;
    EXPECT_EQ(made->m_namn, "Årets resultat");
    EXPECT_EQ(made->m_baskonto, 2099) << "the aktiebolag's year's result in equity";
    const std::string sheet = Plain(StatementPdf(*frame, 11005, "balance_sheet_booked"));
    EXPECT_EQ(sheet.find("Upplupna kostnader"), std::string::npos) << sheet;
    EXPECT_EQ(FirstAmountOnLine(sheet, "Årets resultat"), Kronor(kProfit)) << sheet;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(GuideFiles, RoadOldChartTest,
                         ::testing::Values(SOldChartRoad{"old_chart_named", true},
                                           SOldChartRoad{"old_chart_answered", false}),
                         [](const ::testing::TestParamInfo<SOldChartRoad>& info) { return std::string(info.param.tag); });

namespace
{
class RoadReducedCapitalTest : public ::testing::TestWithParam<SReportFile>, protected CReportSteps
{
protected:
    void SetUp() override
    {
        m_digitalFiling = GetParam().digital;
        m_regimeButton = GetParam().regimeButton;
        StartRoad(SRoadFile{GetParam().file, GetParam().tag});
    }
    void TearDown() override { EndRoad(); }
};
} // namespace

// Balances only: the share capital reduced from 100 000 to 50 000 into
// retained earnings, no debit turnover on 2081, and no 2099 (last year's
// loss of 20 370 already moved on). Printed on paper and digitally, K2 and
// K3, the changes in equity show the reduction row and no negative new issue
// in any column, total included; the check finds that they add up, names no
// 2099 the books do not have, and every finding stands on its one line.
TEST_P(RoadReducedCapitalTest, TheReductionIsPrintedAndTheCheckAgrees)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    BookTheResult(*frame);
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    ASSERT_NE(FindClosingReport(GetClosing()), nullptr);
    const std::string findings = Plain(CheckListText(*frame, "check"));
    EXPECT_EQ(findings.find("Förändringar i eget kapital går inte ihop"), std::string::npos) << findings;
    EXPECT_EQ(findings.find("konto 2099"), std::string::npos) << findings;
    EXPECT_EQ(findings.find('\r'), std::string::npos) << findings;
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    const std::string pdf = ReportPdf(*frame, "report");
    ASSERT_TRUE(fs::exists(pdf)) << m_presenter.All();
    ExpectEquityChangesAsTheBooksHaveThem(Plain(PdfText(pdf)), m_facts);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(
    GuideFiles, RoadReducedCapitalTest,
    ::testing::Values(SReportFile{"../sie_guide/Minskat aktiekapital.se", "reduced_paper_k2", false, 8154, true},
                      SReportFile{"../sie_guide/Minskat aktiekapital.se", "reduced_paper_k3", false, 8155, true},
                      SReportFile{"../sie_guide/Minskat aktiekapital.se", "reduced_digital_k2", true, 8154, true}),
    [](const ::testing::TestParamInfo<SReportFile>& info) { return std::string(info.param.tag); });

namespace
{
const char kOtherForm[] = "Filen är bokföringen för en enskild firma (#FTYP E), men tamrellet gäller ett aktiebolag "
                          "eller en ekonomisk förening.";

class RoadSoleTraderTest : public ::testing::Test, protected CReportSteps
{
protected:
    void SetUp() override { StartRoad(SRoadFile{"../sie_guide/Enskild firma.se", "sole_trader"}); }
    void TearDown() override { EndRoad(); }
};
} // namespace

// A sole trader's books (#FTYP E) taken into an aktiebolag: the guide asks
// before it takes them, "Avbryt" its default; "OK" takes them.
TEST_F(RoadSoleTraderTest, AnotherCompanyFormIsAskedBeforeTheBooksAreTaken)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    EXPECT_EQ(TimesAsked(m_presenter, kOtherForm), 1) << m_presenter.All();
    EXPECT_NE(GetKontoHanterare().FindKonto(2010), nullptr);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
class RoadEmptyBooksTest : public ::testing::Test, protected CReportSteps
{
protected:
    void SetUp() override
    {
        m_digitalFiling = true;
        StartRoad(SRoadFile{"../sie_guide/Bara verifikationer.se", "empty_books"});
    }
    void TearDown() override { EndRoad(); }
};
} // namespace

// Books with nothing in the statements (vouchers, but no chart and no
// balances) made into a digital annual report: the closing check before
// filing says the report has no amounts, as an error; and every finding
// reads on one line of the list.
TEST_F(RoadEmptyBooksTest, AReportWithoutAmountsIsAnErrorBeforeFiling)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    ASSERT_TRUE(GetClosing().IsDigitalFilingChosen());
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    const std::string findings = CheckListText(*frame, "check");
    const size_t row = findings.find("Balansräkningen och resultaträkningen har inga belopp.");
    ASSERT_NE(row, std::string::npos) << findings;
    const size_t start = findings.rfind('\n', row);
    const std::string line = findings.substr(start == std::string::npos ? 0 : start + 1, row - start);
    EXPECT_NE(line.find("Fel"), std::string::npos) << line;
    // The rows are told apart by "\n" here; a finding's own break shows as "\r".
    EXPECT_EQ(findings.find('\r'), std::string::npos) << "a finding holds a line break:\n" << findings;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
class RoadPledgeTest : public ::testing::Test, protected CReportSteps
{
protected:
    void SetUp() override
    {
        m_digitalFiling = true;
        StartRoad(SRoadFile{"../sie_guide/Banklån.se", "pledge"});
    }
    void TearDown() override { EndRoad(); }
};
} // namespace

// A bank loan and no pledge in the report: the check says so. A pledge
// typed in the pledged-assets appendix does not reach the report's note,
// so the check still says so; typed in the note, the report states it,
// prints it, and the check no longer asks for it.
TEST_F(RoadPledgeTest, TheCheckAsksForWhatTheReportsNoteHolds)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    BookTheResult(*frame);
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    ASSERT_NE(FindClosingReport(GetClosing()), nullptr);
    std::string findings = CheckListText(*frame, "check");
    EXPECT_NE(findings.find("Ställda säkerheter saknas"), std::string::npos) << findings;
    TypeAPledgeInTheAppendix(*frame, "500000");
    findings = CheckListText(*frame, "check_appendix");
    EXPECT_NE(findings.find("Ställda säkerheter saknas"), std::string::npos) << findings;
    TypeAPledgeInTheNote(*frame, "500 000");
    findings = CheckListText(*frame, "check_note");
    EXPECT_EQ(findings.find("Ställda säkerheter saknas"), std::string::npos) << findings;
    ASSERT_TRUE(ChooseInTree(*frame, CArDlg::kPageId)) << m_presenter.All();
    const std::string text = Plain(PdfText(ReportPdf(*frame, "report")));
    const std::size_t note = text.find("Ställda säkerheter och eventualförpliktelser", text.find("Noter"));
    ASSERT_NE(note, std::string::npos) << text;
    EXPECT_EQ(FirstAmountOnLine(text.substr(note), "Ställda säkerheter"), 50000000) << text.substr(note);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
class RoadSieExportAccountsTest : public ::testing::Test, protected CReportSteps
{
protected:
    void SetUp() override { StartRoad(SRoadFile{"magenta_bokföring_SIE4E.se", "sie_export_accounts"}); }
    void TearDown() override { EndRoad(); }
};

// The "#KONTO" and "#SRU" lines of an SIE file the program wrote.
struct SExportedChart
{
    std::vector<int> accounts;       // each #KONTO, in file order
    std::map<int, std::string> sru;  // account -> the code field of its #SRU
    int sruLines = 0;
};

SExportedChart ReadExportedChart(const std::string& path)
{
    SExportedChart chart;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream fields(line);
        std::string keyword, number, code;
        fields >> keyword >> number >> code;
        if (keyword == "#KONTO")
            chart.accounts.push_back(std::stoi(number));
        else if (keyword == "#SRU")
        {
            chart.sru[std::stoi(number)] = code;
            ++chart.sruLines;
        }
    }
    return chart;
}
} // namespace

// A closing made by the guide from an accounting program's file whose
// class-0 accounts (0351, 0399, ...) carry no field code, written back as
// SIE three ways: the closing transactions from the lock page's "Bokföringsorder
// till SIE-fil ...", all transactions and the chart with balances from the
// menu. Every account of the closing gets its #KONTO line; an account with a
// field code gets an #SRU line with that code, one without gets none (0 is
// no code of the tax forms).
TEST_F(RoadSieExportAccountsTest, AnAccountWithoutAFieldCodeGetsNoSruLine)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    // The file's own class-0 accounts have no code.
    const CKontoHanterare& accounts = GetKontoHanterare();
    for (int number : {351, 399})
    {
        const CKonto* konto = accounts.FindKonto(number);
        ASSERT_NE(konto, nullptr) << number;
        EXPECT_EQ(konto->m_faltkod1, 0) << number;
    }
    BookTheResult(*frame);

    const std::string orders = (m_root / "work" / "BokOrder.si").string();
    ASSERT_TRUE(ChooseInTree(*frame, finish::kPageLock)) << m_presenter.All();
    auto* lock = dynamic_cast<CLockDlg*>(PageDialog(*frame));
    ASSERT_NE(lock, nullptr);
    lock->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    m_files.answer = orders;
    Click(lock, lockpage::kCtrlSieFile);
    windowtest::ProcessEvents();
    ASSERT_TRUE(fs::exists(orders)) << m_presenter.All();

    const std::string all = (m_root / "work" / "alla.se").string();
    m_files.answer = all;
    Menu(frame, 32888);
    ASSERT_TRUE(fs::exists(all)) << m_presenter.All();
    const std::string balances = (m_root / "work" / "Tamrell.se").string();
    m_files.answer = balances;
    Menu(frame, 32886);
    ASSERT_TRUE(fs::exists(balances)) << m_presenter.All();

    for (const std::string& path : {orders, all, balances})
    {
        SCOPED_TRACE(path);
        const SExportedChart chart = ReadExportedChart(path);
        ASSERT_EQ(chart.accounts.size(), accounts.GetKonton().size());
        EXPECT_EQ(static_cast<size_t>(chart.sruLines), chart.sru.size()) << "one #SRU line an account at most";
        for (const auto& [number, code] : chart.sru)
            EXPECT_NE(code, "0") << "#SRU " << number << " " << code;
        EXPECT_EQ(chart.sru.count(351), 0u);
        EXPECT_EQ(chart.sru.count(399), 0u);
        // The accounts that have a code (and no other code for a credit
        // balance) keep it.
        int coded = 0;
        for (const auto& konto : accounts.GetKonton())
            if (konto->m_baskontoKredit == 0 && konto->m_faltkod1 != 0)
            {
                ++coded;
                const auto found = chart.sru.find(konto->m_nummer);
                ASSERT_NE(found, chart.sru.end()) << konto->m_nummer;
                EXPECT_EQ(found->second, std::to_string(konto->m_faltkod1)) << konto->m_nummer;
            }
        EXPECT_GT(coded, 0);
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
class RoadBrokenYearPrintoutsTest : public ::testing::Test, protected CReportSteps
{
protected:
    void SetUp() override { StartRoad(SRoadFile{"BL0001_typ4.SE", "broken_year_printouts"}); }
    void TearDown() override { EndRoad(); }

    // The print centre's `tab` alone as PDF: its text with plain spaces.
    std::string FromThePrintCentre(CMainFrame& frame, const std::string& step, print_centre::EPrintTab tab,
                                   const std::function<void(PrintOptionSet&)>& choose)
    {
        const std::string pdf = CentrePdf(frame, step, tab, choose);
        return fs::exists(pdf) ? Plain(PdfText(pdf)) : std::string();
    }
};
} // namespace

// BL0001_typ4.SE (the broken year 2009-07-01–2010-06-30) through the
// guide, printed as the accountant prints it:
// - the result analysis heads its columns with the years' end years;
// - the account analysis of 1930, with its 51 vouchers over several pages,
//   heads the rows with the titles of their columns on every page.
TEST_F(RoadBrokenYearPrintoutsTest, TheAnalysesPrintUnderTheirColumnTitles)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    BookTheResult(*frame);

    {
        SCOPED_TRACE("Resultatanalys");
        const std::string text = FromThePrintCentre(*frame, "result_analysis", print_centre::EPrintTab::Reports,
                                                    [](PrintOptionSet& o) {
                                                        for (CDInt* kind :
                                                             {&o.Rapport.BalansR, &o.Rapport.ResultatR,
                                                              &o.Rapport.FunkResultatR, &o.Rapport.BalansRMall,
                                                              &o.Rapport.ResultatRMall, &o.RapportEng.BalansR,
                                                              &o.RapportEng.ResultatR, &o.RapportEng.FunkResultatR})
                                                            kind->SetValue(0);
                                                        o.Rapport.ResultatAnalys.SetValue(1);
                                                    });
        ASSERT_NE(text.find("Resultatanalys"), std::string::npos) << text;
        // The columns are headed by the years' end years.
        EXPECT_TRUE(testsupport::HasLineWith(text, {"Utfall 2010", "Förändring %", "Utfall 2009"})) << text;
    }
    {
        SCOPED_TRACE("Kontoanalys");
        Menu(frame, kCmdKontoAnalys);
        CTrackKontoDlg* window = GetKontoAnalysisDlg();
        ASSERT_NE(window, nullptr);
        PickAnalysisAccount(*window, "1930 Checkräkning");
        ASSERT_EQ(window->GetCurrentAccount(), 1930);
        const std::string pdf = (m_root / "work" / "account_analysis.pdf").string();
        std::string text;
        WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
            std::string path = pdf;
            if (CPrintHandler* job = preview.GetJob(); job && job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""))
                text = Plain(PdfText(path));
            Click(&preview, CPreviewDlgBase::kCloseId);
        });
        Click(window, 1004);
        windowtest::ProcessEvents();
        ASSERT_FALSE(text.empty()) << "no preview";
        const std::vector<std::string> pages = PdfPages(text);
        ASSERT_GE(pages.size(), 2u) << "the vouchers fill one page: nothing is shown\n" << text;
        for (size_t page = 0; page < pages.size(); ++page)
            EXPECT_TRUE(testsupport::HasLineWith(pages[page], {"Konto", "Transaktionsinfo", "Debet", "Kredit"}))
                << "page " << page + 1 << " prints rows under no column titles\n" << pages[page];
        CloseKontoAnalysisDlg();
        windowtest::ProcessEvents();
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
class RoadIncomeStatementAppendicesTest : public ::testing::TestWithParam<bool>, protected CReportSteps
{
protected:
    void SetUp() override { StartRoad(SRoadFile{"Test4.SE", GetParam() ? "rr_appendices" : "no_rr_appendices"}); }
    void TearDown() override { EndRoad(); }
};
} // namespace

// The guide's "Skapa även bilagor till resultaträkning": ticked, the
// appendix list has the income statement's group and its appendices after
// the balance sheet's; left as it starts, unticked, the list has the balance
// sheet's alone.
TEST_P(RoadIncomeStatementAppendicesTest, TheIncomeStatementHasAppendicesOnlyWhenTheGuideAskedForThem)
{
    m_incomeStatementAppendices = GetParam();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup, false);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    NewClosingThroughTheGuide(*frame);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.All();
    EXPECT_EQ(GetClosing().m_appendixListFlags[0], GetParam());
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    std::vector<std::string> groups;
    int appendices = 0;
    for (const CAppendixNavItem& item : work->NavItems())
    {
        if (item.group)
            groups.push_back(item.heading);
        else if (item.blockType != -1)
            ++appendices;
    }
    EXPECT_GT(appendices, 0);
    if (GetParam())
        EXPECT_EQ(groups, (std::vector<std::string>{"BR Tamrellsbilagor", "RR Tamrellsbilagor"}));
    else
        EXPECT_EQ(groups, (std::vector<std::string>{"BR Tamrellsbilagor"}));
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(GuideChoice, RoadIncomeStatementAppendicesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Ticked" : "LeftUnticked"; });
