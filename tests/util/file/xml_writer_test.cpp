/*
 * Compares the exact text CXmlWriter builds up in its buffer, including quotes, line ends and
 * escapes, so a change in formatting shows up here. Elements are written either whole in one call
 * or piecewise with StartElement, attributes, CloseStartTag and EndElement. Public switches on the
 * writer change how empty values and special characters come out.
 */
#include "util/file/xml_writer.h"

#include <gtest/gtest.h>

#include "util/value/num_types.h"

namespace
{
// Konto gets no content, so EndElement finishes the open tag with "/>". Kontroll had its start tag
// closed first and therefore gets a separate end tag.
TEST(XmlWriterTest, ElementsAndAttributes)
{
    CXmlWriter writer;
    writer.StartElement("Konto");
    writer.WriteAttributeText("Namn", "A&B");
    writer.EndElement("Konto");
    writer.StartElement("Kontroll");
    writer.CloseStartTag();
    writer.WriteIntElement("Klar", 5);
    writer.EndElement("Kontroll");
    writer.WriteElement("Namn", "It's <ok>");
    EXPECT_EQ(writer.GetBuffer(), "<Konto Namn='A&amp;B'/>\r\n"
                                  "<Kontroll>\r\n"
                                  "<Klar>5</Klar>\r\n"
                                  "</Kontroll>\r\n"
                                  "<Namn>It&#x27;s &lt;ok&gt;</Namn>\r\n");
}

// Three states of a number must stay apart: empty becomes nil, invalid becomes "#", and -1234.5 is
// written with two decimals as -1234.50. A default CPDateEx counts as empty.
TEST(XmlWriterTest, NilAndTypedValues)
{
    CNum2 empty, invalid, amount;
    empty.SetEmpty();
    invalid.SetInvalid();
    amount = -1234.5;
    CXmlWriter writer;
    writer.m_nilForEmptyValues = true;
    writer.WriteNumberElement("Saldo", empty);
    writer.WriteNumberElement("Saldo", invalid);
    writer.WriteNumberElement("Saldo", amount);
    writer.WriteDateElement("Datum", CPDate(2024, 12, 31));
    writer.WriteDateElement("Datum", CPDateEx());
    CPDateTime stamp;
    stamp.Set(2024, 1, 2, 3, 4, 5);
    writer.WriteDateTimeElement("Tid", stamp);
    writer.StartElement("A");
    writer.WriteDateTimeAttribute("t", stamp);
    writer.WriteBoolAttribute("b", true);
    writer.WriteNumberAttribute("n", amount);
    writer.EndElement("A");
    EXPECT_EQ(writer.GetBuffer(), "<Saldo xsi:nil='true'></Saldo>\r\n"
                                  "<Saldo>#</Saldo>\r\n"
                                  "<Saldo>-1234.50</Saldo>\r\n"
                                  "<Datum>2024-12-31</Datum>\r\n"
                                  "<Datum xsi:nil='true'></Datum>\r\n"
                                  "<Tid>2024-01-02T03:04:05</Tid>\r\n"
                                  "<A t='2024-01-02T03:04:05' b='1' n='-1234.50'/>\r\n");
    // With the switch left at its default, an empty number gives an empty element without the nil
    // mark.
    CXmlWriter plain;
    plain.WriteNumberElement("Saldo", empty);
    EXPECT_EQ(plain.GetBuffer(), "<Saldo></Saldo>\r\n");
}

TEST(XmlWriterTest, ValuesCannotInjectMarkup)
{
    CXmlWriter writer;
    // The forbidden "]]>" is cut after "]]": the first section ends there and the next one starts
    // with ">", so a parser that joins them gets the original value back.
    writer.WriteParameterCData("sql", "a]]><evil/>b");
    // WriteCData adds no line break after the element, unlike WriteParameterCData, which is why E
    // follows directly in the expected text.
    writer.WriteCData("Text", "]]>]]>");
    writer.StartElement("E");
    // Even the raw variant replaces apostrophes, because attribute values are delimited by them.
    writer.WriteAttributeRaw("raw", "x' onload='y");
    writer.WriteAttribute("q", "'quoted'");
    writer.EndElement("E");
    writer.WriteParameter("Namn", "Företag & Co");
    EXPECT_EQ(writer.GetBuffer(),
              "<parameter name='sql'><![CDATA[a]]]]><![CDATA[><evil/>b]]></parameter>\r\n"
              "<Text><![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]></Text>"
              "<E raw='x&#x27; onload=&#x27;y' q='&#x27;quoted&#x27;'/>\r\n"
              "<parameter name='Namn'>Företag &amp; Co</parameter>\r\n");
}

// A control byte the writer drops between "]]" and ">" must not let them
// end the section.
TEST(XmlWriterTest, DroppedControlCannotEndCData)
{
    CXmlWriter writer;
    writer.WriteCData("T", "A]]\x01>B");
    // Once both control bytes are dropped the remaining characters are "]]>", so the split must be
    // decided on what is written, not on neighbouring input bytes.
    writer.WriteCData("U", "]\x02]\x03>");
    EXPECT_EQ(writer.GetBuffer(), "<T><![CDATA[A]]]]><![CDATA[>B]]></T>"
                                  "<U><![CDATA[]]]]><![CDATA[>]]></U>");
}

TEST(XmlWriterTest, ElementWithAttributeList)
{
    CXmlWriter writer;
    // Entries with an empty name or an empty value are left out, so only a and c remain. The final
    // true in the next call keeps empty values, giving a=''.
    writer.WriteElementWithAttributes("R", "t<", {{"a", "1"}, {"b", ""}, {"", "x"}, {"c", "&"}});
    writer.WriteElementWithAttributes("S", "", {{"a", ""}}, true);
    EXPECT_EQ(writer.GetBuffer(), "<R a='1' c='&amp;'>t&lt;</R>\r\n<S a=''></S>\r\n");
}

TEST(XmlWriterTest, EscapingSwitches)
{
    CXmlWriter writer;
    writer.m_escapeAllApostrophes = false;
    writer.WriteElement("A", "'x'");
    // The switches take effect for later calls only; element A is already in the buffer. Here å
    // becomes a decimal reference and the euro sign a hexadecimal one.
    writer.m_escapeHighCharacters = true;
    writer.WriteElement("B", "å–€"); // the dash is outside Latin-1 and stays as UTF-8
    EXPECT_EQ(writer.GetBuffer(), "<A>'x'</A>\r\n<B>&#229;–&#x20AC;</B>\r\n");
    // The constructor adds the angle brackets but no line break, so a caller who wants one appends
    // it.
    CXmlWriter declared("?xml version='1.0' encoding='UTF-8'?");
    EXPECT_EQ(declared.GetBuffer(), "<?xml version='1.0' encoding='UTF-8'?>");
}
} // namespace
