#pragma once

#include "report/print/print_option_set.h"

#include <string>

// The print list (".rpt"): the print centre's choices as an XML file in
// ISO-8859-1, root "Utskriftslista", one group element per report with one
// child per setting, every value a decimal integer. Settings that belong to
// one closing (number ranges, account intervals, the current or hand-picked
// appendices, a partial choice of documents) are not stored.
namespace print_list
{
// The file's text for the given version text and date text (YYYY-MM-DD).
std::string BuildText(const PrintOptionSet& options, const std::string& version, const std::string& savedOn);

// Reads a print list's text into the options: Reset, then every setting
// the text holds (missing ones keep their reset values). False, with the
// options unchanged, when the text is no well-formed print list.
bool ReadText(PrintOptionSet& options, const std::string& text, int recordFileVersion);

// The warning that refuses to save the current choices, or empty when they
// can be saved. The annual-report warning comes first.
std::string SaveRefusal(const PrintOptionSet& options, bool englishAvailable);

// The folder of print lists, the same for saving and loading: the shared
// files folder itself in stand-alone mode, else its sub-folder "Gemensam"
// (shared) or the user's own one. The user name is used as a bare folder
// name only (its last path part; nothing for an empty name, "." or "..").
std::string ListFolder(const std::string& sharedFilesFolder, bool standAlone, bool own, const std::string& userName);

// "Utskriftslista.rpt" in the folder.
std::string ProposedFile(const std::string& folder);
} // namespace print_list
