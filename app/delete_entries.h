#pragma once

#include <string>
#include <vector>

class CBokfData;

// What the delete dialog offers and how one choice is deleted, apart from
// the window.
namespace deletion
{
struct SEntry
{
    std::string shown; // closings: the folder's name; companies: "<name>\t<folder name>"
    std::string key;   // the folder's name below the listed folder
};

// The closings of a company folder (closingsMode) or the companies of a
// data folder, sorted by folder name. Folders without their marker file
// (bin/BlkData.bin, BOLAG.BIN) are not offered, nor the temporary folder
// of a new closing's guide.
std::vector<SEntry> ListEntries(const std::string& folder, bool closingsMode);

// The folder of a chosen entry, with a final '/'.
std::string EntryPath(const std::string& folder, const std::string& key);

// Whether this start may delete at all: stand-alone, or start data that
// may be changed.
bool MayDelete(bool standAlone, int readWrite);

// Asks, deletes the folder and reports. The open closing is never deleted
// (nor the company holding it), and a closing that another program holds
// locked is refused; the lock is taken for the deletion. False when nothing
// was deleted.
bool DeleteEntry(const std::string& path, bool isClosing, const CBokfData& openClosing);
} // namespace deletion
