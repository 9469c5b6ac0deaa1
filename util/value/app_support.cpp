/*
 * Keeps the installed support object in one process-wide pointer it does not own, and derives the
 * log name from the virtual title id.
 */
#include "util/value/app_support.h"

#include <algorithm>

#include "util/value/res_string.h"

namespace {
CAppSupport* g_appSupport = nullptr;
}

std::string CAppSupport::GetLogName() const
{
    std::string name = LoadResString(GetAppTitleId());
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

CAppSupport* GetAppSupport()
{
    return g_appSupport;
}

void SetAppSupport(CAppSupport* support)
{
    g_appSupport = support;
}
