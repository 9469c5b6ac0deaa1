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

// The icons of the document tree: one for each ready-mark state (none or
// any other, ready, changed) of a top-level document and of a sub-document.
enum EDocumentIcon
{
    kIconDocument = 0,
    kIconDocumentReady = 1,
    kIconDocumentChanged = 2,
    kIconSubDocument = 3,
    kIconSubDocumentReady = 4,
    kIconSubDocumentChanged = 5,
    kDocumentIconCount = 6,
};
// The icon of a tree line of depth `depth` (0: a top-level document) whose
// heading has the ready-mark state `status`.
EDocumentIcon DocumentIcon(int status, int depth);

// The question before a ready document is changed, and its buttons.
std::string ChangeReadyQuestion();
std::string ChangeReadyButtons();
} // namespace readymark
