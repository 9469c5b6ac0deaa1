/*
 * Connects the program's single account store to the closing that is open. Registration builds an
 * environment over the closing, hands it to the store and puts the store into the closing's hooks;
 * from then on the store's questions about chart, company form and fiscal year are answered from
 * the closing's current fields. The mapping table, the refresh callbacks and the transaction sums
 * live in function-level statics, so they are shared by all environments and outlast a single
 * closing. The mapping table is built when first asked for and rebuilt when the service or the
 * closing's context has changed.
 */
#include "accounts/account_hooks.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "accounts/field_codes.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/local_mapping_service.h"
#include "accounts/mapping_service.h"
#include "closing/bokf_data.h"
#include "closing/closing_converter.h"
#include "closing/closing_rules.h"
#include "closing/company_file.h"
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
    // A form of 0 in the section is treated like a missing section and falls through to the
    // company file.
    if (startData && startData->GetCompanyForm() != 0)
        return startData->GetCompanyForm();
    // Without a start-data section the company file's form is the closing's.
    return ReadCompanyFormCached(m_closing.Environment().companyFolder);
}

int CClosingKontoEnvironment::GetPeriodCode() const
{
    const CPDateEx& end = m_closing.m_yearEnd[0];
    // Index 0 is the closing's own year, index 1 the previous one. A year ending in December 2023
    // gives 20234; without an end date the code is 0.
    return end.HasValue() ? GetDeclarationPeriodCode(end.GetYear(), end.GetMonth()) : 0;
}

bool CClosingKontoEnvironment::HasNoPreviousYearDates() const
{
    return !m_closing.m_yearStart[1].HasValue() || !m_closing.m_yearEnd[1].HasValue();
}

namespace
{
std::unique_ptr<CKopplingsTabellData>& ProgramMappingTable()
{
    static std::unique_ptr<CKopplingsTabellData> table;
    return table;
}
// The count of the service the program's table was made over.
unsigned& ProgramMappingTableGeneration()
{
    static unsigned generation = 0;
    return generation;
}
} // namespace

// Although const, this may replace the program-wide table and g_pKopplingsTabellData. A rebuild
// destroys the former table, so a pointer from an earlier call must not be kept across calls.
CKopplingsTabellData* CClosingKontoEnvironment::GetMappingTable() const
{
    // A table put in place from outside is used as it is.
    std::unique_ptr<CKopplingsTabellData>& own = ProgramMappingTable();
    if (g_pKopplingsTabellData && g_pKopplingsTabellData != own.get())
        return g_pKopplingsTabellData;
    // The program's table holds the service it was made over: once that
    // service is replaced or taken away, the table goes with it.
    const unsigned generation = GetMappingServiceGeneration();
    // Must come before the service is looked up: with the service gone the function returns early,
    // and a table made over the old service would be left in place.
    if (own && ProgramMappingTableGeneration() != generation)
    {
        // The global pointer is cleared first, since reset destroys the object it points to.
        if (g_pKopplingsTabellData == own.get())
            g_pKopplingsTabellData = nullptr;
        own.reset();
    }
    IMappingService* service = GetMappingService();
    if (!service)
        return g_pKopplingsTabellData;
    // The program's table over its mapping service, for the open closing's
    // company type, chart and fiscal year; made again when they change.
    CMappingContext context;
    context.companyType = GetCompanyType();
    context.chartType = GetChartType();
    context.periodCode = GetPeriodCode();
    // One difference is enough for a rebuild. Moving the year end from August to September 2017
    // changes the period code from 20173 to 20174; moving it on to December keeps 20174 and the
    // table.
    if (!own || own->GetContext().companyType != context.companyType ||
        own->GetContext().chartType != context.chartType || own->GetContext().periodCode != context.periodCode)
    {
        // The global stays null while the replacement is built and loads its base accounts, and is
        // set again below.
        g_pKopplingsTabellData = nullptr;
        own = std::make_unique<CKopplingsTabellData>(true, context, service);
        ProgramMappingTableGeneration() = generation;
        own->LoadBaseAccounts();
    }
    g_pKopplingsTabellData = own.get();
    return own.get();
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
    // Replaces the earlier callback. Whatever the function captures must live until it is replaced
    // or cleared with an empty one.
    ResultatRefresh() = std::move(refresh);
}

void CClosingKontoEnvironment::OnResultatInvalidated()
{
    // An unset callback is skipped, because calling an empty std::function throws.
    if (ResultatRefresh())
        ResultatRefresh()();
}

void CClosingKontoEnvironment::OnStatementAccountsChanged()
{
    m_closing.NotifyAccountsChanged();
}

namespace
{
std::function<void(int, int, bool)>& KontoLinkRefresh()
{
    static std::function<void(int, int, bool)> refresh;
    return refresh;
}
}

void SetKontoLinkRefresh(std::function<void(int konto, int oldKonto, bool replaced)> refresh)
{
    KontoLinkRefresh() = std::move(refresh);
}

void CClosingKontoEnvironment::OnKontoLinkChanged(int konto, int oldKonto, bool replaced)
{
    if (KontoLinkRefresh())
        KontoLinkRefresh()(konto, oldKonto, replaced);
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
    // The sums set by the voucher area take the place of the base class's answer; they are not
    // added to it.
    if (TransSums())
    {
        TransSums()(number, debit, credit);
        return;
    }
    IKontoEnvironment::SumKontoTrans(number, debit, credit);
}

namespace
{
// The closing's date chooses the field-code tables (when it is read, when a
// new closing gets its dates, when the blocks take changed dates).
class CFieldCodeTableSelector : public IAccountTableSelector
{
public:
    void SelectGenerations(const CAccountTableGenerations& generations) override
    {
        SelectFieldCodeTables(generations);
    }
};
} // namespace

CClosingKontoEnvironment& RegisterKontoHanterare(CBokfData& closing, CClosingConverter* converter)
{
    CKontoHanterare& store = GetKontoHanterare();
    static std::unique_ptr<CClosingKontoEnvironment> environment;
    // Static because the closing's hooks keep its address after this function returns.
    static CFieldCodeTableSelector fieldCodeTables;
    // The assignment destroys the former environment, so the store must get the new one in the
    // very next step. The new environment starts without a block lookup; the caller has to set it
    // again after each registration.
    environment = std::make_unique<CClosingKontoEnvironment>(closing);
    store.SetEnvironment(environment.get());
    closing.Hooks().accounts = &store;
    closing.Hooks().accountTables = &fieldCodeTables;
    if (converter)
        converter->AddOldTableOwner(&store);
    return *environment;
}

void StartMappingService(const std::string& dataFolder, const std::string& mappingFolder)
{
    static std::unique_ptr<CLocalMappingService> service;
    service = std::make_unique<CLocalMappingService>(dataFolder, mappingFolder);
    std::string error;
    // A failed load is only logged; the service is installed all the same.
    if (!service->LoadData(error))
        WriteAppLog("StartMappingService: " + error);
    SetMappingService(service.get());
}
