// The property-tax part of the XML export's tax section: the summary's
// basis per property type and one element per filled property row, read
// back by libxml2 under the ISO-8859-1 the document declares; invalid
// numbers refused by appendix and cell, a missing rate named.
#include "export/property_tax.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <memory>

#include "export/xml_export.h"

namespace {

// Owns a parsed document and answers XPath questions about it. A text that does not parse leaves
// `doc` null, so a test checks that before it calls Value.
struct CDoc
{
    explicit CDoc(const std::string& text)
        : doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "skatt.xml", nullptr, XML_PARSE_NONET),
              xmlFreeDoc)
    {
    }
    // Wrapping the path in string() turns counts and attributes alike into text. A missing
    // attribute and an empty one both give "", so the tests ask count() when the difference
    // matters.
    std::string Value(const std::string& path) const
    {
        std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(doc.get()),
                                                                                  xmlXPathFreeContext);
        // Declared after the context and therefore freed before it.
        std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(("string(" + path + ")").c_str()), context.get()),
            xmlXPathFreeObject);
        // The text is copied into the returned string before the result that owns it is freed.
        return result && result->stringval ? reinterpret_cast<const char*>(result->stringval) : "";
    }
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc;
};

// Empty text becomes the empty number, which is exported differently from zero, so it is set
// explicitly and not parsed.
CNum Number(const char* text)
{
    CNum value;
    if (*text)
        value.Parse(text, '.', kNumSepNone);
    else
        value.SetEmpty();
    return value;
}

// The amounts are given as text in the order of the fields, so "" leaves a field empty.
CPropertyTaxRow Row(int cell, const char* name, const char* dwellings, const char* year, const char* share,
                    const char* assessed, const char* basis, const char* tax)
{
    CPropertyTaxRow row;
    row.cellId = cell;
    row.designation = name;
    row.dwellings = Number(dwellings);
    row.valueYear = Number(year);
    row.share = Number(share);
    row.assessed = Number(assessed);
    row.basis = Number(basis);
    row.tax = Number(tax);
    return row;
}

// The number 12 and the title "Fastigheter" are the same for every list, and error messages quote
// them.
CPropertyTaxList List(int type, const char* typeText, std::vector<CPropertyTaxRow> rows)
{
    CPropertyTaxList list;
    list.blockType = type;
    list.title = "Fastigheter";
    list.appendixNumber = "12";
    list.typeText = typeText;
    list.rows = std::move(rows);
    // A row's share cell is its name cell plus this: for the row at 1051 that is 1251.
    list.shareOffset = 200;
    return list;
}

// Every property type has a rate, so a test gets a warning for exactly the rate it clears itself.
CPropertyTaxInput Summary(std::string number, std::string title)
{
    CPropertyTaxInput input;
    input.hasSummary = true;
    input.summaryNumber = std::move(number);
    input.summaryTitle = std::move(title);
    for (std::string& rate : input.rates)
        rate = "1.0";
    return input;
}

// The part inside a whole document, as the export writes it.
std::string InDocument(const std::string& part)
{
    // The declaration says ISO-8859-1, so letters such as "å" read back correctly only if the part
    // really is in that encoding. The part ends up below Export/Skatt, where the paths of the
    // tests begin.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><Export>" + BuildTaxXml("/saknas.xse", nullptr, part) +
           "</Export>";
}

} // namespace

TEST(PropertyTaxXml, SummaryAndRowsReadBackWithTheirAttributes)
{
    CPropertyTaxInput input;
    input.hasSummary = true;
    // The first rate differs from the others, so a rate placed under the wrong property type
    // shows.
    for (int i = 0; i < 8; ++i)
        input.rates[i] = i == 0 ? "0.75" : "1.0";
    // The other seven types have no basis, yet each still gets its element below.
    input.bases[0] = Number("1333333");
    input.lists.push_back(List(127, "Småhus",
                               {Row(1050, "", "", "", "", "", "", "500"), // only a tax: left out
                                Row(1051, "Villan 1:2", "", "1998", "50", "2000000", "1000000", "3750.50"),
                                Row(1052, "Tomten 3:4", "", "", "", "", "", "")}));
    input.lists.push_back(List(129, "Hyreshus, tomtmark", {Row(1050, "Mark 1:1", "", "2001", "", "", "", "")}));
    input.lists.push_back(List(130, "Hyreshus, bostäder", {Row(1050, "Huset 5:6", "12", "1975", "", "", "", "")}));
    std::string xml, error, warnings;
    ASSERT_TRUE(BuildPropertyTaxXml(input, xml, error, &warnings)) << error;
    EXPECT_EQ(warnings, "");
    const CDoc doc(InDocument(xml));
    ASSERT_NE(doc.doc, nullptr) << xml;
    EXPECT_EQ(doc.Value("count(/Export/Skatt/UnderlagFastighetsskatter/UnderlagFastighetsskatt)"), "8");
    // XPath counts from 1, so element [1] is made from rates[0] and bases[0], and [8] from index
    // 7.
    const std::string first = "/Export/Skatt/UnderlagFastighetsskatter/UnderlagFastighetsskatt[1]/@";
    EXPECT_EQ(doc.Value(first + "Typ"), "Småhus Hel");
    EXPECT_EQ(doc.Value(first + "Procent"), "0.75");
    EXPECT_EQ(doc.Value(first + "Belopp"), "1333333");
    EXPECT_EQ(doc.Value("/Export/Skatt/UnderlagFastighetsskatter/UnderlagFastighetsskatt[8]/@Typ"),
              "Elprod.enhet, vindkraftv");

    // Five rows went in and the one with just a tax is gone: two remain from list 127 and one each
    // from 129 and 130.
    EXPECT_EQ(doc.Value("count(/Export/Skatt/Fastigheter/Fastighet)"), "4");
    const std::string villa = "/Export/Skatt/Fastigheter/Fastighet[1]/@";
    EXPECT_EQ(doc.Value(villa + "Typfastighet"), "Småhus");
    EXPECT_EQ(doc.Value(villa + "Fastighetsbeteckning"), "Villan 1:2");
    EXPECT_EQ(doc.Value(villa + "Värdeår"), "1998");
    EXPECT_EQ(doc.Value(villa + "ÄgdAndel"), "50");
    EXPECT_EQ(doc.Value(villa + "Taxeringsvärde"), "2000000");
    EXPECT_EQ(doc.Value(villa + "Underlag"), "1000000");
    // The amount "3750.50" is written without its last zero.
    EXPECT_EQ(doc.Value(villa + "Fastighetsskatt"), "3750.5");
    // Flats do not belong to the small houses' list, and the attribute is then absent and not just
    // empty.
    EXPECT_EQ(doc.Value("count(/Export/Skatt/Fastigheter/Fastighet[1]/@AntalLägenheter)"), "0");
    // A designation alone is a row, with every number empty.
    EXPECT_EQ(doc.Value("/Export/Skatt/Fastigheter/Fastighet[2]/@Fastighetsbeteckning"), "Tomten 3:4");
    // The attribute exists but is empty; the two checks together tell this from a missing one.
    EXPECT_EQ(doc.Value("count(/Export/Skatt/Fastigheter/Fastighet[2]/@Underlag)"), "1");
    EXPECT_EQ(doc.Value("/Export/Skatt/Fastigheter/Fastighet[2]/@Underlag"), "");
    // "129" has no value year; "130" has the number of flats.
    EXPECT_EQ(doc.Value("count(/Export/Skatt/Fastigheter/Fastighet[3]/@Värdeår)"), "0");
    EXPECT_EQ(doc.Value("/Export/Skatt/Fastigheter/Fastighet[4]/@AntalLägenheter"), "12");
    EXPECT_EQ(doc.Value("/Export/Skatt/Fastigheter/Fastighet[4]/@Värdeår"), "1975");
}

TEST(PropertyTaxXml, WithoutRealEstateOnlyAnEmptyListOfProperties)
{
    std::string xml, error;
    ASSERT_TRUE(BuildPropertyTaxXml(CPropertyTaxInput{}, xml, error));
    // Without a summary the section for the bases is left out altogether, but the list element is
    // written even when it has no properties.
    EXPECT_EQ(xml, "<Fastigheter></Fastigheter>");
}

TEST(PropertyTaxXml, InvalidNumbersAreRefusedAndAMissingRateNamed)
{
    CPropertyTaxInput input;
    input.lists.push_back(List(127, "Småhus", {Row(1051, "Villan 1:2", "", "1998", "50", "1", "1", "1")}));
    // The share alone is invalid. The error must therefore name 1051 + 200 = 1251 and not the
    // row's own cell.
    input.lists[0].rows[0].share.SetInvalid();
    std::string xml, error;
    EXPECT_FALSE(BuildPropertyTaxXml(input, xml, error));
    EXPECT_EQ(error, "Bilaga 12 Fastigheter: cell 1251 har inget giltigt belopp. Rätta beloppet och exportera igen.");

    CPropertyTaxInput summary = Summary("11", "Fastighetsskatt");
    // Index 2 is the type that the warning calls 'Småhus/Ägarläg'.
    summary.rates[2].clear();
    std::string warnings;
    // A missing rate does not refuse the export: the call succeeds, the rate is sent empty and the
    // warning tells the user.
    ASSERT_TRUE(BuildPropertyTaxXml(summary, xml, error, &warnings)) << error;
    EXPECT_EQ(warnings, "Bilaga 11 Fastighetsskatt: skattesatsen för 'Småhus/Ägarläg' saknas i programmets tabeller "
                        "för året; den skickas tom.");
    EXPECT_NE(xml.find("Procent=''"), std::string::npos) << xml;
    summary.bases[4].SetInvalid();
    // An invalid basis is reported by the summary's cell for that type. The rate cleared above is
    // still missing, but here the invalid amount decides and the call fails.
    summary.basisCells[4] = 21014;
    EXPECT_FALSE(BuildPropertyTaxXml(summary, xml, error));
    EXPECT_NE(error.find("cell 21014"), std::string::npos) << error;
}
