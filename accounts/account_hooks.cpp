#include "accounts/account_hooks.h"

#include <memory>

#include "accounts/field_codes.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/local_mapping_service.h"
#include "closing/bokf_data.h"
#include "closing/closing_converter.h"
#include "util/file/log_file.h"

CKontoHanterare& GetKontoHanterare()
{
    static CKontoHanterare store;
    return store;
}

int CClosingKontoEnvironment::GetChartType() const
{
    return m_closing.m_baseChartOfAccounts;
}

int CClosingKontoEnvironment::GetCompanyType() const
{
    const IStartDataSection* startData = m_closing.Hooks().startData;
    return startData ? startData->GetCompanyForm() : 0;
}

int CClosingKontoEnvironment::GetPeriodCode() const
{
    const CPDateEx& end = m_closing.m_yearEnd[0];
    return end.HasValue() ? GetDeclarationPeriodCode(end.GetYear(), end.GetMonth()) : 0;
}

bool CClosingKontoEnvironment::HasNoPreviousYearDates() const
{
    return !m_closing.m_yearStart[1].HasValue() || !m_closing.m_yearEnd[1].HasValue();
}

CKopplingsTabellData* CClosingKontoEnvironment::GetMappingTable() const
{
    return g_pKopplingsTabellData;
}

namespace
{
std::function<void()>& ResultatRefresh()
{
    static std::function<void()> refresh;
    return refresh;
}
}

void SetResultatRefresh(std::function<void()> refresh)
{
    ResultatRefresh() = std::move(refresh);
}

void CClosingKontoEnvironment::OnResultatInvalidated()
{
    if (ResultatRefresh())
        ResultatRefresh()();
}

void CClosingKontoEnvironment::OnAccountsRead()
{
    SelectSruTables(GetPeriodCode());
}

namespace
{
KontoTransSums& TransSums()
{
    static KontoTransSums sums;
    return sums;
}
}

void SetKontoTransSums(KontoTransSums sums)
{
    TransSums() = std::move(sums);
}

void CClosingKontoEnvironment::SumKontoTrans(int number, CNum2& debit, CNum2& credit) const
{
    if (TransSums())
    {
        TransSums()(number, debit, credit);
        return;
    }
    IKontoEnvironment::SumKontoTrans(number, debit, credit);
}

void RegisterKontoHanterare(CBokfData& closing, CClosingConverter* converter)
{
    CKontoHanterare& store = GetKontoHanterare();
    static std::unique_ptr<CClosingKontoEnvironment> environment;
    environment = std::make_unique<CClosingKontoEnvironment>(closing);
    store.SetEnvironment(environment.get());
    closing.Hooks().accounts = &store;
    if (converter)
        converter->AddOldTableOwner(&store);
}

void StartMappingService(const std::string& dataFolder, const std::string& mappingFolder)
{
    static std::unique_ptr<CLocalMappingService> service;
    service = std::make_unique<CLocalMappingService>(dataFolder, mappingFolder);
    std::string error;
    if (!service->LoadData(error))
        WriteAppLog("StartMappingService: " + error);
    SetMappingService(service.get());
}
