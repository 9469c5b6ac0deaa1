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

    // What a click on a lock check box does, as the page handles it.
    void ClickLock(int ctrlId, bool checked);
    // What a click on one of the export buttons or the status link does.
    void Press(int ctrlId);
    // The stamp texts and the check boxes anew from the closing.
    void UpdateTexts();
    std::string GetStaticText(int ctrlId) const;
    wxCheckBox* GetLockBox(int ctrlId) const;
    CLockPage& Model() { return m_model; }

    void RefreshPage() override { UpdateTexts(); }
    int GetLeaveVerdict() override;

protected:
    void CreateControls() override;

private:
    CBokfData& m_closing;
    CLockPage m_model;
    wxCheckBox* m_lockClosing = nullptr;
    wxCheckBox* m_lockReport = nullptr;
    std::map<int, wxStaticText*> m_statics;
};

// The services of the page in the running program.
SLockPageServices MakeLockPageServices(CBokfData& closing, wxWindow* parent);
