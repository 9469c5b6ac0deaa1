#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Decompressor for the implode stream format (see implode_codes.h).
// Streams like Implode: input through a read callback, output through a
// write callback. Damaged or truncated input ends with an error result, never
// with a read outside the data or a loop without progress.

enum class ExplodeResult
{
    Ok = 0,
    BadHeader,      // literal mode or dictionary size unknown
    BadDistance,    // a match reaches back before the start of the output
    Truncated,      // the input ended before the end-of-stream code
    Aborted,        // the write callback asked to stop
};

// Fills up to `size` bytes and answers how many; 0 means the input is done.
using ExplodeReadFn = std::function<std::size_t(uint8_t* buffer, std::size_t size)>;
// Takes `size` bytes of output; false stops the decompression.
using ExplodeWriteFn = std::function<bool(const uint8_t* data, std::size_t size)>;

ExplodeResult Explode(const ExplodeReadFn& read, const ExplodeWriteFn& write);

// Decompresses a whole buffer; `out` holds what was decoded, also on failure.
ExplodeResult ExplodeBuffer(const uint8_t* data, std::size_t size, std::vector<uint8_t>& out);

// A short English description of a result, for logs.
const char* ExplodeResultText(ExplodeResult result);
