#include "app/work_areas.h"

#include "accounts/view/accounts_work.h"
#include "blocks/view/blocks_work.h"
#include "check/view/check_work.h"
#include "company/view/company_work.h"
#include "report/templates/view/templates_work.h"
#include "report/values/view/values_work.h"
#include "report/view/report_work.h"
#include "sie/view/sie_work.h"
#include "transactions/view/transactions_work.h"

void RegisterWorkAreas()
{
    RegisterAccountsWork();
    RegisterTransactionsWork();
    RegisterCompanyWork();
    RegisterSieWork();
    RegisterTemplatesWork();
    RegisterBlocksWork();
    RegisterReportWork();
    RegisterCheckWork();
    RegisterValuesWork();
}
