/*
 * Gathers the string-resource numbers of the exports, which callers hand to LoadResString or
 * FormatResArgs to get the text. Each number must agree with its entry in the resource table, so
 * the two are changed together.
 */
#pragma once

// Texts of the exports to the audit, tax and group programs
// (resources/strings/export.tsv).
namespace export_texts {

inline constexpr int kStatusTaxExport = 1487;
// Formatted with the path of the file that could not be written.
inline constexpr int kCannotCreate = 62300;
inline constexpr int kWriteFailed = 62301;
inline constexpr int kInvalidCell = 62302;
inline constexpr int kInvalidItem = 62303;
inline constexpr int kInvalidAccountSum = 62304;
// Reported by ExportToOtherPrograms when it is given an empty XML path.
inline constexpr int kNoFiscalYear = 62305;
inline constexpr int kNoClosingOpen = 62306;
inline constexpr int kOtherProgramsDone = 62307;
inline constexpr int kOtherProgramsFailed = 62308;
inline constexpr int kCombinedFailures = 62309;
inline constexpr int kBadAuditFileName = 62310;
inline constexpr int kAuditFileReady = 62311;
inline constexpr int kAuditCaption = 62312;
inline constexpr int kAuditFilter = 62313;
inline constexpr int kPartsLeftOut = 62314;
inline constexpr int kPropertyRateMissing = 62315;
inline constexpr int kAskAuditPdf = 62316;
inline constexpr int kAskAuditPdfButtons = 62317;
inline constexpr int kAuditPdfCaption = 62318;
inline constexpr int kAuditPdfReady = 62319;

} // namespace export_texts
