#pragma once

#include <string>

// Previews of documents (the digital annual report as XHTML) written into
// the closing folder's "Temp" folder and opened with the desktop's program.
// The files may hold personal numbers, so they are made for the user alone
// (mode 0600, the folder 0700), never replace a file, hold every byte of the
// document, and go with the closing (RemovePreviewFiles).

// The first "<folder>tmpN.<extension>" (N = 1, 2, ...) that does not exist.
// `folder` ends with '/'. Creates nothing: WriteTempXhtml takes its names
// race-free.
std::string MakeUniqueTempFileName(const std::string& folder, const std::string& extension);

// Writes the bytes into a new tmpN.xhtml in <closingFolder>Temp/ and answers
// its path; empty (and a line in the log) when it cannot be made.
std::string WriteTempXhtml(const std::string& closingFolder, const std::string& content);

// Removes the preview files (tmpN.xhtml) of the closing's Temp folder;
// answers how many were removed.
int RemovePreviewFiles(const std::string& closingFolder);
