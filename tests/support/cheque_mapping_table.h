#pragma once

#include <string>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/mapping_service.h"

// Stores through `service` the company 556265-1892's mapping table of one
// fiscal year (dates as "YYYY-MM-DD") that puts the cheque account 1930 on
// base account 1510; true when the service stored it in `folder`.
inline bool SaveChequeMappingTable(IMappingService& service, const std::string& folder,
                                   const char* yearStart, const char* yearEnd)
{
    CKontoHanterare store;
    store.GetOrCreateKonto(1930)->m_baskonto = 1510;
    CKopplingsGridData grid(store, nullptr);
    CIktCompany company;
    company.orgNo = "556265-1892";
    company.yearStart.Parse(yearStart);
    company.yearEnd.Parse(yearEnd);
    company.chartType = 2;
    grid.SetCompany(company);
    grid.Load(-1, true);
    return grid.SaveCommonTable(&service, folder);
}
