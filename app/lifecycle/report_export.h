#pragma once

#include <string>
#include <vector>

// Choices of the annual report's export to an RTF text file.
namespace reportexport
{
// The installed font that matches the best-ranked of "Arial", "Helvetica",
// "Times New Roman", "Times" (letter case aside), walking the names up to the
// first empty one; -1 when none matches (the collection keeps its own).
int ChooseFallbackFont(const std::vector<std::string>& installed);

// The message after an export: done (with the note that pictures are not
// taken along) or, when the file could not be written whole, a failure
// naming it. Empty in automation mode or when no message is asked for.
std::string ResultMessage(bool written, const std::string& path, bool automation, bool showMessage);
} // namespace reportexport
