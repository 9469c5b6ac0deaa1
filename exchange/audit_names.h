#pragma once

// Names of the audit data set, shared by the export that writes the files
// and the component that packs them. Folders and files are found ignoring
// case, so a folder written as "SIE-Lager" is the same as "SIE-lager".
namespace audit_names {

constexpr const char* kWorkFolder = "SIE-lager";
constexpr const char* kTransferFiles = "TRL2REV*.*";
constexpr const char* kLinkedDocFolder = "LinkedDoc";
constexpr const char* kXmlFiles = "TRL*.XML";
constexpr const char* kDataComponentFolder = "QMZData";
constexpr const char* kTransferFolder = "Transfer";
// The table whose presence says the transfer folder is the data component's.
constexpr const char* kDataComponentTable = "RAKAR.DBF";

} // namespace audit_names
