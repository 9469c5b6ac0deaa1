// Writes the test company that test mode ("-sim <data folder>") works on:
//
//   <data folder>/<organisation number>/BOLAG.BIN
//   <data folder>/<organisation number>/Bokslut 2025/bin/BlkData.bin
//
// With --client the closing lies in the company's "Tamrell" folder, where
// the client-manager program's companies keep their closings; test mode is
// then started on that folder ("-sim <data folder>/<organisation
// number>/Tamrell"), so the company folder of its start data is the test
// company's own:
//
//   <data folder>/<organisation number>/Tamrell/Bokslut 2025/bin/BlkData.bin
//
// Everything is written through the program's own closing and company-file
// code and with the program's own set of closing sections, so the test
// closing is always one that this version reads. Its chart of accounts,
// balances and vouchers come from a small SIE 4 file that the tool writes
// into the closing folder (SIE-Lager/imp1.se) and reads with the program's
// SIE import, as a user's import would, and its accounts are mapped with
// the mapping dialog's proposal; --no-books leaves them out (an empty
// closing). --books, the default, is still accepted. The company is a whole
// small aktiebolag: its company form, address, shares, staff counts and
// board seat, a board of two who sign the annual report, comments that
// document the main appendices' balances, and the year's result booked as
// a closing transaction, so the balance sheet balances and the closing
// check finds no error; --unbooked leaves the result unbooked (a closing
// one step short of finished, for tests of that step). The annual report is
// made from the regime's template (K2) by the report page's own create step,
// so the report page opens on it at once, with the multi-year overview's
// two oldest years typed in (the books hold the year and the one before it),
// a directors' report that says what the company does
// and without the notes the company has nothing for; --no-report leaves it out (for a
// program run without installed templates, which could not show it). The closing folder is
// printed on standard output for scripts that start the program on it.
//
//   make_test_company <data folder> [--force] [--client] [--books | --no-books] [--no-report] [--unbooked] [--year YYYY]
//
// An existing test closing is kept unless --force is given (a user's changes
// made in test mode survive a rebuild); a closing that an instance holds open
// is never written.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/kopplings_tabell_data.h"
#include "sections/closing_sections.h"
#include "closing/bokf_data.h"
#include "report/ctrl/report_closing_link.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/report_from_template.h"
#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/company_file.h"
#include "sie/import_sie_konto.h"
#include "company/styrelse_kontakt.h"
#include "transactions/program/trans_program.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_booking.h"
#include "transactions/vouchers/trans_section.h"
#include "util/value/codepage.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/date.h"
#include "util/value/mod10.h"
#include "util/value/orgno.h"

namespace
{
// The company of test mode and its fiscal year "0101-1231".
constexpr char kCompanyName[] = "Testab";
constexpr int kCompanyFormLimited = 1; // aktiebolag
// --year gives another calendar year (the closing is then "Bokslut <year>").
int g_fiscalYear = 2025;
std::string ClosingName()
{
    return "Bokslut " + std::to_string(g_fiscalYear);
}
// Nine digits of an organisation number of a limited company (group number
// 5); the tenth is the check digit.
constexpr char kOrgNoDigits[] = "556677889";

// Messages of the closing code go to standard error; every question gets
// its first answer.
class CConsolePresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        std::fprintf(stderr, "make_test_company: %s\n", request.text.c_str());
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest& request) override
    {
        std::fprintf(stderr, "make_test_company: %s\n", request.text.c_str());
        return 1;
    }
};

int Fail(const std::string& text)
{
    std::fprintf(stderr, "make_test_company: %s\n", text.c_str());
    return 1;
}

std::string OrganisationNumber()
{
    CPOrgNo number;
    const std::string digits = std::string(kOrgNoDigits) + ComputeMod10CheckDigit(kOrgNoDigits);
    if (!number.Parse(digits, false))
        return std::string();
    return number.ToText(0); // NNNNNN-NNNN
}

CPDateEx Date(int year, int month, int day)
{
    CPDateEx date;
    date.SetDate(year, month, day);
    return date;
}

// The test company's books: per account the balance at the end of the
// previous year, its opening balance this year and the previous year's
// result (result accounts); this year's closing balances and results are
// the opening balances and the vouchers summed. The previous year's profit
// of 20 200 kr stands on 2099 at its end and is carried to 2091 by this
// year's voucher of the annual general meeting's decision.
struct CTestAccount
{
    int number;
    const char* name;
    int sru;
    long long openingOre;
    long long previousOre; // balance at the previous year's end, or its result
    long long previousOpeningOre; // balance at the previous year's start
};
constexpr CTestAccount kAccounts[] = {
    {1220, "Inventarier och verktyg", 7215, 4000000, 4000000, 4000000},
    {1510, "Kundfordringar", 7251, 1250000, 1250000, 900000},
    {1930, "Företagskonto", 7281, 8750000, 8750000, 7070000},
    {2081, "Aktiekapital", 7301, -5000000, -5000000, -5000000},
    {2091, "Balanserad vinst eller förlust", 7302, -4480000, -4480000, -3000000},
    {2099, "Årets resultat", 7302, -2020000, -2020000, -1480000},
    {2440, "Leverantörsskulder", 7365, -1500000, -1500000, -1240000},
    {2611, "Utgående moms på försäljning inom Sverige, 25 %", 7369, -1000000, -1000000, -1250000},
    {2641, "Debiterad ingående moms", 7261, 0, 0, 0},
    {3001, "Försäljning inom Sverige, 25 % moms", 7410, 0, -18600000, 0},
    {4010, "Inköp av material och varor", 7511, 0, 4400000, 0},
    {5010, "Lokalhyra", 7513, 0, 7200000, 0},
    {6570, "Bankkostnader", 7513, 0, 180000, 0},
    {7010, "Löner till kollektivanställda", 7514, 0, 4800000, 0},
    {8999, "Årets resultat", 7450, 0, 2020000, 0},
};

struct CTestRow
{
    int account;
    long long ore;
};
struct CTestVoucher
{
    int number;
    int month;
    int day;
    const char* text;
    std::vector<CTestRow> rows;
};

const std::vector<CTestVoucher>& Vouchers()
{
    static const std::vector<CTestVoucher> vouchers = {
        {1, 1, 15, "Försäljning faktura 1001", {{1510, 3125000}, {3001, -2500000}, {2611, -625000}}},
        {2, 1, 31, "Hyra januari", {{5010, 1200000}, {2641, 300000}, {1930, -1500000}}},
        {3, 2, 10, "Inbetalning faktura 1001", {{1930, 3125000}, {1510, -3125000}}},
        {4, 3, 5, "Inköp material", {{4010, 800000}, {2641, 200000}, {2440, -1000000}}},
        {5, 3, 25, "Löner mars", {{7010, 2000000}, {1930, -2000000}}},
        {6, 4, 2, "Betalning leverantör", {{2440, 1000000}, {1930, -1000000}}},
        {7, 5, 20, "Vinstdisposition enligt årsstämman", {{2099, 2020000}, {2091, -2020000}}},
        {8, 6, 30, "Bankavgift", {{6570, 15000}, {1930, -15000}}},
        {9, 9, 12, "Försäljning faktura 1002", {{1510, 1875000}, {3001, -1500000}, {2611, -375000}}},
    };
    return vouchers;
}

std::string Amount(long long ore)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", ore < 0 ? "-" : "", (ore < 0 ? -ore : ore) / 100,
                  (ore < 0 ? -ore : ore) % 100);
    return buffer;
}

// The SIE 4 text of the test company's books (UTF-8; written as PC8).
std::string SieText(const std::string& orgNo)
{
    std::map<int, long long> moved;
    for (const CTestVoucher& voucher : Vouchers())
        for (const CTestRow& row : voucher.rows)
            moved[row.account] += row.ore;
    const std::string year = std::to_string(g_fiscalYear);
    const std::string previous = std::to_string(g_fiscalYear - 1);
    std::string text = "#FLAGGA 0\r\n#FORMAT PC8\r\n#SIETYP 4\r\n#PROGRAM \"make_test_company\" 1\r\n"
                       "#FNAMN \"" + std::string(kCompanyName) + "\"\r\n#ORGNR " + orgNo + "\r\n"
                       "#RAR 0 " + year + "0101 " + year + "1231\r\n"
                       "#RAR -1 " + previous + "0101 " + previous + "1231\r\n#KPTYP BAS2024\r\n";
    for (const CTestAccount& account : kAccounts)
        text += "#KONTO " + std::to_string(account.number) + " \"" + account.name + "\"\r\n#SRU " +
                std::to_string(account.number) + " " + std::to_string(account.sru) + "\r\n";
    for (const CTestAccount& account : kAccounts)
    {
        const std::string number = std::to_string(account.number);
        const long long closing = account.openingOre + moved[account.number];
        if (account.number < 3000)
            text += "#IB 0 " + number + " " + Amount(account.openingOre) + "\r\n#UB 0 " + number + " " +
                    Amount(closing) + "\r\n#IB -1 " + number + " " + Amount(account.previousOpeningOre) + "\r\n#UB -1 " +
                    number + " " + Amount(account.previousOre) + "\r\n";
        else
            text += "#RES 0 " + number + " " + Amount(closing) + "\r\n#RES -1 " + number + " " +
                    Amount(account.previousOre) + "\r\n";
    }
    for (const CTestVoucher& voucher : Vouchers())
    {
        char date[16];
        std::snprintf(date, sizeof date, "%d%02d%02d", g_fiscalYear, voucher.month, voucher.day);
        text += "#VER A " + std::to_string(voucher.number) + " " + date + " \"" + voucher.text + "\"\r\n{\r\n";
        for (const CTestRow& row : voucher.rows)
            text += "#TRANS " + std::to_string(row.account) + " {} " + Amount(row.ore) + "\r\n";
        text += "}\r\n";
    }
    return text;
}

// The SIE file's name in the closing's "SIE-Lager" folder.
constexpr char kSieFileName[] = "imp1.se";

// Writes the SIE file into the closing folder and imports it into the
// closing's account register and imported-voucher store.
bool ImportBooks(CBokfData& closing, CKontoHanterare& accounts, CTransactionsSection& transactions,
                 const std::string& closingFolder, const std::string& orgNo, std::string& error)
{
    const std::string folder = closingFolder + "SIE-Lager/";
    if (!CreateFolderTree(folder))
    {
        error = "cannot create the folder " + folder;
        return false;
    }
    const std::string path = folder + kSieFileName;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << EncodeFromUtf8(SieText(orgNo), ECodePage::Cp437);
        if (!out.flush())
        {
            error = "cannot write " + path;
            return false;
        }
    }
    CSieImportOptions options;
    options.yearStart = closing.m_yearStart[0];
    options.yearEnd = closing.m_yearEnd[0];
    options.periodEnd = closing.m_periodEnd[0];
    options.previousYearStart = closing.m_yearStart[1];
    options.previousYearEnd = closing.m_yearEnd[1];
    options.previousPeriodEnd = closing.m_periodEnd[1];
    options.silent = true;
    CImportSIEKonto reader;
    int chartType = 0;
    if (!reader.ImportFile(path, &chartType, options) || !reader.GetWarningText().empty())
    {
        error = "the test company's SIE file does not import: " + reader.GetErrorText() + reader.GetWarningText();
        return false;
    }
    closing.m_baseChartOfAccounts = chartType;
    // One SIE 4 file for balances and vouchers: the record names it as the
    // vouchers' file alone, as the guide's import writes it. It names the
    // file the user would have chosen, not where this tool happened to run.
    closing.m_sieFileRead = "\t" + std::string(kSieFileName);
    if (!reader.TransferToAccounts(accounts, chartType) ||
        !reader.MoveVouchersToStore(transactions.ImportedVouchers(), &transactions.ClosingTransactions()))
    {
        error = "the test company's books do not move into the closing";
        return false;
    }
    return true;
}

// Gives the imported accounts the base accounts and field codes that the
// mapping dialog proposes, from the program's own mapping service over the
// build's mapping data, and stores them as the dialog's save does.
bool MapAccounts(CKontoHanterare& accounts, const std::string& mappingFolder, std::string& error)
{
    StartMappingService(TAMRELL_MAPPING_DATA_DIR, mappingFolder);
    CKopplingsTabellData* table = accounts.GetEnvironment().GetMappingTable();
    if (!table)
    {
        error = std::string("no mapping table over the mapping data in ") + TAMRELL_MAPPING_DATA_DIR;
        return false;
    }
    CKopplingsGridData grid(accounts, table);
    grid.Load(-1, true);
    if (grid.ProposeMapping() <= 0 || !grid.SaveToKontoHanterare(false))
    {
        error = std::string("the test company's accounts cannot be mapped with the data in ") +
                TAMRELL_MAPPING_DATA_DIR;
        return false;
    }
    return true;
}

// The balance-sheet and income-statement templates a new annual report
// starts from, out of the repository's template folder.
bool LoadDefaultTemplates(std::string& error)
{
    CBrRrState& state = BrRr();
    state.templateFolder = TAMRELL_TEMPLATE_FOLDER;
    state.closingKind = 2;
    if (LoadBrRrTemplates(true, true, true, std::string()) == 0 || state.balanceSheet.GetCount() == 0 ||
        state.incomeStatement.GetCount() == 0)
    {
        error = "the default templates in " + state.templateFolder + " cannot be read";
        return false;
    }
    return true;
}

// The company as its basic-data pages hold it: an aktiebolag with its
// address, shares, staff and the board's seat (the start-data section's
// fields), and a board of two who sign the annual report.
void FillCompany(IStartDataSection& startData, CStyrelseKontaktLista& board)
{
    startData.SetCompanyForm(kCompanyFormLimited);
    const std::pair<int, const char*> fields[] = {
        {0, "Storgatan 12"},  {1, "Uppsala"},     {2, "753 20"},  {3, "018-12 34 56"},
        {5, "info@testab.se"}, {7, "Anna Berg"},  {8, "1000"},    {10, "50"},
        {12, "1000"},         {16, "1"},          {17, "1"},      {18, "2"},
        {19, "1"},            {20, "Uppsala"},
    };
    for (const auto& [index, text] : fields)
        startData.SetFieldText(index, text);
    struct SMember
    {
        const char* first;
        const char* last;
        const char* personalId;
        const char* email;
        int role; // the annual report's role
    };
    // Test identity numbers of the tax agency's public test series.
    const SMember members[] = {
        {"Anna", "Berg", "198112189876", "anna.berg@testab.se", 1},
        {"Erik", "Lind", "197802022389", "erik.lind@testab.se", 2},
    };
    for (const SMember& member : members)
    {
        auto person = std::make_unique<CStyrelseKontakt>();
        person->SetFirstName(member.first);
        person->SetLastName(member.last);
        person->SetPersonalIdNumber(member.personalId);
        person->SetEmail(member.email);
        person->SetArRoll(member.role);
        person->SetSignsAnnualReport(1);
        board.Add(std::move(person), false);
    }
}

// What the accountant documented in the main appendices: a comment with the
// documented amount under the accounts, each summing to the balance.
void DocumentAppendices(CKontoHanterare& accounts)
{
    const std::pair<int, const char*> comments[] = {
        {1220, "Dator och kontorsmöbler enligt anläggningsregister\n40000,00"},
        {1510, "Faktura 1002, Kund AB\n18750,00\tIngående kundfordringar\n12500,00"},
        {1930, "Kontoutdrag per 31 december\n73600,00"},
    };
    for (const auto& [account, comment] : comments)
        accounts.SetKontoKommentar(account, comment);
}

// "Boka resultat": the year's result booked as a closing transaction, as
// the result window's booking dialog saves it.
bool BookYearResult(CKontoHanterare& accounts, CTransHanterare& store, std::string& error)
{
    if (!store.GetAccounts())
    {
        error = "the closing transactions know no accounts";
        return false;
    }
    const std::vector<BookingEntry> entries = BuildYearResultProposal(MakeYearResultFacts(accounts), *store.GetAccounts());
    CTrans working(&store);
    working.text = "Årets resultat";
    ApplyBookingProposal(working, entries);
    if (entries.size() != 2 || !SaveBookingAsNew(store, working))
    {
        error = "the year's result cannot be booked";
        return false;
    }
    accounts.InvalidateResultat();
    return true;
}

// An export of the fixed-asset register for the closing's fiscal year, for
// the menu's "Importera från Larnex Ormaro...": an ".ALE" file in the SIE
// folder its file choice lists (`sieFolder`): two machines on 1220
// depreciated by plan, one of them also on the tax schedule of group A.
bool WriteAssetRegisterExport(const std::string& sieFolder, std::string& error)
{
    const std::string year = std::to_string(g_fiscalYear);
    const std::string before = std::to_string(g_fiscalYear - 2);
    const std::string text =
        "<ROOT>\n  <TYP>TILLGÅNGSDATA</TYP>\n  <FÖRETAG NAMN=\"" + std::string(kCompanyName) +
        "\" TILLGÅNGSVÄRDETILLOCHMED=\"" + year + "-12-31\">\n    <RÄKENSKAPSÅR ÅRETSSTART=\"" + year +
        "-01-01\" ÅRETSSLUT=\"" + year + "-12-31\">\n"
        "      <TILLGÅNG TILLGÅNGSNUMMER=\"1\" BENÄMNING=\"Kaffemaskin\" AVSKRIVNINGSTYP=\"Maskiner/inventarier\" "
        "ANSKAFFNINGSDATUM=\"" + before + "-01-01\" ANSKAFFNINGSPRIS=\"25000\" LIVSLÄNGDMÅNADER=\"60\" "
        "TILLGÅNGSTATUS=\"AKTIV\" IBAVSKRIVNINGSUNDERLAG=\"25000\" ÅRETSAVSKRIVNINGSUNDERLAG=\"0\" "
        "IBVÄRDEMINSKNING=\"10000\" ÅRETSAVSKRIVNING=\"5000\" RESTVÄRDE=\"10000\" SKRIVAVTILLRESTVÄRDE=\"0\">\n"
        "        <KONTO TYP=\"Tillgångskonto\" KONTONUMMER=\"1220\"/>\n"
        "      </TILLGÅNG>\n"
        "      <TILLGÅNG TILLGÅNGSNUMMER=\"2\" BENÄMNING=\"Verktygsbänk\" AVSKRIVNINGSTYP=\"Maskiner/inventarier\" "
        "ANSKAFFNINGSDATUM=\"" + year + "-03-01\" ANSKAFFNINGSPRIS=\"15000\" LIVSLÄNGDMÅNADER=\"60\" "
        "TILLGÅNGSTATUS=\"AKTIV\" TAMRELLSBILAGA=\"022.A\" SKATTEMÄSSIGTAVSKRIVNINGSUNDERLAG=\"15000\" "
        "IBAVSKRIVNINGSUNDERLAG=\"0\" ÅRETSAVSKRIVNINGSUNDERLAG=\"15000\" IBVÄRDEMINSKNING=\"0\" "
        "ÅRETSAVSKRIVNING=\"2500\" RESTVÄRDE=\"12500\" SKRIVAVTILLRESTVÄRDE=\"0\">\n"
        "        <KONTO TYP=\"Tillgångskonto\" KONTONUMMER=\"1220\"/>\n"
        "      </TILLGÅNG>\n    </RÄKENSKAPSÅR>\n  </FÖRETAG>\n</ROOT>\n";
    if (!CreateFolderTree(sieFolder))
    {
        error = "cannot create the folder " + sieFolder;
        return false;
    }
    const std::string path = sieFolder + "Inventarier.ALE";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush())
    {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// The two oldest years of the report's multi-year overview, as the
// accountant types them from the earlier annual reports: net sales, the
// result after financial items and the equity ratio of 2023 and 2022 (the
// years the books do not hold).
class COlderYearsFiller : public CRepVisitorWithin
{
public:
    void VisitTabell(CRepTabell& table) override
    {
        if (!Within() || table.GetColumnCount() != 5 || table.GetRowCount() < 3)
            return;
        const char* const figures[3][2] = {{"164000", "151000"}, {"14800", "9600"}, {"79,2", "76,5"}};
        for (int row = 0; row < 3; ++row)
            for (int year = 0; year < 2; ++year)
            {
                CRepTabellCell* cell = table.GetCell(3 + year, row);
                if (!cell)
                    continue;
                // The cell takes the type of its column (an amount), or of
                // the row's figures of the years before (the ratio).
                const CRepTabellCell* known = table.GetCell(2, row);
                cell->type = known ? known->type : -1;
                table.SetCellText(3 + year, row, figures[row][year]);
                ++filled;
            }
    }
    int filled = 0;

private:
    bool Enters(const CReportRub& heading) const override { return heading.GetDocId() == "S0023"; }
};

// The directors' report says what the company does before the template's
// sentence on its seat, as the accountant writes it.
class CBusinessTextFiller : public CRepVisitorWithin
{
public:
    void VisitText(CRepText& text) override
    {
        if (!Within() || filled)
            return;
        text.SetSwedishText("Bolaget säljer och monterar inredning för butiker och kontor i Uppsala län. " +
                            text.GetSwedishText());
        filled = true;
    }
    bool filled = false;

private:
    bool Enters(const CReportRub& heading) const override { return heading.GetDocId() == "S0021"; }
};

bool FillBusinessText(CReportDoc* document, std::string& error)
{
    CBusinessTextFiller filler;
    if (document)
        filler.VisitDoc(*document);
    if (!filler.filled)
        error = "the annual report's directors' report has no text for the business";
    return filler.filled;
}

// The notes of the template the company has nothing for (it owns no
// buildings or machines and has no long-term debt) are taken out of its
// report, as the accountant leaves them out; the others are numbered.
void DropNotesWithoutContent(CReportDoc* document)
{
    if (!document)
        return;
    for (int i = 0; i < document->GetHeadingCount(); ++i)
    {
        CReportRub* notes = document->GetHeading(i);
        if (notes->GetDocId() != "S0300")
            continue;
        for (int j = notes->GetSubHeadingCount() - 1; j >= 0; --j)
        {
            const std::string& docId = notes->GetSubHeading(j)->GetDocId();
            if (docId == "S0325" || docId == "S0327" || docId == "S0335")
                notes->RemoveSubHeadingAt(j);
        }
    }
    if (ReportCtrlHooks().renumberNotes)
        ReportCtrlHooks().renumberNotes(*document);
}

bool FillOlderYears(CReportDoc* document, std::string& error)
{
    COlderYearsFiller filler;
    if (document)
        filler.VisitDoc(*document);
    if (filler.filled != 6)
    {
        error = "the annual report has no multi-year overview of four years";
        return false;
    }
    return true;
}

void FillClosing(CBokfData& closing)
{
    closing.m_closingName = ClosingName();
    // The current fiscal year and the three before it, all calendar years
    // (the multi-year overview names all four).
    for (int back = 0; back < 4; ++back)
    {
        const int year = g_fiscalYear - back;
        closing.m_yearStart[back].SetDate(Date(year, 1, 1));
        closing.m_periodEnd[back].SetDate(Date(year, 12, 31));
        closing.m_yearEnd[back].SetDate(Date(year, 12, 31));
    }
    closing.m_closingType = 1; // annual closing
    closing.m_shareText = "1000 aktier";
}
// Whether the closing opens with this version's sections (an older build may
// have written it with fewer sections, which this version cannot read).
bool OpensWithThisVersion(const std::string& companyFolder, const std::string& closingFolder)
{
    CBokfData closing;
    CClosingSections sections(closing, std::string());
    closing.Environment().standAlone = false;
    closing.Environment().automationServer = true;
    closing.Environment().closingFolder = closingFolder;
    // A closing an instance holds open is in use: it is kept as it is.
    if (!closing.LockFolder())
        return true;
    closing.UnlockFolder();
    CClosingOpenRequest request;
    request.closingFolder = closingFolder;
    request.companyFolder = companyFolder;
    request.interactive = false;
    request.silent = true;
    const bool opened = OpenClosingFolder(closing, request) == kReadOk;
    closing.Clear();
    closing.UnlockFolder();
    return opened;
}
} // namespace

constexpr char kUsage[] =
    "usage: make_test_company <data folder> [--force] [--client] [--books | --no-books] [--no-report] [--unbooked] [--year YYYY]";
// The client-manager program's companies keep their closings in this folder.
constexpr char kClientClosingsFolder[] = "Tamrell";

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool force = false;
    bool books = true;
    bool client = false;
    bool report = true;
    bool booked = true;
    std::string dataFolder;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (arg == "--year" && i + 1 < args.size() && args[i + 1].size() == 4 &&
            std::all_of(args[i + 1].begin(), args[i + 1].end(), [](char c) { return c >= '0' && c <= '9'; }))
            g_fiscalYear = std::stoi(args[++i]);
        else if (arg == "--force")
            force = true;
        else if (arg == "--client")
            client = true;
        else if (arg == "--books")
            books = true;
        else if (arg == "--no-books")
            books = false;
        else if (arg == "--no-report")
            report = false;
        else if (arg == "--unbooked")
            booked = false;
        else if (dataFolder.empty() && !arg.empty() && arg[0] != '-')
            dataFolder = arg;
        else
            return Fail(kUsage);
    }
    if (dataFolder.empty())
        return Fail(kUsage);

    CConsolePresenter presenter;
    CScopedMessagePresenter scopedPresenter(&presenter);

    const std::string orgNo = OrganisationNumber();
    if (orgNo.empty())
        return Fail("the organisation number of the test company is not valid");
    AddTrailingSlash(dataFolder);
    const std::string companyFolder = MakeCompanyFolderPath(dataFolder, orgNo);
    const std::string closingFolder = MakeClosingFolderPath(
        client ? MakeFolderPath(companyFolder, kClientClosingsFolder) : companyFolder, ClosingName());

    if (!force && IsCompanyFolder(companyFolder) && IsClosingFolder(closingFolder))
    {
        if (OpensWithThisVersion(companyFolder, closingFolder))
        {
            std::printf("%s\n", closingFolder.c_str());
            return 0;
        }
        std::fprintf(stderr, "make_test_company: the test closing in %s does not open with this version; "
                             "it is written again\n", closingFolder.c_str());
    }
    if (!CreateFolderTree(closingFolder))
        return Fail("cannot create the folder " + closingFolder);
    if (!WriteCompanyFile(companyFolder, kCompanyName, kCompanyFormLimited))
        return Fail("cannot write the company file in " + companyFolder);

    CBokfData closing;
    // Every section the program reads; the report's template comes from the
    // repository's template folder.
    InstallEditorReportHooks(TAMRELL_TEMPLATE_FOLDER);
    // The test company reports in Swedish only: its template needs no
    // English texts.
    ReportCtrlHooks().translateTexts = nullptr;
    CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
    if (!sections.IsComplete())
        return Fail("the closing's sections cannot all be registered");
    // Test mode runs as the client-manager program's mode does: the closing
    // is saved as one made outside stand-alone mode.
    closing.Environment().standAlone = false;
    closing.Environment().automationServer = true; // no boxes from the lock
    closing.Environment().closingFolder = closingFolder;
    closing.Environment().companyFolder = companyFolder;
    if (!closing.LockFolder())
        return Fail("the test closing is open in another instance: " + closingFolder);
    FillClosing(closing);
    // The start data test mode gives, as a test-mode session stores them.
    if (IStartDataSection* startData = closing.Hooks().startData)
    {
        startData->SetOldHeaderTexts(std::string(), orgNo, kCompanyName);
        FillCompany(*startData, sections.Board());
    }
    std::string error;
    if (!LoadDefaultTemplates(error))
    {
        closing.UnlockFolder();
        return Fail(error);
    }
    if (books && (!ImportBooks(closing, sections.Accounts(), sections.Transactions(), closingFolder, orgNo, error) ||
                  !MapAccounts(sections.Accounts(), dataFolder + "Kopplingstabeller/", error)))
    {
        closing.UnlockFolder();
        return Fail(error);
    }
    if (books)
    {
        DocumentAppendices(sections.Accounts());
        // The SIE folder of the program's run: the company's "SIE-Lager" in
        // the client-manager program's layout (the closings' folder is the
        // company's there), the data folder's "SIE" on its own.
        const std::string sieFolder =
            client ? MakeFolderPath(companyFolder, kClientClosingsFolder) + "SIE-Lager/" : dataFolder + "SIE/";
        if (!WriteAssetRegisterExport(sieFolder, error))
        {
            closing.UnlockFolder();
            return Fail(error);
        }
        if (booked && !BookYearResult(sections.Accounts(), sections.Transactions().ClosingTransactions(), error))
        {
            closing.UnlockFolder();
            return Fail(error);
        }
    }
    if (report && !MakeReportFromTemplate(sections.Report().Ctrl()))
    {
        closing.UnlockFolder();
        return Fail(std::string("the annual report cannot be made from the template in ") + TAMRELL_TEMPLATE_FOLDER);
    }
    if (report && !FillBusinessText(sections.Report().Ctrl().GetDataDoc(), error))
    {
        closing.UnlockFolder();
        return Fail(error);
    }
    if (report && books && !FillOlderYears(sections.Report().Ctrl().GetDataDoc(), error))
    {
        closing.UnlockFolder();
        return Fail(error);
    }
    if (report && books)
        DropNotesWithoutContent(sections.Report().Ctrl().GetDataDoc());
    closing.SetOpen(true);
    const bool saved = closing.Save(CStandardGetBin(closingFolder));
    closing.UnlockFolder();
    if (!saved)
        return Fail("cannot save the test closing in " + closingFolder);

    std::printf("%s\n", closingFolder.c_str());
    return 0;
}
