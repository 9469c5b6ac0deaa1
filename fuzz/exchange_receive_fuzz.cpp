// Fuzz target: any bytes as a received closing file, taken in by both
// folder layouts with every question answered "Ja". A receive may fail, but
// must never write outside the receiving folder, leave temporary files or
// folders behind after a failure, or hang; one that succeeds put at least
// one file in place, each in the closing the file names.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/exchange_calls.h"
#include "exchange/exchange_ui.h"
#include "exchange/host/scripted_dialogs.h"
#include "fuzz/exchange_fuzz_folder.h"
#include "util/value/char_case.h"

namespace {

namespace fs = std::filesystem;

// What lies outside `target`, or a temporary file inside it; empty when
// nothing does.
std::string Stray(const fs::path& root, const fs::path& target, const fs::path& input)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string path = it->path().string();
        if (path.find("~PBTMP~") != std::string::npos || path.find("~PBOLD~") != std::string::npos)
            return "temporary file left: " + path;
        if (path.rfind(target.string(), 0) != 0 && it->path() != input && it->path() != input.parent_path())
            return "written outside the target: " + path;
    }
    return {};
}

// A received file that does not lie in the received closing's folder of
// the layout; empty when every one does and there is one at least.
std::string OutsideTheClosing(const fs::path& target, bool standAlone, const SClosingReceived& received)
{
    int files = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(target, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory())
            continue;
        ++files;
        const fs::path relative = fs::relative(it->path(), target);
        const std::vector<fs::path> parts(relative.begin(), relative.end());
        const bool top = parts.size() > 2 && (standAlone ? parts[0] == received.orgNo
                                                         : TextEqualsNoCase(parts[0].string(), "Tamrell"));
        if (!top || parts[1] != received.closing)
            return "received outside the closing '" + received.closing + "': " + it->path().string();
    }
    return files == 0 ? "received with nothing put in place" : std::string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    exchange_fuzz::CFuzzFolder folder("exchange_fuzz");
    if (folder.Root().empty())
        return 0;
    const fs::path root = folder.Root();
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
        if (!ok && !fs::is_empty(target))
            folder.Finding("a refused file left something in " + target.string());
        const std::string stray = Stray(root, target, input);
        if (!stray.empty())
            folder.Finding(stray);
        const std::string outside = ok ? OutsideTheClosing(target, standAlone, received) : std::string();
        if (!outside.empty())
            folder.Finding(outside);
        // Cleared before the other layout, whose check would see it as stray.
        std::error_code ec;
        fs::remove_all(target, ec);
    }
    return 0;
}
