#pragma once

#include <string>
#include <vector>

#include "report/model/rep_visitor.h"
#include "report/model/rubrik_finder.h"
#include "util/value/date.h"

class CBrRrTreeNodePtrList;
class CCheckList;
class CReportRub;

// ---- the report's documents ---------------------------------------------------------------

// The headings whose texts hold a word.
class CRepVisitorFindString : public CRepVisitorAllData
{
public:
    explicit CRepVisitorFindString(std::string word) : m_word(std::move(word)) {}
    void VisitRub(CReportRub& heading) override;
    void VisitTabell(CRepTabell& table) override;
    void VisitText(CRepText& text) override;

    std::string m_skipDocId;
    std::string m_exclusion;
    std::vector<std::string> m_found;

private:
    bool Matches(const std::string& text) const;
    void Record();
    std::string m_word;
    CReportRub* m_current = nullptr;
};

// Whether the report holds a profit-allocation document.
class CHasResultatdispostionVisitor : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override;
    bool found = false;
};

// Documents that still speak of "taxering" (fiscal years ending from 2013-01-31).
void CheckTaxeringText(CCheckList& list, CReportDoc* dataDoc, bool fiscalYearEndFrom20130131);
// A company in liquidation that files digitally has no profit allocation.
void CheckResultDispositionInLiquidation(CCheckList& list, CReportDoc* dataDoc, int regime, bool digitalTemplate,
                                         bool hasLiquidator);
// Debts to credit institutions, long-term (BAS 2330-2359: overdraft,
// building credit, bank loans) and short-term (2410-2419 loans and the part
// of long-term loans due within a year, 2480-2489 overdraft), are mostly
// secured, so a report whose pledged-assets note holds no pledge gets a
// warning. `loanAccounts` are the accounts of
// that range with a balance after the closing transactions.
// The directors' report's business ("Verksamheten" on paper, "Allmänt om
// verksamheten" or the business's kind in the digital reports) must say what
// the company does (ÅRL 6 kap. 1 §): a business text that gives no more than
// the company's seat is a finding.
void CheckBusinessDescription(CCheckList& list, CReportDoc* dataDoc);
// BFNAR 2012:1 (K3) applies to fiscal years beginning 2014-01-01 or later
// and may be applied to those ending 2013-12-31 or later: a report of an
// earlier fiscal year whose text cites it is a finding.
void CheckK3CitedForItsYears(CCheckList& list, CReportDoc* dataDoc, const CPDateEx& fiscalYearEnd);
bool IsCreditInstitutionLoanAccount(int number);
// Loans from credit institutions without pledges in the report's note. The
// note does not take the amounts of an appendix of pledged assets, so the
// finding stays until the report itself states them.
void CheckPledgesForBankLoans(CCheckList& list, CReportDoc* dataDoc, const std::vector<int>& loanAccounts);

// ---- translations --------------------------------------------------------------------------

// False when one of the two texts is missing (numbers need no translation):
// `text` gets the one there is, `swedishMissingEnglish` tells which.
bool FindMissingTranslation(const std::string& swedish, const std::string& english, std::string& text,
                            int& swedishMissingEnglish);
bool IsNumberText(const std::string& text);

// The report's texts in one language only.
class CRepVisitorCheckTranslation : public CRepVisitorAllData
{
public:
    explicit CRepVisitorCheckTranslation(CCheckList& list) : m_list(list) {}
    void VisitRub(CReportRub& heading) override;
    void VisitTabell(CRepTabell& table) override;
    void VisitText(CRepText& text) override;
    void AddMissingTranslation(const std::string& text, int swedishMissingEnglish);

private:
    std::string GetCurrentHeadingText() const;
    CCheckList& m_list;
    CReportRub* m_heading = nullptr;
};

void RunTranslationCheck(CCheckList& list, CReportDoc* dataDoc);
// The template rows shown in one language only.
bool CheckBrRrTemplateTranslation(CCheckList& list, const CBrRrTreeNodePtrList& rows, bool balanceSheet);
// Rows of the function-divided statement without English ("svensk^^english" texts).
bool CheckFunctionalRRTranslation(CCheckList& list, const std::vector<std::string>& rowTexts);
// The abbreviated statement's profit and loss texts, tab-separated, in both languages.
bool CheckAbbreviatedRRTexts(CCheckList& list, const std::string& swedish, const std::string& english);
