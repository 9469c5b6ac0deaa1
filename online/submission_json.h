#pragma once

#include <string>
#include <vector>

#include "report/values/visitor_get_data.h"

class CReportDoc;

// The JSON document of a digital submission of the annual report, written
// line by line as the submission service receives it: UTF-8, CR LF line ends,
// two blanks of indentation per level. Every text that enters a JSON string
// goes through EscapeJsonText once.

// What the metadata object says besides the collected records.
struct SSubmissionMetadata
{
    // "1.0", or "2.0" for a digital K3 report of the 2021 taxonomy.
    std::string templateFormatVersion = "1.0";
    std::string taxonomyVersion;
    std::string programVersion;
    // YYYY-MM-DDTHH:MM:SS in UTC.
    std::string createdUtc;
    std::string companyName;
    // As typed or stored; FormatIdNumberForJson makes the wire forms.
    std::string organizationNumber;
    std::string submitterNumber;
    std::string approverNumber;
    std::string notificationEmail;
    std::string receiptEmail;
    // 0 whole kronor, 3 thousands, 6 millions.
    int amountScale = 0;
    std::string unitText;
    std::string multiYearUnitText;
    std::string appropriationUnitText;
    // YYYY-MM-DD of fiscal periods 0 (this year) .. 3.
    std::string periodStart[4];
    std::string periodEnd[4];
};

// Personal: the twelve digits of a valid twelve-digit number, else "#".
// Organisation: the ten digits of a valid number, else empty.
std::string FormatIdNumberForJson(const std::string& text, bool personal);

std::string WriteSubmissionMetadata(const SSubmissionMetadata& metadata);
std::string WriteReconciliationPeriods(const SSubmissionMetadata& metadata);
std::string WriteDocuments(const std::vector<CARDocument>& documents);
// K3 leaves out the adjusted equity rows until an effect of a changed
// principle or a corrected fault has been written.
std::string WriteDocumentValues(const std::vector<CDocumentValues>& values, bool k3);
std::string WriteHeaderOverrides(const std::vector<std::string>& overrides);
std::string WriteNoteReferences(const std::vector<CDocumentValues>& values,
                                const std::vector<CNoteReferenceValues>& references, bool hasBalanceSheet,
                                bool hasIncomeStatement);

struct SSubmissionJson
{
    std::string json;
    // Empty, or the message that the closing check holds errors to mend first.
    std::string errorText;
};

// The message to show for the findings of a data-pass collection that stop
// a submission (lines of key fields and a message, TAB-separated): the
// messages one by one (at most ten, then how many more) before the pointer
// to the closing check; empty without findings.
std::string SubmissionFindingsText(const std::vector<std::string>& findings);

// The whole document from a data-pass collection. K2 version 20 has no
// "HeaderOverrides" member.
SSubmissionJson AssembleSubmissionJson(const CVisitorGetData& data, const SSubmissionMetadata& metadata,
                                       int regime, int version, bool digital);

// The statement rows as the template files give their texts (template pass)
// and as the closing has them now (data pass).
struct SStatementRowTexts
{
    std::string documentId;
    std::string elementName;
    std::string text;
};

// Both passes over the report and the document: the template's texts first,
// then the data document's values and the texts that differ. Json is empty
// when the report is not filed digitally or has no data document.
SSubmissionJson BuildSubmissionJson(CReportDoc* templateDoc, CReportDoc* dataDoc, bool digitalFiling,
                                    const SSubmissionFacts& facts, const SSubmissionMetadata& metadata,
                                    const std::vector<SStatementRowTexts>& templateRows,
                                    const std::vector<SStatementRowTexts>& closingRows);
