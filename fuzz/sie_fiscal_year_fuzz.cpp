// Feeds arbitrary fiscal-year texts to the check before an SIE import: no
// crash; a text that does not hold the closing's start date never passes
// silently (it passes only when the scripted answer goes on).

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "sie/sie_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::CCountingPresenter presenter(2);
    CScopedMessagePresenter scope(&presenter);
    CPDate start;
    start.SetDate(2025, 1, 1);
    for (const bool fromProgram : {false, true})
    {
        presenter.boxes = 0;
        const bool goesOn = siechecks::CheckSieFiscalYear(text, "fuzz.se", fromProgram, start, "Larnex Fendral");
        // Going on without a word means the year held the start date.
        if (goesOn && presenter.boxes == 0 && text.find('-') == std::string::npos)
            std::abort();
        if (goesOn && fromProgram && presenter.boxes != 0)
            std::abort();
    }
    return 0;
}
