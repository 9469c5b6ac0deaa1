#pragma once

// String-table ids of the own and linked-document appendices
// (resources/strings/blocks.tsv).
inline constexpr int kStrLinkDocMissing = 21920;       // document path
inline constexpr int kStrLinkDocCopyFailed = 21921;    // document, PDF
inline constexpr int kStrLinkDocConvertFailed = 21922; // appendix number, heading
inline constexpr int kStrLinkDocCannotPrint = 21923;   // file name
