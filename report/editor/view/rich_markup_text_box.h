#pragma once

// The markup text box lives with the report's rich text box.
#include "report/view/rich_markup_text_box.h"
