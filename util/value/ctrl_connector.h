#pragma once

#include <map>
#include <string>
#include <string_view>

#include "util/value/value_type.h"

// Binding of value objects to controls and to named record fields, without
// any window code: the window controls derive from CPCtrl, the bound value
// types (CDString, CDInt, CDDate, CDOrgNo, ...) from CPCtrlConnector and
// CPDBFieldConnector.
//
// A control and a connector point at each other; either side can break the
// link and both pointers are cleared together, so a bound value may outlive
// its control (and the reverse) without keeping a dangling pointer.

// The value classes reached through the typed accessors. They are classes
// (not aliases) declared by their own headers.
class CNum;
class CNum0;
class CNum1;
class CNum2;
class CNum3;
class CNum4;
class CNum5;
class CNum6;
class CInt;
class CPDate;
class CPOrgNo;
class CDString;
class CPCtrlConnector;
class CPDBConnector;

// The mixin of every library control.
class CPCtrl
{
public:
    CPCtrl() = default;
    CPCtrl(const CPCtrl&) = delete;
    CPCtrl& operator=(const CPCtrl&) = delete;
    // Breaks the link with the connector, if any.
    virtual ~CPCtrl();

    // Shows the connector's current value in the control. Empty in the base.
    virtual void UpdateCtrlFromValue() {}
    // Hands the control's current text to the connector. Empty in the base.
    virtual void UpdateValueFromCtrl() {}

    CPCtrlConnector* GetConnector() const { return m_connector; }

protected:
    // Hand the control's own input to the connector (nothing without one;
    // false when it refused). The value does not write itself back into the
    // control meanwhile: the control shows that text already, and writing
    // it again would move the caret and the selection under the typing.
    bool PassTextToValue(std::string_view text);
    bool PassIntToValue(int value);

private:
    friend class CPCtrlConnector;
    CPCtrlConnector* m_connector = nullptr; // not owned
    bool m_passingToValue = false;
};

// The value side of a control binding: one value object, at most one control.
class CPCtrlConnector
{
public:
    CPCtrlConnector() = default;
    // A copied value is not bound to the original's control.
    CPCtrlConnector(const CPCtrlConnector&) {}
    CPCtrlConnector& operator=(const CPCtrlConnector&) { return *this; }
    // Breaks the link with the control, if any.
    virtual ~CPCtrlConnector();

    // The bound value's type id (EValueTypeId).
    virtual int GetValueTypeId() const = 0;
    // The value's display text.
    virtual std::string GetText(bool forDisplay) const = 0;
    // The value as an integer; -1 where the value has none.
    virtual int GetInt() const = 0;
    // Takes text typed in the control; true when it was accepted.
    virtual bool SetText(std::string_view text) = 0;
    // Sets the value from an integer; true when it was accepted.
    virtual bool SetInt(int value) = 0;
    virtual bool IsValid() const = 0;
    // The message shown for an invalid value; the base gives "Ogiltigt värde.".
    virtual std::string GetInvalidValueMessage() const;
    // The maximum text length; -1 means no limit.
    virtual int GetMaxLength() const = 0;

    // The bound value as its concrete type; null unless the type is that one.
    virtual CDString* AsDString() { return nullptr; }
    virtual CNum0* AsNum0() { return nullptr; }
    virtual CNum1* AsNum1() { return nullptr; }
    virtual CNum2* AsNum2() { return nullptr; }
    virtual CNum3* AsNum3() { return nullptr; }
    virtual CNum4* AsNum4() { return nullptr; }
    virtual CNum5* AsNum5() { return nullptr; }
    virtual CNum6* AsNum6() { return nullptr; }
    virtual CInt* AsInt() { return nullptr; }
    virtual CPDate* AsDate() { return nullptr; }
    virtual CNum* AsNum() { return nullptr; }
    virtual CPOrgNo* AsOrgNo() { return nullptr; }

    // Binds the control (null: only unbinds). A control bound to another
    // connector is taken from it first; the control then shows the value.
    void Connect(CPCtrl* ctrl);
    // Breaks the link in both directions; safe when nothing is bound.
    void Disconnect();
    // Asks the bound control, if any, to show the current value.
    void UpdateCtrl() const;

    CPCtrl* GetCtrl() const { return m_ctrl; }

private:
    friend class CPCtrl;
    CPCtrl* m_ctrl = nullptr; // not owned
};

// Binding of a value to a named field of a record connector. No record
// connector type exists in this program, so the field side of the bound
// values stays unregistered; the interface keeps their shape complete.
class CPDBFieldConnector
{
public:
    CPDBFieldConnector() = default;
    // A copied value is not registered with the original's record.
    CPDBFieldConnector(const CPDBFieldConnector&) {}
    CPDBFieldConnector& operator=(const CPDBFieldConnector&) { return *this; }
    // Unregisters from the record connector.
    virtual ~CPDBFieldConnector();

    // Reads the value from / writes it to the record's named field.
    virtual bool LoadFromRecord(const std::string& fieldName) = 0;
    virtual bool StoreToRecord(const std::string& fieldName) = 0;
    // The record's maximum length of this field; -1 when not registered.
    virtual int GetMaxLength() const;
    // The control side of the same object; null in the base.
    virtual CPCtrlConnector* GetCtrlConnector() { return nullptr; }
    // The value as an integer; -1 in the base.
    virtual int GetIntValue() const { return -1; }

    // Registers with a record connector (unregistering first).
    void Register(CPDBConnector* record, int key);
    // Asks the record connector to forget this field, then forgets it.
    void Unregister();

    CPDBConnector* GetRecord() const { return m_record; }
    int GetKey() const { return m_key; }

private:
    friend class CPDBConnector;
    CPDBConnector* m_record = nullptr; // not owned
    int m_key = 0;
};

// A record whose named fields are read and written through field connectors.
class CPDBConnector
{
public:
    CPDBConnector() = default;
    CPDBConnector(const CPDBConnector&) = delete;
    CPDBConnector& operator=(const CPDBConnector&) = delete;
    // Unregisters every field connector.
    virtual ~CPDBConnector();

    // Registers the field connector under the name and reads its value;
    // false for a null connector, an empty name or a failed read.
    bool AddField(CPDBFieldConnector* field, const std::string& name, int key = 0);
    // Forgets the field connector; false when it was not registered here.
    bool RemoveField(CPDBFieldConnector* field);
    // The name a field connector is registered under; empty when none.
    std::string GetFieldName(const CPDBFieldConnector* field) const;
    // Reads / writes every registered field; true only when all succeed.
    bool ReadAll();
    bool WriteAll();

    // The maximum length of a named field; -1 when unknown.
    virtual int GetFieldMaxLength(const std::string& /*name*/) const { return -1; }

    // Typed field access by name; each answers whether it succeeded.
    virtual bool ReadIntField(const std::string& name, int& value) = 0;
    virtual bool WriteIntField(const std::string& name, int value) = 0;
    virtual bool ReadNumField(const std::string& name, CNum& value) = 0;
    virtual bool WriteNumField(const std::string& name, const CNum& value) = 0;
    virtual bool ReadDateField(const std::string& name, CPDate& value) = 0;
    virtual bool WriteDateField(const std::string& name, const CPDate& value) = 0;
    virtual bool ReadTextField(const std::string& name, std::string& value) = 0;
    virtual bool WriteTextField(const std::string& name, const std::string& value) = 0;

private:
    std::map<const CPDBFieldConnector*, std::string> m_fields;
};

// A text value bound to a control and a record field.
class CDString : public CPCtrlConnector, public CPDBFieldConnector, public CPTypeInfo
{
public:
    CDString() = default;
    CDString(std::string_view text) : m_text(text) {}
    CDString(const CDString& other) : CPCtrlConnector(), CPDBFieldConnector(), CPTypeInfo(), m_text(other.m_text) {}
    // Assignments keep this value's own bindings and refresh its control.
    CDString& operator=(const CDString& other);
    CDString& operator=(std::string_view text);
    // Appends and refreshes the bound control.
    CDString& operator+=(std::string_view text);

    const std::string& Text() const { return m_text; }
    operator const std::string&() const { return m_text; }

    // CPTypeInfo
    int GetTypeId() const override { return TYPEID_TEXT; }

    // CPCtrlConnector: the text whatever forDisplay says; SetText assigns a
    // copy and refreshes the bound control; GetInt is the first character as
    // a signed 8-bit value (-1 when empty), SetInt makes the text that one
    // character.
    int GetValueTypeId() const override { return TYPEID_TEXT; }
    std::string GetText(bool forDisplay) const override;
    int GetInt() const override;
    bool SetText(std::string_view text) override;
    bool SetInt(int value) override;
    bool IsValid() const override { return true; }
    int GetMaxLength() const override { return CPDBFieldConnector::GetMaxLength(); }
    CDString* AsDString() override { return this; }

    // CPDBFieldConnector
    bool LoadFromRecord(const std::string& fieldName) override;
    bool StoreToRecord(const std::string& fieldName) override;
    CPCtrlConnector* GetCtrlConnector() override { return this; }

    CPDBFieldConnector* GetDBFieldConnector() { return this; }

    // Exact comparison; found through the argument only, so they never take
    // part in comparisons of plain texts.
    friend bool operator==(const CDString& a, const CDString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CDString& a, std::string_view b) { return a.m_text == b; }
    friend bool operator==(const CDString& a, const char* b) { return a.m_text == std::string_view(b ? b : ""); }

private:
    std::string m_text;
};

