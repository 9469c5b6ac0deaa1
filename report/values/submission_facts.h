#pragma once

#include <functional>
#include <string>
#include <vector>

class CArFieldMan;

// What the collection of the digital submission's values reads from the
// closing besides the report itself: fiscal periods, the signers, the
// auditor settings, the adoption certificate's inputs and the statement
// rows. The program fills it from the open closing; tests fill it by hand.

struct SSubmissionSigner
{
    std::string firstName;
    std::string lastName;
    // The Swedish role text ("Styrelseledamot", "Revisor", ...).
    std::string role;
    // YYYY-MM-DD or empty.
    std::string date;
    bool principalAuditor = false;
};

struct SCertificateFacts
{
    // Sign of the profit carried forward: 1 profit, -1 loss, 0 none or unset.
    int profitSign = 0;
    bool hasIncomeStatement = true;
    // YYYY-MM-DD or empty.
    std::string meetingDate;
    bool hasSigner = false;
    std::string signerFirstName;
    std::string signerLastName;
    bool signerIsManagingDirector = false;
    // Annual-report role of the board list: 2 member, 3 deputy, 9 liquidator, 10 deputy liquidator.
    int signerRole = 0;
    std::string signerPersonalNumber;
    std::string signerEmail;
    bool digitalFiling = false;
    bool reportLocked = false;
    std::string lockDate;
    // YYYY-MM-DD of today.
    std::string today;
};

struct SStatementRowFacts
{
    std::string elementName;
    // Amounts as "." decimal texts; empty when the row has none.
    std::string current;
    std::string previous;
    // Element names of the notes that refer to the row, in note order.
    std::vector<std::string> notes;
    // The row's text, for the heading overrides.
    std::string text;
};

struct SSubmissionFacts
{
    // YYYY-MM-DD start and end of fiscal period 0 (this year) .. 3.
    std::string periodStart[4];
    std::string periodEnd[4];
    bool hasLiquidator = false;
    // The board list names a managing director.
    bool hasManagingDirector = true;
    std::vector<SSubmissionSigner> representatives;
    std::vector<SSubmissionSigner> auditors;
    bool hasAuditor = false;
    // 1: the auditors act for a chosen audit firm.
    int auditFirmSetting = 0;
    std::string auditFirmName;
    std::string auditReportDate;
    std::string auditRemark;
    bool auditorsSingular = true;
    // The closing's fiscal year ends on or after 2024-07-01.
    bool closingFrom20240701 = true;
    // Set while the report is validated with the registration office.
    bool validationInProgress = false;
    std::string today;
    SCertificateFacts certificate;
    std::vector<SStatementRowFacts> balanceSheetRows;
    std::vector<SStatementRowFacts> incomeStatementRows;
    // Whether the report's headings know a document of this element name
    // under this heading text; unset: every heading passes.
    std::function<bool(const std::string& elementName, const std::string& headingText)> isTemplateHeading;
    // The report's placeholder fields: tables compute their cells with them
    // as the printing does; without them the values the tables hold are taken.
    CArFieldMan* fields = nullptr;
};
