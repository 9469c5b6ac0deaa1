// Feeds arbitrary cell texts to the picture-reference parser: no crash, and
// an accepted reference names a plain picture file name (no path parts) and
// a scale between 10 and 1000.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "report/definition/picture_ref.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CPictureRef ref;
    if (!ParsePictureReference(text, ref))
        return 0;
    if (!IsPictureReference(text) || !IsSafePictureName(ref.name) ||
        ref.name.find_first_of("/\\.") != std::string::npos || ref.scale < 10 || ref.scale > 1000)
        std::abort();
    return 0;
}
