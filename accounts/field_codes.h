#pragma once

#include <string>

struct CAccountTableGenerations;

// The tax-form field codes: the labels printed on the forms ("2.1", "4.3.c",
// "B1") with their descriptions and SRU codes, one table per company type and
// column. Every table starts with the empty row (code 0) and ends with a row
// of code -1; a label may occur twice (the plus and the minus side of one
// field).
struct CFieldCodeRow
{
    const char* label;
    const char* description;
    int code;
};

enum class EFieldCodeTable
{
    Ab1, // aktiebolag, field code 1: balance sheet and income statement
    Ab2, // aktiebolag and enskild firma, field code 2: tax adjustments, VAT
    Hb1, // handelsbolag, field code 1
    Hb2, // handelsbolag, field code 2
    If1, // ideell förening and stiftelse, field code 1
    If2, // ideell förening and stiftelse, field code 2
    Ef1, // enskild firma, field code 1 (balance and result fields of NE)
};

// Takes the table versions the closing's date chose: the section-4 table of
// the corporations (AB-2) has three; the shipped data holds one version of
// every other table, the current forms' field list.
void SelectFieldCodeTables(const CAccountTableGenerations& generations);
const CFieldCodeRow* GetFieldCodeTable(EFieldCodeTable table);
// Rows of a table, the first and the end row not counted.
int CountFieldCodeRows(EFieldCodeTable table);

// SRU code of a label (case-insensitive, Å/Ä/Ö folded), searched in the
// company type's order; no match: the leading number of the text.
int GetSruFromFieldCode(const std::string& text, int companyType);
// A typed field code read strictly: blank is code 0 (no field); otherwise a
// label or an SRU code that one of the tables lists. False for anything else,
// so a typing error is never stored as "no field".
bool ReadFieldCode(const std::string& text, int companyType, int& code);
// Label of an SRU code in the company type's order; no match: the code as
// text and found false.
std::string GetSruFieldCodeText(int code, int companyType, bool* found = nullptr);
// The table a field-code column lists (column 1 or 2); null for a company
// type outside 1-4.
const CFieldCodeRow* GetFieldCodeChoiceTable(int companyType, int column);
