#pragma once

// String-table ids of the closing check (resources/strings/check.tsv).
namespace check_text
{
// Section headings.
inline constexpr int kSectionDigitalFiling = 25000;
inline constexpr int kSectionChartOfAccounts = 25001;
inline constexpr int kSectionAppendices = 25002;
inline constexpr int kSectionBalanceAndIncome = 25003;
inline constexpr int kSectionUncheckedAppendices = 25004;
inline constexpr int kSectionAnnualReport = 25005;
inline constexpr int kSectionClosingTransactions = 25006;
inline constexpr int kSectionGeneralActions = 25007;
inline constexpr int kSectionAnnualReportActions = 25008;
inline constexpr int kSectionAppendixActions = 25009;

// Descriptions of the balance, result and transaction findings.
inline constexpr int kCurrentYearUnbalanced = 25020;
inline constexpr int kPreviousYearUnbalanced = 25021;
inline constexpr int kBalanceRoundingNotPlaced = 25022;
inline constexpr int kIncomeRoundingNotPlaced = 25023;
inline constexpr int kResultAccountMissing = 25024;
inline constexpr int kResultNotBooked = 25025;
inline constexpr int kAbbreviatedOnlySmaller = 25026;
inline constexpr int kTransactionUnbalanced = 25027;
inline constexpr int kTransactionUnbalancedText = 25028;

// The check list and its page.
inline constexpr int kKindError = 25040;        // "1.Fel:"
inline constexpr int kKindWarning = 25041;      // "2.Varning:"
inline constexpr int kNoAdvice = 25042;         // "Hjälp saknas"
inline constexpr int kMarkReady = 25043;        // "Klarmarkera"
inline constexpr int kActivate = 25044;         // "Aktivera"
inline constexpr int kCannotMarkError = 25045;
inline constexpr int kPrintTitle = 25046;       // "Tamrellskontroll"
inline constexpr int kPrintReference = 25047;   // "Referens"
inline constexpr int kPrintText = 25048;        // "Text"
inline constexpr int kPrintTypeError = 25049;   // "Typ: Fel"
inline constexpr int kPrintTypeWarning = 25050; // "Typ: Varning"

// Advice texts.
inline constexpr int kAdviceCurrentYearUnbalanced = 61159;
inline constexpr int kAdvicePreviousYearUnbalanced = 61167;
inline constexpr int kAdviceBalanceRoundingNotPlaced = 61154;
inline constexpr int kAdviceIncomeRoundingNotPlaced = 61155;
inline constexpr int kAdviceResultAccountMissing = 61815;
inline constexpr int kAdviceResultNotBooked = 61156;
inline constexpr int kAdviceAbbreviatedOnlySmaller = 59704;
inline constexpr int kAdviceTransactionUnbalanced = 61557;
// A check that found nothing.
inline constexpr int kNothingFound = 61163;
} // namespace check_text
