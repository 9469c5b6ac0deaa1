/*
 * Writes the three action lists to an XML exchange file and reads such a file back into a closing.
 * Appendix actions travel with account intervals in place of their block id, and the import turns
 * those intervals into block ids through the lookup. Reading runs in stages: the bytes become
 * UTF-8, the version attribute decides whether sort orders must be derived, the sections are
 * parsed into temporary posts, and the lists are replaced last. A refused file therefore leaves
 * all three lists as they were.
 */
#include "transactions/actions/action_exchange.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "closing/record_io.h"
#include "transactions/transactions_texts.h"
#include "util/file/xml_reader.h"
#include "util/file/xml_writer.h"
#include "util/value/codepage.h"
#include "util/value/format.h"
#include "util/value/int_value.h"
#include "util/value/utf8.h"

#include <libxml/tree.h>

namespace
{
// The writer and the path lookups share this name, so changing it would make files written earlier
// unreadable.
constexpr const char* kRoot = "Åtgärder";

void WritePostLine(CXmlWriter& writer, const char* name, int value)
{
    writer.WriteIntElement(name, value);
}

void WriteStandardSection(CXmlWriter& writer, const char* name, const CStandardAtgardHanterare& store)
{
    writer.StartElement(name);
    writer.CloseStartTag();
    for (const auto& post : store.Posts())
    {
        writer.StartElement("Åtgärd");
        writer.CloseStartTag();
        WritePostLine(writer, "Nr", post->number);
        WritePostLine(writer, "SortOrder", post->sortOrder);
        writer.WriteElement("Kontroll", post->text);
        WritePostLine(writer, "RadNr", post->rowNumber);
        writer.EndElement("Åtgärd");
    }
    writer.EndElement(name);
}

bool EqualNoCase(const std::string& a, const char* b)
{
    const std::string other(b);
    // The lengths are compared first because std::equal gets no end for the second text and would
    // read past it.
    return a.size() == other.size()
           && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
                  // The casts matter: tolower is undefined for negative values, which a plain char
                  // can hold for the bytes of "Å".
                  return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
              });
}

int IntOf(const std::string& text)
{
    CInt value;
    // Text that does not parse becomes 0, so a file without a usable version number counts as an
    // old one.
    return value.ParseText(text) && value.HasValue() ? value.GetValue() : 0;
}

std::string NameOf(CPXMLReader::Node node)
{
    return node && node->name ? reinterpret_cast<const char*>(node->name) : std::string();
}

std::string TextOf(CPXMLReader::Node node)
{
    // libxml2 returns an allocated copy that includes the text of nested nodes, or null. It is
    // copied into a string and then released with xmlFree, as the library requires.
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : std::string();
    xmlFree(content);
    return text;
}

struct CParsedPost
{
    CAtgardPost post;
    // The interval list as it stood in the file; only the appendix import uses it, to find the
    // block ids.
    std::string intervals;
};

// The posts of one section; false when the section is missing.
bool ReadSection(CPXMLReader& reader, const std::string& section, bool old, int threshold,
                 std::vector<CParsedPost>& posts)
{
    posts.clear();
    // A missing section fails the whole import, while a section that is present but empty gives an
    // empty list.
    if (!reader.SelectSingleNode("/" + std::string(kRoot) + "/" + section))
        return false;
    for (CPXMLReader::Node item = reader.FirstElementChild(reader.GetCurrentNode()); item;
         item = reader.NextElementSibling(item))
    {
        if (item->type != XML_ELEMENT_NODE)
            continue;
        CParsedPost parsed;
        for (CPXMLReader::Node child = reader.FirstElementChild(item); child; child = reader.NextElementSibling(child))
        {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            const std::string name = NameOf(child);
            const std::string text = TextOf(child);
            // Child elements may come in any order. A missing one leaves the post's default, an
            // unknown one is ignored, and the last of two with the same name wins.
            if (EqualNoCase(name, "Nr"))
                parsed.post.number = IntOf(text);
            else if (EqualNoCase(name, "Kontroll"))
                parsed.post.text = text;
            else if (EqualNoCase(name, "RadNr"))
                parsed.post.rowNumber = IntOf(text);
            else if (EqualNoCase(name, "SortOrder"))
                parsed.post.sortOrder = IntOf(text);
            else if (EqualNoCase(name, "Kod"))
                parsed.post.code = IntOf(text);
            else if (EqualNoCase(name, "KontoIntervall"))
                parsed.intervals = text;
        }
        // Waits until every child has been read, so the threshold rule sees a completely filled
        // post.
        if (old)
            parsed.post.DeriveOldSortOrder(threshold);
        posts.push_back(std::move(parsed));
    }
    return true;
}

// The accounts 0-9999 that an interval list covers, ascending.
std::vector<int> AccountsIn(const std::string& intervals)
{
    std::vector<int> accounts;
    for (int account = 0; account <= 9999; ++account)
    {
        // Each account number is tested once against the whole list, so overlapping intervals
        // cannot give an account twice.
        if (IntervalListContains(intervals, account))
            accounts.push_back(account);
    }
    return accounts;
}

// Old files declare ISO-8859-1 and hold Windows-1252; newer ones are UTF-8.
std::string AsUtf8Document(const std::string& bytes)
{
    // Finds the last "?>" that begins at position 200 or earlier, which keeps the search to the
    // head of the file.
    const size_t declEnd = bytes.rfind("?>", 200);
    std::string declaration = bytes.compare(0, 5, "<?xml") == 0 && declEnd != std::string::npos
                                  ? bytes.substr(0, declEnd + 2)
                                  : std::string();
    std::string lower = declaration;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool declaredUtf8 = lower.find("utf-8") != std::string::npos;
    // Bytes pass unchanged only if they are valid UTF-8 and the declaration says so or is absent.
    // A file that declares UTF-8 but holds a lone byte E5 for "å" goes on to the Windows-1252
    // decoding.
    if ((declaredUtf8 || declaration.empty()) && utf8::IsValid(bytes))
        return bytes;
    // The old declaration is cut off and replaced, because the parser would otherwise decode the
    // converted text by the encoding it names.
    std::string body = DecodeToUtf8(std::string_view(bytes).substr(declaration.size()), ECodePage::Windows1252);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>" + body;
}
} // namespace

std::string WriteActionFile(const CStandardAtgardHanterare& general, const CBilageAtgardHanterare& appendix,
                            const CStandardAtgardHanterare& annualReport, const CActionFileFacts& facts,
                            const IMainAppendixLookup* lookup)
{
    CXmlWriter writer("?xml version=\"1.0\" encoding=\"UTF-8\" ?");
    writer.StartElement(kRoot);
    writer.WriteAttribute("savedBy", "Larnex Tamrell");
    writer.WriteAttribute("savedOn", facts.today.HasValue() ? facts.today.ToText(2, '-') : std::string());
    writer.WriteAttribute("companyName", facts.companyName);
    writer.WriteAttribute("organizationalNumber", facts.organisationNumber);
    writer.WriteAttribute("version", std::to_string(kRecordFileVersion));
    writer.CloseStartTag();
    WriteStandardSection(writer, "Generella", general);
    writer.StartElement("Bilage");
    writer.CloseStartTag();
    for (const auto& post : appendix.Posts())
    {
        writer.StartElement("Åtgärd");
        writer.CloseStartTag();
        WritePostLine(writer, "Nr", post->number);
        writer.WriteElement("Kontroll", post->text);
        WritePostLine(writer, "RadNr", post->rowNumber);
        WritePostLine(writer, "SortOrder", post->sortOrder);
        std::string intervals;
        // The block id itself is not written, as it identifies an appendix only within its own
        // closing. Without a lookup, or when the appendix is not found, the element is left out.
        if (lookup && lookup->GetAppendixIntervals(post->code, intervals))
            writer.WriteElement("KontoIntervall", intervals);
        writer.EndElement("Åtgärd");
    }
    writer.EndElement("Bilage");
    WriteStandardSection(writer, "AtgarderArsredovisning", annualReport);
    writer.EndElement(kRoot);
    return writer.TakeBuffer();
}

bool ImportActionText(const std::string& bytes, const std::string& path, CStandardAtgardHanterare& general,
                      CBilageAtgardHanterare& appendix, CStandardAtgardHanterare& annualReport,
                      const IMainAppendixLookup& lookup, CActionImportResult& result)
{
    // Clears messages from an earlier import before anything can fail.
    result = CActionImportResult();
    const auto refuse = [&]() {
        result.error = FormatResArgs(kStrNotActionFile, path);
        return false;
    };
    CPXMLReader reader;
    if (!reader.Load(AsUtf8Document(bytes)))
        return refuse();
    if (!reader.SelectSingleNode("/" + std::string(kRoot)))
        return refuse();
    const std::string versionText = reader.GetAttribute("version");
    // 131 is the first version whose sort orders are taken from the file as they stand; 130 and
    // lower get them derived.
    const bool old = IntOf(versionText) < 131;
    std::vector<CParsedPost> generalPosts;
    std::vector<CParsedPost> appendixPosts;
    std::vector<CParsedPost> annualPosts;
    if (!ReadSection(reader, "Generella", old, general.GetOldThreshold(), generalPosts)
        || !ReadSection(reader, "Bilage", old, appendix.GetOldThreshold(), appendixPosts)
        || !ReadSection(reader, "AtgarderArsredovisning", old, annualReport.GetOldThreshold(), annualPosts))
        return refuse();

    // Appendix posts are rebuilt here because one parsed post can become several, one for each
    // main appendix its accounts reach.
    std::vector<std::unique_ptr<CAtgardPost>> placed;
    for (const CParsedPost& parsed : appendixPosts)
    {
        std::set<int> appendices;
        for (int account : AccountsIn(parsed.intervals))
        {
            const int blockId = lookup.FindMainAppendixForAccount(account);
            // insert reports false for a block id already met. If accounts 1510 and 1511 lead to
            // appendix 7 and 1930 to appendix 9, the action becomes two posts, with codes 7 and 9.
            if (blockId < 0 || !appendices.insert(blockId).second)
                continue;
            auto post = std::make_unique<CAtgardPost>(parsed.post);
            // Replaces any Kod value from the file, which belonged to the closing that wrote it.
            post->code = blockId;
            placed.push_back(std::move(post));
        }
        // An action that reached no appendix is reported as number and text, and the import still
        // succeeds.
        if (appendices.empty())
            result.notPlaced.push_back(std::to_string(parsed.post.number) + " " + parsed.post.text);
    }
    const auto take = [](std::vector<CParsedPost>& parsed) {
        std::vector<std::unique_ptr<CAtgardPost>> posts;
        for (CParsedPost& p : parsed)
            posts.push_back(std::make_unique<CAtgardPost>(p.post));
        return posts;
    };
    // Nothing below can refuse the file, so the lists are replaced together, after all the checks.
    general.TakePosts(take(generalPosts));
    appendix.TakePosts(std::move(placed));
    annualReport.TakePosts(take(annualPosts));
    return true;
}

bool ImportActionFile(const std::string& path, CStandardAtgardHanterare& general, CBilageAtgardHanterare& appendix,
                      CStandardAtgardHanterare& annualReport, const IMainAppendixLookup& lookup,
                      CActionImportResult& result)
{
    // Binary mode keeps the bytes unchanged for the encoding test, with no line end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        result = CActionImportResult();
        result.error = FormatResArgs(kStrCannotReadFile, path);
        return false;
    }
    // The extra parentheses stop the compiler from reading this line as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ImportActionText(bytes, path, general, appendix, annualReport, lookup, result);
}
