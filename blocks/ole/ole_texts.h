#pragma once

// String-table ids of the embedded-object appendices (resources/strings/blocks.tsv).
inline constexpr int kStrOleCannotCreate = 23720;   // "Kan ej skapa '%s' för att spara OLE-bilagor."
inline constexpr int kStrOleSaveError = 23721;      // the retry question after a failed write
inline constexpr int kStrOleCannotSave = 23722;     // "Kan ej spara OLE-fil '%s'."
inline constexpr int kStrOleCannotRename = 23723;   // "Kan ej döpa om '%s' till '%s'"
inline constexpr int kStrOleNoPreviewNamed = 23724; // "OLE-bilagan '%s' kunde inte förhandsgranskas."
inline constexpr int kStrOleNoPreview = 23725;      // "OLE-bilagan kunde inte förhandsgranskas."
inline constexpr int kStrOleLoadFailed = 23726;     // reading BlkOLE.bin failed
// "... Filen BlkOLE.bin behålls som den är ..." (resources/strings/app_mainframe.tsv)
inline constexpr int kStrOleStoreKept = 23011;
inline constexpr int kStrOleNotOpened = 23727;      // embedded objects are never opened
inline constexpr int kStrOleNotConverted = 23728;   // the content could not be taken out
