#include "report/editor/picture_ref.h"

#include "util/file/copy_via_temp.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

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

// A file of the folder whose name equals `fileName` without case.
std::string FindNoCase(const std::string& folder, const std::string& fileName)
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

bool ExistsNoCase(const std::string& folder, const std::string& fileName)
{
    return !FindNoCase(folder, fileName).empty();
}
} // namespace

bool IsSafePictureName(const std::string& name)
{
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
        std::string found = FindNoCase(folder, ref.name + extension);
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
    ParsePictureReference(text, ref);
    fileName = fs::path(path).filename().string();
    scale = ref.scale;
    return true;
}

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
    return "#" + name + "#,100";
}

EPictureCheck CheckPictureForInsert(const std::string& extension, bool decoded, int width, int height)
{
    if (!decoded || width <= 0 || height <= 0)
        return EPictureCheck::NotDecoded;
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
    if (!TextEqualsNoCase(chosenFile, target) && CopyFileViaTemp(chosenFile, target, false) != 0)
    {
        message = FormatResArgs(26006, chosenFile, target);
        return false;
    }
    newCellText = NewPictureCellText(name);
    return true;
}
