#include "report/view/report_work.h"

#include "app/frame/work_registry.h"

void RegisterReportWork()
{
}
