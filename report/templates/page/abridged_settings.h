#pragma once

#include <string>
#include <vector>

#include "report/templates/translate_interface.h"

class CBrRrMallNodeInfo;

// One Swedish/English pair carried into the translation dialog.
class CTranslateItem : public CTranslateInterface
{
public:
    void GetTexts(std::string& swedish, std::string& english, int& kind) const override;
    bool SetSwedishText(const std::string& text) override;
    bool SetEnglishText(const std::string& text) override;
    void NotifyChanged(void*) override {}
    bool IsDigitalFiling() const override;
    bool IsAnnualReportText() const override { return false; }
    int MayChange() const override { return 1; }
    bool CanTranslate() const override { return true; }

    std::string m_swedish;
    std::string m_english;
};

// The settings of the abridged income statement, edited on a copy of the
// closing's definition: OK stores labels and intervals (intervals that
// cannot be read are refused), Cancel leaves the definition as it was,
// translations included.
class CAbridgedSettings
{
public:
    explicit CAbridgedSettings(CBrRrMallNodeInfo& definition);
    ~CAbridgedSettings();

    std::string Intervals() const;
    std::string Label(bool profit, bool english) const;
    // Under the K2 regime the labels are fixed.
    bool LabelsEditable() const;
    // The income-statement rows the intervals affect: headings as "text
    // (intervals)", their account rows indented by two blanks.
    std::vector<std::string> AffectedRows(const std::string& intervals, bool showAccounts) const;
    // A translated label, kept until OK.
    void SetTranslation(bool profit, const std::string& swedish, const std::string& english);
    // False (the user told why) for intervals that cannot be read.
    bool Apply(const std::string& intervals, const std::string& profit, const std::string& loss);
    CBrRrMallNodeInfo& Working() { return *m_working; }

private:
    CBrRrMallNodeInfo& m_definition;
    CBrRrMallNodeInfo* m_working;
};
