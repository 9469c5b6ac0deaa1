/*
 * Gives names to the string-table ids, so callers look texts up by constant instead of by bare
 * number. Each value is a key that must match its entry in the table.
 */
#pragma once

// String-table ids of the closing transactions, the action lists and the
// analyses (resources/strings/transactions.tsv).
inline constexpr int kStrDeleteTrans = 59423;
inline constexpr int kStrStartEditing = 61074;
inline constexpr int kStrTransUnbalanced = 61075;
inline constexpr int kStrTransEmpty = 61556;
// From here to kStrResultAccountNotMade the ids run without a gap, 21800 to 21820. The number is
// the key, so adding or removing a constant in the middle must not shift the ones after it.
inline constexpr int kStrDeleteExportedTrans = 21800;
inline constexpr int kStrDamagedTransSection = 21801;
inline constexpr int kStrDroppedLegacyRows = 21802;
inline constexpr int kStrYearResultText = 21803;
inline constexpr int kStrUnknownAccountsInTrans = 21804;
inline constexpr int kStrAddTextLost = 21805;
inline constexpr int kStrExportedTransChange = 21806;
inline constexpr int kStrCannotReadFile = 21807;
inline constexpr int kStrTemplateEntryUnended = 21808;
inline constexpr int kStrNotActionFile = 21809;
inline constexpr int kStrActionsNotPlaced = 21810;
inline constexpr int kStrDamagedActionSection = 21811;
inline constexpr int kStrBadActionDate = 21812;
inline constexpr int kStrNoRatesAddress = 21813;
inline constexpr int kStrRatesAddressNotHttps = 21814;
inline constexpr int kStrRatesDownloadFailed = 21815;
inline constexpr int kStrRatesDownloadDamaged = 21816;
inline constexpr int kStrRatesDownloadImplausible = 21817;
inline constexpr int kStrRowsWithoutAccount = 21818;
inline constexpr int kStrCreateResultAccounts = 21819;
inline constexpr int kStrResultAccountNotMade = 21820;
inline constexpr int kStrPartNotInClosing = 23900;
inline constexpr int kStrChooseMainAppendix = 23901;
// Placed last although its value belongs near 61074 and 61075; the order of the constants has no
// effect.
inline constexpr int kStrEntryInProgress = 61081;
