#pragma once

// String-table ids of the block framework's texts (resources/strings/blocks.tsv).
inline constexpr int kStrBlkFileError = 21700;         // "Fel i datafilen."
inline constexpr int kStrBlkCannotRead = 21701;        // "Kan inte läsa datafilen."
inline constexpr int kStrBlkCannotWrite = 21702;       // "Kan inte skriva datafilen."
inline constexpr int kStrBlkCellTooLarge = 21703;      // "Kan ej läsa blankettdata från fil."
inline constexpr int kStrBlkRecordError = 21704;       // "Datafel på blankett i '%s'."
inline constexpr int kStrBlkNoResources = 21705;       // "Minnes- eller resursbrist!"
inline constexpr int kStrBlkUnlinked = 21706;
inline constexpr int kStrBlkTextTooLong = 21707;       // cell, limit
inline constexpr int kStrBlkIntOutOfRange = 21708;     // cell, max, min
inline constexpr int kStrBlkUnknownType = 21709;       // type
inline constexpr int kStrBlkLayoutMissing = 21710;     // layout
inline constexpr int kStrBlkLayoutDamaged = 21711;     // layout
inline constexpr int kStrBlkPageLimit = 21712;         // 61
inline constexpr int kStrBlkAskNewPage = 21713;
inline constexpr int kStrBlkOkCancel = 21714;
inline constexpr int kStrBlkReadyAddPage = 21715;
inline constexpr int kStrBlkYesNo = 21716;
inline constexpr int kStrBlkReadyRemovePage = 21717;
inline constexpr int kStrBlkRemovePage = 21718;
inline constexpr int kStrBlkBalanceLabel = 21719;      // "Saldo %D"
inline constexpr int kStrBlkStatusReady = 21720;       // "Klar"
inline constexpr int kStrBlkStatusChanged = 21721;     // "Ändrad"
inline constexpr int kStrBlkCarriedSum = 21722;        // "TRANSPORTSUMMA"
inline constexpr int kStrBlkSum = 21723;               // "SUMMA"
inline constexpr int kStrBlkRecordDamaged = 21724;     // type
inline constexpr int kStrBlkTooManyPages = 21725;
inline constexpr int kStrBlkReadyQuestion = 21726;
inline constexpr int kStrBlkMenuChooseAccount = 21727;
inline constexpr int kStrBlkMenuCreateAccount = 21728;
inline constexpr int kStrBlkMenuChangeAppendix = 21729;
inline constexpr int kStrBlkMenuAddPage = 21730;
inline constexpr int kStrBlkMenuRemoveLastPage = 21731;
inline constexpr int kStrBlkMenuActions = 21732;
inline constexpr int kStrBlkMenuPrintPdf = 21733;
