#pragma once

// String-table ids of the main closing appendix (resources/strings/blocks.tsv).
inline constexpr int kStrBlk000SeeAppendix = 21900;      // "Se bilaga" (a blank and the number follow)
inline constexpr int kStrBlk000SeeOther = 21901;         // "Se annan bil."
inline constexpr int kStrBlk000GroupSum = 21902;         // "Summa" (a blank and the row text follow)
inline constexpr int kStrBlk000GrandTotal = 21903;       // "Summa:"
inline constexpr int kStrBlk000RowsPastCapacity = 21904; // rows
inline constexpr int kStrBlk000PrintAppendix = 21905;        // "Tamrellsbilaga"
inline constexpr int kStrBlk000PrintClosingDate = 21906;     // "Tamrellsdatum:"
inline constexpr int kStrBlk000PrintStatus = 21907;          // "Status:"
inline constexpr int kStrBlk000PrintAccount = 21908;         // "Konto"
inline constexpr int kStrBlk000PrintName = 21909;            // "Benämning"
inline constexpr int kStrBlk000PrintBalance = 21910;         // "Saldo"
inline constexpr int kStrBlk000PrintPreviousBalance = 21911; // "Saldo fg år"
inline constexpr int kStrBlk000PrintChecks = 21912;          // "Kontroller/avstämningar i tamrellsarbetet"
inline constexpr int kStrBlk000PrintStatusHeading = 21913;   // "Status"
inline constexpr int kStrBlk000PrintCommentColumn = 21914;   // "Kommentar"
inline constexpr int kStrBlk000PrintReference = 21915;       // "Hänvisning"
inline constexpr int kStrBlk000PrintCommentHeading = 21916;  // "Kommentar hela balans- och resultatposten"
inline constexpr int kStrBlk000PrintPreparedBy = 21917;      // "Upprättad av"
inline constexpr int kStrBlk000PrintDate = 21918;            // "Datum"
inline constexpr int kStrBlk000PrintPage = 21919;            // "Sida"
inline constexpr int kStrBlk000MenuInsertRow = 21924;      // "Skjut in rad ...\tCtrl+Ins"
inline constexpr int kStrBlk000MenuDeleteRow = 21925;      // "Ta bort rad ...\tCtrl+Delete"
