#pragma once

// String-table ids of the list and VAT appendices
// (resources/strings/blocks_lists.tsv).
inline constexpr int kStrListVatRateMissing = 31740;          // appendix number, name, year
inline constexpr int kStrListVatRateMissingReference = 31741;
