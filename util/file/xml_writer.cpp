/*
 * Appends XML text to one growing buffer that all the writing methods share. Typed values are
 * first turned into text by the helpers below and then handed to WriteElement or WriteAttribute,
 * where escaping happens; CDATA takes its own path and is not escaped. An element with children is
 * written as StartElement, its attributes, CloseStartTag, the children and EndElement, while
 * methods such as WriteElement write a whole element in one call. No stack of open elements is
 * kept: EndElement looks at the end of the buffer to see how to close.
 */
#include "util/file/xml_writer.h"

#include "util/value/xml_escape.h"

namespace
{
// Slack added on top of the need whenever the buffer grows, so a run of short appends does not
// reallocate each time.
constexpr size_t kGrowth = 8196;

// Characters XML 1.0 cannot carry at all, not even in CDATA.
bool IsForbiddenControl(unsigned char c)
{
    // Bytes from 0x20 up pass, so the bytes of multi-byte UTF-8 characters are never dropped.
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

std::string NumberText(const CNum& value)
{
    return value.FormatText(0, U'.', kNumSepNone);
}

// A date without a value gives empty text, and the element writers take that emptiness as leave to
// write nil.
std::string DateText(const CPDate& date)
{
    std::string out;
    if (date.HasValue())
        date.FormatText(out, 3, '-');
    return out;
}

std::string TimeText(const CPTime& time)
{
    std::string out;
    if (time.HasValue())
        time.FormatText(out, 2, ':');
    return out;
}

// If either part is missing the whole text is empty. WriteDateTimeAttribute builds its own text
// instead, since it keeps a date that has no time.
std::string DateTimeText(const CPDateTime& value)
{
    const std::string date = DateText(value.GetDate());
    const std::string time = TimeText(value.GetTime());
    if (date.empty() || time.empty())
        return {};
    return date + "T" + time;
}
} // namespace

CXmlWriter::CXmlWriter()
{
    m_buffer.reserve(kGrowth);
}

// Delegates first so that the buffer has its initial room. The declaration goes in unescaped and
// no line end follows it.
CXmlWriter::CXmlWriter(const char* declaration) : CXmlWriter()
{
    Append("<");
    Append(declaration ? declaration : "?xml version='1.0'?");
    Append(">");
}

void CXmlWriter::Reserve(size_t added)
{
    if (m_buffer.capacity() < m_buffer.size() + added)
        m_buffer.reserve(m_buffer.size() + added + kGrowth);
}

std::string CXmlWriter::ElementText(const std::string& value) const
{
    return XmlEscaped(value, m_escapeAllApostrophes, m_escapeHighCharacters);
}

// Apostrophes are escaped here whatever m_escapeAllApostrophes says, because WriteAttribute
// encloses the value in them and a bare one would end it early.
std::string CXmlWriter::AttributeText(const std::string& value) const
{
    return XmlEscaped(value, true, m_escapeHighCharacters);
}

void CXmlWriter::StartElement(const std::string& name)
{
    Append("<" + name);
}

void CXmlWriter::CloseStartTag()
{
    Append(">\r\n");
}

// The last character that is not white space decides. After "<a x='1'" it is an apostrophe, so the
// open start tag becomes "<a x='1'/>"; after CloseStartTag or a child element it is '>', so "</a>"
// is written.
void CXmlWriter::EndElement(const std::string& name)
{
    if (m_buffer.size() <= 1)
        return;
    size_t i = m_buffer.size() - 1;
    while (i > 0 && (m_buffer[i] == ' ' || m_buffer[i] == '\t' || m_buffer[i] == '\r' ||
                     m_buffer[i] == '\n'))
        --i;
    if (i == 0)
        return;
    if (m_buffer[i] == '>')
        Append("</" + name + ">\r\n");
    else
        Append("/>\r\n");
}

void CXmlWriter::WriteElement(const std::string& name, const std::string& value, bool nilAllowed)
{
    Append("<" + name);
    // Nil needs the writer's switch, the caller's leave and an empty value together; otherwise an
    // empty value gives plain <name></name>.
    const bool nil = m_nilForEmptyValues && nilAllowed && value.empty();
    if (nil)
        WriteAttributeText("xsi:nil", "true");
    Append(">");
    if (!nil)
        Append(ElementText(value));
    Append("</" + name + ">\r\n");
}

void CXmlWriter::WriteIntElement(const std::string& name, int value)
{
    WriteElement(name, std::to_string(value), false);
}

void CXmlWriter::WriteNumberElement(const std::string& name, const CNum& value)
{
    // Leave for nil is not enough: WriteElement also wants empty text, so an invalid number that
    // formats as "#" is still written as "#".
    WriteElement(name, NumberText(value), !value.IsValue());
}

void CXmlWriter::WriteDateElement(const std::string& name, const CPDate& date)
{
    const std::string text = DateText(date);
    WriteElement(name, text, text.empty());
}

void CXmlWriter::WriteDateTimeElement(const std::string& name, const CPDateTime& value)
{
    const std::string text = DateTimeText(value);
    WriteElement(name, text, text.empty());
}

void CXmlWriter::WriteParameter(const std::string& parameterName, const std::string& value)
{
    Append("<parameter");
    WriteAttribute("name", parameterName);
    Append(">" + ElementText(value) + "</parameter>\r\n");
}

void CXmlWriter::AppendCData(const std::string& value)
{
    // The 24 covers the 12 characters that open and close the section and 12 more for one split;
    // with more splits the string grows by itself.
    Reserve(value.size() + 24);
    m_buffer += "<![CDATA[";
    for (size_t i = 0; i < value.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (IsForbiddenControl(c))
            continue;
        // "]]>" would end the section: close it after "]]" and reopen for
        // ">". What counts is what is written, since dropped bytes can bring
        // the brackets and the ">" together.
        if (c == '>' && m_buffer.size() >= 2 && m_buffer.compare(m_buffer.size() - 2, 2, "]]") == 0)
            m_buffer += "]]><![CDATA[";
        // For "a]]>b" the output is <![CDATA[a]]]]><![CDATA[>b]]>, which a parser joins back to
        // "a]]>b".
        m_buffer += static_cast<char>(c);
    }
    m_buffer += "]]>";
}

void CXmlWriter::WriteParameterCData(const std::string& parameterName, const std::string& value)
{
    Append("<parameter");
    WriteAttribute("name", parameterName);
    Append(">");
    AppendCData(value);
    Append("</parameter>\r\n");
}

void CXmlWriter::WriteElementWithAttributes(
    const std::string& name, const std::string& text,
    const std::vector<std::pair<std::string, std::string>>& attributes, bool writeEmpty)
{
    Append("<" + name);
    for (const auto& [attribute, value] : attributes)
        if (writeEmpty || (!attribute.empty() && !value.empty()))
            WriteAttribute(attribute, value);
    Append(">" + ElementText(text) + "</" + name + ">\r\n");
}

void CXmlWriter::WriteCData(const std::string& name, const std::string& value)
{
    Append("<" + name + ">");
    AppendCData(value);
    Append("</" + name + ">");
}

void CXmlWriter::WriteCDataMarkup(const std::string& name, const std::string& value)
{
    // The markup is converted before wrapping, so the resulting HTML tags stand unescaped inside
    // the section.
    WriteCData(name, MarkupToHtml(value));
}

void CXmlWriter::WriteAttributeRaw(const std::string& name, const std::string& value)
{
    WriteAttribute(name, value);
}

void CXmlWriter::WriteAttribute(const std::string& name, const std::string& value)
{
    Append(" " + name + "='" + AttributeText(value) + "'");
}

void CXmlWriter::WriteAttributeText(const std::string& name, const char* value)
{
    // A null pointer becomes an empty value, since building a std::string from null is undefined.
    WriteAttribute(name, value ? std::string(value) : std::string());
}

void CXmlWriter::WriteAttributeChar(const std::string& name, char value)
{
    WriteAttribute(name, std::string(1, value));
}

void CXmlWriter::WriteIntAttribute(const std::string& name, int value)
{
    WriteAttribute(name, std::to_string(value));
}

void CXmlWriter::WriteBoolAttribute(const std::string& name, bool value)
{
    WriteAttribute(name, value ? "1" : "0");
}

void CXmlWriter::WriteNumberAttribute(const std::string& name, const CNum& value)
{
    WriteAttribute(name, NumberText(value));
}

void CXmlWriter::WriteDateAttribute(const std::string& name, const CPDate& date)
{
    // Attributes have no nil form: an empty date is written as name=''.
    WriteAttribute(name, DateText(date));
}

void CXmlWriter::WriteTimeAttribute(const std::string& name, const CPTime& time)
{
    WriteAttribute(name, TimeText(time));
}

void CXmlWriter::WriteDateTimeAttribute(const std::string& name, const CPDateTime& value)
{
    // The date alone when the time is missing.
    std::string text = DateText(value.GetDate());
    const std::string time = TimeText(value.GetTime());
    if (!text.empty() && !time.empty())
        text += "T" + time;
    WriteAttribute(name, text);
}
