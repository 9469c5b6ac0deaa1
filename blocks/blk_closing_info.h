#pragma once

#include <string>

#include "util/value/date.h"

// What the common appendix block asks of the open closing: the closing
// object implements it (tests put a small model in its place). Without one
// the header cells stay empty.
class IBlkClosingInfo
{
public:
    virtual ~IBlkClosingInfo() = default;
    virtual std::string GetCompanyName() const = 0;
    virtual CPDate GetClosingDate() const = 0;
    virtual CPDate GetPreviousClosingDate() const = 0;
    // The first day of the fiscal year that ends on the closing date: by
    // default the day after the previous closing date (unset without one).
    virtual CPDate GetFiscalYearStart() const
    {
        const CPDate previous = GetPreviousClosingDate();
        return previous.HasValue() ? previous + 1 : previous;
    }
    // The user name of the start data (the prepared-by name).
    virtual std::string GetUserName() const = 0;
    virtual void SetClosingModified() {}
    // True while the closing is locked against changes: forms that derive
    // captions and rates from the closing leave them as they are.
    virtual bool IsClosingLocked() const { return false; }
    // A locked closing may be unlocked for a change (the user is asked);
    // false refuses the change.
    virtual bool ConfirmUnlockForChange() { return true; }
};

void SetBlkClosingInfo(IBlkClosingInfo* info);
IBlkClosingInfo* GetBlkClosingInfo();
