#pragma once

#include <string>

#include "report/definition/rep_visitor_data.h"

// Picture references of report table cells: "#Bild<N><j|b>#[,scale]".
// The picture file (name + ".jpg" or ".bmp") lies in the closing folder.
// Only names of the form "Bild" + 1-4 digits + "j" or "b" are accepted, so a
// cell text (also from an imported document) never reaches outside it.

inline constexpr int kPictureMaxPixelSum = 7000;

struct CPictureRef
{
    std::string name; // e.g. "Bild3j"
    int scale = 100;  // per cent, 10-1000
};

// IsPictureReference (the outer form of a reference, which says nothing of
// the name's safety) is the definition layer's.
// Splits a reference; false when it is none or its name is not a picture name.
bool ParsePictureReference(const std::string& text, CPictureRef& ref);
// "Bild" + 1-4 digits + "j"/"b" (the prefix and letter in any case).
bool IsSafePictureName(const std::string& name);

// The picture's file in the folder: the file of the kind the name's letter
// says first, then the other kind; extensions in any case. Empty when the
// reference is no safe picture name or no file exists.
std::string FindPictureFile(const std::string& folder, const std::string& text);
// File name (not the path) and scale; false when there is no file.
bool ResolvePictureReference(const std::string& text, const std::string& folder, std::string& fileName,
                             int& scale);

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
