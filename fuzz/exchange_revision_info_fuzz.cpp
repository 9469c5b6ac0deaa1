// Fuzz target: any bytes as an audit exchange file whose description is read
// (the component's GetRevisionInfo) and which is then received. Reading may
// fail; it must not crash or hang, and a receive never writes outside its
// folder and puts something in place when it succeeds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "exchange/exchange_calls.h"
#include "exchange/exchange_ui.h"
#include "exchange/host/scripted_dialogs.h"
#include "fuzz/exchange_fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace fs = std::filesystem;
    exchange_fuzz::CFuzzFolder folder("exchange_info_fuzz");
    if (folder.Root().empty())
        return 0;
    const fs::path root = folder.Root();
    const fs::path input = root / "in" / "K17_1.KTR";
    fs::create_directories(input.parent_path());
    {
        std::ofstream out(input, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CScriptedDialogs dialogs;
    dialogs.answers = {1, 1};
    CExchangeUi ui(dialogs.Table());
    std::string orgNo, name, year;
    if (ReadAuditFileInfo(ui, input.string(), "K17", orgNo, name, year)) {
        const fs::path save = root / "save";
        fs::create_directories(save);
        const bool received = ReceiveAuditFile(ui, input.string(), save.string() + "/");
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            const std::string path = it->path().string();
            const bool inside = path.rfind(save.string(), 0) == 0 || it->path() == input ||
                                it->path() == input.parent_path();
            if (!inside || path.find("~PBTMP~") != std::string::npos)
                folder.Finding("stray file: " + path);
        }
        if (!received && !fs::is_empty(save))
            folder.Finding("a refused file left something");
        if (received && fs::is_empty(save))
            folder.Finding("a file was received with nothing put in place");
    }
    return 0;
}
