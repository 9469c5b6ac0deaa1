#pragma once

#include <string>

class CTranslateInterface;

// Whether the translation dialog may open: not for a digital K3 report, not
// without the English annual report, not without an item.
bool MayRunTranslateDialog(const CTranslateInterface* item, bool englishReportOn);
// The Swedish text as the dialog shows it: with digital filing a sum ("#SUM#",
// "#DELSUM#", in any case) shows empty.
std::string ShownSwedishText(const std::string& text, bool digitalFiling);
