#pragma once

// The closing check's reduced rules: while raised, the digital-filing
// section leaves out the rules on the meeting's date, the signing dates and
// the audit report, which a report cannot meet before it is signed and
// adopted. The digital-filing page raises it while it validates the report
// with the registration office and while it counts before a signing send.
bool IsClosingCheckReducedRules();

// Raises the reduced rules for its lifetime and restores the earlier state.
class CScopedReducedClosingCheck
{
public:
    CScopedReducedClosingCheck();
    ~CScopedReducedClosingCheck();
    CScopedReducedClosingCheck(const CScopedReducedClosingCheck&) = delete;
    CScopedReducedClosingCheck& operator=(const CScopedReducedClosingCheck&) = delete;

private:
    bool m_saved;
};
