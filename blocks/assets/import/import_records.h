#pragma once

#include <array>
#include <string>

#include "blocks/assets/import/register_xml.h"

class CBlk2Create;

// The account kinds of an asset, by position, as the export's KONTO TYP
// names them.
enum EAssetAccountKind : int
{
    kAssetAccount = 0,         // "Tillgångskonto": groups the assets into appendices
    kDecreaseAccount = 1,      // "Värdeminskningskonto"
    kDepreciationAccount = 2,  // "Avskrivningskonto"
    kExcessAccumAccount = 3,   // "Ack Överavskrivningar"
    kExcessResultAccount = 4,  // "Överavskrivning resultaträkning"
    kGainAccount = 5,          // "Reavinstkonto"
    kLossAccount = 6,          // "Reaförlustkonto"
    kRevaluationAccount = 7,   // "Uppskrivningsfond"
    kWriteDownAccount = 8,     // "Nedskrivningskonto"
    kReversalAccount = 9,      // "Återföringskonto"
    kAssetAccountKinds = 10,
};

// One asset of the export (a TILLGÅNG element). The values stay text as
// written; the receiving appendix parses them.
class CImportValues
{
public:
    CImportValues() = default;
    explicit CImportValues(CXMLReader::Node element);
    void ReadAccount(CXMLReader::Node element);

    CBlk2Create* creator = nullptr;
    std::string assetNumber;      // TILLGÅNGSNUMMER
    std::string description;      // BENÄMNING
    std::string group;            // GRUPP
    std::string depreciationType; // AVSKRIVNINGSTYP, else AVSKRIVNINGSTYP2006
    std::string acquisitionDate;  // ANSKAFFNINGSDATUM
    std::string acquisitionCost;  // ANSKAFFNINGSPRIS
    std::string lifeMonths;       // LIVSLÄNGDMÅNADER
    std::string voucherNumber;    // VERIFIKATIONSNUMMER
    std::string status;           // TILLGÅNGSTATUS
    std::string disposalDate;     // AVYTTRINGSDATUM
    std::string salePrice;        // FÖRSÄLJNINGSPRIS
    std::string appendixCode;     // TAMRELLSBILAGA
    std::string openingBase;      // IBAVSKRIVNINGSUNDERLAG
    std::string baseOfYear;       // ÅRETSAVSKRIVNINGSUNDERLAG
    std::string openingDecrease;  // IBVÄRDEMINSKNING
    std::string decreaseOfYear;   // ÅRETSVÄRDEMINSKNING
    std::string depreciationOfYear; // ÅRETSAVSKRIVNING
    std::string residualValue;    // RESTVÄRDE
    std::string writeDownToResidual; // SKRIVAVTILLRESTVÄRDE
    std::string taxBase;          // SKATTEMÄSSIGTAVSKRIVNINGSUNDERLAG
    std::array<int, kAssetAccountKinds> accounts{};

    int Account(int kind = kAssetAccount) const { return accounts[static_cast<std::size_t>(kind)]; }
    bool IsActive() const;
    CPDate AcquisitionDate() const;
    // "TILLGÅNGSNUMMER BENÄMNING".
    std::string NumberAndDescription() const { return assetNumber + " " + description; }
};

// The leading digits of a text as a whole number (a minus sign first makes
// it negative; no digits give 0); large values stop growing at the int range.
long long LeadingInteger(const std::string& text);

// One year of the complementary rule.
struct CImportTaxRuleYear
{
    std::string acquisitions; // ANSKAFFNINGAR
    std::string adjustment;   // JUSTERING
    std::string base;         // UNDERLAG
    std::string percentage;   // PROCENT
    std::string residual;     // RESTVÄRDE
    bool present = false;
};

// The tax depreciation of one report type (a SKATTEMÄSSIGAAVSKRIVNINGAR
// element): machinery and equipment, patents, or the total.
class CImportTaxRule
{
public:
    enum EKind : int
    {
        kMachinery = 0,
        kPatents = 1,
        kTotal = 2,
    };
    explicit CImportTaxRule(int kind) : kind(kind) {}

    void Read(CXMLReader::Node element);
    void ReadYear(int index, const std::string& name, CXMLReader::Node element);
    // The report name, else "Skattemässiga avskrivningar" with the kind;
    // in single quotes.
    std::string Describe() const;

    const int kind;
    bool selected = false;
    std::string reportName;     // RAPPORTNAMN
    std::string lowestRule;     // REGELMEDLÄGSTARESTVÄRDE
    std::string lowestResidual; // LÄGSTARESTVÄRDE
    std::string openingResidual; // IBRESTVÄRDE
    std::string acquisitions;   // ANSKAFFNINGAR
    std::string disposals;      // AVYTTRINGAR
    std::string adjustment;     // JUSTERING
    std::string sumOfAssets;    // SUMMATILLGÅNGAR
    std::string percentage;     // PROCENT
    std::string residual;       // RESTVÄRDE
    std::string summedResidual; // SUMMERINGRESTVÄRDE
    std::array<CImportTaxRuleYear, 5> years;
    bool read = false;
};

// The names of the complementary rule's years, the tax year first.
inline constexpr const char* kTaxRuleYearNames[5] = {"BESKATTNINGSÅRET", "FÖREGÅENDEÅR", "TVÅÅRFÖRE", "TREÅRFÖRE",
                                                     "FYRAÅRFÖRE"};
