#pragma once
#include <wx/panel.h>
#include "ui/grid/grid_data.h"
