#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_setup_model.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/frame_commands.h"
#include "util/value/ctrl_connector.h"
#include "util/value/int_value.h"

class CPCombo;
class CPEdit;
class CPRadio;
struct CReportSettings;

// The program settings dialog "Programinställningar": automatic checks,
// status bar, margins, zero text, automatic saving, the "Min sida" e-mail,
// and the ways to three further settings dialogs. It is a form: the caller
// fills the bound values, runs it and takes the values back after OK.
class CAppSetup : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 101;
    static constexpr int kIdCheckBeforePrint = 2773;
    static constexpr int kIdCheckBeforeLockExport = 2775;
    static constexpr int kIdToolBar = 2503; // in the layout, but hidden and bound to nothing
    static constexpr int kIdStatusBar = 2504;
    static constexpr int kIdAskBeforeModify = 2865;
    static constexpr int kIdMarginTop = 1770;
    static constexpr int kIdMarginLeft = 1758;
    static constexpr int kIdMarginRight = 1775;
    static constexpr int kIdMarginBottom = 1780;
    static constexpr int kIdZeroDigit = 2803;
    static constexpr int kIdZeroDash = 2832;
    static constexpr int kIdAutoSave = 2038;
    static constexpr int kIdEmail = 1634;
    static constexpr int kIdHideNavigate = 1415;
    static constexpr int kIdESignAddress = 2881;
    static constexpr int kIdESignAffiliate = 2882;
    static constexpr int kIdHomeAddress = 2883;
    static constexpr int kIdDirectoryAddress = 2884;
    static constexpr int kIdMinSidaAddress = 2885;
    static constexpr int kIdSignupLink = 9583;
    static constexpr int kIdPicture = 8045;
    static constexpr int kIdAnnualReport = 1784;
    static constexpr int kIdReportSetup = 1854;
    static constexpr int kIdRates = 8003;
    static constexpr int kIdOk = 1000;
    static constexpr int kIdHelp = WxCommandId(57670);
    static constexpr int kMaxEmailLength = 100;
    // The values of the zero-text radio group.
    static constexpr int kZeroDigit = 0;
    static constexpr int kZeroDash = 1;

    CAppSetup();
    ~CAppSetup() override;

    // Fills the bound values and the interval (before or after Create).
    void SetValues(const appsetup::SSetupValues& values);
    // The bound values as they stand; margins above the limit come back at the limit.
    appsetup::SSetupValues GetValues() const;
    // Where a confirmed dialog leaves its values (not owned; may be null).
    void SetResultTarget(appsetup::SSetupValues* target) { m_result = target; }
    // The report settings that the report-settings button changes (not owned);
    // the program's own when none is set.
    void SetReportSettings(CReportSettings* report) { m_report = report; }
    // What the program does once the report-settings button changed the font or size.
    void SetOnReportSetupTaken(std::function<void()> taken) { m_onReportTaken = std::move(taken); }

    // The OK rule: the interval from the chosen item, then the dialog ends
    // (a child page of another dialog stays); a signing-service address
    // or an online address that is not https is named and the dialog stays.
    void OnOK() override;
    // A click on a link text; only the sign-up link does anything (it says
    // the online services are not set while the site's address is empty).
    void OnLinkClicked(int ctrlId);
    void RunAnnualReportProperties();
    void RunReportSetup();
    void RunRates();

    // ---- bound values ----
    CDInt m_statusBar{1};
    CDInt m_checkBeforePrint{1};
    CDInt m_checkBeforeLockExport{1};
    CDInt m_askBeforeStartModify{1};
    CDInt m_marginTop{0};
    CDInt m_marginLeft{0};
    CDInt m_marginRight{0};
    CDInt m_marginBottom{0};
    CDInt m_zeroText{kZeroDash};
    CDString m_email;
    CDString m_esignAddress;
    CDString m_esignAffiliate;
    CDString m_homeAddress;
    CDString m_directoryAddress;
    CDString m_minSidaAddress;
    CDInt m_hideNavigate{0};
    // The auto-save interval in minutes.
    int m_autoSave = appsetup::kDefaultAutoSave;

    CPCombo* GetAutoSaveList() const { return m_autoSaveList; }
    const std::vector<appsetup::SAutoSaveItem>& GetAutoSaveItems() const { return m_autoSaveItems; }
    CPEdit* GetMarginEdit(int ctrlId) const;

    // ---- IControlHost ----
    void OnCtrlInputDone(int ctrlId, int code) override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void FillAutoSaveList();
    CReportSettings& Report() const;

    std::vector<appsetup::SAutoSaveItem> m_autoSaveItems;
    CPCombo* m_autoSaveList = nullptr;
    CPEdit* m_margins[4] = {}; // top, left, right, bottom
    CPEdit* m_emailEdit = nullptr;
    CPEdit* m_esignAddressEdit = nullptr;
    CPEdit* m_esignAffiliateEdit = nullptr;
    CPEdit* m_addressEdits[3] = {}; // home, service directory, "Min sida"
    std::unique_ptr<CPRadio> m_zeroRadio;
    appsetup::SSetupValues* m_result = nullptr;
    CReportSettings* m_report = nullptr;
    std::function<void()> m_onReportTaken;
};
