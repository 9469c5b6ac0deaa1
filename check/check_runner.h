#pragma once

#include "check/basic_data_rules.h"
#include "check/date_rules.h"
#include "check/digital_basic_rules.h"
#include "check/document_rules.h"
#include "check/function_remainder_rule.h"

#include <string>
#include <vector>

class CCheckList;
class CReportDoc;
class CReadyMarks;
class IAccountCheckFacts;
class IActionCheckFacts;
class IAppendixRuleContext;
class IBalanceCheckFacts;
class IMainAppendixFacts;
class INoteCheckFacts;

// The closing values that decide which rules of a check run apply, and the
// services the sections call.
class ICheckRunContext
{
public:
    virtual ~ICheckRunContext() = default;
    virtual bool IsDigitalFilingChosen() const = 0;
    // 2 K2, 3 K3, 0 none.
    virtual int GetRegime() const = 0;
    // The closing's digital-template mark as it is stored; a closing
    // without a regime cannot use the digital templates, so the runner reads
    // the mark as off there (and leaves it as it is: a check only reads).
    virtual bool IsDigitalTemplateInUse() const = 0;
    // 21 the K2 template of 2021-10-31, 33 the K3 one.
    virtual int GetTemplateVersion() const = 0;
    // 0 by nature of expense, 1 by function, 2 abbreviated.
    virtual int GetIncomeStatementLayout() const = 0;
    // 1 when the annual report is also made in English.
    virtual int GetEnglishTranslation() const = 0;
    // Raised by the digital-filing page while it checks before sending.
    virtual bool IsReducedDigitalCheck() const = 0;
    // Lets every block of the appendix tree add its own findings (a block
    // no longer in the collection is skipped).
    virtual void AddAppendixBlockChecks(CCheckList& list) = 0;
    virtual IBalanceCheckFacts& BalanceFacts() = 0;
    virtual IAccountCheckFacts& AccountFacts() = 0;
    virtual const IActionCheckFacts& ActionFacts() = 0;
    virtual SBasicDataFacts GetBasicData() const = 0;
    virtual SSigningFacts GetSigningFacts() const = 0;
    virtual SDigitalBasicFacts GetDigitalBasicFacts() const = 0;
    virtual SFunctionRemainderFacts GetFunctionRemainderFacts() = 0;
    // The annual report's data document (null: no report).
    virtual CReportDoc* GetReportDataDoc() = 0;
    // The rows of the function-divided statement, "svensk^^english".
    virtual std::vector<std::string> GetFunctionRowTexts() = 0;
    // The abbreviated statement's profit and loss texts (tab-separated).
    virtual void GetAbbreviatedTexts(std::string& swedish, std::string& english) const = 0;
    // A board member is the liquidator.
    virtual bool HasLiquidator() const = 0;
    // What the digital-filing data collector noted (null: no collector).
    virtual const IReportCollector* ReportCollector() = 0;
    virtual SReportDocumentFacts GetReportDocumentFacts() const = 0;
    // The annual report's signatures document (null: no report).
    virtual const ISignatureDocument* SignatureDocument() = 0;
    // The main appendices and the appendix tree (null: not known, the
    // coverage rules are left out).
    virtual const IMainAppendixFacts* MainAppendixFacts() = 0;
    // The appendix blocks with their cells (null: not known, the appendix
    // rules of the runner are left out).
    virtual const IAppendixRuleContext* AppendixRules() = 0;
    // The statements' rows and the note tables' values the note rule
    // compares (null: the rule is left out).
    virtual INoteCheckFacts* NoteFacts() { return nullptr; }
};

// Fills a check list with the findings of one closing check, section by
// section; each section adds its heading first. The list only grows.
class CCheckRunner
{
public:
    CCheckRunner(ICheckRunContext& context, CCheckList& list) : m_context(context), m_list(list) {}

    // Section 1; with `digitalOnly` nothing more, else sections 2 to 10.
    void RunAllSections(bool digitalOnly);

    void CheckDigitalFiling();
    void CheckChartOfAccounts();
    void CheckAppendices();
    void CheckBalanceAndIncome(bool balanceSheet, bool incomeStatement);
    void CheckUncheckedAppendices();
    void CheckAnnualReport();
    void CheckClosingTransactions();
    void CheckGeneralActions();
    void CheckAnnualReportActions();
    void CheckAppendixActions();

private:
    void AddHeading(int titleId);
    bool DigitalTemplate() const { return m_context.GetRegime() != 0 && m_context.IsDigitalTemplateInUse(); }

    ICheckRunContext& m_context;
    CCheckList& m_list;
};

// Runs the whole check without showing it, applies the stored ready marks
// and counts the findings not marked ready; the result is errors + warnings.
int CountClosingCheckFindings(ICheckRunContext& context, const CReadyMarks& marks, bool digitalOnly, int& errors,
                              int& warnings);
