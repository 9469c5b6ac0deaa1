#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CReportBuilder;
class CReportDoc;

// Reading and writing whole report definition files (Windows-1252, CR LF).

// Parses the bytes into the builder; true only for a file read without any
// message. A file that does not read is not handed to the builder at all,
// so that it changes neither the builder nor the closing. Messages are shown
// unless `showMessages` is off, and handed back in `messages` when given.
bool ReadReportDefinition(std::string_view bytes, const std::string& fileName, CReportBuilder& builder,
                          bool showMessages = true, std::vector<std::string>* messages = nullptr);

// The definition text of a document as file bytes. `exportFile` writes note
// references by name and leaves numeric cell texts out; `pictures` (when
// given) tells whether an exported cell referred to a picture.
std::string WriteReportDefinition(CReportDoc& document, bool exportFile = false, bool* pictures = nullptr);

// Whether the bytes read back without a message (nothing is built).
bool IsReadableReportDefinition(std::string_view bytes, std::vector<std::string>* messages = nullptr);

// Writes the document to `path`: the text is read back first and replaces
// the old file (through a temporary file) only when it reads without a
// message. False, after a message, when it was not written.
bool SaveReportDefinitionFile(CReportDoc& document, const std::string& path, bool exportFile = false);
