#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What an embedded object's storage holds as a file of its own: a packaged
// file (with its original name as the label), an office document in its
// package form, a PDF, or the storage itself as an older office document.
struct COleContent
{
    std::string extension; // lower case, without the dot
    std::string label;     // the packaged file's own name; empty otherwise
    std::vector<std::uint8_t> data;
};

// Takes the content out of a storage image; false when the image is no
// readable compound file or holds nothing that can stand as a file. Nothing
// in the content is run or interpreted beyond finding where it lies.
bool ExtractOleContent(const std::vector<std::uint8_t>& storage, COleContent& out);

// The text printed where an object cannot be shown.
std::string OleFallbackText(const std::string& nodeText);
