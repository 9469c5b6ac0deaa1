#pragma once

#include <string>
#include <string_view>

// How the bytes of an SIE file are to be read. The format asks for PC8
// (code page 437), but many programs write UTF-8 or ISO-8859-1/15.
enum class ESieEncoding
{
    Pc8,    // code page 437
    Latin1, // ISO-8859-1/15, read as Windows-1252
    Utf8,
};

// What a look at the whole file found.
struct CSieEncodingScan
{
    ESieEncoding encoding = ESieEncoding::Pc8;
    bool opened = false;
};

// Decides the encoding: a "#FORMAT" record naming UTF-8 or an ISO/ANSI set
// wins; otherwise bytes above 0x7F that are all valid UTF-8 sequences make
// UTF-8, and high bytes that are mostly Latin-1 letters (0xC0-0xFF) rather
// than the PC8 letters (0x80-0xA5) make Latin-1; anything else is PC8.
CSieEncodingScan ScanSieEncoding(const std::string& path);
// The same for bytes in memory.
CSieEncodingScan ScanSieEncodingOfBytes(std::string_view bytes);

// Whether the file is written in UTF-16: it begins with the byte-order mark
// of either order, or its first record's "#" stands beside a NUL byte.
bool IsUtf16SieFile(const std::string& path);
bool IsUtf16SieBytes(std::string_view head);

// "PC8 (CP437)", "UTF-8" or "ISO-8859-1".
std::string SieEncodingName(ESieEncoding encoding);
