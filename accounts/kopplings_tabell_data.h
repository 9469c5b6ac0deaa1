#pragma once

#include <string>
#include <vector>

#include "accounts/mapping_service.h"
#include "accounts/number_index.h"
#include "util/value/date.h"
#include "util/value/orgno.h"

// One account of the base chart or of a chart of accounts.
struct CKopplingsKontoInfo
{
    int m_nummer = 0;
    std::string m_namn;
    int m_sru1 = 0;
    int m_sru2 = 0;
};

// The closing's facts the mapping table needs.
struct CMappingContext
{
    int companyType = 1; // 1 corporation, 2 foundation, 3 trading, 4 private
    int chartType = 2;   // 0 none, 1 "BAS95", 2 "EUBAS", 3 "NE2007"
    int periodCode = 0;  // of the fiscal year's end
    // Stand-alone: the company type of the company file (its COMPANYTYPE
    // record), which chooses the codes when companyType is 0.
    int companyFileType = 0;
};

// "BAS95", "EUBAS", "NE2007" or the empty text.
std::string GetChartTypeText(int chartType);
// The chart type as the mapping table's caption names it: "BAS96",
// "EUBAS97", "NE2007" or the empty text.
std::string GetChartTypeLabel(int chartType);

// The mapping table in memory: the base chart, the chart of accounts of the
// closing's chart type and the mapped accounts, read from documents of the
// form /Accounting/Accounts that the mapping service delivers. Documents are
// UTF-8 text in memory; their declaration names ISO 8859-1, the encoding of
// the bytes on disk.
class CKopplingsTabellData
{
public:
    // Without noLoad both charts are fetched from the service at once.
    explicit CKopplingsTabellData(bool noLoad, const CMappingContext& context = CMappingContext(),
                                  IMappingService* service = nullptr);

    const CMappingContext& GetContext() const { return m_context; }
    void SetAskAsBas95(bool on) { m_askAsBas95 = on; }

    // Readers; each empties its own array first. False when the text is not
    // an XML document (the array stays empty).
    bool ParseBaseAccounts(const std::string& text);
    bool ParseKontoplan(const std::string& text);
    bool ParseKoppladeKonton(const std::string& text);

    // Commands of the mapping service; failures are shown to the user.
    bool LoadBaseAccounts();
    bool LoadKontoplan();
    bool LoadKopplaKonto(const std::vector<int>& numbers);
    // The same for a caller that reads only the base accounts: a service in
    // the program's process leaves the records' names empty.
    bool LoadKoppladeBaskonton(const std::vector<int>& numbers);

    // Lookups (the first matching record wins).
    bool FindBaskonto(int number, CKopplingsKontoInfo* record) const;
    bool GetBaskontoSru(int number, int& sru1, int& sru2) const;
    bool GetKoppladeBaskonton(int konto, int& base, int& baseCredit) const;
    int GetKoppladBaskonto(int konto) const;
    int GetKoppladBaskontoKredit(int konto) const;
    int GetKoppladBaskontoInfo(int konto, int& sru1, int& sru2, std::string& name) const;
    std::string GetKontoNamn(int konto);
    bool GetBaskontoAt(int index, CKopplingsKontoInfo* record) const;
    bool GetKontoplanKontoAt(int index, CKopplingsKontoInfo* record) const;
    int GetBaskontoCount() const { return static_cast<int>(m_baskonton.size()); }
    const std::vector<CKoppladeKonto>& GetKoppladeKonton() const { return m_kopplade; }
    // Whether a mapping service answers this table's commands.
    bool HasService() const { return Service() != nullptr; }

private:
    IMappingService* Service() const;
    bool ParseCharts(const std::string& text, bool baseChart, std::vector<CKopplingsKontoInfo>& target) const;
    const CKoppladeKonto* FindKopplad(int konto) const;
    bool LoadKopplade(const std::vector<int>& numbers, bool withNames);

    CMappingContext m_context;
    IMappingService* m_service;
    std::vector<CKopplingsKontoInfo> m_baskonton;
    std::vector<CKopplingsKontoInfo> m_kontoplan;
    std::vector<CKoppladeKonto> m_kopplade;
    // The first record of each number (lookups answer the first match).
    CNumberIndex m_baseIndex;
    CNumberIndex m_kopplIndex;
    bool m_askAsBas95 = false;
};

// The program-wide mapping table (may be null).
extern CKopplingsTabellData* g_pKopplingsTabellData;

// Header of a mapping-table document: true when it names a chart type.
bool ReadIktHeader(const std::string& text, std::string& companyName, CPOrgNo& orgNo, std::string& chartType);
// The program name and save date of a mapping-table file on disk.
bool ReadIktSavedInfo(const std::string& path, std::string& savedBy, CPDateEx& savedOn);

// The service commands, as a program reaches them.
namespace mapping_commands
{
// The command document of `name` with its parameters and, when
// `dataParameter` is not empty, a Data field carrying `data` as CDATA.
std::string BuildCommand(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters,
                         const std::string& dataParameter = std::string(), const std::string& data = std::string());
// Checks a reply: true with the data document in `out`, false with the error
// text (number, text and details separated by tabs).
bool CheckIKTStatus(const std::string& command, const std::string& reply, std::string& out);
// Sends a command; false after a message (and log lines) for every failure.
bool Send(IMappingService* service, const std::string& name, const std::string& command, const std::string& logLabel,
          std::string& data);
// The mapping-table document stored in `fileName`.
bool LoadIKT(IMappingService* service, const std::string& fileName, std::string& text);
// Stores a mapping-table document under the name of its company and year.
bool SaveIKT(IMappingService* service, const std::string& folder, const std::string& orgNo,
             const std::string& period, const std::string& text, bool standAlone);
// "Kopplingstabell_<orgno>_<period>.IKT" (stand-alone) or
// "Kopplingstabell_<period>.IKT"; empty when the organisation number is not a
// valid number (only digits and "-" ever reach the name).
std::string IktFileName(const std::string& orgNo, const std::string& period, bool standAlone);
}
