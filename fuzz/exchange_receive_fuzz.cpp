// Fuzz target: any bytes as a received closing file, taken in by both
// folder layouts with every question answered "Ja". A receive may fail, but
// must never write outside the receiving folder, leave temporary files or
// folders behind after a failure, or hang.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "exchange/exchange_calls.h"
#include "exchange/exchange_ui.h"
#include "exchange/host/scripted_dialogs.h"

namespace {

namespace fs = std::filesystem;

// Whatever lies outside `target`, or a temporary file inside it.
bool Stray(const fs::path& root, const fs::path& target, const fs::path& input)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string path = it->path().string();
        if (path.find("~PBTMP~") != std::string::npos || path.find("~PBOLD~") != std::string::npos) {
            std::fprintf(stderr, "temporary file left: %s\n", path.c_str());
            return true;
        }
        if (path.rfind(target.string(), 0) != 0 && it->path() != input && it->path() != input.parent_path()) {
            std::fprintf(stderr, "written outside the target: %s\n", path.c_str());
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char pattern[] = "/tmp/exchange_fuzz_XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        return 0;
    const fs::path root = pattern;
    const fs::path input = root / "in" / "556677-8899_2025.KTB";
    fs::create_directories(input.parent_path());
    {
        std::ofstream out(input, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    for (const bool standAlone : {true, false}) {
        const fs::path target = root / (standAlone ? "alone" : "manager");
        fs::create_directories(target);
        CScriptedDialogs dialogs;
        for (int i = 0; i < 4; ++i)
            dialogs.answers.push_back(1);
        dialogs.paths.push_back(input.string());
        CExchangeUi ui(dialogs.Table());
        SClosingReceived received;
        const bool ok = ReceiveExchangeFile(ui, target.string() + "/", ".KTB", received, "556677-8899", standAlone,
                                            "K17", "");
        if (!ok && !fs::is_empty(target)) {
            std::fprintf(stderr, "a refused file left something in %s\n", target.c_str());
            std::abort();
        }
        if (Stray(root, target, input))
            std::abort();
        // Cleared before the other layout, whose check would see it as stray.
        std::error_code ec;
        fs::remove_all(target, ec);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
