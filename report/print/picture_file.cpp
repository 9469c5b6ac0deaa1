/*
 * Reduces a cell's picture name to its last path part and joins it to the closing folder, so
 * "../x/logo.png" becomes logo.png in that folder.
 */
#include "report/print/picture_file.h"

#include "util/file/path.h"

std::string ClosingPictureFile(const std::string& closingFolder, const std::string& cellName)
{
    std::string name = cellName;
    // Trailing separators go first, or "logos/" would be cut to nothing below.
    while (!name.empty() && (name.back() == '/' || name.back() == '\\' || name.back() == ' '))
        name.pop_back();
    const std::size_t cut = name.find_last_of("/\\:");
    if (cut != std::string::npos)
        name = name.substr(cut + 1);
    if (name.empty() || name == "." || name == "..")
        return std::string();
    return CombinePath(closingFolder, name);
}
