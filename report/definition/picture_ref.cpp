/*
 * Turns the picture reference of a table cell into a file of a given folder. The reference is
 * first taken apart and its name checked against a strict pattern, and only a name that passed is
 * looked for in the folder. Nothing is kept between calls; a reference that does not resolve gives
 * false or an empty string.
 */
#include "report/definition/picture_ref.h"

#include "util/value/char_case.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
std::string FirstField(const std::string& text)
{
    return text.substr(0, text.find(','));
}
} // namespace

// Tries the exact name first and walks the folder when that fails. A missing folder sets ec, so
// the loop does not run and the result is empty.
std::string FindFileNoCase(const std::string& folder, const std::string& fileName)
{
    std::error_code ec;
    const fs::path exact = fs::path(folder) / fileName;
    if (fs::is_regular_file(exact, ec))
        return exact.string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        if (TextEqualsNoCase(it->path().filename().string(), fileName) && it->is_regular_file(ec))
            return it->path().string();
    }
    return std::string();
}

bool IsSafePictureName(const std::string& name)
{
    // Four letters, one to four digits and the kind letter make 6 to 9 characters: "Bild3j" has 6,
    // "Bild1234b" has 9.
    if (name.size() < 6 || name.size() > 9 || !TextEqualsNoCase(name.substr(0, 4), "Bild"))
        return false;
    const char letter = name.back();
    if (letter != 'j' && letter != 'J' && letter != 'b' && letter != 'B')
        return false;
    for (std::size_t i = 4; i + 1 < name.size(); ++i)
    {
        if (name[i] < '0' || name[i] > '9')
            return false;
    }
    return true;
}

bool ParsePictureReference(const std::string& text, CPictureRef& ref)
{
    if (!IsPictureReference(text))
        return false;
    const std::string field = FirstField(text);
    // Drops the sign at either end: "#Bild3j#,50" gives the field "#Bild3j#" and the name
    // "Bild3j". The caller's ref stays untouched until the name has passed.
    const std::string name = field.substr(1, field.size() - 2);
    if (!IsSafePictureName(name))
        return false;
    ref.name = name;
    ref.scale = 100;
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos)
    {
        const std::string scaleText = text.substr(comma + 1, text.find(',', comma + 1) - comma - 1);
        char* end = nullptr;
        const long value = std::strtol(scaleText.c_str(), &end, 10);
        // "50" gives 50; a scale without digits or outside 10-1000 leaves the 100 set above.
        if (end != scaleText.c_str() && value >= 10 && value <= 1000)
            ref.scale = static_cast<int>(value);
    }
    return true;
}

std::string FindPictureFile(const std::string& folder, const std::string& text)
{
    CPictureRef ref;
    if (folder.empty() || !ParsePictureReference(text, ref))
        return std::string();
    const bool bmpFirst = ref.name.back() == 'b' || ref.name.back() == 'B';
    const char* order[2] = {bmpFirst ? ".bmp" : ".jpg", bmpFirst ? ".jpg" : ".bmp"};
    for (const char* extension : order)
    {
        std::string found = FindFileNoCase(folder, ref.name + extension);
        if (!found.empty())
            return found;
    }
    return std::string();
}

bool ResolvePictureReference(const std::string& text, const std::string& folder, std::string& fileName, int& scale)
{
    const std::string path = FindPictureFile(folder, text);
    if (path.empty())
        return false;
    CPictureRef ref;
    // The result needs no test: FindPictureFile found a path, so it has already parsed this same
    // text.
    ParsePictureReference(text, ref);
    fileName = fs::path(path).filename().string();
    scale = ref.scale;
    return true;
}

