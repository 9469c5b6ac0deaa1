#include "accounts/view/account_page.h"
