// Fuzz target of the closing's template side files: any bytes as "Br.bin"
// or "Rr.bin" of a closing with accounts, at a file version of the closing
// from before the side files to today, the offer of the default template
// taken or declined. Besides never crashing: a declined offer leaves no
// half-read template; a template that opens is saved as a file that opens
// again, without a message, to the same template.

#include <cstdint>
#include <filesystem>
#include <string>

#include "accounts/konto_hanterare.h"
#include "fuzz/fuzz_support.h"
#include "report/templates/template_loading.h"
#include "util/file/cache_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = [] {
        const std::string path = fuzz::InputPath("brrr") + "/";
        std::filesystem::create_directories(path);
        return path;
    }();
    // The version and the answer come from the size, so that a seed is read
    // as the file it is.
    static const int kVersions[] = {20, 33, 75, 152, 200, 280};
    const int version = kVersions[size % std::size(kVersions)];
    const bool takeDefault = (size / std::size(kVersions)) % 2 == 0;
    const bool balanceSheet = (size / (2 * std::size(kVersions))) % 2 == 0;

    ResetBrRrState();
    CKontoHanterare accounts;
    for (const int number : {1510, 1930, 2440, 3010, 4010, 8999})
    {
        CKonto* konto = accounts.GetOrCreateKonto(number);
        konto->m_namn = "Konto";
        konto->m_baskonto = number;
        konto->m_baskontoKredit = number == 1930 ? 2440 : 0;
    }
    CBrRrState& state = BrRr();
    state.accounts = &accounts;
    state.binFolder = folder;
    state.templateFolder = TAMRELL_FUZZ_MALL_DIR "/";

    CBrRrSideFile side(balanceSheet);
    const std::string path = folder + side.GetFileName();
    fuzz::WriteFile(path, data, size);
    CBrRrTreeNodePtrList& list = balanceSheet ? state.balanceSheet : state.incomeStatement;
    std::string first;
    {
        fuzz::CCountingPresenter boxes(takeDefault ? 1 : 2); // Ja / Nej
        CScopedMessagePresenter scoped(&boxes);
        if (!side.Load(path, version))
        {
            fuzz::Check(!takeDefault && list.IsEmpty(), "only a declined offer fails, leaving no template");
            ResetBrRrState();
            return 0;
        }
        first = list.FormatTemplate();
        CPWriteFile file;
        fuzz::Check(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite), "the file is written");
        fuzz::Check(side.Write(file) && file.Close(), "the template is saved");
    }
    if (version >= 33)
    {
        fuzz::CCountingPresenter boxes(2);
        CScopedMessagePresenter scoped(&boxes);
        fuzz::Check(side.Load(path, 280), "the saved template opens");
        fuzz::Check(boxes.boxes == 0, "the saved template opens without a message");
        fuzz::Check(list.FormatTemplate() == first, "the saved template opens to the same template");
    }
    ResetBrRrState();
    return 0;
}
