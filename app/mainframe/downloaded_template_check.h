#pragma once

#include <string>

// Whether a downloaded template file (by its name on the download host) reads
// as the template it stands for, with the reader the program uses for that
// kind: the balance-sheet and income-statement templates (single and
// combined), the annual-report definitions, the row texts and the English
// texts. False with the Swedish reason, naming the file, when it does not:
// an error page or any other reply then replaces nothing.
bool CheckDownloadedTemplate(const std::string& name, const std::string& text, std::string& error);
