#pragma once

#include <string>
#include <utility>
#include <vector>

#include "util/value/date.h"
#include "util/value/datetime.h"
#include "util/value/num.h"
#include "util/value/time.h"

// Builds an XML document as UTF-8 text, element by element: attributes in
// apostrophes, every element line ended by CR LF, texts escaped. The caller
// opens and closes elements in the right order (nothing is checked) and
// writes the declaration it wants (normally encoding='UTF-8').
class CXmlWriter
{
public:
    CXmlWriter();
    // Starts with "<" + declaration + ">" ("?xml version='1.0'?" when null).
    explicit CXmlWriter(const char* declaration);

    const std::string& GetBuffer() const { return m_buffer; }
    std::string TakeBuffer() { return std::move(m_buffer); }

    void Append(const std::string& text) { Reserve(text.size()); m_buffer += text; }
    void Append(const char* text) { if (text) Append(std::string(text)); }
    void AppendChar(char c) { Reserve(1); m_buffer += c; }

    // "<name": the start tag stays open for attributes.
    void StartElement(const std::string& name);
    // ">\r\n"
    void CloseStartTag();
    // "</name>\r\n" when the element has content, else "/>\r\n".
    void EndElement(const std::string& name);
    // <name>escaped value</name>\r\n; with nil output on, nil allowed and an
    // empty value: <name xsi:nil='true'></name>.
    void WriteElement(const std::string& name, const std::string& value, bool nilAllowed = false);
    void WriteIntElement(const std::string& name, int value);
    // "#" invalid, "" empty (nil allowed), else '.' and the type's decimals.
    void WriteNumberElement(const std::string& name, const CNum& value);
    // YYYY-MM-DD; empty (nil allowed) for an empty or invalid date.
    void WriteDateElement(const std::string& name, const CPDate& date);
    // YYYY-MM-DDTHH:MM:SS; empty (nil allowed) unless both parts have values.
    void WriteDateTimeElement(const std::string& name, const CPDateTime& value);
    // <parameter name='...'>value</parameter>\r\n
    void WriteParameter(const std::string& parameterName, const std::string& value);
    // The value inside CDATA ("]]>" in it is split over two sections).
    void WriteParameterCData(const std::string& parameterName, const std::string& value);
    // <name a='v' ...>escaped text</name>\r\n. Attributes with an empty name
    // or value are left out unless writeEmpty is set.
    void WriteElementWithAttributes(const std::string& name, const std::string& text,
                                    const std::vector<std::pair<std::string, std::string>>& attributes,
                                    bool writeEmpty = false);
    // <name><![CDATA[value]]></name> without a line end.
    void WriteCData(const std::string& name, const std::string& value);
    // The same after converting the '@' markup of the value to HTML.
    void WriteCDataMarkup(const std::string& name, const std::string& value);

    // Attributes: a blank, name='value'. Every value is escaped (the raw form
    // too: a value can never end the attribute or inject markup).
    void WriteAttributeRaw(const std::string& name, const std::string& value);
    void WriteAttribute(const std::string& name, const std::string& value);
    void WriteAttributeText(const std::string& name, const char* value);
    void WriteAttributeChar(const std::string& name, char value);
    void WriteIntAttribute(const std::string& name, int value);
    void WriteBoolAttribute(const std::string& name, bool value);
    void WriteNumberAttribute(const std::string& name, const CNum& value);
    void WriteDateAttribute(const std::string& name, const CPDate& date);
    void WriteTimeAttribute(const std::string& name, const CPTime& time);
    void WriteDateTimeAttribute(const std::string& name, const CPDateTime& value);

    // Switches the owner may change at any time.
    bool m_escapeAllApostrophes = true; // false: 'text' keeps its enclosing apostrophes
    bool m_escapeHighCharacters = false; // U+00A1-U+00FF and U+20AC as references
    bool m_nilForEmptyValues = false;

private:
    void Reserve(size_t added);
    void AppendCData(const std::string& value);
    std::string ElementText(const std::string& value) const;
    std::string AttributeText(const std::string& value) const;

    std::string m_buffer;
};
