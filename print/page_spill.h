#pragma once

#include "print/print_commands.h"
#include "print/temp_byte_file.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// A laid-out page whose commands left memory: its plain commands (texts,
// fonts, frames, fills, structure markers) as bytes, and the commands that
// point elsewhere or are filled in later (the header, page numbers with
// their total, texts read when drawn, objects, pictures, blocks, anything
// else) kept as they are, so that whoever points at one still does.
struct CFrozenPage
{
    bool frozen = false;
    bool inFile = false;        // the bytes are in the spill file
    std::uint64_t offset = 0;   // there
    std::uint64_t length = 0;
    std::string bytes;          // kept here when the file cannot be written
    std::vector<std::unique_ptr<CPrintCommand>> kept;
    int currentFont = -1;       // index of the page's current font command
    bool lost = false;          // thawing it failed: its plain commands are gone
    // While the page is lent: where its kept commands stand in it, and how
    // many commands it was given.
    std::vector<std::size_t> keptAt;
    std::size_t lentCount = 0;
};

// Freezes and thaws the finished pages of one print job. Thawing gives back
// the same commands in the same order, with the same values, so a page
// played after a freeze shows exactly what it showed before. Fonts are kept
// once per job in a table, each command refers to its number.
class CPageSpill
{
public:
    void Freeze(CPrintCommandList& page, CFrozenPage& frozen);
    // False only when the page's bytes could not be read back: the page
    // is then left empty rather than half filled.
    bool Thaw(CFrozenPage& frozen, CPrintCommandList& page);
    // Thaws the page for one reading (playing it): its bytes stay where
    // they are, so that Return puts it back as it was frozen without
    // encoding or writing it again. Return is false, and the page stays
    // thawed, when the page was given more commands meanwhile.
    bool Lend(CFrozenPage& frozen, CPrintCommandList& page);
    bool Return(CFrozenPage& frozen, CPrintCommandList& page);

    // Bytes in the spill file (0 while every frozen page is in memory).
    std::uint64_t GetFileSize() const { return m_file.GetSize(); }

private:
    std::uint32_t FontNumber(const CPrintFont& font);
    bool Unfreeze(CFrozenPage& frozen, CPrintCommandList& page, bool keepBytes);

    CTempByteFile m_file;
    std::vector<CPrintFont> m_fonts;
    std::unordered_map<std::string, std::uint32_t> m_fontNumbers;
    std::uint32_t m_lastFont = UINT32_MAX;
    std::string m_buffer; // reused between pages
};
