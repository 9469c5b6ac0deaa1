#pragma once

#include <string>

#include "ui/frame/base_dialog.h"

class CPCheckButton;
class CPEdit;

// "Inloggning till ...": the password of the online services for a known
// user (the login e-mail). OK stays off while the password is empty; the
// dialog ends with kIdOk when confirmed. "Glömt lösenord?" opens the site's
// password page in the browser and leaves the dialog open.
class CLarnexTrvxLoginDlg : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 1410;
    static constexpr int kIdInfo = 1497;
    static constexpr int kIdUserName = 1498;
    static constexpr int kIdPassword = 1499;
    static constexpr int kIdForgotLink = 1500;
    static constexpr int kIdRemember = 1502;
    static constexpr int kIdOk = 1000;
    static constexpr int kMaxPassword = 50;

    // `homeUrl`: the customer web site (ending with "/"); empty: no link.
    CLarnexTrvxLoginDlg(std::string userName, std::string homeUrl, std::string siteName);

    // Where a confirmed dialog leaves its password and remember flag (not owned).
    void SetResultTarget(std::string* password, bool* remember)
    {
        m_passwordTarget = password;
        m_rememberTarget = remember;
    }
    std::string GetPassword() const;
    bool GetRemember() const;
    CPEdit* GetPasswordEdit() const { return m_password; }
    void OnForgotPassword();
    void OnOK() override;
    void OnCtrlChanged(int ctrlId, int code) override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void UpdateOk();

    std::string m_userName;
    std::string m_homeUrl;
    std::string m_siteName;
    CPEdit* m_password = nullptr;
    CPCheckButton* m_remember = nullptr;
    std::string* m_passwordTarget = nullptr;
    bool* m_rememberTarget = nullptr;
};
