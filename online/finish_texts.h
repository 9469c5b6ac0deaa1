#pragma once

#include <string>

// Texts of the finishing group's pages that depend on the closing check.
namespace finish
{
constexpr int kGroupId = 14000;
constexpr int kPageStart = 14001;
constexpr int kPageClosingCheck = 14002;
constexpr int kPageLock = 14003;
constexpr int kPageDigital = 14004;

// The tooltips of the finishing view's page-step buttons for a page of the
// group; `known` false for any other page (the buttons keep what they have).
struct SPageStepNames
{
    bool known = false;
    std::string previous;
    std::string next;
};
SPageStepNames FinishPageStepNames(int pageId);

// The start page's line beside its check button:
// "innehåller <errors> fel och <warnings> varningar".
std::string StartPageCheckText(int errors, int warnings);

// The digital page's summary of a closing check: the errors stop a
// submission, the warnings do not; empty without findings.
std::string FormatClosingCheckSummary(int errors, int warnings);
} // namespace finish
