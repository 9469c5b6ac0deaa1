/*
 * Names consecutive string ids, which callers hand to LoadResString; each value must match its row
 * in the string table.
 */
#pragma once

// String-table ids of the VAT appendices (resources/strings/blocks_lists.tsv).
inline constexpr int kStrVatPeriodLabel = 31742;      // "Redovisningsperiod:"
inline constexpr int kStrVatMonthly = 31743;
inline constexpr int kStrVatQuarterly = 31744;
inline constexpr int kStrVatYearly = 31745;
inline constexpr int kStrVatAskQuarterToYear = 31746;
inline constexpr int kStrVatAskLeaveMonthly = 31747;  // which pages
inline constexpr int kStrVatPage2 = 31748;
inline constexpr int kStrVatPages2And3 = 31749;
inline constexpr int kStrVatYesNo = 31750;
inline constexpr int kStrVatMonthNames = 31751;       // twelve names, tab-separated
inline constexpr int kStrVatQuarterHeading = 31752;
inline constexpr int kStrVatYearHeading = 31753;
// Block 132 asks this when its box is ticked, with the answers below, and empties the left column
// only on answer 1.
inline constexpr int kStrVatAskEmptyLeftColumn = 31754;
inline constexpr int kStrVatContinueCancel = 31755;
