// Feeds arbitrary text to the Base64 decoder that carries preview
// documents: no crash, what decodes is no longer than the text allows, and
// any bytes survive an encoding and a decoding unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "util/value/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string bytes;
    if (Base64DecodeString(text, bytes) && bytes.size() > text.size() / 4 * 3)
        std::abort();
    std::string again;
    if (!Base64DecodeString(Base64EncodeString(text), again) || again != text)
        std::abort();
    return 0;
}
