#include "report/templates/view/templates_work.h"

#include "app/frame/work_registry.h"

void RegisterTemplatesWork()
{
}
