#pragma once

#include <vector>

#include "ui/dialog/ctrl_protocol.h"
#include "util/value/ctrl_connector.h"

// Check boxes and radio groups without their windows: the state, the
// click rules (ask the host, refuse, step the state, report), the change
// flags and the binding to an integer value. The window classes in
// check_button.h derive from these and show the state.

// Library style flags of the access pair.
enum ECtrlAccess : int
{
    CTRLACCESS_MASK = 0xC00,
    CTRLACCESS_EDITABLE = 0x400,
    CTRLACCESS_READONLY = 0x800,
};

class CPCheckModel : public CPCtrl
{
public:
    CPCheckModel() = default;

    void SetHost(IControlHost* host, int ctrlId)
    {
        m_host = host;
        m_ctrlId = ctrlId;
    }
    int GetCtrlId() const { return m_ctrlId; }
    void SetThreeState(bool three) { m_threeState = three; }
    bool Is3State() const { return m_threeState; }
    void SetStyleFlags(int flags) { m_styleFlags = flags; }
    int GetStyleFlags() const { return m_styleFlags; }

    void SetCheck(int state);
    int SetCheckValue(int state)
    {
        SetCheck(state);
        return 1;
    }
    int GetCheckState() const { return m_checkState; }
    bool IsChecked() const { return m_checkState != 0; }
    void CopyCheck(const CPCheckModel& other) { SetCheck(other.GetCheckState()); }
    // A click of the user: false when it was refused or dropped. A window
    // that steps by itself names the state it stepped to (`shownState`);
    // -1 steps from the model's own state.
    bool OnClick(int shownState = -1);
    // A click by the program: asks the host, steps the state; flags, value
    // and change reports stay untouched.
    bool Toggle();
    bool SetUserChanged(bool changed);
    bool IsUserChanged() const { return (m_changeFlags & 2) != 0; }
    bool IsChangedSinceSet() const { return (m_changeFlags & 1) != 0; }
    void ResetState();
    std::string GetValueText() const { return std::to_string(m_checkState); }
    int GetCtrlState() const { return CTRLSTATE_VALID; }

    void UpdateCtrlFromValue() override;
    void UpdateValueFromCtrl() override;

protected:
    // The window shows the state.
    virtual void ShowCheck(int /*state*/) {}

private:
    bool MayInput();
    int NextState() const;

    IControlHost* m_host = nullptr;
    int m_ctrlId = 0;
    int m_checkState = 0;
    int m_styleFlags = CTRLACCESS_EDITABLE;
    int m_changeFlags = 0;
    bool m_threeState = false;
};

// A group of radio buttons bound as one value; each button stands for a value.
class CPRadioGroupModel : public CPCtrl
{
public:
    static constexpr int kMaxPairs = 19;

    struct SMember
    {
        int id;
        int value;
    };

    void SetHost(IControlHost* host) { m_host = host; }
    // ids ended by -1; values parallel or null.
    bool SubclassGroup(const int* ids, const int* values);
    // (id, value) pairs ended by an id or value of -1; at most 19 pairs.
    bool SubclassGroupPairs(const int* pairs);

    bool SetCheckedId(int id);
    int GetCheckedId() const { return m_checkedId; }
    int GetValue() const;
    bool IsCheckedId(int id) const { return id == m_checkedId; }
    void ClearCheck() { SetCheckedId(-1); }
    int GetIdOfValue(int value) const;
    const SMember* FindNode(int id) const;
    int GetIdAt(int n) const;
    int GetIndexOfId(int id) const;
    int GetCount() const { return static_cast<int>(m_members.size()); }
    bool SetUserChanged(bool changed);
    bool IsUserChanged() const { return (m_changeFlags & 2) != 0; }
    std::string GetValueText() const { return std::to_string(GetValue()); }
    void SetRequired(bool required) { m_required = required; }
    int GetCtrlState() const;
    void SetStyleFlags(int flags) { m_styleFlags = flags; }

    // A click on one button; false when refused or nothing changed.
    bool OnClick(int id);

    void UpdateCtrlFromValue() override;
    void UpdateValueFromCtrl() override;

protected:
    virtual void ShowChecked(int /*id*/, bool /*checked*/) {}

private:
    IControlHost* m_host = nullptr;
    std::vector<SMember> m_members;
    int m_checkedId = -1;
    bool m_required = false;
    int m_styleFlags = CTRLACCESS_EDITABLE;
    int m_changeFlags = 0;
};
