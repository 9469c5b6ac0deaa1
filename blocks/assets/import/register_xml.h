#pragma once

#include <memory>
#include <string>

#include "util/file/xml_reader.h"
#include "util/value/date.h"

// The closing's dates an export of the fixed-asset register is checked
// against: the fiscal year's first and last day and the closing date (which
// may be an interim date).
struct CAssetImportDates
{
    CPDate fiscalStart{EDateInit::Unset};
    CPDate fiscalEnd{EDateInit::Unset};
    CPDate closingDate{EDateInit::Unset};
};

// Reads the fixed-asset register's export document ("TILLGÅNGSDATA") and
// walks it: the opening checks, then the assets and the tax-depreciation
// records of the fiscal year that matches the closing.
//
// Element names and the fixed attribute values the import compares are
// matched without case (Å, Ä and Ö are letters of their own, other accented
// vowels equal their base letter); attribute names exactly as written.
// Parsing goes through CPXMLReader: no network, no DTD, no entities.
// Every refusal is shown to the user through the message interface; a
// document read from text is named "svaret från Larnex Ormaro" in the
// messages, never quoted.
class CXMLReader
{
public:
    using Node = CPXMLReader::Node;

    CXMLReader() = default;
    virtual ~CXMLReader() = default;

    // Set: Init takes the XML text itself; clear: a file path.
    void SetFromText(bool fromText) { m_fromText = fromText; }
    bool IsFromText() const { return m_fromText; }
    void SetDates(const CAssetImportDates& dates) { m_dates = dates; }
    const CAssetImportDates& Dates() const { return m_dates; }

    // Loads the document; false after the message "Vid läsing av ...".
    bool Init(const std::string& source);
    // The document's first node is ROOT and ROOT's first child holds
    // "TILLGÅNGSDATA"; false after the "Felkod 2" message.
    bool CheckRoot();
    // True (after the warning) when the register flagged assets without a
    // closing appendix: the import must stop.
    bool CheckAssetWarning();
    // False (after the message) when the first fiscal year or the value
    // date does not match the closing.
    bool CheckFiscalYear();

    // What the messages call the document: its path, or the reply text's
    // stand-in name.
    std::string SourceName() const;

    Node GetDocumentFirstChild() const;
    static Node GetFirstChild(Node node);
    static Node GetNextSibling(Node node);
    // The node itself when named so, else the first following sibling that
    // is; null when none.
    static Node FindSibling(Node node, const std::string& name);
    // The first RÄKENSKAPSÅR from the node on whose dates equal the closing's.
    Node FindFiscalYear(Node node) const;
    static std::string GetAttribute(Node node, const std::string& name);
    static std::string GetText(Node node);
    static bool NameIs(Node node, const std::string& name);

    // The TILLGÅNG and SKATTEMÄSSIGAAVSKRIVNINGAR elements of the matching
    // fiscal year; the next-operations given null answer the first.
    Node GetFirstAsset();
    Node GetNextAsset(Node node);
    Node GetFirstTaxRule();
    Node GetNextTaxRule(Node node);

    // The two dates are equal: both empty, or both valid on the same day.
    static bool SameDate(const CPDate& a, const CPDate& b);
    // Compares fixed texts as the export's names are compared.
    static bool TextIs(const std::string& text, const std::string& fixed);

private:
    Node FirstOfFiscalYear(bool warn);
    void ShowAssetWarning(Node warning) const;

    bool m_fromText = false;
    bool m_startsWithDeclaration = false;
    CAssetImportDates m_dates;
    std::string m_path;
    std::unique_ptr<CPXMLReader> m_reader;
};

// "Angiven fil '%s' är ingen giltig fil från Larnex Ormaro. Felkod %d".
std::string InvalidRegisterFileText(const std::string& source, int code);
