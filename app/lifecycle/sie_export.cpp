/*
 * Describes the SIE exports in one table keyed by menu command, from which the lookup, the
 * proposed file name and the closing message are drawn.
 */
#include "app/lifecycle/sie_export.h"

namespace sieexport
{
namespace
{
constexpr SExportKind kKinds[] = {
    {32886, false, false, 0, "Export av SIE, kontoplan med saldo", "*.se"},
    {32888, true, true, 1, "Export av alla transaktioner och kontoplan med saldo", "*.se"},
    {33042, true, false, 2, "Export av Bokföringsorder", "*.si"},
};
} // namespace

// The pointer leads into a static table, so it stays valid for the whole run.
const SExportKind* FindExportKind(int command)
{
    for (const SExportKind& kind : kKinds)
        if (kind.command == command)
            return &kind;
    return nullptr;
}

std::string ProposedFileName(const SExportKind& kind, const std::string& companyForFileName,
                             const std::string& yearEnd)
{
    // Both flags must be tested: 32888 also has ordersOnly set but belongs to the ".se" branch
    // below, while 33042 gives "BokOrder_<company>_2024-12-31.si".
    if (kind.ordersOnly && !kind.allTransactions)
        return "BokOrder_" + companyForFileName + "_" + yearEnd + ".si";
    if (kind.allTransactions)
        return companyForFileName + "_" + yearEnd + ".se";
    return "Tamrell.se";
}

std::string DoneText(const SExportKind& kind)
{
    return std::string(kind.title) + " är klar.";
}
} // namespace sieexport
