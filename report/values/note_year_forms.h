#pragma once

class CReportCtrl;

// Reports of closings up to file version 35 wrote the year columns of every
// note table as "#AKTÅR#" and "#FGÅR#": the tables of notes on a
// balance-sheet row get the balance-sheet form ("#AKTÅRBR#", "#FGÅRBR#"),
// those on an income-statement row the income-statement form; up to version
// 22 the sum cells of note tables are also marked for reconciliation with
// their note. The version is that of the record file being read.
void UpdateNoteYearForms(CReportCtrl& ctrl);
