#pragma once

#include <string>
#include <string_view>

#include "util/value/ctrl_connector.h"
#include "util/value/num_types.h"

// Amounts and rates that are the value behind a dialog control: CDNum2
// (money, two decimals) and CDNum6 (rates, six decimals). Program changes
// refresh the control; text typed in the control is parsed without being
// written back into it.
template <class NumT>
class CDNumBase : public NumT, public CPCtrlConnector, public CPDBFieldConnector
{
public:
    CDNumBase() = default;
    CDNumBase(const CDNumBase& other) : NumT(other), CPCtrlConnector(), CPDBFieldConnector(), m_displayMode(other.m_displayMode) {}
    CDNumBase& operator=(const CDNumBase& other)
    {
        if (this != &other)
            NumT::operator=(static_cast<const NumT&>(other));
        return *this;
    }
    using NumT::operator=;

    // CNum: refreshes the bound control unless its own text is being read.
    void OnValueChanged() override
    {
        if (!m_updatingFromCtrl)
            UpdateCtrl();
    }

    // The FormatText style of the display text (1: all decimals, grouped).
    virtual void SetDisplayMode(int mode)
    {
        m_displayMode = mode;
        UpdateCtrl();
    }
    int GetDisplayMode() const { return m_displayMode; }
    CPDBFieldConnector* GetDBFieldConnector() { return this; }

    // CPCtrlConnector
    int GetValueTypeId() const override { return NumT::GetTypeId(); }
    std::string GetText(bool /*forDisplay*/) const override
    {
        return NumT::FormatText(m_displayMode, kNumSepLocale, kNumSepLocale);
    }
    // The whole part of the value.
    int GetInt() const override { return NumT::ToInt(); }
    bool SetText(std::string_view text) override
    {
        m_updatingFromCtrl = true;
        const bool accepted = NumT::Parse(text, kNumSepLocale, kNumSepLocale);
        m_updatingFromCtrl = false;
        return accepted;
    }
    bool SetInt(int value) override
    {
        m_updatingFromCtrl = true;
        NumT::operator=(NumT(value));
        m_updatingFromCtrl = false;
        return true;
    }
    bool IsValid() const override { return !NumT::IsInvalid(); }
    // "Felaktigt tal. ..." naming the decimal sign and the grouping character.
    std::string GetInvalidValueMessage() const override { return NumberInvalidValueMessage(); }
    int GetMaxLength() const override { return CPDBFieldConnector::GetMaxLength(); }
    CNum* AsNum() override { return this; }

    // CPDBFieldConnector: false while no record connector is registered.
    bool LoadFromRecord(const std::string& fieldName) override
    {
        CPDBConnector* record = GetRecord();
        return record != nullptr && record->ReadNumField(fieldName, *this);
    }
    bool StoreToRecord(const std::string& fieldName) override
    {
        CPDBConnector* record = GetRecord();
        return record != nullptr && record->WriteNumField(fieldName, *this);
    }
    CPCtrlConnector* GetCtrlConnector() override { return this; }
    int GetIntValue() const override { return NumT::ToInt(); }

    static std::string NumberInvalidValueMessage();

private:
    bool m_updatingFromCtrl = false;
    int m_displayMode = 1;
};

// The message for an invalid number, with the locale's separators.
std::string FormatNumberInvalidMessage();

template <class NumT>
std::string CDNumBase<NumT>::NumberInvalidValueMessage()
{
    return FormatNumberInvalidMessage();
}

class CDNum2 : public CDNumBase<CNum2>
{
public:
    CDNum2() = default;
    CDNum2(const CDNum2& other) = default;
    CDNum2& operator=(const CDNum2& other) = default;
    using CDNumBase<CNum2>::operator=;
    CNum2* AsNum2() override { return this; }
};

class CDNum6 : public CDNumBase<CNum6>
{
public:
    CDNum6() = default;
    CDNum6(const CDNum6& other) = default;
    CDNum6& operator=(const CDNum6& other) = default;
    using CDNumBase<CNum6>::operator=;
    CNum6* AsNum6() override { return this; }
};
