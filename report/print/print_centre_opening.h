#pragma once

#include "report/print/print_centre_model.h"
#include "report/print/print_option_set.h"

#include <string>

// The program's one set of print-centre choices, made on first use and kept
// until the program ends.
PrintOptionSet& ProgramPrintOptions();

// What the opener knows when the print centre opens.
struct CPrintCentreOpening
{
    int currentBlockType = -1;
    int currentBlockNumber = -1;
    std::string currentAppendixText;
    // Main documents of the annual report (one line each), or 0 without one.
    int documentCount = 0;
    // A report chosen in advance (its tab), or none.
    bool preselect = false;
    print_centre::EPrintTab preselected = print_centre::EPrintTab::AnnualReport;
};

// Readies the set for one opening: every record reset, all pages, no page
// range, one copy, the current appendix, both annual reports' document lists
// with every document selected, and the report chosen in advance.
void PreparePrintOptions(PrintOptionSet& options, const CPrintCentreOpening& opening);

// The annual reports' document lists as their tabs open: a document the page
// named in advance (`PreselectedDocument`) is the only one selected; without
// one every document stays as it is. The Swedish list keeps its flags while
// its selection is kept.
void SelectPreselectedDocuments(PrintOptionSet& options);
