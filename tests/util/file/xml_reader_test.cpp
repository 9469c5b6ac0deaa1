/*
 * Loads small documents into CPXMLReader and checks selection, node walking, error reporting and
 * the refusal of entities. A successful select sets a current node, and the getters for name, text
 * and attributes read from that node. The fixture adds the scratch folder for tests that load from
 * disk, and one test feeds CXmlWriter output back through the reader to keep the two in step.
 */
#include "util/file/xml_reader.h"

#include <gtest/gtest.h>

#include "tests/util/file/temp_folder_fixture.h"
#include "util/file/log_file.h"
#include "util/file/xml_writer.h"

namespace
{
class XmlReaderTest : public CTempFolderTest
{
protected:
    // The log is reset first, while the scratch folder and the redirected variables are still in
    // place; the base class then removes both.
    void TearDown() override
    {
        ResetAppLog();
        CTempFolderTest::TearDown();
    }
};

// XPath has no default namespace, so elements under a plain xmlns are reached with the prefix dns,
// while x:Other keeps its declared prefix.
TEST_F(XmlReaderTest, DefaultNamespaceThroughDnsPrefix)
{
    const std::string path = WriteFile("ns.xml",
                                       "<?xml version=\"1.0\"?>\n"
                                       "<Root xmlns=\"urn:tamrell:test\" xmlns:x=\"urn:x\">\n"
                                       "  <!-- first a comment -->\n"
                                       "  <Item id=\"1\" x:kind=\"a\">  Första  </Item>\n"
                                       "  <Item id=\"2\">Andra</Item>\n"
                                       "  <x:Other>o</x:Other>\n"
                                       "</Root>\n");
    CPXMLReader reader;
    ASSERT_TRUE(reader.LoadFile(path)) << reader.GetErrorText();
    ASSERT_TRUE(reader.SelectSingleNode("/dns:Root/dns:Item"));
    EXPECT_EQ(reader.GetNodeName(), "Item");
    // The file has two spaces on each side of the word; the reader trims them.
    EXPECT_EQ(reader.GetNodeText(), "Första");
    EXPECT_EQ(reader.GetAttribute("id"), "1");
    EXPECT_EQ(reader.GetAttribute("x:kind"), "a");
    EXPECT_EQ(reader.GetAttribute("missing"), "");
    ASSERT_TRUE(reader.SelectSingleNode("/dns:Root/x:Other"));
    EXPECT_EQ(reader.GetNodeText(), "o");

    ASSERT_TRUE(reader.SelectSingleNode("/dns:Root"));
    // Skips the comment and returns the first Item without moving the current node: GetFirstChild
    // below still starts from Root.
    CPXMLReader::Node first = reader.FirstElementChild(reader.GetCurrentNode());
    ASSERT_NE(first, nullptr);
    // Walking with the current node.
    CPXMLReader::Node child = reader.GetFirstChild();
    EXPECT_EQ(reader.GetNodeName(), "#comment");
    // Unlike the element calls, GetFirstChild and GetNextSibling move the current node, so the
    // getters follow the walk. White space between the tags is not reported as a node.
    child = reader.GetNextSibling(child);
    EXPECT_EQ(child, first);
    EXPECT_EQ(reader.GetAttribute("id"), "1");
    child = reader.GetNextSibling(child);
    EXPECT_EQ(reader.GetAttribute("id"), "2");
    EXPECT_EQ(reader.NextElementSibling(child), reader.GetNextSibling(child));
    EXPECT_EQ(reader.GetNodeName(), "x:Other");

    // A valid expression that finds nothing leaves no text to read, in contrast to a malformed
    // expression, which keeps the earlier node.
    EXPECT_FALSE(reader.SelectSingleNode("/dns:Root/dns:Nothing"));
    EXPECT_EQ(reader.GetNodeText(), "");
}

// The text uses the xsi prefix without declaring it and must still load. The attribute then reads
// as empty, although the source says true, so callers cannot detect nil through GetAttribute.
TEST_F(XmlReaderTest, NilElementsReadEmptyWithoutDeclaration)
{
    CPXMLReader reader;
    ASSERT_TRUE(reader.Load("<R><Belopp xsi:nil=\"true\"/><Namn>n</Namn></R>"))
        << reader.GetErrorText();
    ASSERT_TRUE(reader.SelectSingleNode("/R/Belopp"));
    EXPECT_EQ(reader.GetNodeText(), "");
    EXPECT_EQ(reader.GetAttribute("xsi:nil"), "");
    ASSERT_TRUE(reader.SelectSingleNode("/R/Namn"));
    EXPECT_EQ(reader.GetNodeText(), "n");
}

TEST_F(XmlReaderTest, ErrorsAreReturnedNotShown)
{
    CPXMLReader reader;
    EXPECT_FALSE(reader.Load("<R>\n<a></b>\n</R>"));
    EXPECT_NE(reader.GetErrorText().find("line 2"), std::string::npos) << reader.GetErrorText();
    EXPECT_FALSE(reader.LoadFile(Path("missing.xml")));
    EXPECT_NE(reader.GetErrorText().find("missing.xml"), std::string::npos);
    ASSERT_TRUE(reader.Load("<R><a>1</a></R>"));
    ASSERT_TRUE(reader.SelectSingleNode("/R/a"));
    EXPECT_FALSE(reader.SelectSingleNode("/R/[")); // a wrong expression keeps the node
    EXPECT_EQ(reader.GetNodeText(), "1");
    EXPECT_FALSE(reader.GetErrorText().empty());
}

TEST_F(XmlReaderTest, NoExternalEntitiesOrNetwork)
{
    // The target file really exists, so the load has to fail because the entity is refused and not
    // because the file cannot be opened.
    const std::string secret = WriteFile("secret.txt", "TOPSECRET");
    CPXMLReader reader;
    const std::string text = "<?xml version=\"1.0\"?>\n"
                             "<!DOCTYPE R [<!ENTITY x SYSTEM \"file://" + secret + "\">]>\n"
                             "<R>&x;</R>";
    EXPECT_FALSE(reader.Load(text));
    EXPECT_NE(reader.GetErrorText().find("entity"), std::string::npos);
    // Nested internal entities (the "billion laughs") are refused the same way.
    EXPECT_FALSE(reader.Load("<!DOCTYPE R [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><R>&b;</R>"));
    // A plain DOCTYPE without entities is fine.
    EXPECT_TRUE(reader.Load("<!DOCTYPE R><R>x</R>"));
}

TEST_F(XmlReaderTest, ReadsWhatTheWriterWrote)
{
    CXmlWriter writer("?xml version='1.0' encoding='UTF-8'?");
    writer.Append("\r\n");
    // StartElement leaves the tag open for attributes; CloseStartTag has to come before any child
    // is written.
    writer.StartElement("Rot");
    writer.WriteAttribute("namn", "Å & 'Ö' <x>");
    writer.CloseStartTag();
    // The writer splits this value over two CDATA sections, since "]]>" would end one; the reader
    // must join them into a single text.
    writer.WriteParameterCData("p", "a]]>b");
    writer.WriteElement("T", "rad1\nrad2\t\"citat\"");
    writer.EndElement("Rot");
    CPXMLReader reader;
    ASSERT_TRUE(reader.Load(writer.GetBuffer())) << reader.GetErrorText();
    ASSERT_TRUE(reader.SelectSingleNode("/Rot"));
    EXPECT_EQ(reader.GetAttribute("namn"), "Å & 'Ö' <x>");
    ASSERT_TRUE(reader.SelectSingleNode("/Rot/parameter[@name='p']"));
    EXPECT_EQ(reader.GetNodeText(), "a]]>b");
    ASSERT_TRUE(reader.SelectSingleNode("/Rot/T"));
    EXPECT_EQ(reader.GetNodeText(), "rad1\nrad2\t\"citat\"");
}

TEST(XmlNamespaceTest, SelectionNamespaces)
{
    // The default declaration becomes dns, and the others are copied with their own quotes and
    // letter case. Declarations on nested elements count as well, as X shows.
    EXPECT_EQ(CPXMLReader::BuildSelectionNamespaces(
                  "<R xmlns=\"urn:a\" xmlns:b=\"urn:b\"><X XMLNS:c='urn:c'/></R>"),
              "xmlns:dns=\"urn:a\" xmlns:b=\"urn:b\" XMLNS:c='urn:c'");
    EXPECT_EQ(CPXMLReader::BuildSelectionNamespaces("<R/>"), "");
    CPXMLReader reader;
    // The second argument supplies the caller's own selection prefixes. Names match by namespace
    // URI, so q finds elements that the document writes with the prefix a.
    ASSERT_TRUE(reader.Load("<a:R xmlns:a=\"urn:a\"><a:S>s</a:S></a:R>", "xmlns:q=\"urn:a\""));
    ASSERT_TRUE(reader.SelectSingleNode("/q:R/q:S"));
    EXPECT_EQ(reader.GetNodeText(), "s");
}
} // namespace
