#pragma once

#include <string>
#include <vector>

#include "transactions/actions/atgard_post.h"

// Readers of the action template files: keyword lines (#ATG, #NR, #TEXTSTART
// ...; OEM code page on disk). Entries come out sorted by sort order, equal
// sort orders in file order. False when the file cannot be read; `problems`
// then holds the message, and otherwise names entries that were not taken
// (an entry without its #SLUT), with file and line.
bool ReadStandardTemplate(const std::string& path, std::vector<CAllaStandardAtgardPost>& entries,
                          std::string& problems);
bool ReadBilageTemplate(const std::string& path, std::vector<CAllaBilageAtgardPost>& entries, std::string& problems);
