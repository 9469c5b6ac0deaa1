#include "ui/grid/grid_data.h"
