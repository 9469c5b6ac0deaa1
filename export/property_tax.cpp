/*
 * Turns the real-estate input into XML: the summary's types with rate and basis, then one element
 * per filled property row. The first invalid number stops the build with a message naming its
 * appendix and cell, while a missing rate is only warned of. The input comes from a replaceable
 * reader function held here, so this code does not touch the appendix blocks.
 */
#include "export/property_tax.h"

#include "export/export_texts.h"
#include "export/xml_export.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

// The position is the key: rates, bases and basisCells of the input use the same index, so a
// reordering has to be made in the reader's category table as well.
const CPropertyTaxType kPropertyTaxTypes[8] = {
    {"Småhus Hel", 33},
    {"Hyreshus/bostäder Hel", 35},
    {"Småhus/Ägarläg", 37},
    {"Hyreshus:tomtmark", 38},
    {"Hyreshus:lokaler", 39},
    {"Industri/elprod.enhet, värmekraftv", 40},
    {"Elprod.enhet, vattenkratftv", 41},
    {"Elprod.enhet, vindkraftv", 42},
};

namespace {

std::string Attr(const std::string& name, const std::string& value)
{
    return " " + name + "='" + XmlExportEscape(value) + "'";
}

// '.' decimals with the trailing zeros cut, no grouping; empty stays empty.
std::string NumberText(const CNum& value)
{
    return value.IsEmpty() ? std::string() : value.FormatText(2, '.', kNumSepNone);
}

bool Blank(const CNum& value) { return value.IsEmpty(); }

// A function-local static is constructed on first use, so a reader can be installed whatever the
// order of static initialization.
PropertyTaxReader& Reader()
{
    static PropertyTaxReader reader;
    return reader;
}

// The attribute names the tax program reads hold letters above 127; the
// document declares ISO-8859-1, so they are written in that encoding.
constexpr const char* kDwellings = "AntalL\xE4genheter";
// A hex escape takes in every hex digit that follows. It ends correctly in these names because the
// next letter, r or g, is not one; before a letter from a to f the literal would have to be split.
constexpr const char* kValueYear = "V\xE4rde\xE5r";
constexpr const char* kShare = "\xC4gdAndel";

} // namespace

bool BuildPropertyTaxXml(const CPropertyTaxInput& input, std::string& xml, std::string& error, std::string* warnings)
{
    // After a false return xml still holds what was built up to the failing number, so the return
    // value has to be tested before it is used.
    xml.clear();
    error.clear();
    const auto invalid = [&error](const std::string& number, const std::string& title, int cell) {
        error = FormatResArgs(export_texts::kInvalidCell, number, title, cell);
        return false;
    };
    if (input.hasSummary)
    {
        xml += "<UnderlagFastighetsskatter>";
        for (int i = 0; i < 8; ++i)
        {
            if (input.bases[i].IsInvalid())
                return invalid(input.summaryNumber, input.summaryTitle, input.basisCells[i]);
            if (input.rates[i].empty() && warnings)
            {
                if (!warnings->empty())
                    *warnings += '\n';
                *warnings += FormatResArgs(export_texts::kPropertyRateMissing, input.summaryNumber, input.summaryTitle,
                                           kPropertyTaxTypes[i].text);
            }
            // A basis is a whole number; an empty one is none.
            const std::string amount = input.bases[i].IsEmpty() ? std::string("0") : NumberText(input.bases[i]);
            xml += "<UnderlagFastighetsskatt" + Attr("Typ", kPropertyTaxTypes[i].text) +
                   Attr("Procent", input.rates[i]) + Attr("Belopp", amount) + "/>";
        }
        xml += "</UnderlagFastighetsskatter>";
    }
    xml += "<Fastigheter>";
    for (const CPropertyTaxList& list : input.lists)
        for (const CPropertyTaxRow& row : list.rows)
        {
            // The tax does not count as content: a row with nothing but a tax figure is skipped,
            // before any of its numbers is checked.
            if (row.designation.empty() && Blank(row.dwellings) && Blank(row.valueYear) && Blank(row.share) &&
                Blank(row.assessed) && Blank(row.basis))
                continue;
            const bool withDwellings = list.blockType == 130;
            const bool withValueYear = list.blockType != 129;
            // A null pointer marks a column this list type does not export, so an invalid number
            // there does not stop the build. Type 127, for example, checks the value year but not
            // the dwellings.
            const std::pair<const CNum*, int> checked[] = {
                {withDwellings ? &row.dwellings : nullptr, list.dwellingsOffset},
                {withValueYear ? &row.valueYear : nullptr, list.valueYearOffset},
                {&row.share, list.shareOffset},
                {&row.assessed, list.assessedOffset},
                {&row.basis, list.basisOffset},
                {&row.tax, list.taxOffset}};
            for (const auto& [value, offset] : checked)
                if (value && value->IsInvalid())
                    return invalid(list.appendixNumber, list.title, row.cellId + offset);
            xml += "<Fastighet" + Attr("Typfastighet", list.typeText) + Attr("Fastighetsbeteckning", row.designation);
            if (withDwellings)
                xml += Attr(kDwellings, NumberText(row.dwellings));
            if (withValueYear)
                xml += Attr(kValueYear, NumberText(row.valueYear));
            xml += Attr(kShare, NumberText(row.share)) + Attr("Taxeringsv\xE4rde", NumberText(row.assessed)) +
                   Attr("Underlag", NumberText(row.basis)) + Attr("Fastighetsskatt", NumberText(row.tax)) + "/>";
        }
    xml += "</Fastigheter>";
    return true;
}

void SetPropertyTaxReader(PropertyTaxReader reader)
{
    Reader() = std::move(reader);
}

CPropertyTaxInput ReadClosingPropertyTax(CBokfData& closing)
{
    // Calling an empty std::function would throw, so it is tested first.
    return Reader() ? Reader()(closing) : CPropertyTaxInput{};
}
