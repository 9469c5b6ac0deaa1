/*
 * Holds the program's one PrintOptionSet and readies it for each opening of the print centre.
 * PreparePrintOptions has to run first, since its Reset clears the preselected document; one may
 * then be named, and SelectPreselectedDocuments narrows the lists to it.
 */
#include "report/print/print_centre_opening.h"

PrintOptionSet& ProgramPrintOptions()
{
    static PrintOptionSet options;
    return options;
}

void PreparePrintOptions(PrintOptionSet& options, const CPrintCentreOpening& opening)
{
    // Reset comes first because it clears the appendix fields and chosen flags set below. It
    // leaves the page fields and document lists alone, so these are set here.
    options.Reset();
    options.AllPages = true;
    options.FromPage = 0;
    options.ToPage = 0;
    options.Copies = 1;
    options.Bilage.BlkUrval = 0;
    options.Bilage.CurrentBlockType = opening.currentBlockType;
    options.Bilage.CurrentBlockNumber = opening.currentBlockNumber;
    options.Bilage.CurrentAppendixText = opening.currentAppendixText;
    options.ArsRedovisning.DocumentList.selected.assign(static_cast<std::size_t>(opening.documentCount), true);
    options.ArsRedovisningEng.DocumentList.selected.assign(static_cast<std::size_t>(opening.documentCount), true);
    if (opening.preselect)
        print_centre::ChosenFlag(options, opening.preselected) = true;
}

namespace
{
void SelectOnlyPreselected(CArsRedovisningEngPrintInfoData& record)
{
    std::vector<bool>& selected = record.DocumentList.selected;
    const int preselected = record.PreselectedDocument;
    // The reset value -1 or an index past the end leaves the flags alone. With three documents and
    // 1 preselected they become false, true, false.
    if (preselected < 0 || preselected >= static_cast<int>(selected.size()))
        return;
    selected.assign(selected.size(), false);
    selected[static_cast<std::size_t>(preselected)] = true;
}
} // namespace

void SelectPreselectedDocuments(PrintOptionSet& options)
{
    if (!options.ArsRedovisning.SelectionKept)
        SelectOnlyPreselected(options.ArsRedovisning);
    SelectOnlyPreselected(options.ArsRedovisningEng);
}
