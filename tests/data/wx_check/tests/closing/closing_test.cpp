#include <wx/app.h>

#include "tests/support/harness.h"
#include "tests/support/text_helper.h"
