#pragma once

#include <string>
#include <vector>

#include "report/values/konto_buf.h"
#include "util/value/num_types.h"

class CKontoHanterare;
class CKopplingsTabellData;

// One evaluation of a cell formula as the trace dialog shows it: a record per
// placeholder (with the accounts of each account term) and the total.
struct CTraceEvaluation
{
    std::vector<CARSparaInfo> records;
    // The display text read as a number; invalid when it is none.
    CNum2 total;
    // At least one placeholder, and every one an account term.
    bool usable = false;
};

// Evaluates `formula` as a report cell is evaluated (no report fields), over
// `accounts` (null: a buffer over the program's account store).
CTraceEvaluation EvaluateTraceFormula(const std::string& formula, CKontoBuf* accounts = nullptr);

// Names the traced accounts that have neither name: the account from the
// store, its base account from the mapping table when one is loaded (null
// or without a base chart: no base-account name).
void NameTracedAccounts(std::vector<CARSparaInfo>& records, const CKontoHanterare& store,
                        const CKopplingsTabellData* mapping);

// The "@"-marked preview of an evaluation: per term its placeholder, its
// properties and its accounts with their balances, then the total. With
// `onlyUsed` accounts whose balance is zero or empty are left out.
std::string BuildTracePreviewText(const std::vector<CARSparaInfo>& records, const CNum2& total, bool onlyUsed);

// An account the "from" and "to" boxes offer.
struct CTraceAccountChoice
{
    int number = 0;
    std::string name;
};

// With `baseAccounts` the base chart of the mapping table (none without a
// loaded table), else the accounts of the store in their stored order.
std::vector<CTraceAccountChoice> TraceAccountChoices(bool baseAccounts, const CKontoHanterare& store,
                                                     const CKopplingsTabellData* mapping);
// The name of an account as the boxes show it (empty when unknown).
std::string TraceAccountName(int number, bool baseAccounts, const CKontoHanterare& store,
                             const CKopplingsTabellData* mapping);
// A box's text of an account: "3010 - Försäljning", or "3010" without a name.
std::string TraceAccountBoxText(int number, const std::string& name);
// The account number a box's text starts with; 0 when it starts with none.
int TraceAccountNumber(const std::string& boxText);
// Which of the offered lines (already filtered) is selected: the only one,
// else the first whose box text equals `boxText` (case ignored); -1 none.
int TraceListSelection(const std::vector<CTraceAccountChoice>& offered, const std::string& boxText);
// Keeps "from" at or below "to" after one of them was committed: the other
// takes its text when it is empty or on the wrong side.
void OrderTraceAccountBoxes(bool fromCommitted, std::string& from, std::string& to);
// The interval of the two boxes: "3000..3999", the one account when both
// boxes hold the same text, empty when "from" holds no account.
std::string TraceIntervalOfBoxes(const std::string& from, const std::string& to);

// Whether the mapping table is loaded (it has a base chart).
bool IsMappingTableLoaded(const CKopplingsTabellData* mapping);
