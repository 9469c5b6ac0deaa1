#pragma once

#include <functional>
#include <string>

// Previews of documents (the digital annual report, an XHTML file sent as
// Base64) written into the closing folder's "Temp" folder and opened with
// the desktop's program. The files may hold personal numbers, so they are
// made for the user alone (mode 0600, the folder 0700), never replace a
// file, hold every byte of the document, and go with the closing
// (RemovePreviewFiles).

// The first "<folder>tmpN.<extension>" (N = 1, 2, ...) that does not exist.
// `folder` ends with '/'. Creates nothing: WriteTempXhtml takes its names
// race-free.
std::string MakeUniqueTempFileName(const std::string& folder, const std::string& extension);

// Writes the bytes into a new tmpN.xhtml in <closingFolder>Temp/ and answers
// its path; empty (and a line in the log) when it cannot be made.
std::string WriteTempXhtml(const std::string& closingFolder, const std::string& content);

// Shows a Base64 document: decodes it, writes the preview file and hands it
// to `open` (the desktop's opener when empty). Every failure ends in the
// message "Gick inte att förhandsgranska filen." and a line in the log.
// An empty text does nothing. True when the file was handed on.
bool OpenIXBRL(const std::string& closingFolder, const std::string& base64,
               const std::function<bool(const std::string&)>& open = {});

// Removes the preview files (tmpN.xhtml) of the closing's Temp folder;
// answers how many were removed.
int RemovePreviewFiles(const std::string& closingFolder);
