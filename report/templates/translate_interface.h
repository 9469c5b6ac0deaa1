#pragma once

#include <string>

// A text with an English twin, as the translation dialog and the other
// callers reach it.
class CTranslateInterface
{
public:
    virtual ~CTranslateInterface() = default;
    // Both texts; kind 1 plain text, 2 rich text in the report markup.
    virtual void GetTexts(std::string& swedish, std::string& english, int& kind) const = 0;
    virtual bool SetSwedishText(const std::string& text) = 0;
    virtual bool SetEnglishText(const std::string& text) = 0;
    // Tells the window (may be null) that the text changed.
    virtual void NotifyChanged(void* window) = 0;
    virtual bool IsDigitalFiling() const = 0;
    // True when the annual report's lock guards the text, false when the
    // closing's lock does.
    virtual bool IsAnnualReportText() const = 0;
    virtual int MayChange() const = 0;
    virtual bool CanTranslate() const = 0;
};
