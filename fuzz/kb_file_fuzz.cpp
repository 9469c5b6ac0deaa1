// Fuzz target of the control balance sheet file "Kb.bin": any bytes as the
// file. Besides never crashing, what a read gives is written and read again,
// and from then on writing and reading keep the bytes.

#include <cstdint>
#include <string>

#include "check/kontroll_balans_data.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::InputPath("Kb.bin");
    static const std::string again = fuzz::InputPath("Kb_again.bin");
    fuzz::WriteFile(path, data, size);

    CKontrollBalansData first;
    std::string error;
    if (!first.ReadFile(path, &error))
    {
        fuzz::Check(error.find(path) != std::string::npos, "the message names the file");
        return 0;
    }
    const std::string written = first.MakeFileBytes();
    fuzz::WriteFile(again, reinterpret_cast<const uint8_t*>(written.data()), written.size());
    CKontrollBalansData second;
    fuzz::Check(second.ReadFile(again, &error), "written bytes read back");
    const std::string rewritten = second.MakeFileBytes();
    fuzz::WriteFile(again, reinterpret_cast<const uint8_t*>(rewritten.data()), rewritten.size());
    CKontrollBalansData third;
    fuzz::Check(third.ReadFile(again, &error), "rewritten bytes read back");
    fuzz::Check(third.MakeFileBytes() == rewritten, "a second round trip keeps the bytes");
    return 0;
}
