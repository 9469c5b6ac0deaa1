#pragma once

#include <string>
#include <string_view>

#include "util/value/ctrl_connector.h"
#include "util/value/value_type.h"

// 32-bit integer values with the three value states (value, invalid, empty).
// CInt calls a change hook after every change; CLong has none.
//
// Text form: decimal with an optional leading '-', nothing else (no blanks,
// no '+', no separators). Formatter conversions: d i o u X x by the C printf
// rules; modifier q gives the SQL literal, m (CInt only) the XML form.

class CInt : public CPFormatBaseClass
{
public:
    CInt() = default;
    explicit CInt(int value) : m_value(value) {}
    CInt(const CInt&) = default;
    CInt& operator=(const CInt&) = default;
    ~CInt() override = default;

    int GetTypeId() const override { return TYPEID_INT; }

    // A non-zero state clears the value; the hook runs afterwards.
    virtual void SetState(int state);
    virtual void SetInvalid() { SetState(VALUESTATE_INVALID); }
    virtual void SetEmpty() { SetState(VALUESTATE_EMPTY); }
    // False when invalid, or empty with value 0.
    virtual bool HasValue() const;
    // Runs after every change of value or state; subclasses refresh views here.
    virtual void OnValueChanged() {}
    virtual void SetValue(int value);

    std::string& Format(std::string& out, const char* formatSpec, int formatSpecLength, char conversion,
                        char modifier) const override;

    // "#" when invalid, "" when empty, else the decimal text.
    std::string ToText() const;
    // A null text makes the value invalid; an empty text makes it empty.
    bool ParseText(const char* text);
    bool ParseText(std::string_view text);

    bool IsEmpty() const { return m_value == 0 && m_state == VALUESTATE_EMPTY; }
    bool IsValid() const { return m_state != VALUESTATE_INVALID; }
    int GetValue() const { return m_value; }
    int GetState() const { return m_state; }

    CInt& operator=(int value)
    {
        SetValue(value);
        return *this;
    }

private:
    int m_value = 0;
    int m_state = VALUESTATE_VALUE;
};

class CLong : public CPFormatBaseClass
{
public:
    CLong() = default;
    explicit CLong(int value) : m_value(value) {}
    CLong(const CLong&) = default;
    CLong& operator=(const CLong&) = default;
    ~CLong() override = default;

    int GetTypeId() const override { return TYPEID_LONG; }

    // No change hook: subclasses that must notice changes override
    // SetEmpty and SetValue.
    virtual void SetState(int state);
    virtual void SetInvalid() { SetState(VALUESTATE_INVALID); }
    virtual void SetEmpty() { SetState(VALUESTATE_EMPTY); }
    virtual void SetValue(int value);

    std::string& Format(std::string& out, const char* formatSpec, int formatSpecLength, char conversion,
                        char modifier) const override;

    std::string ToText() const;
    bool ParseText(std::string_view text);

    bool IsValid() const { return m_state != VALUESTATE_INVALID; }
    int GetValue() const { return m_value; }
    int GetState() const { return m_state; }

    CLong& operator=(int value)
    {
        SetValue(value);
        return *this;
    }

private:
    int m_value = 0;
    int m_state = VALUESTATE_VALUE;
};

// A CInt that is also the value behind a dialog control and a record field.
// Program changes refresh the control at once; edits coming from the control
// set the value without being written back into it.
class CDInt : public CInt, public CPCtrlConnector, public CPDBFieldConnector
{
public:
    CDInt() = default;
    explicit CDInt(int value) : CInt(value) {}
    // A copy takes the value only, never the bindings.
    CDInt(const CDInt& other) : CInt(other), CPCtrlConnector(), CPDBFieldConnector() {}
    CDInt& operator=(const CDInt& other);
    // Sets the value and refreshes the bound control, also while the control
    // itself is updating the value.
    CDInt& operator=(const int& value);

    void OnValueChanged() override;
    CPDBFieldConnector* GetDBFieldConnector() { return this; }

    // CPCtrlConnector
    int GetValueTypeId() const override { return TYPEID_INT; }
    std::string GetText(bool forDisplay) const override;
    int GetInt() const override { return GetValue(); }
    bool SetText(std::string_view text) override;
    bool SetInt(int value) override;
    bool IsValid() const override { return CInt::IsValid(); }
    std::string GetInvalidValueMessage() const override;
    int GetMaxLength() const override { return CPDBFieldConnector::GetMaxLength(); }
    CInt* AsInt() override { return this; }

    // CPDBFieldConnector: false while no record connector is registered.
    bool LoadFromRecord(const std::string& fieldName) override;
    bool StoreToRecord(const std::string& fieldName) override;
    CPCtrlConnector* GetCtrlConnector() override { return this; }
    int GetIntValue() const override { return GetValue(); }

private:
    bool m_updatingFromCtrl = false;
};

namespace int_value
{
// Parses the integer text form; false for anything else or out of range.
bool ParseIntText(std::string_view text, int& value);

// Applies a printf directive ("%-08x") to `value`. Only flags, width,
// precision and one of d i o u X x are accepted; `allowLong` also accepts a
// single l or L before the conversion (the value stays 32-bit). Returns false
// for a directive it will not run.
bool ApplyIntSpec(std::string& out, std::string_view formatSpec, int value, bool allowLong);
}
