#include "transactions/view/transactions_work.h"

#include "app/frame/work_registry.h"

void RegisterTransactionsWork()
{
}
