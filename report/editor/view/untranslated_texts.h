#pragma once

class CReportDoc;

// The warning before an English printout of the annual report: when English
// is available and the translation check finds a text of the report without
// its English twin (or an English text without its Swedish one), the user is
// told so. True when the warning was shown.
bool WarnUntranslatedTexts(CReportDoc* dataDoc, bool englishAvailable);

inline constexpr int kUntranslatedTextsWarning = 29650;
