/*
 * Holds one program-wide flag that each scope object saves, raises and puts back, so scopes can
 * nest.
 */
#include "check/reduced_rules.h"

namespace
{
bool g_reducedRules = false;
} // namespace

bool IsClosingCheckReducedRules()
{
    return g_reducedRules;
}

CScopedReducedClosingCheck::CScopedReducedClosingCheck() : m_saved(g_reducedRules)
{
    g_reducedRules = true;
}

CScopedReducedClosingCheck::~CScopedReducedClosingCheck()
{
    g_reducedRules = m_saved;
}
