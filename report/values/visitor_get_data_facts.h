#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/values/submission_facts.h"

#include "util/value/num_types.h"

class CArFieldMan;
class CBokfData;
class CKontoHanterare;
class CRepTabell;
class CStyrelseKontaktLista;

// The facts of the submission collection from the open closing and its board
// list: fiscal periods, the signers, the auditor settings and the adoption
// certificate's signer, and the statement rows of the installed source.
SSubmissionFacts SubmissionFactsOf(const CBokfData& closing, const CStyrelseKontaktLista& board);

// The adoption certificate's inputs from the closing:
// the profit carried forward, the balance of base accounts 2091, 2093-2095
// and 2097-2099 negated (a profit is positive; `accounts` null: the
// program's account store);
CNum2 GetProfitCarriedForward(const CKontoHanterare* accounts = nullptr);
// whether the report's data document holds an income statement (false
// without a report);
bool ReportHasIncomeStatement(const CBokfData& closing);
// the date the annual report was locked, YYYY-MM-DD; empty while it is not
// locked.
std::string ReportLockDateText(const CBokfData& closing);

// Where the statement rows with their amounts come from (the templates of
// the open closing); without a source the facts have no statement rows.
void SetStatementRowFactsSource(std::function<void(SSubmissionFacts&)> source);

// What the choice of a table's columns depends on besides the table.
struct STableColumnQuestion
{
    int regime = 0;        // 0 none, 2 K2, 3 K3
    bool digital = false;  // the report is made for digital filing
    int version = -1;      // template version while digital, else -1
    std::string headingName;
    bool hasPreviousYear = true;
    const CArFieldMan* fields = nullptr;
};
// Which columns of a table carry values, one flag a column; the collection
// sends only those. The program installs the printout's choice, so that what
// is sent is what the printed report shows; without a rule every column counts.
using STableColumnRule = std::function<std::vector<bool>(const CRepTabell&, const STableColumnQuestion&)>;
void SetTableColumnRule(STableColumnRule rule);
const STableColumnRule& GetTableColumnRule();
