#pragma once

#include "closing/closing_hooks.h"

// The report values' step of bringing a closing from an older record file
// up to date: the texts of the statement by function's settings (rows the
// file did not hold, the texts of files up to 132, the K3 interest-income
// text below 135); then the next hook.
class CValuesConversion : public IClosingConversion
{
public:
    bool ConvertAfterRead(int fileVersion) override;
    void SetNext(IClosingConversion* next) { m_next = next; }

private:
    IClosingConversion* m_next = nullptr;
};

// After every read of a closing: the key ratios of what was read become the
// last-known values, so that later computations report only what the user's
// changes move.
void SeedKeyRatiosAfterRead();
