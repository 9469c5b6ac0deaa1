/*
 * Holds the program's one hook registry, created empty on first use.
 */
#include "app/app_setup_hooks.h"

SAppSetupHooks& GetAppSetupHooks()
{
    static SAppSetupHooks hooks;
    return hooks;
}
