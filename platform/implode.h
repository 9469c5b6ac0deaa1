#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Compressor for the implode stream format (the format's tables and layout
// are described in implode_codes.h; explode.h reads it back).
//
// The caller supplies the input through a read callback and takes the output
// through a write callback, so files of any size stream through a small,
// fixed amount of memory. Exceptions thrown by a callback pass through.

enum class ImplodeLiteralMode : uint8_t
{
    Binary = 0, // literals as plain bytes
    Ascii = 1,  // literals coded for text
};

enum class ImplodeResult
{
    Ok = 0,
    BadDictionarySize, // not 1024, 2048 or 4096
    Aborted,           // the write callback asked to stop
};

// Fills up to `size` bytes and answers how many; 0 means the input is done.
using ImplodeReadFn = std::function<std::size_t(uint8_t* buffer, std::size_t size)>;
// Takes `size` bytes of output; false stops the compression.
using ImplodeWriteFn = std::function<bool(const uint8_t* data, std::size_t size)>;

ImplodeResult Implode(const ImplodeReadFn& read, const ImplodeWriteFn& write, ImplodeLiteralMode mode,
                      unsigned dictionarySize);

// The whole stream of a buffer in one call; empty when the dictionary size is
// not one of the three allowed.
std::vector<uint8_t> ImplodeBuffer(const uint8_t* data, std::size_t size, ImplodeLiteralMode mode,
                                   unsigned dictionarySize);
