#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "util/value/ctrl_connector.h"
#include "util/value/value_type.h"

// One argument of the checked formatter: a small tagged value that knows its
// own type and formats itself by one conversion directive ("%5.2f", "%hN").
// Arguments reach the formatter through the implicit constructors below, so
// a caller passes plain values and the formatter checks each directive
// against the type it meets. A directive that does not suit its argument
// gives "###" (and, for the recognised mistakes, a report through
// ReportAssertFailure); it never crashes.
//
// Value types (numbers, dates, times, integers with state, organisation
// numbers) format themselves through CPFormatBaseClass::Format; they are
// held by reference and must outlive the formatting call, which the entry
// points guarantee because containers live for one call only.
class CPFContainer
{
public:
    enum ETag : int
    {
        TAG_INT = 0,    // int
        TAG_UINT = 1,   // unsigned int
        TAG_SHORT = 2,  // short
        TAG_USHORT = 3, // unsigned short
        TAG_DOUBLE = 4, // double (float too)
        TAG_CHAR = 5,   // char, signed char
        TAG_UCHAR = 6,  // unsigned char
        TAG_TEXT = 7,   // a text; every container once it has been formatted
        TAG_OBJECT = 8, // a CPFormatBaseClass object, by reference
        TAG_INT64 = 9,  // long, long long
        TAG_UINT64 = 10 // unsigned long, unsigned long long (size_t)
    };

    CPFContainer(int value) : m_tag(TAG_INT) { m_value.i = value; }
    CPFContainer(unsigned value) : m_tag(TAG_UINT) { m_value.u = value; }
    CPFContainer(short value) : m_tag(TAG_SHORT) { m_value.s = value; }
    CPFContainer(unsigned short value) : m_tag(TAG_USHORT) { m_value.us = value; }
    CPFContainer(double value) : m_tag(TAG_DOUBLE) { m_value.d = value; }
    CPFContainer(char value) : m_tag(TAG_CHAR) { m_value.c = static_cast<signed char>(value); }
    CPFContainer(signed char value) : m_tag(TAG_CHAR) { m_value.c = value; }
    CPFContainer(unsigned char value) : m_tag(TAG_UCHAR) { m_value.uc = value; }
    CPFContainer(long value) : m_tag(TAG_INT64) { m_value.i64 = value; }
    CPFContainer(long long value) : m_tag(TAG_INT64) { m_value.i64 = value; }
    CPFContainer(unsigned long value) : m_tag(TAG_UINT64) { m_value.u64 = value; }
    CPFContainer(unsigned long long value) : m_tag(TAG_UINT64) { m_value.u64 = value; }

    // Texts: a null pointer is the empty text. The text is copied.
    CPFContainer(std::nullptr_t) : m_tag(TAG_TEXT) {}
    CPFContainer(const char* text) : m_tag(TAG_TEXT), m_text(text ? text : "") {}
    CPFContainer(const std::string& text) : m_tag(TAG_TEXT), m_text(text) {}
    CPFContainer(std::string_view text) : m_tag(TAG_TEXT), m_text(text) {}

    // A value type formats itself; a value bound to a control that is not a
    // value type (a bound text) gives its display text. A value that is both
    // formats itself.
    template <class T>
        requires(std::is_base_of_v<CPFormatBaseClass, T> || std::is_base_of_v<CPCtrlConnector, T>)
    CPFContainer(const T& value)
    {
        if constexpr (std::is_base_of_v<CPFormatBaseClass, T>)
        {
            m_tag = TAG_OBJECT;
            m_value.object = &static_cast<const CPFormatBaseClass&>(value);
        }
        else
        {
            m_tag = TAG_TEXT;
            m_text = static_cast<const CPCtrlConnector&>(value).GetText(true);
        }
    }

    // Formats the value by `directive` (the directive from '%' through its
    // conversion letter) into the text, makes this a text container and
    // returns the text's length.
    int GetFormattedLength(std::string_view directive);
    // The text: the argument's text, or the formatted text once formatted.
    const std::string& GetText() const { return m_text; }

    ETag GetTag() const { return m_tag; }

private:
    void FormatShort(std::string_view directive, char conversion, char modifier);
    void FormatDouble(std::string_view directive, char conversion, char modifier);
    void FormatChar(std::string_view directive, char conversion, char modifier);
    void FormatText(std::string_view directive, char conversion, char modifier);

    ETag m_tag = TAG_TEXT;
    std::string m_text;
    union
    {
        int i;
        unsigned u;
        short s;
        unsigned short us;
        double d;
        signed char c;
        unsigned char uc;
        std::int64_t i64;
        std::uint64_t u64;
        const CPFormatBaseClass* object;
    } m_value{};
};
