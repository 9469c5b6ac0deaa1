/*
 * Turns a list of named byte streams into one complete storage image in memory. Build first packs
 * the small streams and counts sectors, then hands out sector numbers, and writes bytes last,
 * because the header and directory need sizes and start sectors known beforehand. Sector numbers
 * follow one fixed order: allocation table, directory, mini allocation table, mini stream, large
 * streams. A chain is one unbroken run, so contents are copied in one go.
 */
#pragma once

// Builds small compound files (version 3, 512-byte sectors) after the
// published layout of the format: header, allocation table, directory,
// mini allocation table and mini stream for streams below 4096 bytes,
// plain sector chains for the others. Tests use it to make storage images.

#include <cstdint>
#include <string>
#include <vector>

namespace cfbtest
{
struct SStream
{
    std::string name;
    std::vector<std::uint8_t> data;
};

// Stores the value low byte first, so 0x01020304 becomes 04 03 02 01. The buffer is not grown: at
// + 3 must lie inside it.
inline void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

inline void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline std::vector<std::uint8_t> Build(const std::vector<SStream>& streams)
{
    constexpr std::uint32_t kSector = 512;
    constexpr std::uint32_t kEnd = 0xFFFFFFFE;
    constexpr std::uint32_t kFree = 0xFFFFFFFF;
    constexpr std::uint32_t kFatMark = 0xFFFFFFFD;
    // Rounds up to whole units: 513 bytes in 512-byte sectors give 2, and 0 bytes give 0.
    auto sectors = [](std::size_t bytes, std::size_t size) { return static_cast<std::uint32_t>((bytes + size - 1) / size); };

    // The small streams share the mini stream in 64-byte sectors.
    std::vector<std::uint8_t> mini;
    std::vector<std::uint32_t> miniFat;
    // Means a mini sector number for a stream below 4096 bytes and an ordinary sector number for a
    // larger one. An empty stream keeps kEnd.
    std::vector<std::uint32_t> starts(streams.size(), kEnd);
    std::uint32_t bigSectors = 0;
    for (std::size_t i = 0; i < streams.size(); ++i)
    {
        const std::size_t size = streams[i].data.size();
        if (size == 0)
            continue;
        if (size >= 4096)
        {
            bigSectors += sectors(size, kSector);
            continue;
        }
        // The mini stream is padded to whole 64-byte sectors after each addition, so this division
        // is exact. A first stream of 100 bytes takes mini sectors 0 and 1 with table entries 1
        // and kEnd, and the next one starts at 2.
        const std::uint32_t first = static_cast<std::uint32_t>(mini.size() / 64);
        const std::uint32_t count = sectors(size, 64);
        starts[i] = first;
        for (std::uint32_t s = 0; s < count; ++s)
            miniFat.push_back(s + 1 < count ? first + s + 1 : kEnd);
        mini.insert(mini.end(), streams[i].data.begin(), streams[i].data.end());
        mini.resize(static_cast<std::size_t>(first + count) * 64, 0);
    }
    const std::uint32_t dirSectors = sectors((streams.size() + 1) * 128, kSector);
    const std::uint32_t miniFatSectors = sectors(miniFat.size() * 4, kSector);
    const std::uint32_t miniStreamSectors = sectors(mini.size(), kSector);
    // The table has to describe its own sectors too, so its size is raised until it fits. With 127
    // other sectors, 128 entries fill one table sector; with 128 others, 129 entries need a
    // second, and the resulting 130 still fit in two.
    std::uint32_t fatSectors = 1;
    while (sectors(static_cast<std::size_t>(fatSectors + dirSectors + miniFatSectors + miniStreamSectors + bigSectors) * 4,
                   kSector)
           > fatSectors)
        ++fatSectors;
    const std::uint32_t total = fatSectors + dirSectors + miniFatSectors + miniStreamSectors + bigSectors;

    std::vector<std::uint32_t> fat(static_cast<std::size_t>(fatSectors) * (kSector / 4), kFree);
    std::uint32_t next = 0;
    for (std::uint32_t s = 0; s < fatSectors; ++s)
        fat[next++] = kFatMark;
    // Hands out the next count sectors and links them in order. A count of 0 takes nothing and
    // returns kEnd. The calls below share next, so their order decides the layout.
    auto chain = [&](std::uint32_t count) {
        const std::uint32_t first = count ? next : kEnd;
        for (std::uint32_t s = 0; s < count; ++s, ++next)
            fat[next] = s + 1 < count ? next + 1 : kEnd;
        return first;
    };
    const std::uint32_t dirStart = chain(dirSectors);
    const std::uint32_t miniFatStart = chain(miniFatSectors);
    const std::uint32_t miniStreamStart = chain(miniStreamSectors);
    for (std::size_t i = 0; i < streams.size(); ++i)
        if (streams[i].data.size() >= 4096)
            starts[i] = chain(sectors(streams[i].data.size(), kSector));

    std::vector<std::uint8_t> file(static_cast<std::size_t>(total + 1) * kSector, 0);
    const std::uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(signature, signature + 8, file.begin());
    Put16(file, 0x18, 0x3E);
    Put16(file, 0x1A, 3);
    Put16(file, 0x1C, 0xFFFE);
    // Sizes are stored as powers of two: 1 << 9 is 512 and, below, 1 << 6 is 64.
    Put16(file, 0x1E, 9);
    Put16(file, 0x20, 6);
    Put32(file, 0x2C, fatSectors);
    Put32(file, 0x30, dirStart);
    Put32(file, 0x38, 4096);
    Put32(file, 0x3C, miniFatStart);
    Put32(file, 0x40, miniFatSectors);
    Put32(file, 0x44, kEnd);
    Put32(file, 0x48, 0);
    // The table occupies sectors 0 upwards, so slot i simply holds i.
    for (int i = 0; i < 109; ++i)
        Put32(file, 0x4C + 4 * i, i < static_cast<int>(fatSectors) ? static_cast<std::uint32_t>(i) : kFree);
    // Sector 0 starts after the 512-byte header, hence the added one.
    auto sectorAt = [&](std::uint32_t s) { return static_cast<std::size_t>(s + 1) * kSector; };
    for (std::size_t i = 0; i < fat.size(); ++i)
        Put32(file, sectorAt(static_cast<std::uint32_t>(i / 128)) + (i % 128) * 4, fat[i]);

    // Directory: the root, then the streams as a chain of right siblings.
    auto entry = [&](std::size_t index, const std::string& name, int type, std::uint32_t right, std::uint32_t child,
                     std::uint32_t start, std::uint32_t size) {
        const std::size_t at = sectorAt(dirStart) + index * 128; // directory sectors follow each other
        for (std::size_t c = 0; c < name.size() && c < 31; ++c)
            Put16(file, at + 2 * c, static_cast<unsigned char>(name[c]));
        // The length is in bytes and includes the closing zero, which the zero-filled image
        // supplies: "Root Entry" gives (10 + 1) * 2 = 22.
        Put16(file, at + 0x40, static_cast<std::uint16_t>((std::min<std::size_t>(name.size(), 31) + 1) * 2));
        file[at + 0x42] = static_cast<std::uint8_t>(type);
        file[at + 0x43] = 1;
        Put32(file, at + 0x44, 0xFFFFFFFF);
        Put32(file, at + 0x48, right);
        Put32(file, at + 0x4C, child);
        Put32(file, at + 0x74, start);
        Put32(file, at + 0x78, size);
    };
    entry(0, "Root Entry", 5, 0xFFFFFFFF, streams.empty() ? 0xFFFFFFFF : 1, mini.empty() ? kEnd : miniStreamStart,
          static_cast<std::uint32_t>(mini.size()));
    for (std::size_t i = 0; i < streams.size(); ++i)
        entry(i + 1, streams[i].name, 2, i + 1 < streams.size() ? static_cast<std::uint32_t>(i + 2) : 0xFFFFFFFF,
              0xFFFFFFFF, starts[i], static_cast<std::uint32_t>(streams[i].data.size()));
    // Fills up the last directory sector, which has four entries. Zero would link to the root, so
    // the links are set to none explicitly.
    for (std::size_t i = streams.size() + 1; i < static_cast<std::size_t>(dirSectors) * 4; ++i)
    {
        const std::size_t at = sectorAt(dirStart) + i * 128;
        Put32(file, at + 0x44, 0xFFFFFFFF);
        Put32(file, at + 0x48, 0xFFFFFFFF);
        Put32(file, at + 0x4C, 0xFFFFFFFF);
    }
    // Without small streams both start sectors are kEnd and give no usable offset.
    if (miniFatSectors > 0)
    {
        for (std::size_t i = 0; i < static_cast<std::size_t>(miniFatSectors) * 128; ++i)
            Put32(file, sectorAt(miniFatStart) + i * 4, i < miniFat.size() ? miniFat[i] : kFree);
        std::copy(mini.begin(), mini.end(), file.begin() + static_cast<std::ptrdiff_t>(sectorAt(miniStreamStart)));
    }
    // Has to use the same size test as the chain step, since a smaller stream's start counts mini
    // sectors.
    for (std::size_t i = 0; i < streams.size(); ++i)
        if (streams[i].data.size() >= 4096)
            std::copy(streams[i].data.begin(), streams[i].data.end(),
                      file.begin() + static_cast<std::ptrdiff_t>(sectorAt(starts[i])));
    return file;
}
} // namespace cfbtest
