#pragma once

// String-table ids of the main closing appendix (resources/strings/blocks.tsv).
inline constexpr int kStrBlk000SeeAppendix = 21900;      // "Se bilaga" (a blank and the number follow)
inline constexpr int kStrBlk000SeeOther = 21901;         // "Se annan bil."
inline constexpr int kStrBlk000GroupSum = 21902;         // "Summa" (a blank and the row text follow)
inline constexpr int kStrBlk000GrandTotal = 21903;       // "Summa:"
inline constexpr int kStrBlk000RowsPastCapacity = 21904; // rows
