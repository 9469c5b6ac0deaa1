#pragma once

#include "closing/closing_hooks.h"

class CBokfData;

// The templates' steps of bringing an older closing up to date, run after
// its record file and side files were read: a closing before file version
// 33 kept both statements in one tree ("TrBmall.bin"), which becomes the
// balance sheet and the income statement (the default templates when the
// tree is missing); up to version 132 the rows get their English texts from
// the default templates. Then the next conversion of the chain runs.
class CTemplateConversion : public IClosingConversion
{
public:
    static constexpr int kOneTreeBefore = 33;
    static constexpr int kEnglishTextsUpTo = 132;

    explicit CTemplateConversion(CBokfData& closing) : m_closing(closing) {}
    void SetNext(IClosingConversion* next) { m_next = next; }
    bool ConvertAfterRead(int fileVersion) override;

private:
    CBokfData& m_closing;
    IClosingConversion* m_next = nullptr;
};
