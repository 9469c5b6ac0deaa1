#include "sie/view/sie_work.h"

#include "app/frame/work_registry.h"

void RegisterSieWork()
{
}
