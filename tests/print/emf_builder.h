#pragma once

// Small enhanced metafiles written record by record, for the tests of the
// metafile player and the EMF-to-PDF converter.

#include <cstdint>
#include <string>
#include <vector>

namespace testemf
{
inline void Put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

class CBuilder
{
public:
    // A metafile whose frame is `frameWidth` x `frameHeight` hundredths of
    // a millimetre on a device of `deviceWidth` x `deviceHeight` units.
    explicit CBuilder(int frameWidth = 21000, int frameHeight = 29700, int deviceWidth = 794, int deviceHeight = 1123)
        : m_frameWidth(frameWidth), m_frameHeight(frameHeight), m_deviceWidth(deviceWidth),
          m_deviceHeight(deviceHeight)
    {
    }

    // A record of 32-bit fields.
    CBuilder& Add(std::uint32_t type, const std::vector<std::int64_t>& fields)
    {
        std::string body;
        for (std::int64_t v : fields)
            Put32(body, static_cast<std::uint32_t>(v));
        return AddBody(type, body);
    }
    // A record with a body of its own (padded to whole words).
    CBuilder& AddBody(std::uint32_t type, std::string body)
    {
        while (body.size() % 4)
            body += '\0';
        Put32(m_records, type);
        Put32(m_records, static_cast<std::uint32_t>(8 + body.size()));
        m_records += body;
        ++m_count;
        return *this;
    }
    // Text of UTF-16 units (ASCII here) at the reference point.
    CBuilder& Text(int x, int y, const std::string& text)
    {
        std::string body;
        for (int i = 0; i < 4; ++i)
            Put32(body, 0);         // bounds
        Put32(body, 1);             // graphics mode
        Put32(body, 0);             // scales
        Put32(body, 0);
        Put32(body, static_cast<std::uint32_t>(x));
        Put32(body, static_cast<std::uint32_t>(y));
        Put32(body, static_cast<std::uint32_t>(text.size()));
        Put32(body, 76);            // string offset
        Put32(body, 0);             // options
        for (int i = 0; i < 4; ++i)
            Put32(body, 0);         // rectangle
        Put32(body, 0);             // no advances
        for (char c : text)
        {
            body += c;
            body += '\0';
        }
        return AddBody(84, body);
    }
    // A font of the character height (logical units) and face.
    CBuilder& Font(std::uint32_t handle, int height, const std::string& face, int weight = 400, int escapement = 0)
    {
        std::string body;
        Put32(body, handle);
        Put32(body, static_cast<std::uint32_t>(-height));
        Put32(body, 0);
        Put32(body, static_cast<std::uint32_t>(escapement));
        Put32(body, 0);
        Put32(body, static_cast<std::uint32_t>(weight));
        body += std::string(8, '\0');
        for (std::size_t i = 0; i < 32; ++i)
        {
            body += i < face.size() ? face[i] : '\0';
            body += '\0';
        }
        return AddBody(82, body);
    }

    // The whole metafile, with or without its end record.
    std::string Bytes(bool withEnd = true) const
    {
        std::string records = m_records;
        std::uint32_t count = m_count;
        if (withEnd)
        {
            Put32(records, 14);
            Put32(records, 20);
            Put32(records, 0);
            Put32(records, 16);
            Put32(records, 20);
            ++count;
        }
        std::string header;
        Put32(header, 1);
        Put32(header, 108);
        for (std::uint32_t v : {0u, 0u, m_deviceWidth - 1, m_deviceHeight - 1})
            Put32(header, v);
        for (std::uint32_t v : {0u, 0u, m_frameWidth - 1, m_frameHeight - 1})
            Put32(header, v);
        Put32(header, 0x464D4520);
        Put32(header, 0x10000);
        Put32(header, static_cast<std::uint32_t>(108 + records.size()));
        Put32(header, count + 1);
        Put32(header, 16); // handles, and the reserved half
        Put32(header, 0);  // no description
        Put32(header, 0);
        Put32(header, 0);  // no palette
        Put32(header, m_deviceWidth);
        Put32(header, m_deviceHeight);
        Put32(header, m_frameWidth / 100);
        Put32(header, m_frameHeight / 100);
        Put32(header, 0);
        Put32(header, 0);
        Put32(header, 0);
        Put32(header, m_frameWidth * 10);
        Put32(header, m_frameHeight * 10);
        return header + records;
    }

private:
    std::uint32_t m_frameWidth;
    std::uint32_t m_frameHeight;
    std::uint32_t m_deviceWidth;
    std::uint32_t m_deviceHeight;
    std::string m_records;
    std::uint32_t m_count = 0;
};
}
