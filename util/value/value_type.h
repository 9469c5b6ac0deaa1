#pragma once

#include <string>

// The two small interfaces every value type shares: CPTypeInfo tells generic
// code what kind of value it holds, CPFormatBaseClass is how the checked
// formatter asks a value to write itself. A formattable value is a typed one
// (CPFormatBaseClass derives from CPTypeInfo), so a value type carries one
// table pointer, not two: amounts and dates are kept by the hundred thousand
// in voucher rows.

// Type codes answered by GetTypeId(). Derived classes answer their base's code.
enum EValueTypeId : int
{
    TYPEID_TEXT = 1,
    TYPEID_INT = 2,
    TYPEID_LONG = 4,
    TYPEID_DATE = 6,
    TYPEID_TIME = 7,
    TYPEID_NUM0 = 8,
    TYPEID_NUM1 = 9,
    TYPEID_NUM2 = 10,
    TYPEID_NUM3 = 11,
    TYPEID_NUM4 = 12,
    TYPEID_NUM5 = 13,
    TYPEID_NUM6 = 14, // also CNum itself: both keep six decimals
    TYPEID_BOOL = 15,
    TYPEID_ORGNO = 16,
    TYPEID_DATETIMEEX = 18,
};

// The three states of a value. Numbers and integers store them as this code;
// whenever a value leaves the value state its stored value becomes 0.
enum EValueState : int
{
    VALUESTATE_VALUE = 0,
    VALUESTATE_INVALID = 1,
    VALUESTATE_EMPTY = 2,
};

// Text a value type's own text operation writes for the invalid state.
inline constexpr const char* kInvalidValueText = "#";
// Text the formatter and Format() write for a directive they cannot serve.
inline constexpr const char* kUnservedFormatText = "###";

class CPTypeInfo
{
public:
    virtual ~CPTypeInfo() = default;
    virtual bool GetFlag() const { return false; }
    virtual int GetTypeId() const = 0;
};

class CPFormatBaseClass : public CPTypeInfo
{
public:
    ~CPFormatBaseClass() override = default;
    // A value that only formats itself has no type code (0).
    int GetTypeId() const override { return 0; }

    // Writes the text that replaces one directive of a format and returns `out`.
    // directive: the whole directive from '%' up to and including the conversion
    // letter; conversion: its last character; modifier: the character before
    // the conversion when it is one of h l L q m, else ' '.
    // A value that cannot serve the conversion or directive answers "###".
    virtual std::string& Format(std::string& out, const char* directive, int directiveLength,
                                char conversion, char modifier) const = 0;
};

// True when `c` is a modifier letter the value types recognise.
constexpr bool IsFormatModifier(char c)
{
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'm';
}
