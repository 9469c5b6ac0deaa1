#include "accounts/view/accounts_work.h"

#include "app/frame/work_registry.h"

void RegisterAccountsWork()
{
}
