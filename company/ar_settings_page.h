#pragma once

#include <functional>
#include <string>

class CBokfData;
class IReportRebuilder;

// The closing's framework field as the page's regime: -1 none chosen, 0 the
// simplified annual closing, 2 K2, 3 K3 (and back).
int RegimeFromFramework(int framework);
int FrameworkFromRegime(int regime);

// Digital filing takes fiscal years that end 2021-12-31 or later; choosing
// it for a year that ends before ("YYYY-MM-DD") tells the user so. The
// choice stands: the report may still be printed for signing by hand.
bool DigitalFilingRefusesYearEnd(const std::string& yearEnd);
void TellIfDigitalFilingRefusesYearEnd(const std::string& yearEnd);

// The regime, filing form and report type of the annual-report company-data
// page with their questions and rules. They are working values: the closing
// takes them when the page is left (Leave), which also builds the annual
// report again when the change needs it.
class CArSettingsPage
{
public:
    // `companyType` 1-4 of the company record; `hasReport`: whether the
    // annual report exists (the questions name it).
    CArSettingsPage(CBokfData& closing, int companyType, bool hasReport);

    int GetRegime() const { return m_regime; }
    bool IsDigital() const { return m_digital; }
    int GetReportType() const { return m_reportType; }
    bool GetRecreate() const { return m_recreate; }
    // The amount units of the report, the appropriation and the multi-year
    // overview (0-7), the placement (0-2).
    int m_units[3] = {0, 0, 0};
    int m_placement = 1;

    // A click on a regime button: false when the user kept the old one.
    bool ChooseRegime(int regime);
    // A click on "Digitalt" (true) or "På papper": false when refused.
    // `templateAccepted` asks the submission service about the newest
    // template of a regime's version (21 for K2, 33 otherwise); without it
    // digital filing is refused.
    bool ChooseFilingForm(bool digital, const std::string& orgNo,
                          const std::function<bool(int version, bool tellNotSetUp)>& templateAccepted);
    // 0 annual report, 1 annual closing, 2 interim report; false when
    // refused (with the warning) while filing digitally.
    bool ChooseReportType(int type);

    // The rules after every edit: paper outside K2 and K3, the units and
    // report type of digital filing.
    void ApplyRules();

    bool FilingFormShown() const { return m_companyType == 1; }
    bool FilingFormEnabled() const { return FilingFormShown() && (m_regime == 2 || m_regime == 3); }
    bool CompanySizeEnabled() const { return m_regime != 2 && m_reportType == 0; }
    bool MultiYearShown() const { return m_regime == 2 || m_regime == 3; }
    bool EnglishEnabled() const;
    // The labels of the multi-year unit and placement lists.
    std::string MultiYearUnitLabel() const;
    std::string MultiYearPlacementLabel() const;

    // Stores the working values in the closing and builds the report again
    // when the regime or filing form changed so that it must; false when the
    // report could not be built.
    bool Leave(IReportRebuilder* report);

private:
    void TEuroToEuro();

    CBokfData& m_closing;
    int m_companyType;
    bool m_hasReport;
    int m_regime;
    int m_oldRegime;
    bool m_digital;
    bool m_oldDigital;
    int m_reportType;
    bool m_recreate = false;
};
