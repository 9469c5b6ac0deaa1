/*
 * Takes the file out of an embedded object's storage image and picks an extension for it.
 * ExtractOleContent opens the image as a compound file and tries known stream names in the root in
 * a fixed order; the first two settle the result even when their content is damaged. ReadNative
 * unpacks the packaged-file form with CText and ExtensionOf. The caller's result is filled only on
 * success and is empty after a failure.
 */
#include "blocks/ole/ole_content.h"

#include <algorithm>
#include <cctype>

#include "blocks/ole/compound_file.h"
#include "blocks/ole/ole_texts.h"
#include "util/value/res_string.h"

namespace
{
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8
           | static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// A NUL-ended text from `at`; false when no NUL comes before `end`.
bool CText(const std::vector<std::uint8_t>& b, std::size_t& at, std::size_t end, std::string& out)
{
    const auto first = b.begin() + static_cast<std::ptrdiff_t>(at);
    const auto last = b.begin() + static_cast<std::ptrdiff_t>(end);
    const auto nul = std::find(first, last, 0);
    if (nul == last)
        return false;
    out.assign(first, nul);
    at = static_cast<std::size_t>(nul - b.begin()) + 1;
    return true;
}

// The extension of a file name: letters and digits after the last dot of
// the last path part; "bin" when there is none that looks like one.
std::string ExtensionOf(const std::string& name)
{
    // Both kinds of slash count, and the extension may have at most 8 characters:
    // C:\a.b\Report.PDF gives pdf, while "notes" and "x." give bin.
    const std::size_t slash = name.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    if (dot == std::string::npos || dot + 1 >= base.size() || base.size() - dot - 1 > 8)
        return "bin";
    std::string ext;
    for (char c : base.substr(dot + 1))
    {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return "bin";
        ext += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

// The packaged-file stream: a size, flags, the label, the original path,
// reserved words, the temporary path, then the data with its size.
bool ReadNative(const std::vector<std::uint8_t>& b, COleContent& out)
{
    if (b.size() < 4)
        return false;
    // The stored size and the real length both bound the reads below, so a stored size that is too
    // large cannot lead past the buffer.
    const std::size_t end = std::min<std::size_t>(b.size(), 4 + static_cast<std::size_t>(U32(b, 0)));
    std::size_t at = 6; // the size and the flags word
    std::string label;
    std::string path;
    if (at > end || !CText(b, at, end, label) || !CText(b, at, end, path))
        return false;
    // With the label a.txt and the path C:\a.txt, at has gone from 6 to 12 to 21; the temporary
    // path's length then stands at 25.
    at += 4; // reserved word and the type word
    if (at + 4 > end)
        return false;
    const std::size_t tempLength = U32(b, at);
    at += 4;
    // Comparing with what is left, instead of adding to at, keeps a huge length from wrapping
    // around.
    if (tempLength > end - at)
        return false;
    at += tempLength;
    if (at + 4 > end)
        return false;
    const std::size_t size = U32(b, at);
    at += 4;
    if (size > end - at)
        return false;
    out.label = label.empty() ? path : label;
    out.extension = ExtensionOf(out.label.empty() ? path : out.label);
    out.data.assign(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + size));
    return true;
}

bool Contains(const std::vector<std::uint8_t>& b, const std::string& text)
{
    return std::search(b.begin(), b.end(), text.begin(), text.end()) != b.end();
}
} // namespace

bool ExtractOleContent(const std::vector<std::uint8_t>& storage, COleContent& out)
{
    out = COleContent{};
    CCompoundFile file;
    if (!file.Open(storage))
        return false;
    std::vector<std::uint8_t> stream;
    // The hex escape ends after 01, since O is no hex digit. A damaged native stream fails the
    // whole call, and no later form is tried.
    if (const int native = file.Find("\x01Ole10Native"); native > 0)
        return file.ReadStream(native, stream) && ReadNative(stream, out);
    if (const int package = file.Find("Package"); package > 0)
    {
        if (!file.ReadStream(package, stream) || stream.size() < 4 || stream[0] != 'P' || stream[1] != 'K')
            return false;
        // An archive keeps its member names uncompressed, so a plain byte search can find the
        // folder names. The order decides when more than one is present.
        out.extension = Contains(stream, "word/") ? "docx" : Contains(stream, "xl/") ? "xlsx"
                        : Contains(stream, "ppt/")   ? "pptx"
                                                     : "zip";
        out.data = std::move(stream);
        return true;
    }
    if (const int contents = file.Find("CONTENTS"); contents > 0)
    {
        // Unlike the two forms above, a CONTENTS stream that is no PDF lets the search go on.
        if (file.ReadStream(contents, stream) && stream.size() >= 5 && std::equal(stream.begin(), stream.begin() + 5,
                                                                                   std::string("%PDF-").begin()))
        {
            out.extension = "pdf";
            out.data = std::move(stream);
            return true;
        }
    }
    // Older office documents are compound files themselves.
    const bool word = file.Find("WordDocument") > 0;
    const bool excel = file.Find("Workbook") > 0 || file.Find("Book") > 0;
    if (!word && !excel)
        return false;
    out.extension = word ? "doc" : "xls";
    // The whole image is the document here, not one of its streams.
    out.data = storage;
    return true;
}

std::string OleFallbackText(const std::string& nodeText)
{
    if (nodeText.empty())
        return LoadResString(kStrOleNoPreview);
    std::string text = LoadResString(kStrOleNoPreviewNamed);
    // Only the first placeholder is replaced, and as plain text, so percent signs in nodeText stay
    // as they are.
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, nodeText);
    return text;
}
