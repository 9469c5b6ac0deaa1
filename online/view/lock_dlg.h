#pragma once

#include <map>
#include <memory>

#include "ui/frame/base_dialog.h"
#include "online/lock_page.h"

class CBokfData;
class wxCheckBox;
class wxStaticText;

// Page 14003 "Lås & Exportera": the closing's and the annual report's locks
// with who locked them, and the exports that follow a finished closing with
// who made them last. The logic is CLockPage's.
class CLockDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 193;

    CLockDlg(CBokfData& closing, SLockPageServices services);

    // What a click on one of the export buttons or the status link does.
    void Press(int ctrlId);
    // The stamp texts and the check boxes anew from the closing.
    void UpdateTexts();
    std::string GetStaticText(int ctrlId) const;
    wxCheckBox* GetLockBox(int ctrlId) const;
    CLockPage& Model() { return m_model; }

    void RefreshPage() override { UpdateTexts(); }
    int GetLeaveVerdict() override;
    // A lock check box was clicked and its field holds the new value: the
    // page applies the change (asking what it must) and shows the stamps.
    void OnCtrlInputDone(int ctrlId, int code) override;

protected:
    void CreateControls() override;
    // Binds the lock check boxes to the closing's lock fields.
    bool OnInitDialog() override;

private:
    CBokfData& m_closing;
    CLockPage m_model;
    wxCheckBox* m_lockClosing = nullptr;
    wxCheckBox* m_lockReport = nullptr;
    std::map<int, wxStaticText*> m_statics;
};

// The services of the page in the running program.
SLockPageServices MakeLockPageServices(CBokfData& closing, wxWindow* parent);
