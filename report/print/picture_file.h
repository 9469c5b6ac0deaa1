#pragma once

#include <string>

// The file of a picture or logo that a report cell names: always a file of
// the closing folder, whatever folders the name holds (only its last part
// counts). Empty when the name holds no file name ("", ".", "..").
std::string ClosingPictureFile(const std::string& closingFolder, const std::string& cellName);
