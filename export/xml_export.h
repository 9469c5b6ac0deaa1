#pragma once

#include <string>

class CKontoHanterare;

// The XML export file for the tax, group and analysis programs and its
// sections. The whole document is ASCII: every character above 127 is a
// character reference, so it reads the same under the ISO-8859-1 it
// declares; every text and attribute value is escaped.

// Escaped for element content and attribute values in apostrophes.
std::string XmlExportEscape(const std::string& text);

// The SIE file as an `SIE` element: accounts with their SRU codes and base
// accounts (from `accounts`, may be null) and the opening and closing
// balances per year. An unreadable file gives an element with only an empty
// `FinancialYears` and `warning` names the file.
std::string ConvertSieFileToXml(const std::string& path, const CKontoHanterare* accounts,
                                const std::string& createdBy, std::string* warning = nullptr);

// The tax transfer file as a `Skatt` element (appendix sections, the
// account section and loose items), ended by the property-tax part
// (BuildPropertyTaxXml; empty: an empty list of properties).
std::string BuildTaxXml(const std::string& path, std::string* warning = nullptr,
                        const std::string& propertyTax = std::string());

// A statement file of the group export as `<section>` with a `Rad` element
// per row, its attribute lines as attributes (names unique within a row).
std::string BuildStatementXml(const std::string& section, const std::string& path,
                              std::string* warning = nullptr);

// The `Files` element with the SIE file in Base64 when `withSieFile`; empty
// when the file cannot be read.
std::string BuildFilesXml(const std::string& siePath, bool withSieFile);

// Everything the document is made of.
struct CXmlExportInput
{
    std::string programVersion;
    std::string today;      // YYYY-MM-DD
    int yearEndYear = 0;    // the fiscal year's end
    int reportLaw = 0;      // 1 "BFL", 2 "ÅRL", other empty
    int companyForm = 0;
    bool auditMode = false;
    std::string exportFolder; // where the tax and group files lie
    std::string taxTitle;     // GetTaxTransferTitle
    bool hasImportedVouchers = false;
    std::string createdBy;
    const CKontoHanterare* accounts = nullptr;
    // The notes' connection to the group program's rows (BuildNoteReferenceXml);
    // empty: an empty section.
    std::string noteReferenceSection;
    // The property-tax part of the tax section (BuildPropertyTaxXml).
    std::string propertyTaxSection;
};

// The whole document; `warnings` gets one line per section file that could
// not be read.
std::string BuildXmlExport(const CXmlExportInput& input, std::string* warnings = nullptr);

// "TRL<orgNo> <YYYY-MM-DD>.xml".
std::string XmlExportFileName(const std::string& orgNo, const std::string& balanceDate);
