/*
 * Answers which group code a row carries. Loading fills a map from element name to code out of
 * tab-separated text, and lookups then go first through a fixed exception table and only after
 * that to the map. Until something is loaded, only the exceptions can give a code. The exceptions
 * are tied to the document as well as the element, so one element can have different codes in
 * different notes.
 */
#include "xbrl/tools/k3_group_codes.h"

#include <initializer_list>

#include "util/value/char_case.h"
#include "xbrl/template_files.h"
#include "xbrl/text_lines.h"

namespace xbrl::tools {

namespace {

struct SException
{
    std::initializer_list<const char*> documents;
    std::initializer_list<const char*> elements;
    const char* code;
};

constexpr const char* kDepreciationNote = "NotAvNedskrivningarMateriellaImmateriellaAnlaggningstillgangar";

// An empty code here is a real answer: it keeps the row without a code even when the file has one
// for the element. MedelantaletAnstallda in Flerarsoversikt gives an empty text, while in a
// document without an exception it gets the file's code.
const SException kExceptions[] = {
    {{"Flerarsoversikt"}, {"MedelantaletAnstallda", "ResultatEfterFinansiellaPoster"}, ""},
    {{"NotAndelarIntresseforetagGemensamtStyrdaForetag"},
     {"AndelarIntresseforetagGemensamtStyrdaForetagAnskaffningsvardenOmrakningsdifferenser"}, "IFAckAnDiff"},
    {{kDepreciationNote}, {"GoodwillForandringAvskrivningarAretsAvskrivningar"}, "AvskrGW"},
    {{kDepreciationNote}, {"GoodwillForandringNedskrivningarAretsNedskrivningar"}, "NedskrGW"},
    {{kDepreciationNote}, {"KoncessionerPatentLicenserVarumarkenLiknandeRattigheterForandringNedskrivningarAterfordaNedskrivningar"}, "ÅNedskrKoncPat"},
    {{kDepreciationNote}, {"HyresratterLiknandeRattigheterForandringNedskrivningarAterfordaNedskrivningar"}, "ÅNedskrHyres"},
    {{kDepreciationNote}, {"GoodwillForandringNedskrivningarAterfordaNedskrivningar"}, "ÅNedskrGW"},
    {{kDepreciationNote}, {"ByggnaderMarkForandringNedskrivningarAterfordaNedskrivningar"}, "ÅNedskrByMa"},
    {{kDepreciationNote}, {"ForbattringsutgifterAnnansFastighetForandringNedskrivningarAterfordaNedskrivningar"}, "ÅNedskrNedlKostn"},
    {{kDepreciationNote}, {"MaskinerAndraTekniskaAnlaggningarForandringNedskrivningarAterfordaNedskrivningar"}, "ÅNedskrMask"},
    {{kDepreciationNote}, {"InventarierVerktygInstallationerForandringNedskrivningarAterfordaNedskrivningar"}, "ÅNedskrInv"},
    {{"NotBalanseradeUtgifterUtvecklingsarbetenLiknadeArbeten"},
     {"BalanseradeUtgifterUtvecklingsarbetenLiknadeArbetenForandringNedskrivningarAterfordaNedskrivningar"}, ""},
    {{"KassaflodesanalysAbstract", "KassaflodesanalysIndirektAbstract"}, {"UtbetaldUtdelningKassaflode"}, "KFAUtdMAkt"},
    {{"KassaflodesanalysAbstract", "KassaflodesanalysIndirektAbstract"},
     {"ForandringKassaflodeRorelsefodringar", "ForandringKassaflodeRorelseskulder"}, ""},
    {{"NotSammansattningLikvidaMedel"},
     {"SammansattningLikvidaMedelKassamedel", "SammansattningLikvidaMedelTillgodohavandeKoncernkonto",
      "SammansattningLikvidaMedelKortfristigaLikvidaPlaceringar"}, ""},
};

bool AnyEqual(std::initializer_list<const char*> list, const std::string& text)
{
    for (const char* item : list)
        if (TextEqualsNoCase(item, text))
            return true;
    return false;
}

} // namespace

bool CK3GroupCodes::Load(const std::string& path, std::string& error)
{
    // A failed read returns before LoadText, so codes from an earlier load stay in place.
    std::string text;
    if (!ReadToolTextFile(path, text, error))
        return false;
    LoadText(text);
    return true;
}

void CK3GroupCodes::LoadText(const std::string& text)
{
    // Built aside and moved in at the end, so a new load replaces the old codes as a whole and
    // never mixes with them.
    std::map<std::string, std::string> codes;
    for (const std::string& line : SplitLines(text))
    {
        const std::vector<std::string> fields = SplitFields(line, '\t');
        // A line without a tab stores an empty code, which also overrides a code from an earlier
        // line of that element. Fields after the second are ignored.
        codes[fields[0]] = fields.size() > 1 ? fields[1] : std::string();
    }
    m_codes = std::move(codes);
}

std::string CK3GroupCodes::GetRowCode(const std::string& documentId, const std::string& element) const
{
    // The first row matching both document and element decides.
    for (const SException& exception : kExceptions)
        if (AnyEqual(exception.documents, documentId) && AnyEqual(exception.elements, element))
            return exception.code;
    auto it = m_codes.find(element);
    return it == m_codes.end() ? std::string() : it->second;
}

} // namespace xbrl::tools
