#pragma once

#include <functional>
#include <string>
#include <vector>

#include "util/value/num_types.h"

class CBokfData;

// The closing's real estate as the tax section of the XML export reads it:
// the summary appendix ("126") with its basis per property type, and the
// property lists ("127", "129", "130") row by row. The appendix blocks are
// read by the program around the export (SetPropertyTaxReader).

// The eight property types of the summary in their fixed order, each with
// the constant whose rate it is taxed at.
struct CPropertyTaxType
{
    const char* text;
    int rateConstant;
};
extern const CPropertyTaxType kPropertyTaxTypes[8];

struct CPropertyTaxRow
{
    int cellId = 0; // the designation's cell, for messages
    std::string designation;
    CNum dwellings, valueYear, share, assessed, basis, tax;
};

struct CPropertyTaxList
{
    int blockType = 0; // 127, 129 or 130
    std::string title, appendixNumber;
    // The list's property type ("Småhus", "Hyreshus, bostäder", ...).
    std::string typeText;
    // Every row of every page; the column cells follow the designation's.
    std::vector<CPropertyTaxRow> rows;
    // Offsets of the other columns from the designation's cell.
    int dwellingsOffset = 0, valueYearOffset = 0, shareOffset = 0, assessedOffset = 0, basisOffset = 0,
        taxOffset = 0;
};

struct CPropertyTaxInput
{
    // The first summary appendix, when the closing has one.
    bool hasSummary = false;
    std::string summaryTitle, summaryNumber;
    // Per type of kPropertyTaxTypes: the rate in file form ("0.75", "1.0"),
    // empty when the program's tables hold none for the year; the basis
    // and its cell.
    std::string rates[8];
    CNum bases[8];
    int basisCells[8] = {};
    // The property lists in the order of the appendix tree.
    std::vector<CPropertyTaxList> lists;
};

// "<UnderlagFastighetsskatter>" (with a summary) and "<Fastigheter>"
// (always). False with `error` when a number is invalid: it is named by
// appendix and cell, as the tax program must not get a made-up figure. A
// rate the tables lack is left empty and named in `warnings`.
bool BuildPropertyTaxXml(const CPropertyTaxInput& input, std::string& xml, std::string& error,
                         std::string* warnings = nullptr);

// Reads the open closing's real-estate appendices; installed at start-up.
// Unset: a closing without real estate.
using PropertyTaxReader = std::function<CPropertyTaxInput(CBokfData& closing)>;
void SetPropertyTaxReader(PropertyTaxReader reader);
CPropertyTaxInput ReadClosingPropertyTax(CBokfData& closing);
