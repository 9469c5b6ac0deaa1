#pragma once
#include <wx/grid.h>
