#pragma once

#include "print/emf_records.h"

#include <cairo.h>

#include <cstdint>

// The device-independent bitmap a metafile record carries (its header at
// `infoOffset`, `infoSize` bytes, its bits at `bitsOffset`, `bitsSize`
// bytes) as a 24-bit image surface; null when the record holds no bitmap
// or one this reader does not take: compressed bits, palette indices
// (usage 1), or more than 64 million pixels. Bitmaps stored top down (a
// negative height) come out upright like the others. Throws
// emf::CBrokenRecord when the bitmap does not fit in the record.
cairo_surface_t* BitmapOfRecord(const emf::CRecord& record, std::uint32_t infoOffset, std::uint32_t infoSize,
                                std::uint32_t bitsOffset, std::uint32_t bitsSize, std::uint32_t usage);
