#pragma once

#include "app/lifecycle/closing_core.h"
