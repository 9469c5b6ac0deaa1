/*
 * Records changes to report nodes and implements the body text with its Swedish and English
 * halves. A text setter stores its value and calls SetModified, which does nothing unless the node
 * is tracking. Otherwise it raises one of two process-wide flags, chosen by the node's data flag,
 * and then marks the node itself. A raised flag therefore tells which kind of tree changed, not
 * which document or node.
 */
#include "report/model/report_element.h"

#include "report/model/rep_visitor.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
bool g_dataTreeChanged = false;
bool g_templateTreeChanged = false;

// Differs from the next name by one missing "t"; the CReportItem constructor replaces it with that
// one.
const char* const kWrongSignatureHeading = "Underskrifer årsstämmoprotokoll";
const char* const kSignatureHeading = "Underskrifter årsstämmoprotokoll";
} // namespace

bool IsDataTreeChanged()
{
    return g_dataTreeChanged;
}

bool IsTemplateTreeChanged()
{
    return g_templateTreeChanged;
}

void SetDataTreeChanged(bool changed)
{
    g_dataTreeChanged = changed;
}

void SetTemplateTreeChanged(bool changed)
{
    g_templateTreeChanged = changed;
}

void SplitBilingualText(std::string_view text, std::string& swedish, std::string& english)
{
    // Both outputs are emptied first, so the text must not be a view into either of them.
    swedish.clear();
    english.clear();
    if (text.empty())
        return;
    // The first "^^" splits and later ones stay in the English half: "a^^b^^c" gives "a" and
    // "b^^c". Without a separator the whole text is Swedish.
    const std::size_t pos = text.find("^^");
    if (pos == std::string_view::npos)
    {
        swedish.assign(text);
        return;
    }
    swedish.assign(text.substr(0, pos));
    english.assign(text.substr(pos + 2));
}

std::string JoinBilingualText(const std::string& swedish, const std::string& english)
{
    // An empty Swedish half still gets the separator, so "^^Hello" splits back into an empty text
    // and "Hello".
    if (english.empty())
        return swedish;
    return swedish + "^^" + english;
}

// ---- CReportElement --------------------------------------------------------

bool CReportElement::IsTreeModified() const
{
    return m_data ? g_dataTreeChanged : g_templateTreeChanged;
}

// Lowers only the shared flag of this node's kind of tree; the modified marks of the nodes remain.
void CReportElement::ClearTreeModified()
{
    if (m_data)
        g_dataTreeChanged = false;
    else
        g_templateTreeChanged = false;
}

void CReportElement::SetModified()
{
    if (!m_tracking)
        return;
    if (m_data)
        g_dataTreeChanged = true;
    else
        g_templateTreeChanged = true;
    MarkModified();
}

void CReportElement::MarkModified()
{
    // Tested here as well because this method can be called without SetModified, to mark a node
    // and leave the tree flag alone.
    if (!m_tracking)
        return;
    m_modified = 1;
    m_state = 0;
}

void CReportElement::CopyFlagsFrom(const CReportElement& other)
{
    m_tracking = other.m_tracking;
    m_data = other.m_data;
    m_state = other.m_state;
    m_modified = other.m_modified;
}

// ---- CReportItem -----------------------------------------------------------

CReportItem::CReportItem(const std::string& name) : m_name(name)
{
    // Compared without case. Only this constructor corrects the name; SetName stores what it is
    // given.
    if (TextEqualsNoCase(name, kWrongSignatureHeading))
        m_name = kSignatureHeading;
}

CReportItem::CReportItem(int stringId) : m_name(LoadResString(stringId)) {}

// ---- CRepText --------------------------------------------------------------

CRepText::CRepText(const CRepTextValues& values)
    : CRepAltItem(kText), m_font(values.font), m_size(values.size), m_bold(values.bold),
      m_italic(values.italic), m_underline(values.underline), m_placement(values.placement),
      m_elementName(values.elementName)
{
    // Fills the halves directly rather than through a setter, so building a text does not count as
    // a change.
    SplitBilingualText(values.text, m_swedish, m_english);
}

// The base copy keeps only the kind, so the new text starts with tracking and data flags off and
// records nothing until they are set.
CRepText::CRepText(const CRepText& other)
    : CRepAltItem(other), m_font(other.m_font), m_size(other.m_size), m_bold(other.m_bold),
      m_italic(other.m_italic), m_underline(other.m_underline), m_placement(other.m_placement),
      m_elementName(other.m_elementName), m_swedish(other.m_swedish), m_english(other.m_english)
{
}

bool CRepText::SetFormat(const std::string& font, int size, int bold, int italic, int underline,
                         const std::string& placement)
{
    m_font = font;
    m_size = size;
    m_bold = bold;
    m_italic = italic;
    m_underline = underline;
    m_placement = placement;
    // Counts as a change even when the values equal the old ones.
    SetModified();
    return true;
}

bool CRepText::IsEqual(const CRepText& other) const
{
    // Only white space at the ends is ignored, so "Hej " equals "Hej" but not "hej".
    return TrimWhite(m_swedish) == TrimWhite(other.m_swedish) &&
           TrimWhite(m_english) == TrimWhite(other.m_english) && m_font == other.m_font &&
           m_size == other.m_size && m_bold == other.m_bold && m_italic == other.m_italic &&
           m_underline == other.m_underline && m_placement == other.m_placement;
}

void CRepText::Accept(CRepVisitorBase& visitor)
{
    visitor.VisitText(*this);
}

void CRepText::SetSwedishText(const std::string& text)
{
    m_swedish = text;
    SetModified();
}

void CRepText::SetEnglishText(const std::string& text)
{
    m_english = text;
    SetModified();
}

void CRepText::SetBilingualText(const std::string& text)
{
    // Replaces both halves: a text without "^^" empties the English one.
    SplitBilingualText(text, m_swedish, m_english);
    SetModified();
}

void CRepText::SetElementName(const std::string& name)
{
    m_elementName = name;
    SetModified();
}
