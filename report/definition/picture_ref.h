#pragma once

#include <string>

#include "report/definition/rep_visitor_data.h"

// Picture references of report table cells: "#Bild<N><j|b>#[,scale]".
// The picture file (name + ".jpg" or ".bmp") lies in the closing folder.
// Only names of the form "Bild" + 1-4 digits + "j" or "b" are accepted, so a
// cell text (also from an imported document) never reaches outside it. The
// editor, the printer and the copy of a closing's pictures all resolve
// references here.

struct CPictureRef
{
    std::string name; // e.g. "Bild3j"
    int scale = 100;  // per cent, 10-1000
};

// IsPictureReference (the outer form of a reference, which says nothing of
// the name's safety) is in rep_visitor_data.h.
// Splits a reference; false when it is none or its name is not a picture name.
bool ParsePictureReference(const std::string& text, CPictureRef& ref);
// "Bild" + 1-4 digits + "j"/"b" (the prefix and letter in any case).
bool IsSafePictureName(const std::string& name);

// A file of the folder whose name equals `fileName` without case; empty
// when there is none.
std::string FindFileNoCase(const std::string& folder, const std::string& fileName);

// The picture's file in the folder: the file of the kind the name's letter
// says first, then the other kind; extensions in any case. Empty when the
// reference is no safe picture name or no file exists.
std::string FindPictureFile(const std::string& folder, const std::string& text);
// File name (not the path) and scale; false when there is no file.
bool ResolvePictureReference(const std::string& text, const std::string& folder, std::string& fileName,
                             int& scale);
