/*
 * Turns the uncompressed device-independent bitmap inside a metafile record into a cairo image
 * surface, which the caller must destroy. The header is checked first, then a palette or three
 * CField masks are prepared, and each pixel is converted to 0xRRGGBB through them. Headers, sizes
 * and formats that are not supported give null, while pixel data too short for the picture throws
 * CBrokenRecord, so callers have to expect both.
 */
#include "print/emf_bitmap.h"

#include <cstdlib>
#include <vector>

namespace
{
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr std::uint64_t kMaxPixels = 64ull * 1024 * 1024;

// The bits of a mask, as a shift and a width, for 16- and 32-bit fields.
struct CField
{
    int shift = 0;
    int bits = 0;
    explicit CField(std::uint32_t mask)
    {
        // A zero mask keeps bits at 0, for which Of returns 0. The mask 0x03E0 gives shift 5 and
        // bits 5.
        if (!mask)
            return;
        while (!(mask & 1u))
        {
            mask >>= 1;
            ++shift;
        }
        while (mask & 1u)
        {
            mask >>= 1;
            ++bits;
        }
    }
    std::uint32_t Of(std::uint32_t pixel) const
    {
        if (bits == 0)
            return 0;
        const std::uint32_t max = bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1);
        const std::uint32_t v = (pixel >> shift) & max;
        // Scales the field to 0-255 with rounding: 16 out of 31 gives (4080 + 15) / 31 = 132.
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(v) * 255 + max / 2) / max);
    }
};
}

cairo_surface_t* BitmapOfRecord(const emf::CRecord& record, std::uint32_t infoOffset, std::uint32_t infoSize,
                                std::uint32_t bitsOffset, std::uint32_t bitsSize, std::uint32_t usage)
{
    if (infoSize < 40 || bitsSize == 0 || usage != 0)
        return nullptr;
    const std::string_view info = record.Span(infoOffset, infoSize, 1);
    const emf::CRecord header(0, info);
    const std::uint32_t headerSize = header.U32(0);
    const std::int32_t width = header.I32(4);
    const std::int32_t rawHeight = header.I32(8);
    const std::uint16_t bitCount = header.U16(14);
    const std::uint32_t compression = header.U32(16);
    const std::uint32_t used = header.U32(32);
    // INT32_MIN has no positive counterpart, so it is refused before the height is negated below.
    if (headerSize < 40 || headerSize > infoSize || width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN)
        return nullptr;
    const bool topDown = rawHeight < 0;
    const std::int32_t height = topDown ? -rawHeight : rawHeight;
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxPixels || width > 32767 ||
        height > 32767)
        return nullptr;
    if (!(compression == BI_RGB || (compression == BI_BITFIELDS && (bitCount == 16 || bitCount == 32))))
        return nullptr;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return nullptr;

    // The colour table, or the masks of the bit fields.
    std::vector<std::uint32_t> palette;
    CField red(0x7C00), green(0x03E0), blue(0x001F);
    if (bitCount == 32 && compression == BI_RGB)
        red = CField(0xFF0000), green = CField(0xFF00), blue = CField(0xFF);
    if (compression == BI_BITFIELDS)
    {
        // The masks follow a 40-byte header, or sit inside a longer one.
        red = CField(header.U32(40));
        green = CField(header.U32(44));
        blue = CField(header.U32(48));
    }
    else if (bitCount <= 8)
    {
        // A count of 0 stands for the full table, which is 256 entries at 8 bits.
        const std::uint32_t entries = used ? used : (1u << bitCount);
        if (entries > 256)
            return nullptr;
        const std::string_view table = header.Span(headerSize, entries, 4);
        for (std::uint32_t i = 0; i < entries; ++i)
        {
            const auto* p = reinterpret_cast<const unsigned char*>(table.data()) + 4 * i;
            palette.push_back((std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0]);
        }
    }

    // Rows are padded to 32 bits: 5 pixels of 24 bits take (120 + 31) / 32 * 4 = 16 bytes.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    const std::string_view bits = record.Span(bitsOffset, bitsSize, 1);
    // Counts the whole rows present, so that the loop below cannot read past the end of the bits.
    if (static_cast<std::uint64_t>(bits.size()) / stride < static_cast<std::uint64_t>(height))
        throw emf::CBrokenRecord();

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        // On failure cairo returns an error surface rather than null, and that has to be released
        // too.
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* out = cairo_image_surface_get_data(surface);
    const int outStride = cairo_image_surface_get_stride(surface);
    const auto* in = reinterpret_cast<const unsigned char*>(bits.data());
    for (std::int32_t row = 0; row < height; ++row)
    {
        // With a positive height the bottom row is stored first: of 3 rows, output row 0 comes
        // from stored row 2.
        const unsigned char* line = in + stride * static_cast<std::uint64_t>(topDown ? row : height - 1 - row);
        auto* target = reinterpret_cast<std::uint32_t*>(out + static_cast<std::ptrdiff_t>(outStride) * row);
        for (std::int32_t x = 0; x < width; ++x)
        {
            std::uint32_t rgb = 0;
            switch (bitCount)
            {
            case 1:
            case 4:
            case 8:
            {
                const std::uint64_t bit = static_cast<std::uint64_t>(x) * bitCount;
                const unsigned byte = line[bit / 8];
                // The leftmost pixel sits in the high bits: at 4 bits per pixel, x = 1 gives bit 4
                // and a shift of 0, the low half of the byte.
                const unsigned index = (byte >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
                rgb = index < palette.size() ? palette[index] : 0;
                break;
            }
            case 24:
                rgb = (std::uint32_t(line[3 * x + 2]) << 16) | (std::uint32_t(line[3 * x + 1]) << 8) | line[3 * x];
                break;
            case 16:
            case 32:
            {
                std::uint32_t pixel = 0;
                const int bytes = bitCount / 8;
                // Pixels are stored with the least significant byte first, so going from the last
                // byte down builds the value on any host.
                for (int i = bytes - 1; i >= 0; --i)
                    pixel = (pixel << 8) | line[bytes * x + i];
                rgb = (red.Of(pixel) << 16) | (green.Of(pixel) << 8) | blue.Of(pixel);
                break;
            }
            default: break;
            }
            target[x] = rgb;
        }
    }
    // Pairs with the flush above: cairo has to be told that the pixels were written directly, or
    // it may use stale contents.
    cairo_surface_mark_dirty(surface);
    return surface;
}
