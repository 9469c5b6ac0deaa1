#pragma once

#include <string>
#include <vector>

#include "accounts/mapping_service.h"

// The program's own mapping service. Its base chart, the SRU codes of each
// base account by company type and the automatic mapping rules (the SRU
// lists' account ranges) come from the data files that the build makes
// (baskonton.tsv, sru-intervall.tsv); mapping-table files live in one
// mapping folder, and no command reads or writes a file outside it.
class CLocalMappingService : public IMappingService
{
public:
    struct CBaseAccount
    {
        int number = 0;
        std::string name;
        bool notInK2 = false;
        int sru1[5] = {}; // by company type 1-4
        int sru2[5] = {};
    };

    CLocalMappingService(std::string dataFolder, std::string mappingFolder);
    // Reads the data files; false with the reason when they are missing or
    // damaged (the commands then answer with an error).
    bool LoadData(std::string& error);

    bool Execute(const std::string& command, std::string& reply) override;
    bool MapAccounts(const std::vector<int>& numbers, const std::string& chartType,
                     std::vector<CKoppladeKonto>& mapped) override;
    bool MapAccountNumbers(const std::vector<int>& numbers, const std::string& chartType,
                           std::vector<CKoppladeKonto>& mapped) override;

    // The base account proposed for an account of the company (0: none):
    // the account itself or its main account when the base chart has it,
    // else a fixed asset's accumulated depreciation or write-downs those of
    // its group, else the nearest base account under the same SRU rule, else the
    // nearest one of the same account group, else of the same class.
    int ProposeBaskonto(int number, int companyType) const;
    // An accumulated depreciation or write-down account of a fixed-asset
    // group (1000-1299, ending in 9 or 8 as BAS numbers them) that the base
    // chart lacks: the base account of the same kind in the base group the
    // group's own account maps to, so an older chart's 1209 beside its 1200
    // is 1219, never the acquisition account 1210 next to it (0: none).
    int ProposeAdjustmentAccount(int main, int companyType) const;
    // The proposals of every main account, worked out once.
    int ProposedBaskonto(int number) const;
    const CBaseAccount* FindBase(int number) const;
    // The code of the first rule of the company type that holds the account.
    int RuleCode(int number, int companyType) const;
    // The full path of a mapping-table file name, or empty when the name
    // leads outside the mapping folder or is not an ".IKT" file. A table to
    // be read may also lie directly in a folder allowed for reading.
    std::string ResolveIktPath(const std::string& fileName, bool forReading = false) const;
    // Lets tables be read (never stored) from the folder, one the program
    // chose itself, such as the SIE folder that holds the client manager's
    // table of the year. Only an absolute folder is taken.
    void AllowTableReadsFrom(const std::string& folder);

private:
    std::string Reply(const std::string& name, const std::string& data) const;
    std::string ErrorReply(const std::string& name, int number, const std::string& text,
                           const std::string& details) const;
    std::string ChartDocument(bool baseIds) const;
    std::string Map(const std::string& name, const std::string& accountsDocument) const;
    // The old chart (BAS 95/96, "BAS95") orders its balance sheet otherwise
    // than the base chart: its 1010 is cash and its 1040 a cheque account,
    // where the base chart has development costs and licences. Such an
    // account's number says nothing of its base account, so none is proposed
    // for it and the user maps it; its result accounts (classes 3-8) are
    // proposed as the base chart's.
    static bool IsOldChart(const std::string& chartType);
    static bool NumberTellsNoBaseAccount(int number, bool oldChart);
    CKoppladeKonto MapOne(int number, bool oldChart, bool withName = true) const;
    bool MapAll(const std::vector<int>& numbers, const std::string& chartType, bool withNames,
                std::vector<CKoppladeKonto>& mapped) const;

    std::string m_dataFolder;
    std::string m_mappingFolder;
    std::vector<std::string> m_readFolders;  // without trailing separator
    bool m_loaded = false;
    std::string m_loadError;
    std::vector<CBaseAccount> m_base;        // ascending numbers
    std::vector<int> m_ruleCode[5];          // code by account 0-9999 and company type
    std::vector<int> m_proposal;             // base account by main account 0-9999
    std::vector<int> m_baseAt;               // index in m_base by number 0-9999, -1 none
};

// AllowTableReadsFrom on the program-wide mapping service when it is the
// program's own one; any other service is left as it is.
void AllowMappingTableReadsFrom(const std::string& folder);
