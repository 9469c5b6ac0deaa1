/*
 * Keeps one print entry pointer, which is never deleted here.
 */
#include "closing/print_entry.h"

namespace
{
IPrintEntry* g_printEntry = nullptr;
}

IPrintEntry* GetPrintEntry()
{
    return g_printEntry;
}

void SetPrintEntry(IPrintEntry* entry)
{
    g_printEntry = entry;
}
