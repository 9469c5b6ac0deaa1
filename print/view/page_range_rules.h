#pragma once

#include "print/page_store.h"

#include <string>

// The rules of the print-selection dialog, on the texts of its fields:
// which pages, how many copies, odd and even pages, and how the spin buttons
// step the page range. Kept apart from the window so that they can be tested
// alone.
namespace page_range
{
enum ERange
{
    kAll = 7000,
    kCurrentPage = 7001,
    kPages = 7002
};

// The copies field after a change: 0 or less becomes 1, above 20 becomes 20.
int ClampCopies(int copies);

struct CSelectionFields
{
    int range = kAll;
    std::string from;
    std::string to;
    std::string copies = "1";
    int parityItem = 0;    // 0 odd and even pages, 1 odd pages, 2 even pages
    int currentPage = -1;  // 1-based page in view; -1 none
};

// The selection the fields describe (page indexes 0-based).
CPageSelection GetSelection(const CSelectionFields& fields);

// Steps the "to" field (stepTo) or the "from" field by delta; numbers stay
// within 1..9999 and the range stays ordered.
void StepPageRange(bool stepTo, std::string& from, std::string& to, int delta);

// The range radio a change of the page fields selects.
int RangeForPageFields(const std::string& from, const std::string& to);

// The number of pages a selection asks for, for the "many pages" question.
int SelectedPageCount(const CPageSelection& selection, int jobPageCount);
}
