#pragma once

// String-table ids of the report controller's messages (resources/strings/report.tsv).
// The not-found, access, hardware and general errors of reading come in the
// order template, data, import.
inline constexpr int kStrTemplateNotFound = 20738;     // +1 data, +2 import
inline constexpr int kStrTemplateAccessDenied = 20741; // +1 data, +2 import
inline constexpr int kStrTemplateHardwareRead = 20744; // +1 data, +2 import
inline constexpr int kStrTemplateReadError = 20747;    // +1 data, +2 import
inline constexpr int kStrDataNotFound = 20739;
inline constexpr int kStrDataAccessDenied = 20742;
inline constexpr int kStrExportNotFound = 20750;
inline constexpr int kStrExportAccessDenied = 20751;
inline constexpr int kStrDataHardwareWrite = 20752;
inline constexpr int kStrExportHardwareWrite = 20753;
inline constexpr int kStrDataDiskFull = 20754;
inline constexpr int kStrExportDiskFull = 20755;
inline constexpr int kStrDataWriteError = 20756;
inline constexpr int kStrExportWriteError = 20757;
inline constexpr int kStrDamagedReportQuestion = 20758;
inline constexpr int kStrImportNotForK2 = 20759;
inline constexpr int kStrImportForK3 = 20760;
inline constexpr int kStrImportNotForK3 = 20761;
inline constexpr int kStrImportForK2 = 20762;
inline constexpr int kStrImportParseFailed = 20763;
inline constexpr int kStrImportWrongKind = 20764;
inline constexpr int kStrBackupRenameFailed = 20765;
inline constexpr int kStrNoBackupName = 20766;
