#pragma once

// The modal container lives with the dialog base it runs.
#include "ui/dialog/modal_container_dlg.h"
