#include <wx/panel.h>

#include "app/main_window.h"
