#include "app/lifecycle/closing_core.h"
#include "tests/support/text_helper.h"
