// The checklists of the audit set: both general lists with every field of
// an action, escaped and pure ASCII, read back by libxml2; empty lists keep
// their elements.
#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

#include "export/action_files.h"
#include "transactions/actions/atgard_hanterare.h"
#include "transactions/actions/atgard_post.h"

namespace {

// The text of the first element `name` below `node` (depth first).
std::string TextOf(xmlNode* node, const char* name)
{
    // Siblings are walked as well as children, so a call on the root covers whatever follows it
    // too. A node is tested before its children, which makes the first match in document order
    // win.
    for (xmlNode* n = node; n; n = n->next)
    {
        if (n->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(n->name)) == name)
        {
            xmlChar* text = xmlNodeGetContent(n);
            std::string value = text ? reinterpret_cast<const char*>(text) : "";
            // libxml2 hands the content over as a copy the caller must free; the value was copied
            // into the string before this.
            xmlFree(text);
            return value;
        }
        // A match with empty text looks the same as no match, so the search then goes on to the
        // later siblings.
        const std::string below = TextOf(n->children, name);
        if (!below.empty())
            return below;
    }
    return {};
}

TEST(ActionFilesTest, ListsCarryEveryFieldEscapedAndAscii)
{
    CStandardAtgardHanterare general(CStandardAtgardHanterare::kGeneral);
    auto post = std::make_unique<CAtgardPost>();
    // The text mixes markup characters, a line break and Swedish letters, so escaping and ASCII
    // output are both put to work in one field.
    post->text = "Stäm av <bank> & kassa\r\nrad två";
    post->ready = 1;
    post->date.SetDate(2026, 1, 15);
    post->signature = "ÅÖ";
    post->comment = "Se pärm 3";
    post->reference = "Inga fel";
    post->previousComment = "Förra året";
    // The euro sign has no code in ISO-8859-1, the encoding the file declares, so it can only come
    // through as a character reference.
    post->previousReference = "€ 12";
    general.AddPost(std::move(post));
    CStandardAtgardHanterare report(CStandardAtgardHanterare::kAnnualReport);
    const std::string xml = BuildActionListsXml(&general, "Allmän not", &report, "");
    for (char c : xml)
        ASSERT_LT(static_cast<unsigned char>(c), 128u) << "pure ASCII";
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><Atgarder><GenerellaAtgarder>\r\n<Atgard>\r\n", 0),
              0u)
        << xml;
    EXPECT_NE(xml.find("<AtgarderArsredovisning>\r\n<Kommentar></Kommentar>\r\n</AtgarderArsredovisning>\r\n</Atgarder>"),
              std::string::npos)
        << "an empty list keeps its elements";

    // The string is passed with its size, and the parser is barred from fetching anything over the
    // network.
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "a.xml", nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    xmlNode* root = xmlDocGetRootElement(doc);
    // An XML parser turns a literal CR LF into a single LF. Getting "\r\n" back therefore requires
    // the CR to be written as a character reference.
    EXPECT_EQ(TextOf(root, "Kontroll"), "Stäm av <bank> & kassa\r\nrad två");
    EXPECT_EQ(TextOf(root, "Klar"), "Ja");
    EXPECT_EQ(TextOf(root, "Datum"), "2026-01-15");
    EXPECT_EQ(TextOf(root, "Sign"), "ÅÖ");
    // Mind the pairing: the member comment comes back from Hanvisning, and reference comes back
    // from Anmarkning two lines down. The two fields for the previous year follow the same
    // pattern.
    EXPECT_EQ(TextOf(root, "Hanvisning"), "Se pärm 3");
    EXPECT_EQ(TextOf(root, "Anmarkning"), "Inga fel");
    EXPECT_EQ(TextOf(root, "HanvisningFgAr"), "Förra året");
    EXPECT_EQ(TextOf(root, "AnmarkningFgAr"), "€ 12");
    // Both lists have a Kommentar element; the general list stands first in the document, so its
    // note is the one found.
    EXPECT_EQ(TextOf(root, "Kommentar"), "Allmän not");
    xmlFreeDoc(doc);
}

TEST(ActionFilesTest, AppendixActionsAreWrappedAndMadeAscii)
{
    EXPECT_EQ(BuildAppendixActionsXml({}), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><Bilagor></Bilagor>");
    // The pieces are taken as finished markup: "&amp;" stays as it is and is not escaped a second
    // time, while ö becomes &#246; and å becomes &#229;.
    const std::string xml = BuildAppendixActionsXml({"<Bilaga><Namn>Kassa &amp; bank</Namn></Bilaga>",
                                                     "<Bilaga><Namn>Förråd</Namn></Bilaga>"});
    EXPECT_EQ(xml, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><Bilagor><Bilaga><Namn>Kassa &amp; bank</Namn>"
                   "</Bilaga><Bilaga><Namn>F&#246;rr&#229;d</Namn></Bilaga></Bilagor>");
}

} // namespace
