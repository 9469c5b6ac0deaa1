#pragma once

#include <string>
#include <vector>

// One template heading offered by the create-standard-documents list.
struct CStandardDocLine
{
    std::string id;
    std::string name;
    int level = 1;
    bool conditionHolds = false; // the heading's condition against the balances
    bool markedStandard = false;
    bool present = false;        // already in the data document
    bool checked = false;
    int item = -1;               // the index of its structure-tree item
};

struct CStandardDocContext
{
    int regime = 0;
    bool digital = false;      // digital submission (counts only with a regime)
    int templateVersion = -1;
    bool digitalFiling = false;
    int reportKind = 0;        // 0 annual report, 1 annual closing, 2 interim report
    bool largerCompany = false;
    bool abridgedIncomeStatement = false;
    bool abridgedBalanceSheet = false; // the company's balance-sheet type 2
    std::string signaturesDocId;
    std::string auditFirmName; // the chosen audit firm of the basic-data tables, empty for none
};

// Leaves out the lines the regime, the filing and the report kind do not offer.
std::vector<CStandardDocLine> FilterStandardDocLines(const std::vector<CStandardDocLine>& lines,
                                                     const CStandardDocContext& context);
// Whether digital submission requires the document (`beforeNotes`: the line
// "NoterAbstract" has not been passed yet).
bool IsRequiredDigitalDocument(const std::string& id, const CStandardDocContext& context, bool beforeNotes);
// The notes of the rows the abbreviated balance sheet joins in a group.
bool IsAbridgedBalanceSheetMember(const std::string& id);
// Checks the lines proposed when the report is created. The section of
// sub-documents checked with their head lasts for this call only.
void PreselectStandardDocs(std::vector<CStandardDocLine>& lines, const CStandardDocContext& context);
// Checking a line checks its sub-lines (not for "s1370", "s1390",
// "s1410") and its parents; unchecking unchecks its sub-lines.
void SetStandardDocCheck(std::vector<CStandardDocLine>& lines, int index, bool checked);
