/*
 * Keeps two kinds of links consistent from both ends: between a value and its control, and between
 * a value and the record that holds its field name. A changed CDString asks its control to show
 * the new text, while input arriving from the control raises a flag that holds this refresh back.
 * The links are plain pointers without ownership, so the destructors undo them. Where a teardown
 * calls the other side, it clears its own pointer first, so that the call back finds nothing left
 * to undo.
 */
#include "util/value/ctrl_connector.h"

#include "util/value/res_string.h"

namespace {
constexpr int kInvalidValueMessageId = 737;
}

// ---- CPCtrl ----------------------------------------------------------------

CPCtrl::~CPCtrl()
{
    // With the pointer already cleared, Disconnect sees that this control no longer names it and
    // just drops its own end.
    if (CPCtrlConnector* connector = m_connector)
    {
        m_connector = nullptr;
        connector->Disconnect();
    }
}

bool CPCtrl::PassTextToValue(std::string_view text)
{
    if (m_connector == nullptr)
        return false;
    // The earlier flag value is restored instead of false, so a nested call made while the value
    // takes the input does not switch refreshing back on for the outer one.
    const bool outer = m_passingToValue;
    m_passingToValue = true;
    const bool accepted = m_connector->SetText(text);
    m_passingToValue = outer;
    return accepted;
}

bool CPCtrl::PassIntToValue(int value)
{
    if (m_connector == nullptr)
        return false;
    const bool outer = m_passingToValue;
    m_passingToValue = true;
    const bool accepted = m_connector->SetInt(value);
    m_passingToValue = outer;
    return accepted;
}

// ---- CPCtrlConnector -------------------------------------------------------

CPCtrlConnector::~CPCtrlConnector()
{
    Disconnect();
}

std::string CPCtrlConnector::GetInvalidValueMessage() const
{
    return LoadResString(kInvalidValueMessageId);
}

void CPCtrlConnector::Connect(CPCtrl* ctrl)
{
    Disconnect();
    if (ctrl == nullptr)
        return;
    // The control's former connector must let go first, or it would still point at a control that
    // now belongs to this one. Connecting the same control again also works, since the Disconnect
    // above has already cleared both ends.
    if (ctrl->m_connector != nullptr)
        ctrl->m_connector->Disconnect();
    m_ctrl = ctrl;
    ctrl->m_connector = this;
    // Comes last because the control may reach the value through GetConnector, which must already
    // return this connector.
    ctrl->UpdateCtrlFromValue();
}

void CPCtrlConnector::Disconnect()
{
    if (m_ctrl == nullptr)
        return;
    if (m_ctrl->m_connector == this)
        m_ctrl->m_connector = nullptr;
    m_ctrl = nullptr;
}

void CPCtrlConnector::UpdateCtrl() const
{
    // A value taking its control's own input leaves the control as it is.
    if (m_ctrl != nullptr && !m_ctrl->m_passingToValue)
        m_ctrl->UpdateCtrlFromValue();
}

// ---- CPDBFieldConnector ----------------------------------------------------

CPDBFieldConnector::~CPDBFieldConnector()
{
    Unregister();
}

int CPDBFieldConnector::GetMaxLength() const
{
    if (m_record == nullptr)
        return -1;
    // Register by itself sets just the back pointer, while AddField stores the name. A field
    // registered without a name therefore has no known limit and gives -1.
    const std::string name = m_record->GetFieldName(this);
    return name.empty() ? -1 : m_record->GetFieldMaxLength(name);
}

void CPDBFieldConnector::Register(CPDBConnector* record, int key)
{
    Unregister();
    m_record = record;
    m_key = key;
}

void CPDBFieldConnector::Unregister()
{
    if (CPDBConnector* record = m_record)
    {
        // Cleared before the call, so RemoveField finds no back pointer to reset and has just its
        // map entry to erase.
        m_record = nullptr;
        record->RemoveField(this);
    }
}

// ---- CPDBConnector ---------------------------------------------------------

CPDBConnector::~CPDBConnector()
{
    // Clears each field's pointer directly. Going through Unregister would call back into
    // RemoveField on a record that is being destroyed.
    while (!m_fields.empty())
    {
        auto* field = const_cast<CPDBFieldConnector*>(m_fields.begin()->first);
        m_fields.erase(m_fields.begin());
        field->m_record = nullptr;
    }
}

bool CPDBConnector::AddField(CPDBFieldConnector* field, const std::string& name, int key)
{
    if (field == nullptr || name.empty())
        return false;
    // Must come before the map entry is written: Register first unregisters the field, and if it
    // already belonged to this record, that would erase the new name.
    field->Register(this, key);
    m_fields[field] = name;
    // A failed read returns false but leaves the field registered, so a later ReadAll tries it
    // again.
    return field->LoadFromRecord(name);
}

bool CPDBConnector::RemoveField(CPDBFieldConnector* field)
{
    if (field == nullptr)
        return false;
    if (m_fields.erase(field) == 0)
        return false;
    if (field->m_record == this)
        field->m_record = nullptr;
    return true;
}

std::string CPDBConnector::GetFieldName(const CPDBFieldConnector* field) const
{
    const auto it = m_fields.find(field);
    return it == m_fields.end() ? std::string() : it->second;
}

bool CPDBConnector::ReadAll()
{
    bool all = true;
    // The load stands to the left of && so that it runs for every field, even after an earlier one
    // has failed.
    for (const auto& [field, name] : m_fields)
        all = const_cast<CPDBFieldConnector*>(field)->LoadFromRecord(name) && all;
    return all;
}

bool CPDBConnector::WriteAll()
{
    bool all = true;
    // As in ReadAll, one failed field does not stop the others from being written.
    for (const auto& [field, name] : m_fields)
        all = const_cast<CPDBFieldConnector*>(field)->StoreToRecord(name) && all;
    return all;
}

// ---- CDString --------------------------------------------------------------

CDString& CDString::operator=(const CDString& other)
{
    if (this != &other)
        SetText(other.m_text);
    return *this;
}

CDString& CDString::operator=(std::string_view text)
{
    SetText(text);
    return *this;
}

CDString& CDString::operator+=(std::string_view text)
{
    m_text += text;
    UpdateCtrl();
    return *this;
}

std::string CDString::GetText(bool /*forDisplay*/) const
{
    return m_text;
}

int CDString::GetInt() const
{
    // Works on a byte, not a character: "A" gives 65, while a first byte of 0xC3 gives -61.
    return m_text.empty() ? -1 : static_cast<int>(static_cast<signed char>(m_text[0]));
}

bool CDString::SetText(std::string_view text)
{
    m_text.assign(text);
    UpdateCtrl();
    return true;
}

bool CDString::SetInt(int value)
{
    // Just the low eight bits are kept, so 321 gives the same text as 65, "A".
    m_text.assign(1, static_cast<char>(value));
    return true;
}

bool CDString::LoadFromRecord(const std::string& fieldName)
{
    CPDBConnector* record = GetRecord();
    if (record == nullptr || !record->ReadTextField(fieldName, m_text))
        return false;
    UpdateCtrl();
    return true;
}

bool CDString::StoreToRecord(const std::string& fieldName)
{
    CPDBConnector* record = GetRecord();
    return record != nullptr && record->WriteTextField(fieldName, m_text);
}
