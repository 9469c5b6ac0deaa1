#include "company/view/company_work.h"

#include "app/frame/work_registry.h"

void RegisterCompanyWork()
{
}
