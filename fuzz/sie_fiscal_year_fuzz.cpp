// Feeds arbitrary fiscal-year texts to the check before an SIE import: no
// crash; a text that does not hold the closing's start date never passes
// silently (it passes only when the scripted answer goes on).

#include <cstdint>
#include <cstdlib>
#include <string>

#include "sie/sie_checks.h"
#include "util/file/message_box.h"

namespace
{
class CCountingPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest&) override
    {
        ++boxes;
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    int boxes = 0;
    int answer = 2;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CCountingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CPDate start;
    start.SetDate(2025, 1, 1);
    for (const bool fromProgram : {false, true})
    {
        presenter.boxes = 0;
        const bool goesOn = siechecks::CheckSieFiscalYear(text, fromProgram, start, "Larnex Fendral");
        // Going on without a word means the year held the start date.
        if (goesOn && presenter.boxes == 0 && text.find('-') == std::string::npos)
            std::abort();
        if (goesOn && fromProgram && presenter.boxes != 0)
            std::abort();
    }
    return 0;
}
