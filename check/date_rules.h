#pragma once

#include <string>

#include "util/value/date.h"

class CCheckList;

// The annual report's signatures document as the digital-filing data
// collector holds it.
class ISignatureDocument
{
public:
    virtual ~ISignatureDocument() = default;
    virtual bool HasDocument() const = 0;
    // The element's text; `found` tells whether the document has it.
    virtual std::string GetValue(const std::string& elementName, bool& found) const = 0;
    // The board's latest and earliest signing date as YYYY-MM-DD; empty when
    // a signer has no date.
    virtual std::string GetLatestSignDate() const = 0;
    virtual std::string GetEarliestSignDate() const = 0;
};

// The closing's dates the signing rules compare.
struct SSigningFacts
{
    CPDateEx fiscalYearEnd{};
    CPDateEx closingDate{};
    CPDateEx meetingDate{};
    CPDateEx auditReportDate{};
    CPDateEx today{};
    int hasAuditor = 0;
    bool digitalFiling = false;
    bool closingFrom20240701 = false;
    int regime = 2;
    bool digitalTemplate = false;
    int templateVersion = 0;
};

bool CheckBoardSignedBeforeMeeting(const ISignatureDocument& document, CCheckList& list, const SSigningFacts& facts);
bool CheckBoardSignedAfterYearEnd(const ISignatureDocument& document, CCheckList& list, const SSigningFacts& facts);
bool CheckMeetingNotBeforeAuditReport(const ISignatureDocument& document, CCheckList& list,
                                      const SSigningFacts& facts);
bool CheckAuditReportAfterYearEnd(const ISignatureDocument& document, CCheckList& list, const SSigningFacts& facts);
bool CheckContentDecidedDate(const ISignatureDocument& document, CCheckList& list, const SSigningFacts& facts);
bool CheckContentDecidedAfterYearEnd(const ISignatureDocument& document, CCheckList& list,
                                     const SSigningFacts& facts);
bool CheckAuditorDeviationText(const ISignatureDocument& document, CCheckList& list, const SSigningFacts& facts);
bool CheckMeetingAfterClosingDate(CCheckList& list, const SSigningFacts& facts);
bool CheckMeetingDateGiven(CCheckList& list, const SSigningFacts& facts);
bool CheckFilingAfterMeeting(CCheckList& list, const SSigningFacts& facts);

// The element of the auditor's adverse opinion on the statements.
std::string GetAuditorDeviationElementName(int regime, bool digitalTemplate, int templateVersion);
