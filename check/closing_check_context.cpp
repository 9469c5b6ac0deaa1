/*
 * Answers the closing check's questions from the open closing, its accounts and its transactions,
 * as filled fact structs or through visitor callbacks. Amounts that need a computed statement come
 * from copies of the shared BrRr() templates, so computing here leaves the templates' own rows
 * alone. The balance sheet in the report unit, the exact statements and the balance sheet's
 * rounding differences are computed on first use and then kept, so a context does not notice later
 * changes to the accounts behind them. Optional sources are pointers and function members that the
 * owner may set after construction, and the methods here test them before use.
 */
#include "check/closing_check_context.h"

#include <set>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "check/basic_data_rules.h"
#include "check/check.h"
#include "check/reduced_rules.h"
#include "closing/bokf_data.h"
#include "closing/element_id_check.h"
#include "util/value/char_case.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/values/funk_data.h"
#include "report/values/funk_result_gap.h"
#include "transactions/actions/actions_section.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"

CClosingCheckContext::CClosingCheckContext(CBokfData& closing, CKontoHanterare& accounts,
                                           CTransHanterare* closingTransactions)
    : m_reducedDigitalCheck(IsClosingCheckReducedRules()), m_closing(closing), m_accounts(accounts),
      m_transactions(closingTransactions)
{
    // The default source captures nothing, so it does not depend on this object, and an owner can
    // replace it by assignment. It reports computed as true once the call has returned, whatever
    // the amounts are.
    m_functionDividedRounding = [] {
        SRoundingDifferences differences;
        ComputeFunkRoundingDifferences(differences.current, differences.previous);
        differences.computed = true;
        return differences;
    };
}

bool CClosingCheckContext::IsDigitalFilingChosen() const
{
    return m_closing.IsDigitalFilingChosen();
}

int CClosingCheckContext::GetRegime() const
{
    return m_closing.m_framework;
}

bool CClosingCheckContext::IsDigitalTemplateInUse() const
{
    return m_closing.m_digitalReport;
}

int CClosingCheckContext::GetTemplateVersion() const
{
    return m_closing.GetTemplateVersion();
}

int CClosingCheckContext::GetIncomeStatementLayout() const
{
    return m_closing.m_incomeStatementForm.GetValue();
}

int CClosingCheckContext::GetEnglishTranslation() const
{
    return m_closing.m_englishReport.GetValue();
}

void CClosingCheckContext::AddAppendixBlockChecks(CCheckList& list)
{
    if (m_appendixBlockChecks)
        m_appendixBlockChecks(list);
}

// Defaulted here and not in the header, because the unique_ptr members hold a type the header only
// forward-declares, and deleting through them needs the complete type.
CClosingCheckContext::~CClosingCheckContext() = default;

// The returned reference belongs to this object and stays valid as long as it lives. The list is
// created before the template is looked at, so an empty template gives an empty list that is kept
// and not tried again; callers test IsEmpty.
CBrRrTreeNodePtrList& CClosingCheckContext::ComputedBalanceSheet()
{
    if (!m_balanceSheet)
    {
        // The totals are the printed ones: the rows in the report unit. The
        // rounding computation leaves its rows summed otherwise (a
        // difference it cannot place stays between the sides), so it runs
        // on a copy of its own.
        m_balanceSheet = std::make_unique<CBrRrTreeNodePtrList>();
        m_balanceSheet->CopyFrom(BrRr().balanceSheet);
        if (!m_balanceSheet->IsEmpty())
            m_balanceSheet->CalculateRowAmounts(kCalcReportUnit | 2);
    }
    return *m_balanceSheet;
}

// Each side is filled on its own: a sheet with an asset total row but no total row for equity and
// liabilities gives the asset amounts and leaves the other pair at its defaults.
SBalanceSheetTotals CClosingCheckContext::GetBalanceSheetTotals()
{
    CBrRrTreeNodePtrList& sheet = ComputedBalanceSheet();
    SBalanceSheetTotals totals;
    if (sheet.IsEmpty())
        return totals;
    if (const CBrRrMallNodeInfo* row = sheet.FindAssetTotalRow())
    {
        totals.assetsCurrent = row->m_current;
        totals.assetsPrevious = row->m_previous;
    }
    if (const CBrRrMallNodeInfo* row = sheet.FindEquityAndLiabilitiesTotalRow())
    {
        totals.liabilitiesCurrent = row->m_current;
        totals.liabilitiesPrevious = row->m_previous;
    }
    return totals;
}

namespace
{
// The account rows directly under the heading, with their amounts as the
// list computed them.
std::vector<SStatementAccount> AccountsOfRow(const CBrRrTreeNodePtrList& list, const CBrRrMallNodeInfo& heading,
                                             const CKontoHanterare& accounts)
{
    std::vector<SStatementAccount> found;
    // The rows lie in tree order, so the heading's subtree ends at the first row whose level is
    // not deeper. After a heading on level 2, rows on levels 3, 4, 3, 2 give three rows to look at
    // and a stop at the fourth. The heading must be a row of this very list, since it is looked up
    // by its address.
    for (int i = list.IndexOf(&heading) + 1; i < list.GetCount() && list.Row(i)->m_level > heading.m_level; ++i)
    {
        const CBrRrMallNodeInfo& row = *list.Row(i);
        // An account further down, under a subheading, lies inside the scanned range but has
        // another parent. Leaving it out keeps it from being listed under both headings.
        if (row.m_kind != kNodeDocument || list.GetParent(&row) != &heading)
            continue;
        const int number = list.AccountOf(row);
        found.push_back({number, accounts.GetKontoNamn(number), row.m_current});
    }
    return found;
}

// The walk starts at the row itself, so the heading "Eget kapital" counts as being under equity
// too. The cast relies on each node in the list being a template row.
bool IsUnderEquity(const CBrRrTreeNodePtrList& list, const CBrRrMallNodeInfo& row)
{
    for (const CNodeInfo* p = &row; p;)
    {
        if (TextEqualsNoCase(static_cast<const CBrRrMallNodeInfo*>(p)->m_text, "Eget kapital"))
            return true;
        const CNodeInfo* parent = list.GetParent(p);
        // A node may be given as its own parent at the top of the tree; without this test the loop
        // would never end. A null parent ends it through the loop condition.
        if (parent == p)
            break;
        p = parent;
    }
    return false;
}

// The statement's year's-result row: by its element name, else by its text.
const CBrRrMallNodeInfo* FindYearResultRow(const CBrRrTreeNodePtrList& list, const char* elementName)
{
    if (const CBrRrMallNodeInfo* row = list.FindRowByElementName(elementName))
        return row;
    // The text search takes the first match in list order and passes over account rows, because an
    // account can carry the same name as the result row.
    for (int i = 0; i < list.GetCount(); ++i)
        if (TextEqualsNoCase(list.Row(i)->m_text, "Årets resultat") && list.Row(i)->m_kind != kNodeDocument)
            return list.Row(i);
    return nullptr;
}
} // namespace

// The balance sheet pointer marks both statements as done, so the two must be built in the same
// call. Afterwards both pointers are set, though either list can be empty.
void CClosingCheckContext::ComputeExactStatements()
{
    if (m_exactBalanceSheet)
        return;
    m_exactBalanceSheet = std::make_unique<CBrRrTreeNodePtrList>();
    m_exactBalanceSheet->CopyFrom(BrRr().balanceSheet);
    // Leaving out kCalcReportUnit is what makes these amounts exact; ComputedBalanceSheet passes
    // it and gets the printed ones.
    if (!m_exactBalanceSheet->IsEmpty())
        m_exactBalanceSheet->CalculateRowAmounts(2);
    m_exactIncomeStatement = std::make_unique<CBrRrTreeNodePtrList>();
    m_exactIncomeStatement->CopyFrom(BrRr().incomeStatement);
    if (!m_exactIncomeStatement->IsEmpty())
        m_exactIncomeStatement->CalculateRowAmounts(kCalcIncomeStatement | 2);
}

bool CClosingCheckContext::StatementsHoldAmounts()
{
    // The statements as they print: in the report unit, and only the rows
    // that get a line. An account row prints none of its own, so accounts
    // that cancel within a row leave that row, and the statement, empty.
    CBrRrTreeNodePtrList income;
    // The income statement is computed anew on a local copy in each call, while the balance sheet
    // is the kept one.
    income.CopyFrom(BrRr().incomeStatement);
    if (!income.IsEmpty())
        income.CalculateRowAmounts(kCalcIncomeStatement | kCalcReportUnit | 2);
    // IsValue is tested first so that an amount without a value counts as nothing, not as a
    // difference from zero.
    const auto nonZero = [](const CNum2& amount) { return amount.IsValue() && amount != CNum2(0); };
    for (const CBrRrTreeNodePtrList* list : {&ComputedBalanceSheet(), &income})
        for (int i = 0; i < list->GetCount(); ++i)
        {
            const CBrRrMallNodeInfo& row = *list->Row(i);
            // Either year is enough: a row with 0 for the current year and 5 for the previous one
            // makes the statements hold amounts.
            if (row.m_kind != kNodeDocument && (nonZero(row.m_current) || nonZero(row.m_previous)))
                return true;
        }
    return false;
}

// Joins three views of the closing: the printed balance sheet rows with their accounts, the year's
// result as each statement gives it, and the accounts with a balance that no statement row shows.
// ComputeExactStatements must run before the exact lists are used, since they are null until then.
SStatementFacts CClosingCheckContext::GetStatementFacts()
{
    SStatementFacts facts;
    CBrRrTreeNodePtrList& sheet = ComputedBalanceSheet();
    ComputeExactStatements();
    // Both lists are copies of the one template: a row has the same place in each.
    const bool sameRows = m_exactBalanceSheet->GetCount() == sheet.GetCount();
    for (int i = 0; i < sheet.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& row = *sheet.Row(i);
        // Only headings that gather accounts through an interval are taken; an interval text of
        // "0" is treated like an empty one.
        if (!row.IsHeading() || row.m_intervals.empty() || row.m_intervals == "0")
            continue;
        SStatementRow statementRow;
        statementRow.text = row.m_text;
        statementRow.assetSide = sheet.IsOnAssetSide(&row);
        statementRow.equity = !statementRow.assetSide && IsUnderEquity(sheet, row);
        statementRow.current = row.m_current;
        // With different row counts, index i could point at another row in the exact list, so the
        // printed amount is used in its place.
        statementRow.exact = sameRows ? m_exactBalanceSheet->Row(i)->m_current : row.m_current;
        statementRow.accounts = AccountsOfRow(sheet, row, m_accounts);
        facts.balanceRows.push_back(std::move(statementRow));
    }
    // The results compared in exact amounts: a rounding difference placed on
    // a result row is no disagreement.
    if (const CBrRrMallNodeInfo* row = FindYearResultRow(*m_exactBalanceSheet, "AretsResultatEgetKapital"))
    {
        facts.hasBalanceResult = true;
        facts.balanceResult = row->m_current;
        // These accounts come from the exact list, while those of the balance rows above come from
        // the sheet in the report unit. The two sets of amounts should not be mixed in one sum.
        facts.balanceResultAccounts = AccountsOfRow(*m_exactBalanceSheet, *row, m_accounts);
    }
    if (const CBrRrMallNodeInfo* row = FindYearResultRow(*m_exactIncomeStatement, "AretsResultat"))
    {
        facts.hasIncomeResult = true;
        facts.incomeResult = row->m_current;
    }
    std::set<int> shown;
    // Gathers the number of each account that has a row in either statement. The exact lists serve
    // here only as a source of account rows; their amounts play no part.
    for (const CBrRrTreeNodePtrList* list : {m_exactBalanceSheet.get(), m_exactIncomeStatement.get()})
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->Row(i)->m_kind == kNodeDocument)
                shown.insert(list->AccountOf(*list->Row(i)));
    for (const auto& konto : m_accounts.GetKonton())
    {
        const CNum2 balance = m_accounts.CalcSaldo(*konto);
        // An account with a balance of 500 and no row in either statement is reported here; with a
        // balance of 0, or with a row in one of them, it is not.
        if (balance.IsValue() && balance != CNum2(0) && !shown.count(konto->m_nummer))
            facts.outsideAccounts.push_back({konto->m_nummer, konto->m_namn, balance});
    }
    return facts;
}

// The outcome is kept after the first call, and later calls return the same three values without
// computing again.
SRoundingDifferences CClosingCheckContext::GetBalanceSheetRoundingDifferences()
{
    if (!m_roundingSheet)
    {
        m_roundingSheet = std::make_unique<CBrRrTreeNodePtrList>();
        m_roundingSheet->CopyFrom(BrRr().balanceSheet);
        m_balanceRoundingComputed = m_roundingSheet->CalculateBalanceSheetRoundingDifferences();
        // The amounts are read from the shared BrRr() object and not from the copy, so they are
        // taken over right after the computation. Later changes to the shared fields then do not
        // reach the kept values.
        m_roundingDifferences[0] = BrRr().diffCur;
        m_roundingDifferences[1] = BrRr().diffPrev;
    }
    SRoundingDifferences result;
    result.computed = m_balanceRoundingComputed;
    result.current = m_roundingDifferences[0];
    result.previous = m_roundingDifferences[1];
    return result;
}

// Nothing is kept between calls, since the result depends on noRowGivesEmpty. The two flags are
// filled only because the computation asks for them. The value computed is true even when no
// result row was found; hasResultRow tells that.
SRoundingDifferences CClosingCheckContext::GetIncomeStatementRoundingDifferences(bool noRowGivesEmpty,
                                                                                 bool& hasResultRow)
{
    SRoundingDifferences result;
    bool currentFlagged = false;
    bool previousFlagged = false;
    hasResultRow = CalculateIncomeStatementRoundingDifference(result.current, result.previous, currentFlagged,
                                                              previousFlagged, noRowGivesEmpty);
    result.computed = true;
    return result;
}

SRoundingDifferences CClosingCheckContext::GetFunctionDividedRoundingDifferences()
{
    // Without the statement's computation there is nothing to place.
    return m_functionDividedRounding ? m_functionDividedRounding() : SRoundingDifferences{};
}

int CClosingCheckContext::GetRoundingPlacement(ERoundingPlacement which) const
{
    // The closing keeps the six rows in the order of its record file: the
    // current year's assets, liabilities and income statement, then the
    // previous year's assets, income statement and liabilities.
    const int* rows = m_closing.m_roundingRows;
    // The previous year's indexes are not the current year's plus three: liabilities go from 1 to
    // 5 and the income statement from 2 to 4. Changing this order would put a rounding difference
    // on the wrong statement.
    switch (which)
    {
    case kPlacementBalanceAssetsCurrent:
        return rows[0];
    case kPlacementBalanceLiabilitiesCurrent:
        return rows[1];
    case kPlacementIncomeCurrent:
        return rows[2];
    case kPlacementBalanceAssetsPrevious:
        return rows[3];
    case kPlacementIncomePrevious:
        return rows[4];
    case kPlacementBalanceLiabilitiesPrevious:
        return rows[5];
    }
    // Reached only for a value outside the six placements.
    return -1;
}

bool CClosingCheckContext::IsLargerCompany() const
{
    return m_closing.m_classification.size == 1;
}

CNum2 CClosingCheckContext::GetYearResult()
{
    return m_accounts.GetArsResultat();
}

void CClosingCheckContext::ForEachClosingTransaction(const std::function<void(const SCheckedTransaction&)>& visit)
{
    if (!m_transactions)
        return;
    for (int i = 0; i < m_transactions->GetCount(); ++i)
    {
        CTrans* trans = m_transactions->GetTransAt(i);
        if (!trans)
            continue;
        // The difference is read after the recalculation so that it matches the transaction's
        // present rows. The call works on the stored transaction itself, so this visit is not a
        // pure read.
        trans->RecalcBalances();
        SCheckedTransaction checked;
        checked.numberText = trans->FormatVerNr();
        checked.difference = trans->difference;
        checked.navigationKey = trans->GetSignedNumber().GetValue();
        visit(checked);
    }
}

SBasicDataFacts CClosingCheckContext::GetBasicData() const
{
    SBasicDataFacts facts;
    facts.digitalFiling = IsDigitalFilingChosen();
    facts.companyName = m_closing.GetCompanyName();
    facts.reportCompanyName = m_closing.GetReportCompanyName(true);
    // Index 0 is the closing's own year, the one whose end GetSigningFacts uses as the fiscal year
    // end.
    for (int year = 0; year < 4; ++year)
    {
        facts.yearStart[year] = CPDateEx(m_closing.m_yearStart[year]);
        facts.yearEnd[year] = CPDateEx(m_closing.m_yearEnd[year]);
    }
    facts.closingDate = CPDateEx(m_closing.m_periodEnd[0]);
    return facts;
}

// Reads the shared template directly, without a copy, because only texts and sign conditions are
// needed and no amounts are computed.
void CClosingCheckContext::ForEachTemplateAccountRow(
    bool balanceSheet, const std::function<void(const std::string& key, int side)>& visit)
{
    const CBrRrTreeNodePtrList& list = balanceSheet ? BrRr().balanceSheet : BrRr().incomeStatement;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& row = *list.Row(i);
        // The end node closes the template: rows after it are not visited, even if they are
        // account rows.
        if (row.m_kind == kNodeEnd)
            break;
        if (row.m_kind != kNodeDocument)
            continue;
        size_t digits = 0;
        // The key is the run of digits that opens the text: "1930 Bank" gives "1930". A text that
        // opens with anything else gives an empty key, which is still passed to the visitor.
        while (digits < row.m_text.size() && row.m_text[digits] >= '0' && row.m_text[digits] <= '9')
            ++digits;
        // A row for the credit balance only stands on the credit side.
        visit(row.m_text.substr(0, digits), row.m_signCondition == 2 ? 1 : 0);
    }
}

void CClosingCheckContext::ForEachAccount(const std::function<void(const SAccount&)>& visit)
{
    const auto nonZero = [](const CNum2& amount) { return amount.IsValue() && amount != CNum2(0); };
    for (const auto& konto : m_accounts.GetKonton())
    {
        SAccount account;
        account.number = konto->m_nummer;
        account.name = konto->m_namn;
        account.baseAccount = konto->m_baskonto;
        account.currentNonZero = nonZero(m_accounts.CalcSaldo(*konto));
        // An account at 0 now but with 250 in m_fgSaldo gets currentNonZero false and hasBalance
        // true.
        account.hasBalance = account.currentNonZero || nonZero(konto->m_fgSaldo);
        visit(account);
    }
}

bool CClosingCheckContext::IsUsableBaseAccount(int baseAccount) const
{
    const CKopplingsTabellData* table = g_pKopplingsTabellData;
    if (!table)
        return true; // without a mapping table nothing can be judged
    CKopplingsKontoInfo info;
    // The lookup must come first, as it fills info. An account the table finds but gives no name
    // is not usable.
    return table->FindBaskonto(baseAccount, &info) && !info.m_namn.empty();
}

int CClosingCheckContext::GetGeneralActionCount() const
{
    return m_actions ? m_actions->General().GetCount() : 0;
}

int CClosingCheckContext::GetAnnualReportActionCount() const
{
    return m_actions ? m_actions->AnnualReport().GetCount() : 0;
}

// Without a source for the shown appendices there are no visits at all. With one, each shown block
// is visited, with a count of 0 when no action lists are set, so the visitor can tell the two
// cases apart.
void CClosingCheckContext::ForEachShownMainAppendix(const std::function<void(int chosenActions)>& visit) const
{
    if (!m_shownMainAppendices)
        return;
    for (int blockId : m_shownMainAppendices())
        visit(m_actions ? m_actions->Appendix().CountPostsForAppendix(blockId) : 0);
}

SSigningFacts CClosingCheckContext::GetSigningFacts() const
{
    SSigningFacts facts;
    facts.fiscalYearEnd = CPDateEx(m_closing.m_yearEnd[0]);
    facts.closingDate = CPDateEx(m_closing.m_periodEnd[0]);
    facts.meetingDate = CPDateEx(m_closing.m_meetingDate);
    facts.auditReportDate = CPDateEx(m_closing.m_auditReportDate);
    facts.today.SetToday();
    facts.hasAuditor = m_closing.m_hasAuditor.GetValue();
    facts.digitalFiling = IsDigitalFilingChosen();
    facts.closingFrom20240701 = IsClosingFrom20240701(m_closing.m_yearStart[0]);
    facts.regime = GetRegime();
    // A template marked as digital counts only together with a non-zero regime;
    // GetReportDocumentFacts applies the same condition.
    facts.digitalTemplate = GetRegime() != 0 && IsDigitalTemplateInUse();
    facts.templateVersion = GetTemplateVersion();
    return facts;
}

SDigitalBasicFacts CClosingCheckContext::GetDigitalBasicFacts() const
{
    SDigitalBasicFacts facts;
    facts.digitalFiling = IsDigitalFilingChosen();
    facts.hasAuditor = m_closing.m_hasAuditor.GetValue();
    if (m_board)
        facts.board = m_board();
    facts.organisationNumber = m_closing.GetOrganisationNumber();
    facts.registeredOffice = m_registeredOffice;
    facts.fiscalYearEnd = CPDateEx(m_closing.m_yearEnd[0]);
    facts.loginEmail = m_loginEmail;
    return facts;
}

// Gathers two separate results: whether the statement by function ends on the year's result, and
// the account sums to set against what was spread over the functions. The second is filled only
// when the report shows that statement.
SFunctionRemainderFacts CClosingCheckContext::GetFunctionRemainderFacts()
{
    SFunctionRemainderFacts facts;
    // The annual report's top headings tell whether it shows the statement by function.
    class CTopHeadings : public IReportHeadingVisitor
    {
    public:
        explicit CTopHeadings(bool byFunction) : m_byFunction(byFunction) {}
        bool VisitHeading(const std::string&, const std::string& text) override
        {
            // Once set, found stays set through the later headings. The plain title
            // "Resultaträkning" counts only when the closing's layout is 1, as it does not itself
            // tell which layout is shown.
            found = found || TextEqualsNoCase(text, "Resultaträkning, funktionsindelad") ||
                    (m_byFunction && TextEqualsNoCase(text, "Resultaträkning"));
            return false;
        }
        bool found = false;

    private:
        bool m_byFunction;
    } headings(GetIncomeStatementLayout() == 1);
    // Without a report hook or report data no heading is visited, and the statement counts as not
    // shown.
    if (IReportDocumentHook* report = m_closing.Hooks().report; report && report->HasReportData())
        report->VisitHeadings(headings);
    facts.hasFunctionStatement = headings.found;
    // A closing that shows or files the statement by function has it end on
    // the year's result, or the accounts that reach no function are named.
    if (facts.hasFunctionStatement || GetIncomeStatementLayout() == 1)
    {
        const SFunkResultGap gap = FindFunkResultGap(nullptr, &m_accounts);
        facts.resultDiffers = gap.Differs();
        facts.unreachedAccounts = FunkUnreachedAccountLines(gap);
    }
    // The sums below keep their defaults on this path, so hasFunctionStatement must be read before
    // them.
    if (!facts.hasFunctionStatement)
        return facts;
    const auto addNonZero = [](CNum2& total, const CNum2& amount) {
        if (amount.IsValue() && amount != CNum2(0))
        {
            CNum2 sum;
            // The sum goes to a variable of its own, so that total is not both operand and result
            // of the same Add.
            total.Add(amount, sum);
            total = sum;
        }
    };
    facts.accountsCurrent = CNum2(0);
    facts.accountsPrevious = CNum2(0);
    for (const auto& konto : m_accounts.GetKonton())
        if (konto->m_nummer >= 7000 && konto->m_nummer <= 7899)
        {
            addNonZero(facts.accountsCurrent, m_accounts.CalcSaldo(*konto));
            addNonZero(facts.accountsPrevious, konto->m_fgSaldo);
        }
    // Set to zero before the optional source runs, so that without one the distributed amounts are
    // 0 while the account sums still stand.
    facts.distributedCurrent = CNum2(0);
    facts.distributedPrevious = CNum2(0);
    if (m_functionDistributed)
        m_functionDistributed(facts.distributedCurrent, facts.distributedPrevious);
    return facts;
}

void CClosingCheckContext::GetAbbreviatedTexts(std::string& swedish, std::string& english) const
{
    swedish = m_closing.m_abbreviatedRows[0].swedish;
    english = m_closing.m_abbreviatedRows[0].english;
}

SReportDocumentFacts CClosingCheckContext::GetReportDocumentFacts() const
{
    SReportDocumentFacts facts;
    facts.reportLoaded = m_closing.HasReportData();
    facts.digitalFiling = IsDigitalFilingChosen();
    facts.regime = GetRegime();
    facts.digitalTemplate = GetRegime() != 0 && IsDigitalTemplateInUse();
    facts.templateVersion = GetTemplateVersion();
    facts.hasAuditor = m_closing.m_hasAuditor.GetValue();
    facts.auditReportDate = CPDateEx(m_closing.m_auditReportDate);
    // Uses the regime, template and version already placed in facts, so those assignments must
    // come before this one.
    facts.closingBefore20240701 =
        IsClosingBefore20240701(m_closing.m_yearStart[0], facts.regime, facts.digitalTemplate, facts.templateVersion);
    // m_collector may be null here and is passed on as it is.
    FillTemplateDocumentIds(facts, m_collector);
    return facts;
}
