#pragma once

#include <functional>
#include <string>

#include "report/templates/translate_interface.h"

class CRepText;

// A body text of the annual report as a translatable item (rich text).
class CRepTextTranslateItem : public CTranslateInterface
{
public:
    CRepTextTranslateItem(CRepText& text, bool digitalFiling, std::function<void()> changed = {})
        : m_text(text), m_digital(digitalFiling), m_changed(std::move(changed))
    {
    }
    void GetTexts(std::string& swedish, std::string& english, int& kind) const override;
    bool SetSwedishText(const std::string& text) override;
    bool SetEnglishText(const std::string& text) override;
    void NotifyChanged(void* window) override;
    bool IsDigitalFiling() const override { return m_digital; }
    bool IsAnnualReportText() const override { return true; }
    int MayChange() const override { return 1; }
    bool CanTranslate() const override { return true; }

private:
    CRepText& m_text;
    bool m_digital;
    std::function<void()> m_changed;
};

// Whether the translation dialog may open: not for a digital K3 report, not
// without the English annual report, not without an item.
bool MayRunTranslateDialog(const CTranslateInterface* item, bool englishReportOn);
// The Swedish text as the dialog shows it: with digital filing a sum ("#SUM#",
// "#DELSUM#", in any case) shows empty.
std::string ShownSwedishText(const std::string& text, bool digitalFiling);
