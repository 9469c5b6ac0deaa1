#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    // Checks the templates made of an old tree and adds its findings as
    // lines to the notes (the closing's sections fill it: the rules live
    // above the templates).
    using CheckConverted = std::function<void(std::vector<std::string>& notes)>;
    void SetConvertedTemplatesCheck(CheckConverted check) { m_checkConverted = std::move(check); }
    bool ConvertAfterRead(int fileVersion) override;
    // The lines of the latest conversion for the user, handed over once so
    // that a later read that converts nothing shows none of them.
    std::vector<std::string> TakeNotes() { return std::exchange(m_notes, {}); }

private:
    CBokfData& m_closing;
    IClosingConversion* m_next = nullptr;
    CheckConverted m_checkConverted;
    std::vector<std::string> m_notes;
};
