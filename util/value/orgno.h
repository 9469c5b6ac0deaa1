#pragma once

#include <string>
#include <string_view>

#include "util/value/ctrl_connector.h"
#include "util/value/date.h"
#include "util/value/value_type.h"

// Swedish organisation numbers (ten digits) and personal identity or
// coordination numbers (twelve digits with the century).
//
// Accepted input: 10 or 12 digits, optionally with '-' or '+' before the last
// four. A ten-digit personal number gets its century from today's date ('+'
// marks a person aged 100 or more). The stored text is the canonical digit
// string; FormatText gives the display forms:
//   style 0  "YYMMDD-NNNN" / "YYMMDD+NNNN" for people (century left out for
//            ages 0-199), "NNNNNN-NNNN" for organisations
//   style 1  the same with the full century
//   style 2  the bare digits
//   style 3  as 1, "16" in front of an organisation number
//   style 4  bare digits, "16" in front of an organisation number
// Formatter conversion O: plain "%O" gives style 0; "%qO" (direct calls only)
// gives the SQL literal.

enum EOrgNoState : int
{
    ORGNO_VALID = 0,
    ORGNO_INVALID = 1,
    ORGNO_EMPTY = 2,
    ORGNO_OTHER_TEXT = 3, // free text, kept only by CPOrgNoEx
};

class CPOrgNo : public CPFormatBaseClass
{
public:
    CPOrgNo() = default;
    CPOrgNo(const CPOrgNo&) = default;
    CPOrgNo& operator=(const CPOrgNo&) = default;
    ~CPOrgNo() override = default;

    std::string& Format(std::string& out, const char* directive, int directiveLength, char conversion,
                        char modifier) const override;

    // Valid or empty.
    virtual bool IsValid() const;
    virtual bool IsEmpty() const { return m_state == ORGNO_EMPTY; }
    virtual bool HasValue() const { return IsValid() && !IsEmpty(); }
    // "#" when not valid, "" when empty, else the display form of `style`.
    virtual std::string& FormatText(std::string& out, int style) const;
    // Replaces text and state; true when the text was accepted. A null text
    // is invalid; an empty one is accepted only with `allowEmpty`.
    virtual bool Parse(const char* text, bool allowEmpty);
    virtual bool IsTenDigits() const;
    virtual bool IsTwelveDigits() const;
    // A twelve-digit number whose day digits are 60-91.
    virtual bool IsCoordinationNumber() const;
    virtual bool HasLeadingOne() const;
    // Runs after every parse and state change.
    virtual void OnChanged() {}

    int GetTypeId() const override { return TYPEID_ORGNO; }

    bool Parse(const std::string& text, bool allowEmpty) { return Parse(text.c_str(), allowEmpty); }
    std::string ToText(int style) const;

    // Twelve-digit numbers only: the second-to-last digit is odd.
    bool IsMale() const;
    // The birth date of a twelve-digit number (month 00 as 1 January, a
    // coordination day less 60); an unset date otherwise.
    CPDate GetBirthDate() const;
    // Full years at `date`; -1 unless twelve digits.
    int GetAgeAt(const CPDate& date) const;
    // Age today.
    int GetAge() const;

    const std::string& GetStoredText() const { return m_text; }
    int GetState() const { return m_state; }

    // Both valid and the same digits.
    bool operator==(const CPOrgNo& other) const;
    bool operator!=(const CPOrgNo& other) const { return !(*this == other); }

protected:
    void SetTextAndState(std::string text, int state);

private:
    std::string m_text;
    int m_state = ORGNO_EMPTY;
};

// The birth date read from the first eight characters of a digit text
// (YYYYMMDD, with the month-00 and coordination-day rules); unset when the
// text is shorter or the date does not exist.
CPDate OrgNoBirthDateFromText(std::string_view text);

// An organisation number that also keeps any other short text (up to 12
// characters), such as a foreign company's identifier, as it was typed.
class CPOrgNoEx : public CPOrgNo
{
public:
    CPOrgNoEx() = default;
    CPOrgNoEx(const CPOrgNo& other) : CPOrgNo(other) {}
    CPOrgNoEx& operator=(const CPOrgNo& other)
    {
        CPOrgNo::operator=(other);
        return *this;
    }

    using CPOrgNo::Parse;
    // Valid, empty or other text.
    bool IsValid() const override;
    // Free text and the text of a failed parse are shown as stored.
    std::string& FormatText(std::string& out, int style) const override;
    bool Parse(const char* text, bool allowEmpty) override;
};

// A CPOrgNoEx bound to a dialog control and a record field.
class CDOrgNo : public CPOrgNoEx, public CPCtrlConnector, public CPDBFieldConnector
{
public:
    CDOrgNo() = default;
    // A copy takes the value only, never the bindings.
    CDOrgNo(const CDOrgNo& other)
        : CPOrgNoEx(other), CPCtrlConnector(), CPDBFieldConnector(), m_displayStyle(other.m_displayStyle)
    {
    }
    CDOrgNo& operator=(const CDOrgNo& other);

    using CPOrgNoEx::Parse;
    void OnChanged() override;
    // The style of GetText; refreshes the control.
    virtual void SetDisplayStyle(int style);
    int GetDisplayStyle() const { return m_displayStyle; }
    CPDBFieldConnector* GetDBFieldConnector() { return this; }

    // CPCtrlConnector
    int GetValueTypeId() const override { return TYPEID_ORGNO; }
    std::string GetText(bool forDisplay) const override;
    int GetInt() const override { return -1; }
    bool SetText(std::string_view text) override;
    bool SetInt(int value) override;
    bool IsValid() const override { return CPOrgNoEx::IsValid(); }
    std::string GetInvalidValueMessage() const override;
    int GetMaxLength() const override;
    CPOrgNo* AsOrgNo() override { return this; }

    // CPDBFieldConnector: false while no record connector is registered.
    bool LoadFromRecord(const std::string& fieldName) override;
    bool StoreToRecord(const std::string& fieldName) override;
    CPCtrlConnector* GetCtrlConnector() override { return this; }

private:
    bool m_updatingFromCtrl = false;
    int m_displayStyle = 0;
};
