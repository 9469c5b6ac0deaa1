#pragma once

#include <string>

// The three SIE exports of the file menu.
namespace sieexport
{
struct SExportKind
{
    int command;
    bool ordersOnly;
    bool allTransactions;
    int writerKind;
    const char* title;
    const char* pattern;
};

// 32886 balances (SIE 1), 32888 balances and vouchers (SIE 4), 33042
// booking orders; null for another command.
const SExportKind* FindExportKind(int command);

// The proposed file name: "Tamrell.se" for the balances; otherwise
// "<company>_<YYYY-MM-DD>.se" or "BokOrder_<company>_<YYYY-MM-DD>.si" with the
// company name as file names take it and the fiscal year's end.
std::string ProposedFileName(const SExportKind& kind, const std::string& companyForFileName,
                             const std::string& yearEnd);
// "<title> är klar."
std::string DoneText(const SExportKind& kind);
} // namespace sieexport
