#pragma once

// String-table ids of the appendix page (resources/strings/blocks.tsv).
inline constexpr int kStrAppendixColumnDocument = 23700; // "{b:&Dokument}"
inline constexpr int kStrAppendixColumnBalance = 23701;  // "{b:Saldo}"
inline constexpr int kStrAppendixColumnActions = 23702;  // "{b:Åtgärder}"
inline constexpr int kStrAppendixColumnNumber = 23703;   // "{b:Bilagenr}"
inline constexpr int kStrAppendixSelection = 23704;      // "Urval:"
inline constexpr int kStrAppendixSelectAll = 23705;      // "A&lla"
inline constexpr int kStrAppendixSelectUsed = 23706;     // "&Endast använda"
inline constexpr int kStrAppendixExpandAll = 23707;      // "Expandera alla"
inline constexpr int kStrAppendixMainOnly = 23708;       // "Endast huvudbil."
inline constexpr int kStrAppendixPageTitle = 23709;      // "Bilagor"
inline constexpr int kStrAppendixNoClosing = 23710;      // no closing open
inline constexpr int kStrAppendixOleChange = 23711;      // OLE appendices cannot be changed
inline constexpr int kStrAppendixMoveUp = 23712;         // "Flytta upp"
inline constexpr int kStrAppendixMoveDown = 23713;       // "Flytta ner"
inline constexpr int kStrLinkedDocumentNotOpened = 23715; // the document cannot be opened
inline constexpr int kStrFileNotOpened = 30071;           // "Misslyckades med att öppna filen " and the path
inline constexpr int kStrPrintAppendixPdf = 23770;    // "Skriv ut bilaga (PDF)"
inline constexpr int kStrPdfFilter = 23771;           // the file filter of PDF files
inline constexpr int kStrPrintAppendixFailed = 23772; // the PDF could not be written
inline constexpr int kStrHelpId = 23773;              // "HID: %ld"
inline constexpr int kStrOleNotPrintable = 29310;     // an OLE appendix is printed from its own program
inline constexpr int kStrPrintFailed = 29311;         // "Utskriften misslyckades."
inline constexpr int kStrCannotOpenPdf = 29312;       // no program opened the PDF file
