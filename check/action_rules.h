#pragma once

#include <functional>

class CCheckList;

// What the action-list rules read.
class IActionCheckFacts
{
public:
    virtual ~IActionCheckFacts() = default;
    virtual bool IsStandAlone() const = 0;
    virtual int GetGeneralActionCount() const = 0;
    virtual int GetAnnualReportActionCount() const = 0;
    // The chosen actions of every main appendix that is in the block
    // collection and shown in the appendix tree.
    virtual void ForEachShownMainAppendix(const std::function<void(int chosenActions)>& visit) const = 0;
};

void CheckGeneralActionsChosen(CCheckList& list, const IActionCheckFacts& facts);
void CheckAnnualReportActionsChosen(CCheckList& list, const IActionCheckFacts& facts);
void CheckAppendixActionsChosen(CCheckList& list, const IActionCheckFacts& facts);
