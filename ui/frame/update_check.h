#pragma once

// The update check has no windows; it lives with the online services.
#include "online/login/version_file.h"
