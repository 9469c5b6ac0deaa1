#include <wx/app.h>

#include "app/lifecycle/closing_core.h"
#include "ui/grid/grid_data.h"
