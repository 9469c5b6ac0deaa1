#pragma once

#include <string>
#include <utility>
#include <vector>

#include "util/value/date.h"

// ---- Amount units and the multi-year overview's placement ------------------
// Units 0-7: "kr", "kkr", "Mkr", "SEK", "Euro", "H Euro", "T Euro", "Tkr".
std::string GetAmountUnitText(int unit);
// -1 for a text that is no unit.
int AmountUnitFromText(const std::string& text);
// The units a list offers, in order, for a regime (0 simplified, 2 K2, 3 K3)
// and filing form.
std::vector<int> OfferedAmountUnits(int regime, bool digitalFiling);
// 0 "Vänster", 1 "Höger", 2 "Skriv inte ut"; an empty text otherwise.
std::string GetPlacementText(int placement);
// Any other text is 1.
int PlacementFromText(const std::string& text);

// The closing's logo file: "Logo" and the extension (with its dot) in the
// closing folder; empty without an extension.
std::string GetLogoPath(const std::string& closingFolder, const std::string& extension);
// The report type a closing starts with: annual closing (kind 1) 1 for a
// sole trader (company type 4) or the simplified regime, else 0; otherwise 2.
int DefaultReportType(int closingKind, int companyType, int regime);
// Women plus men as a number text without trailing zero decimals.
std::string EmployeeSum(const std::string& women, const std::string& men);
// A meeting date not after the period end (or invalid) is emptied, the
// former with a message; false when it was emptied.
bool CheckMeetingDate(CPDateEx& meetingDate, const CPDate& periodEnd);
// With signing requests sent (either id not empty) asks whether to go on.
bool ConfirmSignedDocumentsChange(const std::string& reportRequestId, const std::string& minutesRequestId);

// ---- The company's fields in the annual report ----------------------------
class CArFieldMan;
class CKHAppData;

// Names of the company fields the report has of its own; never extra fields
// (compared without case).
bool IsReservedFieldName(const std::string& name);
// The company record's report values under their field names, in order:
// "Adress" ... "Styrelsens säte" (employee sums as number texts).
std::vector<std::pair<std::string, std::string>> CompanyReportFields(const CKHAppData& record);
// Writes those fields and then the record's extra fields into the field
// manager: an existing company field takes the value, a new name is added.
void StoreCompanyFieldsInReport(const CKHAppData& record, CArFieldMan& fields);

// ---- Building the annual report again --------------------------------------
class IReportRebuilder
{
public:
    virtual ~IReportRebuilder() = default;
    virtual bool HasReport() const = 0;
    // The report's data file (it may not exist).
    virtual std::string GetDataFilePath() const = 0;
    // Closes the report's view and drops the report from memory.
    virtual void CloseReport() = 0;
    // Opens the report; without a data file it starts from the regime's
    // template. False when no report could be made.
    virtual bool OpenReport() = 0;
    // The field manager of the report as it is now (a report built again
    // has one of its own); null when the report keeps none.
    virtual CArFieldMan* GetFieldManager() { return nullptr; }
};

// Starts the annual report again from its template. The old data file is
// moved aside first and deleted only when the new report exists; when the
// new one cannot be made, the old file is put back and opened again.
bool RecreateReports(IReportRebuilder& report);

// ---- Fetching the company data from the client-manager program -------------
struct CClientManagerRequest
{
    std::string customerNumber;
    std::string yearStart; // YYYY-MM-DD
    std::string periodEnd;
    // The company record's further text (its client reference), passed on
    // as the call's database reference.
    std::string extra;
    std::string product = "BS";
    // The folder the program is asked to leave the start-parameter file in
    // (the application's data folder).
    std::string dataFolder;
};

// The client-manager program's link. The default has no program behind it
// and answers nothing.
class IClientManagerLink
{
public:
    virtual ~IClientManagerLink() = default;
    // `answer`: the start key of the start-parameter file the program left
    // in the request's data folder.
    virtual bool Fetch(const CClientManagerRequest& /*request*/, std::string& /*answer*/) { return false; }
};

// The link the program uses: the client-manager program's call for a new
// start-parameter file (clientmanager::Get(), kind 4); its "911" is no answer.
class CProgramClientManagerLink : public IClientManagerLink
{
public:
    bool Fetch(const CClientManagerRequest& request, std::string& answer) override;
};

// Asks the link and gives the start-data reader's arguments: "-k", the
// answer (the start key) and the data folder, each one argument as it
// stands (never joined into one text and split again). An empty answer
// gives the warning naming the program and false.
bool FetchStartDataArguments(IClientManagerLink& link, const CClientManagerRequest& request,
                             const std::string& programName, std::vector<std::string>& arguments);
