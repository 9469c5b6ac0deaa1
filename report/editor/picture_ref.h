#pragma once

#include <string>

#include "report/definition/picture_ref.h"

// The insert of pictures into report table cells; the references and
// their resolution are the definition layer's.

inline constexpr int kPictureMaxPixelSum = 7000;

// The first free name for a new picture of that extension (".jpg"/".bmp",
// any case) and its path in the folder; empty path when none of the 9999
// numbers is free or the extension is neither.
std::string NewPictureFileName(const std::string& folder, const std::string& extension, std::string& name);
// The cell text of a new picture.
std::string NewPictureCellText(const std::string& name);

enum class EPictureCheck
{
    Ok,
    NotDecoded, // the file is no image the program can read
    TooLarge,   // width + height above kPictureMaxPixelSum
    WrongType,  // neither .jpg nor .bmp
};
// The checks of a chosen file before it is inserted.
EPictureCheck CheckPictureForInsert(const std::string& extension, bool decoded, int width, int height);

// The insert of a chosen picture file into an empty cell, after the file
// was decoded (`decoded`, its size in pixels): checks, a free picture name,
// the copy into the closing folder. On success `cellText` is the cell's new
// text; otherwise `message` says why nothing was inserted (empty when
// nothing is to be said: every name is taken).
bool InsertPictureFile(const std::string& closingFolder, const std::string& cellText, const std::string& chosenFile,
                       bool decoded, int width, int height, std::string& newCellText, std::string& message);
