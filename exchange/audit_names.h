#pragma once

#include <string>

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

// Whether a received member's relative path ('/') is audit data: the
// transfer and report files of the work folder (and what lies below a
// folder of theirs, as the sender collects it), its linked documents, and
// the data component's transfer files. Nothing else of a data folder (the
// company file, a closing) is.
bool IsAuditMemberPath(const std::string& relative);

} // namespace audit_names
