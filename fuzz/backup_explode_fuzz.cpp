// Fuzz target: any bytes through explode, and every result that decodes
// must come back unchanged through implode and explode.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/explode.h"
#include "platform/implode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> out;
    if (ExplodeBuffer(data, size, out) != ExplodeResult::Ok || out.size() > (1u << 20))
        return 0;
    for (auto mode : {ImplodeLiteralMode::Binary, ImplodeLiteralMode::Ascii}) {
        const auto packed = ImplodeBuffer(out.data(), out.size(), mode, 1024u << (size % 3));
        std::vector<uint8_t> back;
        if (ExplodeBuffer(packed.data(), packed.size(), back) != ExplodeResult::Ok || back != out)
            std::abort();
    }
    return 0;
}
