/*
 * Puts a chosen picture file into an empty report cell. The checks come first, then a free name is
 * searched in the closing folder, the file is copied there under it, and the cell text referring
 * to it is built last. A failure at any of these steps leaves the new cell text empty.
 */
#include "report/editor/picture_ref.h"

#include "util/file/copy_via_temp.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace
{
bool ExistsNoCase(const std::string& folder, const std::string& fileName)
{
    return !FindFileNoCase(folder, fileName).empty();
}
} // namespace

// The letter in the name follows the type, and the extension is kept as passed: ".JPG" with
// Bild1j.jpg already present gives the name Bild2j and the file Bild2j.JPG.
std::string NewPictureFileName(const std::string& folder, const std::string& extension, std::string& name)
{
    name.clear();
    const char* letter = TextEqualsNoCase(extension, ".jpg")   ? "j"
                         : TextEqualsNoCase(extension, ".bmp") ? "b"
                                                               : nullptr;
    if (!letter)
        return std::string();
    for (int n = 1; n <= 9999; ++n)
    {
        const std::string candidate = "Bild" + std::to_string(n) + letter;
        // Either kind of file under the name blocks it, whatever its case.
        if (ExistsNoCase(folder, candidate + ".jpg") || ExistsNoCase(folder, candidate + ".bmp"))
            continue;
        name = candidate;
        return (fs::path(folder) / (candidate + extension)).string();
    }
    return std::string();
}

std::string NewPictureCellText(const std::string& name)
{
    // "Bild3j" becomes "#Bild3j#,100".
    return "#" + name + "#,100";
}

EPictureCheck CheckPictureForInsert(const std::string& extension, bool decoded, int width, int height)
{
    if (!decoded || width <= 0 || height <= 0)
        return EPictureCheck::NotDecoded;
    // The limit itself is allowed: 4000 x 3000 gives 7000 and passes, 4001 x 3000 is refused. Size
    // is tested before type, so an oversized file of another type is reported as too large.
    if (width + height > kPictureMaxPixelSum)
        return EPictureCheck::TooLarge;
    if (!TextEqualsNoCase(extension, ".jpg") && !TextEqualsNoCase(extension, ".bmp"))
        return EPictureCheck::WrongType;
    return EPictureCheck::Ok;
}

bool InsertPictureFile(const std::string& closingFolder, const std::string& cellText, const std::string& chosenFile,
                       bool decoded, int width, int height, std::string& newCellText, std::string& message)
{
    newCellText.clear();
    message.clear();
    // A cell holding nothing but white space counts as empty.
    if (!TrimWhite(cellText).empty())
    {
        message = LoadResString(26003);
        return false;
    }
    const std::string extension = fs::path(chosenFile).extension().string();
    switch (CheckPictureForInsert(extension, decoded, width, height))
    {
    case EPictureCheck::NotDecoded:
        message = FormatResArgs(26007, chosenFile);
        return false;
    case EPictureCheck::TooLarge:
        message = FormatResArgs(26004, kPictureMaxPixelSum);
        return false;
    case EPictureCheck::WrongType:
        message = LoadResString(26005);
        return false;
    case EPictureCheck::Ok:
        break;
    }
    std::string name;
    const std::string target = NewPictureFileName(closingFolder, extension, name);
    if (target.empty())
        return false;
    // CopyFileViaTemp answers 0 on success; the cell text is made only after that, so it does not
    // refer to a file that failed to copy.
    if (!TextEqualsNoCase(chosenFile, target) && CopyFileViaTemp(chosenFile, target, false) != 0)
    {
        message = FormatResArgs(26006, chosenFile, target);
        return false;
    }
    newCellText = NewPictureCellText(name);
    return true;
}
