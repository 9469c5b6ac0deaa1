/*
 * Parses an inline XBRL document into a tree and collects its facts, contexts and units into a
 * temporary SReadState. Walk visits the elements in document order and hands each known one to its
 * Read method; CheckReferences runs after it, because a fact may come before the context or unit
 * it names. The collected data is moved into the CXBRLFacts object when both have succeeded, so a
 * failed read changes nothing there. Lookups then scan the vectors in reading order and use the
 * units map to decide whether an amount is in kronor.
 */
#include "xbrl/ixbrl_facts.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>

#include "util/file/file_ops.h"
#include "util/value/char_case.h"

namespace xbrl {

namespace {

// A fact element is recognised by one of these namespaces, whatever prefix the document binds to
// it.
constexpr const char* kIxNamespaces[] = {"http://www.xbrl.org/2013/inlineXBRL", "http://www.xbrl.org/2008/inlineXBRL"};
constexpr const char* kXbrli = "http://www.xbrl.org/2003/instance";

// The parser may not fetch anything over the network and prints no messages; ReadIxbrlText picks
// the error up itself. BIG_LINES keeps line numbers above 65535 usable for the error texts, and
// HUGE lifts the parser's built-in size limits for large reports.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES |
                              XML_PARSE_HUGE;

// Lets a unique_ptr own the tree, so it is freed on every return path.
struct SDocFree
{
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

bool InNamespace(const xmlNode* node, const char* uri)
{
    // An element without a namespace has a null `ns` and matches no URI.
    return node->ns && node->ns->href && std::strcmp(reinterpret_cast<const char*>(node->ns->href), uri) == 0;
}

bool IsIx(const xmlNode* node, const char* localName)
{
    if (node->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(node->name), localName) != 0)
        return false;
    for (const char* uri : kIxNamespaces)
        if (InNamespace(node, uri))
            return true;
    return false;
}

bool IsXbrli(const xmlNode* node, const char* localName)
{
    return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), localName) == 0 &&
           InNamespace(node, kXbrli);
}

// A missing attribute and an empty one both give an empty text, which the Read methods treat as
// missing. libxml2 hands out an allocated copy, so it must be released with xmlFree.
std::string Attribute(const xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

// The local part of a qualified name: the facts of every taxonomy prefix
// compare with the report's names, which carry none.
std::string LocalName(const std::string& qname)
{
    const std::size_t colon = qname.find(':');
    return colon == std::string::npos ? qname : qname.substr(colon + 1);
}

// Text below a node as a reader sees it: <br/> a line break, ix:exclude left out.
void AppendText(const xmlNode* node, std::string& out)
{
    // Comments and processing instructions fall through both tests and add nothing. Other elements
    // are entered, so text inside nested facts also belongs to the fact around them.
    for (const xmlNode* child = node->children; child; child = child->next)
    {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            out += reinterpret_cast<const char*>(child->content);
        else if (child->type == XML_ELEMENT_NODE)
        {
            if (IsIx(child, "exclude"))
                continue;
            if (std::strcmp(reinterpret_cast<const char*>(child->name), "br") == 0)
                out += '\n';
            else
            {
                // A paragraph starts on a new line unless the text is empty or already ends with a
                // break. `out` is shared by the whole recursion, so the test sees what earlier
                // siblings wrote: "a" followed by paragraphs "b" and "c" gives three lines.
                const bool paragraph = std::strcmp(reinterpret_cast<const char*>(child->name), "p") == 0;
                if (paragraph && !out.empty() && out.back() != '\n')
                    out += '\n';
                AppendText(child, out);
            }
        }
    }
}

std::string TrimBlanks(std::string text)
{
    // Inner blanks and line breaks stay as they are; a text of nothing but blanks becomes empty.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string ChildText(const xmlNode* node)
{
    std::string text;
    AppendText(node, text);
    return TrimBlanks(text);
}

// Looks at direct children only, not deeper; null when none matches.
const xmlNode* FirstChild(const xmlNode* node, bool (*match)(const xmlNode*, const char*), const char* name)
{
    for (const xmlNode* child = node->children; child; child = child->next)
        if (match(child, name))
            return child;
    return nullptr;
}

// Everything gathered from one document, with the first error met. The Read methods return false
// after setting `error`, and Walk then stops at once. Strings are copied out of the tree, so
// `facts` stays valid after the tree is freed.
struct SReadState
{
    CXBRLFacts facts;
    std::string source;
    std::string error;

    bool Fail(const xmlNode* node, const std::string& what)
    {
        error = "Filen '" + source + "', rad " + std::to_string(xmlGetLineNo(node)) + ": " + what;
        return false;
    }

    bool ReadContext(const xmlNode* node)
    {
        CXBRLContext context;
        const std::string id = Attribute(node, "id");
        const xmlNode* entity = FirstChild(node, IsXbrli, "entity");
        const xmlNode* period = FirstChild(node, IsXbrli, "period");
        if (id.empty() || !entity || !period)
            return Fail(node, "kontexten saknar id, entitet eller period.");
        // The identifier is optional: without one the context is kept with an empty identifier.
        if (const xmlNode* identifier = FirstChild(entity, IsXbrli, "identifier"))
            context.identifier = ChildText(identifier);
        // An instant fills `end` alone, so the closing date is found in the same field for both
        // kinds of period. A period with neither an instant nor both dates fails the document.
        if (const xmlNode* instant = FirstChild(period, IsXbrli, "instant"))
        {
            context.instant = true;
            context.end = ChildText(instant);
        }
        else
        {
            const xmlNode* start = FirstChild(period, IsXbrli, "startDate");
            const xmlNode* end = FirstChild(period, IsXbrli, "endDate");
            if (!start || !end)
                return Fail(node, "kontexten '" + id + "' saknar periodens datum.");
            context.start = ChildText(start);
            context.end = ChildText(end);
        }
        // emplace does not overwrite, so a repeated id is noticed here instead of silently
        // replacing the first context.
        if (!facts.contexts.emplace(id, context).second)
            return Fail(node, "kontexten '" + id + "' finns två gånger.");
        return true;
    }

    bool ReadUnit(const xmlNode* node)
    {
        const std::string id = Attribute(node, "id");
        // The measure must stand directly below the unit. A unit built as a ratio keeps its
        // measures deeper down and is therefore refused.
        const xmlNode* measure = FirstChild(node, IsXbrli, "measure");
        if (id.empty() || !measure)
            return Fail(node, "enheten saknar id eller mått.");
        if (!facts.units.emplace(id, ChildText(measure)).second)
            return Fail(node, "enheten '" + id + "' finns två gånger.");
        return true;
    }

    bool ReadNumeric(const xmlNode* node)
    {
        CXBRLNumeric fact;
        fact.context = Attribute(node, "contextRef");
        // Dropping the prefix lets lookups use the bare element name.
        fact.name = LocalName(Attribute(node, "name"));
        fact.unit = Attribute(node, "unitRef");
        fact.decimals = Attribute(node, "decimals");
        fact.scale = Attribute(node, "scale");
        fact.format = Attribute(node, "format");
        fact.value = ChildText(node);
        // The line is stored because CheckReferences reports errors when the node is no longer at
        // hand.
        fact.line = xmlGetLineNo(node);
        if (fact.name.empty() || fact.context.empty() || fact.unit.empty())
            return Fail(node, "ix:nonFraction saknar name, contextRef eller unitRef.");
        int scale = 0;
        if (!fact.scale.empty())
        {
            // strtol must consume the whole text, so "3x" fails. The range of -100 to 100 keeps
            // the exponent small, and with it the number of zeros ToPlainText can write out.
            char* end = nullptr;
            const long value = std::strtol(fact.scale.c_str(), &end, 10);
            if (*end != '\0' || value < -100 || value > 100)
                return Fail(node, "skalan '" + fact.scale + "' är ogiltig.");
            scale = static_cast<int>(value);
        }
        const bool nil = Attribute(node, "nil") == "true";
        if (!nil && !ParseIxNumber(fact.value, fact.format, fact.amount))
            return Fail(node, "'" + fact.value + "' kan inte läsas som tal (" + fact.name + ").");
        // A shown "1 234" with scale "3" is kept as digits "1234" and exponent 3, that is 1234000.
        fact.amount = fact.amount.Scaled(scale);
        // The sign comes from the attribute alone; a minus printed beside the element is not part
        // of the fact. Zero never becomes negative.
        fact.amount.negative = Attribute(node, "sign") == "-" && !fact.amount.IsZero();
        // The fact is moved away here, so nothing may use it afterwards.
        facts.numerics.push_back(std::move(fact));
        return true;
    }

    bool ReadNonNumeric(const xmlNode* node)
    {
        CXBRLNonNumeric fact;
        fact.context = Attribute(node, "contextRef");
        fact.name = LocalName(Attribute(node, "name"));
        fact.value = ChildText(node);
        fact.line = xmlGetLineNo(node);
        if (fact.name.empty() || fact.context.empty())
            return Fail(node, "ix:nonNumeric saknar name eller contextRef.");
        facts.nonNumerics.push_back(std::move(fact));
        return true;
    }

    bool Walk(const xmlNode* node)
    {
        // Siblings are handled by the loop and children by recursion, so the stack grows with the
        // nesting depth and not with the length of the document.
        for (; node; node = node->next)
        {
            if (node->type != XML_ELEMENT_NODE)
                continue;
            bool ok = true;
            if (IsIx(node, "nonFraction"))
                ok = ReadNumeric(node);
            else if (IsIx(node, "nonNumeric"))
                ok = ReadNonNumeric(node);
            else if (IsXbrli(node, "context"))
                ok = ReadContext(node);
            else if (IsXbrli(node, "unit"))
                ok = ReadUnit(node);
            // Children are visited even below an element that was just read; this is how nested
            // facts are found. The outer fact is stored before the inner ones.
            if (!ok || !Walk(node->children))
                return false;
        }
        return true;
    }

    // Every fact's context and unit must be declared in the document.
    bool CheckReferences()
    {
        // Looks only at what this document declared: `facts` starts empty for each read, so a
        // context from a file read earlier does not count.
        for (const CXBRLNumeric& fact : facts.numerics)
        {
            if (!facts.contexts.count(fact.context))
                return FailAt(fact.line, "kontexten '" + fact.context + "' saknas (" + fact.name + ").");
            if (!facts.units.count(fact.unit))
                return FailAt(fact.line, "enheten '" + fact.unit + "' saknas (" + fact.name + ").");
        }
        for (const CXBRLNonNumeric& fact : facts.nonNumerics)
            if (!facts.contexts.count(fact.context))
                return FailAt(fact.line, "kontexten '" + fact.context + "' saknas (" + fact.name + ").");
        return true;
    }

    // Like Fail, for a fact whose line was stored and whose node is not kept.
    bool FailAt(long line, const std::string& what)
    {
        error = "Filen '" + source + "', rad " + std::to_string(line) + ": " + what;
        return false;
    }
};

} // namespace

bool MatchesFactPeriod(int selector, const std::string& context)
{
    // The ids are compared as whole texts, so "Period10" matches neither year, and a selector
    // outside 0 to 2 matches nothing.
    switch (selector)
    {
    case 0:
        return TextEqualsNoCase(context, "Period0") || TextEqualsNoCase(context, "Balans0");
    case 1:
        return TextEqualsNoCase(context, "Period1") || TextEqualsNoCase(context, "Balans1");
    case 2:
        return true;
    default:
        return false;
    }
}

bool IsSumPlaceholder(const std::string& text)
{
    return TextEqualsNoCase(text, "#SUM#") || TextEqualsNoCase(text, "#DELSUM#");
}

bool CXBRLFacts::ReadIxbrlFile(const std::string& path, std::string& error)
{
    std::string text;
    // A missing file and one that cannot be read give the same message.
    if (!FileExists(path) || !ReadWholeFile(path, text))
    {
        error = "Hittar inte filen '" + path + "'.";
        return false;
    }
    return ReadIxbrlText(text, path, error);
}

bool CXBRLFacts::ReadIxbrlText(const std::string& text, const std::string& source, std::string& error)
{
    // xmlReadMemory takes the length as an int; a larger size would not survive the cast below.
    if (text.size() > static_cast<std::size_t>(INT32_MAX))
    {
        error = "Filen '" + source + "' är för stor.";
        return false;
    }
    // Clears the last error, so that a message left from earlier parsing is not reported for this
    // file.
    xmlResetLastError();
    std::unique_ptr<xmlDoc, SDocFree> doc(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kParseOptions));
    if (!doc)
    {
        // The parser may leave no error record, hence the null tests. Its messages end with a line
        // break, which TrimBlanks removes.
        const xmlError* last = xmlGetLastError();
        error = "Filen '" + source + "'" + (last ? ", rad " + std::to_string(last->line) : std::string()) +
                ": filen är inte giltig XML" +
                (last && last->message ? " (" + TrimBlanks(last->message) + ")" : std::string()) + ".";
        return false;
    }
    // References to entities the document declares itself would stay in the tree as nodes of their
    // own, which AppendText passes over, so text would go missing unnoticed. Such documents are
    // refused instead; built-in ones like "&amp;" need no declaration.
    if (doc->intSubset && doc->intSubset->entities &&
        xmlHashSize(static_cast<xmlHashTablePtr>(doc->intSubset->entities)) > 0)
    {
        error = "Filen '" + source + "': entitetsdeklarationer tillåts inte.";
        return false;
    }
    // A separate state keeps this object unchanged until the whole document has been accepted.
    SReadState state;
    state.source = source;
    if (!state.Walk(xmlDocGetRootElement(doc.get())) || !state.CheckReferences())
    {
        error = state.error;
        return false;
    }
    // Adds behind the facts already held, so after several reads GetFactValue still finds the
    // earliest one first.
    auto append = [](auto& to, auto& from) { to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end())); };
    append(numerics, state.facts.numerics);
    append(nonNumerics, state.facts.nonNumerics);
    // insert keeps an existing entry when the id is already there.
    contexts.insert(state.facts.contexts.begin(), state.facts.contexts.end());
    units.insert(state.facts.units.begin(), state.facts.units.end());
    return true;
}

std::string CXBRLFacts::GetFactValue(const std::string& name, int selector, int reportScale) const
{
    for (const CXBRLNumeric& fact : numerics)
        if (TextEqualsNoCase(fact.name, name) && MatchesFactPeriod(selector, fact.context))
        {
            // Only amounts in kronor follow the report's unit; shares and ratios are returned as
            // they are. With reportScale 3, 1234500 SEK gives "1234.5": nothing is rounded.
            const auto unit = units.find(fact.unit);
            const bool kronor = unit != units.end() && unit->second == "iso4217:SEK";
            return (kronor ? fact.amount.Scaled(-reportScale) : fact.amount).ToPlainText();
        }
    for (const CXBRLNonNumeric& fact : nonNumerics)
        if (TextEqualsNoCase(fact.name, name) && MatchesFactPeriod(selector, fact.context))
            return fact.value;
    // An empty text means no match, but a text fact without content gives the same.
    return {};
}

bool CXBRLFacts::HasFact(const std::string& name) const
{
    // Selector 2 takes any context. A numeric fact always yields text, "0" at least, while a text
    // fact that is found first and is empty counts as absent.
    return !GetFactValue(name, 2).empty();
}

} // namespace xbrl
