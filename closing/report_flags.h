#pragma once

#include <string>
#include <string_view>

#include "util/value/num_types.h"

class CBokfData;
class IAppendixBlock;

// The choices that shape the closing's annual-report document.

// Unit code of an amount-unit text, compared without regard to case:
// "KR" 0, "KKR"/"KSEK" 1, "TKR"/"TSEK" 7, "MKR" 2, "SEK" 3, "EURO" 4,
// "H EURO" 5, "T EURO" 6; any other text 0.
int AmountUnitCode(std::string_view text);

// What the user chose in the dialog that creates the annual-report document.
struct CReportDocumentChoice
{
    enum EWay
    {
        kAnnualReport,   // report kind 0
        kAnnualAccounts, // report kind 1
        kInterimReport,  // report kind 2
        kOwnTemplate,    // imported from a report template saved earlier
    };
    EWay way = kAnnualReport;
    bool largerCompany = false;
    std::string ownTemplatePath;
    // Units of the annual report, the appropriation of the profit and the
    // multi-year overview, as the lists show them.
    std::string unitTexts[3];
};

// The dialog that creates the report: 711 only asks for the company size and
// the units (digital K3 reports); 201 also for the kind of document.
inline constexpr int kCreateReportDialogK3 = 711;
inline constexpr int kCreateReportDialog = 201;

// The report layer and the window layer around creating the document.
class IReportDocumentCreator
{
public:
    virtual ~IReportDocumentCreator() = default;
    // Runs the dialog; false unless it was ended with OK.
    virtual bool RunDialog(int dialogId, CReportDocumentChoice& choice) = 0;
    // Closes the basic-data page when it is open (it shows the kind).
    virtual void CloseBasicDataPage() = 0;
    virtual void OpenReportData() = 0;
    // The report control's import of a report data file; false when it
    // failed (after its own messages).
    virtual bool ImportFile(const std::string& path) = 0;
    // After an import: compare the template and data documents anew and
    // apply the template.
    virtual void CompareAndApplyTemplate() = 0;
};

// True when the caller builds the document from the standard template;
// false after cancelling or after importing an own template.
bool CreateReportDocument(CBokfData& closing, IReportDocumentCreator& creator);
// Imports a report data file; the message "Import av datafil är klar." when
// asked. False when the import failed.
bool ImportReportDataFile(IReportDocumentCreator& creator, const std::string& path, bool showMessage);

// The field table of the report's data document.
class IReportFieldTable
{
public:
    virtual ~IReportFieldTable() = default;
    virtual int GetFieldCount() const = 0;
    virtual std::string GetFieldKey(int position) const = 0;
    virtual void SetFieldValue(int position, const std::string& value) = 0;
};

// The last step of rolling the report into a new year: outside stand-alone
// mode the report takes every non-empty company field of the closing whose
// name is a field key; in stand-alone mode the copied values stay. The
// number of fields replaced.
int TakeCompanyFieldsIntoReport(const CBokfData& closing, IReportFieldTable& fields);

// One value that an appendix contributes to the tax-return (SRU) output.
struct CSRUHuvudInfo
{
    CSRUHuvudInfo(const IAppendixBlock* block, std::string blockName, std::string appendixNumber,
                  std::string fieldCode, const CNum2& amount)
        : source(block), blockName(std::move(blockName)), appendixNumber(std::move(appendixNumber)),
          fieldCode(std::move(fieldCode)), amount(amount)
    {
    }
    const IAppendixBlock* source; // not owned
    std::string blockName;         // as the appendix list shows it
    std::string appendixNumber;
    std::string fieldCode;
    CNum2 amount;
};
