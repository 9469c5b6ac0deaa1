#pragma once

#include <string>
#include <vector>

#include "report/editor/standard_docs.h"

class CArSTree;
class IReportClosing;

// The list of "Skapa standarddokument" over the template structure tree:
// its lines, the rules of checking them, the search and what is chosen.

// One line per tree item, before the filter: name, id, level, whether it is
// in the report already and whether its condition holds for the closing.
std::vector<CStandardDocLine> StandardDocLinesOfTree(const CArSTree& tree, IReportClosing& closing);

// The text a line shows: its name after an indent by level.
std::string StandardDocLineText(const CStandardDocLine& line);

// The user checks or unchecks line `index`. A document in the report stays
// checked ("Du kan inte ta bort ..."); with digital filing a mandatory one
// too. Paired provision lines follow each other in a digital report; then
// the sub-lines and parents follow. False, with the message, when refused.
bool ChangeStandardDocCheck(std::vector<CStandardDocLine>& lines, int index, bool checked,
                            const CStandardDocContext& context, std::string& refusal);

// The first line from `start` (wrapping to the top) whose text holds `text`
// without regard to case; -1 for none or an empty text.
int FindStandardDocLine(const std::vector<CStandardDocLine>& lines, const std::string& text, int start);

// Why "Skapa" may not go ahead (empty: it may).
std::string StandardDocCreateRefusal(const std::vector<CStandardDocLine>& lines, const CStandardDocContext& context);

// Marks the checked lines on the tree: a level-5 line with everything below
// it, others with their parents. False when nothing was checked.
bool MarkChosenStandardDocs(const std::vector<CStandardDocLine>& lines, CArSTree& tree);
