#pragma once

#include <string>
#include <vector>

#include "report/editor/ar_doc_tree.h"

class CReportRub;

// The ready mark of a report document (the heading's status: 0 none,
// 1 ready, 2 changed after it was marked ready).
namespace readymark
{
constexpr int kNone = 0;
constexpr int kReady = 1;
constexpr int kChanged = 2;

// None or changed becomes ready, ready becomes none, other states stay; a
// document that is ready afterwards makes its sub-documents ready too. The
// document is marked modified.
void ToggleDocumentReadyMark(CReportRub& heading);
// The ready-mark command on line `selected`: its document is toggled and,
// when it is not ready afterwards, every ready document above it is
// toggled too, so no ready document stands above one that is not. False
// without such a line.
bool ToggleReadyMarkOfLine(const std::vector<CArTreeLine>& lines, int selected);
bool IsReady(const CReportRub& heading);

// The question before a ready document is changed, and its buttons.
std::string ChangeReadyQuestion();
std::string ChangeReadyButtons();
} // namespace readymark
