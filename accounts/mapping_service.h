#pragma once

#include <string>
#include <vector>

// One mapped account of the company (-1: not given).
struct CKoppladeKonto
{
    int m_konto = -1;
    int m_baskonto = -1;
    int m_baskontoKredit = -1;
    std::string m_namn;
};

// The mapping service: takes one XML command document and answers one XML
// reply document (the commands "HämtaBaskonton", "HämtaKontoplan",
// "KopplaKonton", "LaddaKopplingstabell" and "SparaKopplingstabell").
class IMappingService
{
public:
    virtual ~IMappingService() = default;
    // False when the command could not be delivered at all (no reply).
    virtual bool Execute(const std::string& command, std::string& reply) = 0;
    // The answer of "KopplaKonton" for `numbers` without the command and
    // reply documents, for a service in the program's own process (a large
    // chart is mapped without writing and parsing its accounts twice). False
    // when the service does not offer it; the caller then sends the command.
    virtual bool MapAccounts(const std::vector<int>& /*numbers*/, const std::string& /*chartType*/,
                             std::vector<CKoppladeKonto>& /*mapped*/)
    {
        return false;
    }
    // The same answer without the base accounts' names (m_namn stays empty),
    // for a caller that takes only the numbers; a service without a cheaper
    // way gives its full answer.
    virtual bool MapAccountNumbers(const std::vector<int>& numbers, const std::string& chartType,
                                   std::vector<CKoppladeKonto>& mapped)
    {
        return MapAccounts(numbers, chartType, mapped);
    }
};

// The program-wide service (null until the program sets one).
IMappingService* GetMappingService();
void SetMappingService(IMappingService* service);
// Counts every SetMappingService: what was made over the service of an
// earlier count is not asked again (that service may be gone, and another
// may stand at its address).
unsigned GetMappingServiceGeneration();
