/*
 * Turns user clicks, program calls and bound values into check state. An accepted click asks the
 * host, changes and shows the state, writes the bound value and only then reports, so the host
 * finds the new value when it is told. Loading from the value runs through SetCheck or
 * SetCheckedId, which write nothing back and report nothing. Both models keep bit 0 of
 * m_changeFlags for a change since the last set and bit 1 for a change by the user.
 */
#include "ui/ctrl/check_model.h"

// Clears bit 0 only, so an earlier change by the user still shows in IsUserChanged.
void CPCheckModel::SetCheck(int state)
{
    m_changeFlags &= ~1;
    m_checkState = state;
    ShowCheck(state);
}

// Without a host every input is allowed. A refusal is reported here, so callers need not do it.
bool CPCheckModel::MayInput()
{
    if (!m_host)
        return true;
    if (m_host->OnCtrlMayInput(m_ctrlId, 0))
        return true;
    m_host->OnCtrlRefused(m_ctrlId);
    return false;
}

// Three states run 0, 1, 2, 0. With two, any non-zero state goes to 0, even a 2 set before.
int CPCheckModel::NextState() const
{
    if (m_threeState)
        return (m_checkState + 1) % 3;
    return m_checkState == 0 ? 1 : 0;
}

bool CPCheckModel::OnClick(int shownState)
{
    if ((m_styleFlags & CTRLACCESS_MASK) != CTRLACCESS_EDITABLE)
    {
        ShowCheck(m_checkState); // the window may have stepped on its own
        return false;
    }
    if (!MayInput())
    {
        ShowCheck(m_checkState);
        return false;
    }
    // On a two-state box a shown 1 is taken as it is, while 2 or -1 is out of range and steps from
    // the old state.
    m_checkState = shownState >= 0 && shownState <= (m_threeState ? 2 : 1) ? shownState : NextState();
    ShowCheck(m_checkState);
    // Raised before the value is written and the host called, so IsUserChanged is already true for
    // both.
    m_changeFlags = 7;
    UpdateValueFromCtrl();
    if (m_host)
    {
        m_host->OnCtrlChanged(m_ctrlId, 0);
        m_host->OnCtrlInputDone(m_ctrlId, 0);
    }
    return true;
}

bool CPCheckModel::Toggle()
{
    if ((m_styleFlags & CTRLACCESS_MASK) != CTRLACCESS_EDITABLE || !MayInput())
        return false;
    m_checkState = NextState();
    ShowCheck(m_checkState);
    return true;
}

bool CPCheckModel::SetUserChanged(bool changed)
{
    const bool old = IsUserChanged();
    if (changed)
        m_changeFlags |= 2;
    else
        m_changeFlags &= ~2;
    return old;
}

void CPCheckModel::ResetState()
{
    m_checkState = 0;
    m_styleFlags = CTRLACCESS_EDITABLE;
    m_changeFlags = 0;
}

void CPCheckModel::UpdateCtrlFromValue()
{
    // Without a value, or with one that is no check state, the box is
    // unchecked rather than in an undefined state.
    int state = GetConnector() ? GetConnector()->GetInt() : 0;
    // On a two-state box a bound 2 becomes 1 and -3 becomes 0.
    if (state < 0 || state > (m_threeState ? 2 : 1))
        state = state > 0 ? 1 : 0;
    SetCheck(state);
}

void CPCheckModel::UpdateValueFromCtrl()
{
    PassIntToValue(m_checkState);
}

// Ids and values are copied, so the arrays may go away afterwards. Null ids give an empty group;
// null values give each member -1.
bool CPRadioGroupModel::SubclassGroup(const int* ids, const int* values)
{
    m_members.clear();
    for (int i = 0; ids && ids[i] != -1; ++i)
        m_members.push_back({ids[i], values ? values[i] : -1});
    m_checkedId = -1;
    // The head's value names the button checked before binding: the head itself.
    if (!m_members.empty() && m_members.front().value != -1)
        m_checkedId = m_members.front().id;
    for (const SMember& member : m_members)
        ShowChecked(member.id, member.id == m_checkedId);
    return true;
}

bool CPRadioGroupModel::SubclassGroupPairs(const int* pairs)
{
    if (!pairs)
        return false;
    std::vector<int> ids;
    std::vector<int> values;
    for (int i = 0; pairs[2 * i] != -1 && pairs[2 * i + 1] != -1; ++i)
    {
        // Tested after the end mark: 19 pairs pass, and a twentieth fails before the existing
        // group is touched.
        if (i == kMaxPairs)
            return false;
        ids.push_back(pairs[2 * i]);
        values.push_back(pairs[2 * i + 1]);
    }
    ids.push_back(-1);
    values.push_back(-1);
    return SubclassGroup(ids.data(), values.data());
}

// False means the id was checked already. The old button is cleared before the new one is set; -1
// only clears.
bool CPRadioGroupModel::SetCheckedId(int id)
{
    if (id == m_checkedId)
        return false;
    if (m_checkedId != -1)
        ShowChecked(m_checkedId, false);
    m_checkedId = id;
    m_changeFlags &= ~1;
    if (id != -1)
        ShowChecked(id, true);
    return true;
}

int CPRadioGroupModel::GetValue() const
{
    const SMember* member = FindNode(m_checkedId);
    return member ? member->value : -1;
}

// When two members share a value, the first one wins.
int CPRadioGroupModel::GetIdOfValue(int value) const
{
    for (const SMember& member : m_members)
        if (member.value == value)
            return member.id;
    return -1;
}

const CPRadioGroupModel::SMember* CPRadioGroupModel::FindNode(int id) const
{
    if (id == -1)
        return nullptr;
    for (const SMember& member : m_members)
        if (member.id == id)
            return &member;
    return nullptr;
}

int CPRadioGroupModel::GetIdAt(int n) const
{
    return n >= 0 && n < GetCount() ? m_members[n].id : 0;
}

int CPRadioGroupModel::GetIndexOfId(int id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_members[i].id == id)
            return i;
    return 0;
}

bool CPRadioGroupModel::SetUserChanged(bool changed)
{
    const bool old = IsUserChanged();
    if (changed)
        m_changeFlags |= 2;
    else
        m_changeFlags &= ~2;
    return old;
}

int CPRadioGroupModel::GetCtrlState() const
{
    if (!m_required)
        return CTRLSTATE_VALID;
    return m_checkedId == -1 ? CTRLSTATE_INVALID : CTRLSTATE_VALID;
}

bool CPRadioGroupModel::OnClick(int id)
{
    if (!FindNode(id))
        return false;
    if (m_host && !m_host->OnCtrlMayInput(id, 0))
    {
        m_host->OnCtrlRefused(id);
        // The native group may have moved its check already, so the clicked button is put back
        // first, then the old one.
        ShowChecked(id, id == m_checkedId);
        if (m_checkedId != -1)
            ShowChecked(m_checkedId, true);
        return false;
    }
    if (!SetCheckedId(id))
        return false;
    // Must follow SetCheckedId, which clears bit 0.
    m_changeFlags = 7;
    UpdateValueFromCtrl();
    if (m_host)
    {
        m_host->OnCtrlChanged(id, 0);
        m_host->OnCtrlInputDone(id, 0);
    }
    return true;
}

void CPRadioGroupModel::UpdateCtrlFromValue()
{
    const int value = GetConnector() ? GetConnector()->GetInt() : -1;
    // -1 is not looked up, because members bound without values carry -1 and would match.
    const int id = value == -1 ? -1 : GetIdOfValue(value);
    SetCheckedId(id);
}

void CPRadioGroupModel::UpdateValueFromCtrl()
{
    PassIntToValue(GetValue());
}
