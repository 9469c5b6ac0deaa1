#pragma once

#include "report/print/print_centre_model.h"

#include <optional>

struct PrintOptionSet;

// Which report the print centre chooses in advance when it is opened from a
// work page: decided by the page's view and the dialog it shows.
enum class EPreselectView
{
    Other,
    Dialog,        // account summary or general actions
    BasicData,     // accounts and the income statement by function
    Template,      // balance-sheet and income-statement templates
    Transactions,
    AppendixList,
    Appendix,
    AnnualReport,
    ClosingCheck,
};
enum class EPreselectDialog
{
    Other,
    AccountSummary,
    Actions,
    Accounts,
    FunctionStatement,
    BrRrTemplate,
    TransactionList,
    AnnualReportEditor,
    CheckList,
};
struct SPreselectPage
{
    EPreselectView view = EPreselectView::Other;
    EPreselectDialog dialog = EPreselectDialog::Other;
    bool debitCreditColumns = false;    // the account summary's check box
    bool balanceSheetTemplate = false;  // the template page shows the balance sheet
    int currentDocument = -1;           // the editor's current document, or -1
    int documentCount = 0;              // documents of the annual report
};

// Sets the chosen record's flag and options in `options` and answers its
// tab; nothing for a page without a preselection.
std::optional<print_centre::EPrintTab> ApplyPrintPreselection(PrintOptionSet& options, const SPreselectPage& page);
