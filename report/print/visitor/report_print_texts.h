#pragma once

#include <string>

class CReportRub;

// Document kinds of the annual report's headings, by the heading's name
// (-1 an ordinary heading).
enum EReportDocumentKind
{
    kDocCover = 0,
    kDocIncomeStatement = 1,
    kDocBalanceSheet = 2,
    kDocFunctionIncome = 3,
    kDocCertificate = 4,
    kDocMeetingMinutes = 5,
    kDocAuditReport = 6,
    kDocShortIncome = 7,
    kDocGroupIncome = 8,
    kDocGroupBalance = 9,
    kDocParentIncome = 10,
    kDocParentBalance = 11,
    kDocShortBalance = 12,
    kDocContents = 13,
    kDocContentsAnnual = 14,
    kDocDirectorsReport = 15,
    kDocSignatures = 16,
};
int ReportDocumentKind(const std::string& documentName);

// "Not <n>  <title>" ("Note" in English; a leading "Not "/"Note " of the
// title is dropped); "Not %d - %s" for the audit-report note.
std::string FormatNoteTitle(const std::string& text, bool swedish, const CReportRub& heading);
// "<prefix> i <unit>" ("in" in English) for the report's amount units.
std::string FormatAmountCaption(const std::string& prefix, bool swedish, int unit);
// The auditor's statement in English; a text the table lacks comes back as it is.
std::string TranslateAuditorStatement(const std::string& swedish);
// "Jag (Vi)", "Jag" and "Vi", in this order, replaced by the pronoun.
std::string ReplacePronoun(const std::string& text, const std::string& pronoun);
// The deviating statements that print on two lines get a line break after
// "avstyrkt att".
std::string BreakAuditorStatement(const std::string& text);
