// Not a wx include: #include <wx/string.h>
#include "util/value/wxless.h"
#include <vector>
