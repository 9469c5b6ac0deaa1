// Fuzz target of the record-line reader: any bytes as a record-line file,
// read line by line in both code pages and taken apart into fields (lines
// end in a line feed, or in CR alone in a file whose first block has no
// line feed). Besides
// never crashing, every line read must equal the normal form computed here
// the plain way, a byte at a time (the reader takes a block of bytes at a
// time), carry the number of its raw line, and every field must come back
// unchanged through the writer's quoting; a file that ends inside a line
// names that line.
//
// Input: the file. A first byte with its two high bits set instead chooses
// a lead-in, a line of filler that puts the rest of the input across the
// reader's buffer refill.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "util/file/sie_file.h"
#include "util/value/codepage.h"

namespace
{
// The reader's buffer size; the filler ends a few bytes before it.
constexpr size_t kRefill = 1 << 16;

bool IsWhite(unsigned char b)
{
    return b == ' ' || b == '\t' || b == '\r' || b == '\n' || b == '\f' || b == '\v';
}

// The UTF-8 form of a byte of the code page.
const std::string& Utf8Of(unsigned char byte, ECodePage page)
{
    static const auto table = [] {
        std::vector<std::string> forms(512);
        for (int b = 0; b < 256; ++b)
        {
            const char c = static_cast<char>(b);
            forms[b] = DecodeToUtf8(std::string_view(&c, 1), ECodePage::Cp437);
            forms[256 + b] = DecodeToUtf8(std::string_view(&c, 1), ECodePage::Windows1252);
        }
        return forms;
    }();
    return table[(page == ECodePage::Cp437 ? 0 : 256) + byte];
}

// The normal form of one raw line: leading blanks and tabs and trailing
// white space cut off; outside quotes a tab is a blank and a blank after a
// blank goes; a backslash makes the next byte plain. False for a NUL byte.
bool Normalise(std::string_view raw, ECodePage page, std::string& out)
{
    out.clear();
    size_t begin = 0, end = raw.size();
    while (begin < end && (raw[begin] == ' ' || raw[begin] == '\t'))
        ++begin;
    while (end > begin && IsWhite(static_cast<unsigned char>(raw[end - 1])))
        --end;
    bool inside = false, escaped = false, lastBlank = true;
    for (size_t i = begin; i < end; ++i)
    {
        const char c = raw[i];
        if (c == '\0')
            return false;
        const bool outsideBlank = !inside && (c == ' ' || c == '\t');
        if (outsideBlank)
        {
            if (!lastBlank)
                out += ' ';
        }
        else
            out += Utf8Of(static_cast<unsigned char>(c), page);
        lastBlank = outsideBlank;
        if (escaped)
            escaped = false;
        else if (c == '"')
            inside = !inside;
        else if (c == '\\')
            escaped = true;
    }
    return true;
}

struct CExpectedLine
{
    long number;
    std::string text;
};

void CheckFields(const std::string& line)
{
    for (int i = 0; i < 8; ++i)
    {
        const std::string field = CSieFile::GetField(line, i);
        CSieFile::GetRawField(line, i, '\t');
        CSieFile::GetLongField(line, i);
        CSieFile::GetNumField(line, i);
        if (field.find_first_of("\r\n") != std::string::npos)
            continue; // the writer makes line breaks blanks
        std::string written = "#F";
        CSieFile::AppendField(written, field);
        fuzz::Check(CSieFile::GetField(written, 1) == field, "a quoted field reads back as written");
    }
    CSieFile::GetItemIndex(line, "ORGNR\tFNAMN\tRAR\tKONTO\tVER\tTRANS");
}

void ReadAll(const std::string& path, const std::string& content, bool ansi)
{
    const ECodePage page = ansi ? ECodePage::Windows1252 : ECodePage::Cp437;
    std::vector<CExpectedLine> expected;
    bool expectError = false;
    long number = 0;
    // The line the file ends inside, without its line end: one with more
    // than blanks and ^Z marks that does not end in a CR.
    long unended = 0;
    // Lines end in CR alone when the reader's first block holds a CR but
    // no line feed.
    const std::string_view first = std::string_view(content).substr(0, kRefill);
    const char lineEnd =
        first.find('\n') == std::string_view::npos && first.find('\r') != std::string_view::npos ? '\r' : '\n';
    for (size_t at = 0; at < content.size() && !expectError;)
    {
        size_t end = content.find(lineEnd, at);
        ++number;
        if (end == std::string::npos)
        {
            end = content.size();
            const std::string_view tail = std::string_view(content).substr(at);
            const size_t last = tail.find_last_not_of(" \t\x1A");
            if (last != std::string_view::npos && tail[last] != '\r')
                unended = number;
        }
        std::string text;
        if (!Normalise(std::string_view(content).substr(at, end - at), page, text))
            expectError = true;
        else if (!text.empty())
            expected.push_back({number, text});
        at = end + 1;
    }

    CSieFile file(ansi);
    fuzz::Check(file.OpenRead(path), "the input file opens");
    std::string line;
    size_t count = 0;
    while (file.ReadLine(line))
    {
        fuzz::Check(count < expected.size(), "no more lines than the file has");
        fuzz::Check(line == expected[count].text, "a line reads in its normal form");
        fuzz::Check(file.GetLineNumber() == expected[count].number, "a line carries its number");
        if (line.size() <= 4096) // not the lead-in: its fields say nothing new
            CheckFields(line);
        ++count;
    }
    fuzz::Check(count == expected.size(), "every line is read");
    fuzz::Check(expectError || file.GetUnendedLine() == unended, "a last line without its line end is named");
    fuzz::Check(file.IsOk() != expectError, "a NUL byte, and only that, is an error");
    fuzz::Check(file.CloseFile() != expectError, "closing tells whether the file was read whole");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const std::string path = fuzz::InputPath("record_lines.se");
    std::string content;
    size_t skip = 0;
    if ((data[0] & 0xc0) == 0xc0)
    {
        // "#" and x's to a few bytes before the refill, then the line end;
        // without it, the first line of the input runs on from the filler,
        // a line that spans the refill.
        const size_t filler = kRefill - 1 - (data[0] & 0x1f);
        content.assign(filler, 'x');
        content[0] = '#';
        if (!(data[0] & 0x20))
            content += '\n';
        skip = 1;
    }
    content.append(reinterpret_cast<const char*>(data) + skip, size - skip);
    fuzz::WriteFile(path, content.data(), content.size());
    ReadAll(path, content, false);
    ReadAll(path, content, true);

    CSieFileInfo info;
    std::string error;
    CSieFile::ReadFileInfo(path, info, &error);
    CSieFile::ContainsItem(path, "KONTO");
    return 0;
}
