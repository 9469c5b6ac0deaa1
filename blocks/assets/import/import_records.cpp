/*
 * Turns elements of the asset register's XML into records that the import can sort, group and hand
 * to appendices. An asset's constructor copies its attributes and passes each KONTO child to
 * ReadAccount, while a tax rule is filled by Read, which calls ReadYear for the years of the
 * complementary rule. Values stay as text except the account numbers, which become integers at
 * once because they are used to group assets.
 */
#include "blocks/assets/import/import_records.h"

#include <climits>

namespace
{
struct SAccountKindName
{
    const char* typ;
    int kind;
};
// The kind written in each row is the index into CImportValues::accounts, so the order of the rows
// does not matter.
constexpr SAccountKindName kAccountKinds[] = {
    {"Tillgångskonto", kAssetAccount},
    {"Värdeminskningskonto", kDecreaseAccount},
    {"Avskrivningskonto", kDepreciationAccount},
    {"Ack Överavskrivningar", kExcessAccumAccount},
    {"Överavskrivning resultaträkning", kExcessResultAccount},
    {"Reavinstkonto", kGainAccount},
    {"Reaförlustkonto", kLossAccount},
    {"Uppskrivningsfond", kRevaluationAccount},
    {"Nedskrivningskonto", kWriteDownAccount},
    {"Återföringskonto", kReversalAccount},
};
} // namespace

// Skips blanks, takes one sign and reads digits until something else comes: "1220 Inventarier"
// gives 1220 and "-5" gives -5.
long long LeadingInteger(const std::string& text)
{
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return 0;
    const bool negative = text[at] == '-';
    if (negative || text[at] == '+')
        ++at;
    long long value = 0;
    // Growth stops once the value has reached INT_MAX, so it cannot overflow a long long however
    // long the text is. "99999999999" stops at 9999999999 and is then lowered to 2147483647.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        if (value < INT_MAX)
            value = value * 10 + (text[at] - '0');
    if (value > INT_MAX)
        value = INT_MAX;
    return negative ? -value : value;
}

CImportValues::CImportValues(CXMLReader::Node element)
{
    auto get = [element](const char* name) { return CXMLReader::GetAttribute(element, name); };
    assetNumber = get("TILLGÅNGSNUMMER");
    description = get("BENÄMNING");
    group = get("GRUPP");
    depreciationType = get("AVSKRIVNINGSTYP");
    if (depreciationType.empty())
        depreciationType = get("AVSKRIVNINGSTYP2006");
    acquisitionDate = get("ANSKAFFNINGSDATUM");
    acquisitionCost = get("ANSKAFFNINGSPRIS");
    lifeMonths = get("LIVSLÄNGDMÅNADER");
    voucherNumber = get("VERIFIKATIONSNUMMER");
    status = get("TILLGÅNGSTATUS");
    disposalDate = get("AVYTTRINGSDATUM");
    salePrice = get("FÖRSÄLJNINGSPRIS");
    appendixCode = get("TAMRELLSBILAGA");
    openingBase = get("IBAVSKRIVNINGSUNDERLAG");
    baseOfYear = get("ÅRETSAVSKRIVNINGSUNDERLAG");
    openingDecrease = get("IBVÄRDEMINSKNING");
    decreaseOfYear = get("ÅRETSVÄRDEMINSKNING");
    depreciationOfYear = get("ÅRETSAVSKRIVNING");
    residualValue = get("RESTVÄRDE");
    writeDownToResidual = get("SKRIVAVTILLRESTVÄRDE");
    taxBase = get("SKATTEMÄSSIGTAVSKRIVNINGSUNDERLAG");
    // The search resumes from the sibling after the current KONTO; starting at the current one
    // would find it again and never end.
    for (CXMLReader::Node child = CXMLReader::FindSibling(CXMLReader::GetFirstChild(element), "KONTO"); child;
         child = CXMLReader::FindSibling(CXMLReader::GetNextSibling(child), "KONTO"))
        ReadAccount(child);
}

// A negative number or an unknown TYP is ignored and leaves the account at its initial 0. If a TYP
// occurs twice, the later number replaces the earlier.
void CImportValues::ReadAccount(CXMLReader::Node element)
{
    const std::string typ = CXMLReader::GetAttribute(element, "TYP");
    const long long number = LeadingInteger(CXMLReader::GetAttribute(element, "KONTONUMMER"));
    if (number < 0)
        return;
    for (const SAccountKindName& kind : kAccountKinds)
        if (CXMLReader::TextIs(typ, kind.typ))
        {
            // The narrowing to int cannot lose anything, since LeadingInteger keeps within the int
            // range and negatives have returned above.
            accounts[static_cast<std::size_t>(kind.kind)] = static_cast<int>(number);
            return;
        }
}

bool CImportValues::IsActive() const { return CXMLReader::TextIs(status, "AKTIV"); }

// An absent date stays unset while a text that cannot be parsed is marked invalid, so the two can
// be told apart.
CPDate CImportValues::AcquisitionDate() const
{
    CPDate date(EDateInit::Unset);
    if (!acquisitionDate.empty() && !date.Parse(acquisitionDate))
        date.SetInvalid();
    return date;
}

void CImportTaxRule::Read(CXMLReader::Node element)
{
    if (!element)
        return;
    // These flags are set as soon as the element exists, whatever it contains. read gives the rule
    // its row in the choice list and selected its first tick, which the import takes away again
    // for the total.
    read = true;
    selected = true;
    CXMLReader::Node first = CXMLReader::GetFirstChild(element);
    CXMLReader::Node main = CXMLReader::FindSibling(first, "HUVUDREGEL");
    CXMLReader::Node complementary = CXMLReader::FindSibling(first, "KOMPLETTERINGSREGEL");
    reportName = CXMLReader::GetAttribute(element, "RAPPORTNAMN");
    lowestRule = CXMLReader::GetAttribute(element, "REGELMEDLÄGSTARESTVÄRDE");
    lowestResidual = CXMLReader::GetAttribute(element, "LÄGSTARESTVÄRDE");
    if (main)
    {
        openingResidual = CXMLReader::GetAttribute(main, "IBRESTVÄRDE");
        acquisitions = CXMLReader::GetAttribute(main, "ANSKAFFNINGAR");
        disposals = CXMLReader::GetAttribute(main, "AVYTTRINGAR");
        adjustment = CXMLReader::GetAttribute(main, "JUSTERING");
        sumOfAssets = CXMLReader::GetAttribute(main, "SUMMATILLGÅNGAR");
        percentage = CXMLReader::GetAttribute(main, "PROCENT");
        residual = CXMLReader::GetAttribute(main, "RESTVÄRDE");
    }
    if (complementary)
    {
        // The register has written the sum on either element.
        summedResidual = CXMLReader::GetAttribute(complementary, "SUMMERINGRESTVÄRDE");
        if (summedResidual.empty())
            summedResidual = CXMLReader::GetAttribute(main, "SUMMERINGRESTVÄRDE");
        // The position in kTaxRuleYearNames is also the index in years, so index 0 holds the tax
        // year and index 4 the oldest.
        for (int i = 0; i < 5; ++i)
            ReadYear(i, kTaxRuleYearNames[i], complementary);
    }
}

// A year without its element keeps empty texts and present false. The index is checked before it
// is used, as operator[] on the array does not check it.
void CImportTaxRule::ReadYear(int index, const std::string& name, CXMLReader::Node element)
{
    CXMLReader::Node child = CXMLReader::FindSibling(CXMLReader::GetFirstChild(element), name);
    if (!child || index < 0 || index >= 5)
        return;
    CImportTaxRuleYear& year = years[static_cast<std::size_t>(index)];
    year.acquisitions = CXMLReader::GetAttribute(child, "ANSKAFFNINGAR");
    year.adjustment = CXMLReader::GetAttribute(child, "JUSTERING");
    year.base = CXMLReader::GetAttribute(child, "UNDERLAG");
    year.percentage = CXMLReader::GetAttribute(child, "PROCENT");
    year.residual = CXMLReader::GetAttribute(child, "RESTVÄRDE");
    year.present = true;
}

// The total gets the bare title without a suffix. The quotes suit lists and messages;
// UnquotedTitle removes them when the text becomes the title of an appendix.
std::string CImportTaxRule::Describe() const
{
    std::string text = reportName;
    if (text.empty())
        text = std::string("Skattemässiga avskrivningar") +
               (kind == kMachinery ? " maskiner & inventarier" : kind == kPatents ? " patent" : "");
    return "'" + text + "'";
}
