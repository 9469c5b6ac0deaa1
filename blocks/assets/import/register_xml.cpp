/*
 * Loads the register's export from a file or a reply text, checks that it fits the open closing,
 * and walks its assets and tax-depreciation records. Init has to succeed first, since the other
 * steps read the document it leaves in m_reader and the declaration flag it sets. The checks each
 * show their own message and answer with a bool, while the walking methods return libxml2 nodes
 * and use null for "none". Null is accepted all along the chain of lookups, so a missing level
 * simply ends in null. Nodes belong to the loaded document and must not be kept across another
 * Init.
 */
#include "blocks/assets/import/register_xml.h"

#include <libxml/tree.h>

#include <cstring>
#include <fstream>

#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/codepage.h"
#include "util/value/utf8.h"

namespace
{
constexpr char kReadFailed[] = "Vid läsing av %s. Felkod %d";
constexpr char kAssetWarningDefault[] =
    "Fel i importen. Det finns tillgångar i Larnex Ormaro som saknar tamrellsbilaga.";
constexpr char kNoFiscalYear[] = "Inläsning av räkenskapsår från Larnex Ormaro misslyckades. Importen avbryts.";
constexpr char kReplyName[] = "svaret från Larnex Ormaro";

// Fills the first occurrence only; a text without the placeholder comes back unchanged.
std::string Replace(std::string text, const std::string& placeholder, const std::string& value)
{
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string DateText(const CPDate& date)
{
    return date.HasValue() ? date.ToText(2, '-') : std::string();
}

// Upper case, then the accented vowels other than Å, Ä and Ö as their base
// letter: the register writes its names in either case and sometimes
// without or with other accents.
char32_t FoldNameChar(char32_t c)
{
    c = UpperChar(c);
    switch (c)
    {
    case U'À': case U'Á': case U'Â': case U'Ã': return U'A';
    case U'È': case U'É': case U'Ê': case U'Ë': return U'E';
    case U'Ì': case U'Í': case U'Î': case U'Ï': return U'I';
    case U'Ò': case U'Ó': case U'Ô': case U'Õ': return U'O';
    case U'Ù': case U'Ú': case U'Û': case U'Ü': return U'U';
    case U'Ý': case U'Ÿ': return U'Y';
    default: return c;
    }
}

// Works on decoded characters rather than bytes, because the accented letters take several bytes
// in UTF-8. "Företag" and "FÖRÉTAG" both become "FÖRETAG", but "FORETAG" stays different since Ö
// is kept.
std::u32string FoldName(const std::string& text)
{
    std::u32string folded;
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < text.size())
    {
        utf8::DecodeNext(text, pos, c);
        folded.push_back(FoldNameChar(c));
    }
    return folded;
}

// Whether the bytes open with an XML declaration (after a byte-order mark):
// the parser keeps no node for it, and the register never writes one.
bool OpensWithDeclaration(const std::string& head)
{
    std::size_t at = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // White space must follow, or the head must end there, so that another instruction such as
    // "<?xml-stylesheet" is not taken for a declaration. With a byte-order mark this looks at 3 +
    // 5 + 1 = 9 bytes, within the 16 that Init passes.
    return head.compare(at, 5, "<?xml") == 0 &&
           (head.size() == at + 5 || std::strchr(" \t\r\n", head[at + 5]) != nullptr);
}

std::string FileHead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char buffer[16] = {};
    in.read(buffer, sizeof buffer);
    // gcount keeps a file shorter than the buffer from being padded with zero bytes.
    return std::string(buffer, static_cast<std::size_t>(in.gcount()));
}

// Stops at the first sequence that does not decode. Plain ASCII passes, whereas "FÖRETAG" in
// Windows-1252 fails: its Ö is the byte D6, and the R after it cannot continue a UTF-8 character.
bool IsUtf8(std::string_view bytes)
{
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < bytes.size())
        if (!utf8::DecodeNext(bytes, pos, c))
            return false;
    return true;
}

// A file without a declaration that is no UTF-8 is taken as Windows-1252,
// the register's own code page; empty when the file is UTF-8 (or cannot be
// read, which the parser then reports).
std::string EightBitFileAsUtf8(const std::string& path)
{
    constexpr std::streamoff kLargest = 64 * 1024 * 1024;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so tellg is its size. Empty files and those above 64 MB also
    // give an empty result, which makes Init hand the path to the parser unconverted.
    if (!in || in.tellg() <= 0 || in.tellg() > kLargest)
        return {};
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) || IsUtf8(bytes))
        return {};
    return DecodeToUtf8(bytes, ECodePage::Windows1252);
}
} // namespace

std::string InvalidRegisterFileText(const std::string& source, int code)
{
    return "Angiven fil '" + source + "' är ingen giltig fil från Larnex Ormaro. Felkod " + std::to_string(code);
}

std::string CXMLReader::SourceName() const { return m_fromText ? std::string(kReplyName) : m_path; }

// Reads source as the document itself when m_fromText is set, otherwise as a path. On failure
// m_reader is reset, so later lookups find no document and return null.
bool CXMLReader::Init(const std::string& source)
{
    m_path = m_fromText ? std::string() : source;
    m_reader = std::make_unique<CPXMLReader>();
    bool loaded = false;
    if (!m_reader->Init())
    {
        WriteAppLog("CXMLReader::Init, exception: " + m_reader->GetErrorText());
        PMessageBoxWarning(Replace(Replace(kReadFailed, "%s", SourceName()), "%d", "-5"), std::string("OK"));
        m_reader.reset();
        return false;
    }
    if (m_fromText)
    {
        m_startsWithDeclaration = OpensWithDeclaration(source.substr(0, 16));
        loaded = m_reader->Load(source);
    }
    else
    {
        m_startsWithDeclaration = OpensWithDeclaration(FileHead(source));
        // A file with a declaration goes to the parser as it is. An empty result means that no
        // conversion is needed or possible.
        const std::string converted = m_startsWithDeclaration ? std::string() : EightBitFileAsUtf8(source);
        loaded = converted.empty() ? m_reader->LoadFile(source) : m_reader->Load(converted);
    }
    if (!loaded)
    {
        WriteAppLog("CXMLReader::Init: " + m_reader->GetErrorText());
        PMessageBoxWarning(Replace(Replace(kReadFailed, "%s", SourceName()), "%d", "-4"), std::string("OK"));
        m_reader.reset();
        return false;
    }
    return true;
}

CXMLReader::Node CXMLReader::GetDocumentFirstChild() const
{
    // Selecting "/" gives the document node, whose children are the top-level nodes; a comment
    // ahead of ROOT would therefore be the first child.
    if (!m_reader || !m_reader->SelectSingleNode("/"))
        return nullptr;
    Node document = m_reader->GetCurrentNode();
    return document ? document->children : nullptr;
}

CXMLReader::Node CXMLReader::GetFirstChild(Node node) { return node ? node->children : nullptr; }

CXMLReader::Node CXMLReader::GetNextSibling(Node node) { return node ? node->next : nullptr; }

// Both sides are folded, so callers may write the fixed name in its normal spelling.
bool CXMLReader::TextIs(const std::string& text, const std::string& fixed) { return FoldName(text) == FoldName(fixed); }

bool CXMLReader::NameIs(Node node, const std::string& name)
{
    return node && node->type == XML_ELEMENT_NODE && node->name &&
           TextIs(reinterpret_cast<const char*>(node->name), name);
}

// The search includes the given node itself, so to go on after a hit callers must pass node->next.
CXMLReader::Node CXMLReader::FindSibling(Node node, const std::string& name)
{
    for (; node; node = node->next)
        if (NameIs(node, name))
            return node;
    return nullptr;
}

std::string CXMLReader::GetAttribute(Node node, const std::string& name)
{
    if (!node || node->type != XML_ELEMENT_NODE)
        return {};
    // Unlike element names, attribute names are matched exactly, with case and accents.
    xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name.c_str()));
    if (!value)
        return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

std::string CXMLReader::GetText(Node node)
{
    if (!node)
        return {};
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    // Surrounding white space is cut, so a value on a line of its own still compares equal in
    // CheckRoot.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Dates without a value are equal only when of the same sort: two empty ones match, and two
// invalid ones match, but an empty and an invalid one do not. Real dates are compared by year,
// month and day.
bool CXMLReader::SameDate(const CPDate& a, const CPDate& b)
{
    if (!a.HasValue() || !b.HasValue())
        return !a.HasValue() && !b.HasValue() && a.IsEmpty() == b.IsEmpty();
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

namespace
{
// An attribute read as a date: empty text gives no date, text that is no
// date an invalid one.
CPDate AttributeDate(CXMLReader::Node node, const char* name)
{
    CPDate date(EDateInit::Unset);
    const std::string text = CXMLReader::GetAttribute(node, name);
    if (text.empty())
        return date;
    // Marking the date invalid keeps unreadable text apart from a missing attribute, a difference
    // that SameDate relies on.
    if (!date.Parse(text))
        date.SetInvalid();
    return date;
}
} // namespace

// Stricter than the later lookups: ROOT must be the very first node, and the first node inside it,
// whatever its name, must hold TILLGÅNGSDATA. A declaration is turned down through the flag,
// because the parsed tree would not show it.
bool CXMLReader::CheckRoot()
{
    Node first = m_startsWithDeclaration ? nullptr : GetDocumentFirstChild();
    Node marker = NameIs(first, "ROOT") ? GetFirstChild(first) : nullptr;
    if (!marker || !TextIs(GetText(marker), "TILLGÅNGSDATA"))
    {
        PMessageBoxWarning(InvalidRegisterFileText(SourceName(), 2), std::string("OK"));
        return false;
    }
    return true;
}

void CXMLReader::ShowAssetWarning(Node warning) const
{
    const std::string text = GetAttribute(warning, "VARNINGTAMRELLSBILAGA");
    PMessageBoxWarning(text.empty() ? std::string(kAssetWarningDefault) : text, std::string("OK"));
}

// True means that the warning was found and shown, so here true is the answer that speaks against
// going on.
bool CXMLReader::CheckAssetWarning()
{
    Node root = FindSibling(GetDocumentFirstChild(), "ROOT");
    Node company = FindSibling(GetFirstChild(root), "FÖRETAG");
    Node warning = FindSibling(GetFirstChild(company), "VARNINGTAMRELLSBILAGA");
    if (!warning)
        return false;
    ShowAssetWarning(warning);
    return true;
}

// Both the start and the end must match, so a shortened or extended year with the same start is
// passed over.
CXMLReader::Node CXMLReader::FindFiscalYear(Node node) const
{
    for (node = FindSibling(node, "RÄKENSKAPSÅR"); node; node = FindSibling(node->next, "RÄKENSKAPSÅR"))
        if (SameDate(AttributeDate(node, "ÅRETSSTART"), m_dates.fiscalStart) &&
            SameDate(AttributeDate(node, "ÅRETSSLUT"), m_dates.fiscalEnd))
            return node;
    return nullptr;
}

// Compares the first RÄKENSKAPSÅR of the company with the closing's year, then the export's value
// date with the closing date. The dates in m_dates must be set before the call.
bool CXMLReader::CheckFiscalYear()
{
    Node root = FindSibling(GetDocumentFirstChild(), "ROOT");
    Node company = FindSibling(GetFirstChild(root), "FÖRETAG");
    Node year = FindSibling(GetFirstChild(company), "RÄKENSKAPSÅR");
    if (!year)
    {
        ShowWarningBox(kNoFiscalYear);
        return false;
    }
    const CPDate start = AttributeDate(year, "ÅRETSSTART");
    const CPDate end = AttributeDate(year, "ÅRETSSLUT");
    if (!SameDate(start, m_dates.fiscalStart) || !SameDate(end, m_dates.fiscalEnd))
    {
        ShowWarningBox("Importen gick inte att genomföra eftersom räkenskapsåren skiljer sig mellan Larnex Ormaro (" +
                       DateText(start) + " - " + DateText(end) + ") och Larnex Tamrell (" +
                       DateText(m_dates.fiscalStart) + " - " + DateText(m_dates.fiscalEnd) +
                       ").\r\n\r\nSe till så att räkenskapsåren är lika i båda programmen och importera sedan på nytt.");
        return false;
    }
    const CPDate valueDate = AttributeDate(company, "TILLGÅNGSVÄRDETILLOCHMED");
    // An export whose value date is missing or unreadable passes this test. One with a date is
    // refused unless the closing date is the same day, also when no closing date is set.
    if (valueDate.HasValue() && !SameDate(valueDate, m_dates.closingDate))
    {
        ShowWarningBox("Filen innehåller tamrellsdata som har ett annat slutdatum (" + DateText(valueDate) +
                       ") än det datum/delårs-datum (" + DateText(m_dates.closingDate) +
                       ") som är satt i Larnex Tamrell, och detta kommer att leda till felaktiga värden på "
                       "importerade bilagor.\r\n\r\nDärför måste du exportera en ny fil från Larnex Ormaro, med "
                       "samma slutdatum som Larnex Tamrells datum/delårs-datum, och sedan importera den. "
                       "Importen avbryts!");
        return false;
    }
    return true;
}

// Gives the first node inside the matching fiscal year, of whatever kind, for the callers to
// search from. With warn set, a warning element in the export is shown and ends the walk with
// null, just as if there were no assets.
CXMLReader::Node CXMLReader::FirstOfFiscalYear(bool warn)
{
    Node node = GetDocumentFirstChild();
    // When the first node is not ROOT, FÖRETAG is looked for among the top-level nodes instead.
    if (NameIs(node, "ROOT"))
        node = GetFirstChild(node);
    Node company = FindSibling(node, "FÖRETAG");
    Node first = GetFirstChild(company);
    if (warn)
        if (Node warning = FindSibling(first, "VARNINGTAMRELLSBILAGA"))
        {
            ShowAssetWarning(warning);
            return nullptr;
        }
    return GetFirstChild(FindFiscalYear(first));
}

CXMLReader::Node CXMLReader::GetFirstAsset() { return FindSibling(FirstOfFiscalYear(true), "TILLGÅNG"); }

// Null starts from the beginning, so a loop can open with GetNextAsset(nullptr) but must stop at
// the first null it gets back, or it begins again and may repeat the warning.
CXMLReader::Node CXMLReader::GetNextAsset(Node node)
{
    return node ? FindSibling(node->next, "TILLGÅNG") : GetFirstAsset();
}

CXMLReader::Node CXMLReader::GetFirstTaxRule()
{
    // Passes false so that the tax-depreciation records can be read without showing the asset
    // warning, and also when that warning is present.
    return FindSibling(FirstOfFiscalYear(false), "SKATTEMÄSSIGAAVSKRIVNINGAR");
}

CXMLReader::Node CXMLReader::GetNextTaxRule(Node node)
{
    return node ? FindSibling(node->next, "SKATTEMÄSSIGAAVSKRIVNINGAR") : GetFirstTaxRule();
}
