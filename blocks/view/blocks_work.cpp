#include "blocks/view/blocks_work.h"

#include "app/frame/work_registry.h"

void RegisterBlocksWork()
{
}
