// Fuzz target: any bytes as a received closing file, taken in by both
// folder layouts with every question answered "Ja", and once more by the
// stand-alone layout where a folder of the closing (2025/Bilagor, as the
// seeds hold it) is a link to a folder outside. A receive may fail, but
// must never write outside the receiving folder or through the link, leave
// temporary files or folders behind after a failure, or hang; one that
// succeeds put at least one file in place, each in the closing the file
// names.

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

// What lies outside `target` (besides the input and the folder the link
// leads to), or a temporary file inside it; empty when nothing does.
std::string Stray(const fs::path& root, const fs::path& target, const fs::path& input, const fs::path& linkedTo)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string path = it->path().string();
        if (path.find("~PBTMP~") != std::string::npos || path.find("~PBOLD~") != std::string::npos)
            return "temporary file left: " + path;
        if (path.rfind(target.string() + "/", 0) != 0 && it->path() != target && it->path() != input &&
            it->path() != input.parent_path() && it->path() != linkedTo)
            return "written outside the target: " + path;
    }
    return {};
}

// Whether the target holds what it held before the receive: nothing, or
// the planted link and the folders above it.
bool AsBefore(const fs::path& target, const fs::path& link)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(target, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path relative = it->path().lexically_relative(target);
        if (link.empty() || std::string(link.string() + "/").rfind(relative.string() + "/", 0) != 0)
            return false;
    }
    return true;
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
        const fs::path relative = it->path().lexically_relative(target);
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
    const fs::path linkedTo = root / "outside";
    fs::create_directories(linkedTo);
    struct SPass
    {
        const char* folder;
        bool standAlone;
        const char* link; // relative to the target; empty: none
    };
    for (const SPass& pass : {SPass{"alone", true, ""}, SPass{"manager", false, ""},
                              SPass{"linked", true, "556677-8899/2025/Bilagor"}}) {
        const bool standAlone = pass.standAlone;
        const fs::path target = root / pass.folder;
        const fs::path link = pass.link;
        fs::create_directories(target);
        std::error_code ec;
        if (!link.empty()) {
            fs::create_directories(target / link.parent_path());
            fs::create_directory_symlink(linkedTo, target / link, ec);
        }
        CScriptedDialogs dialogs;
        for (int i = 0; i < 4; ++i)
            dialogs.answers.push_back(1);
        dialogs.paths.push_back(input.string());
        CExchangeUi ui(dialogs.Table());
        SClosingReceived received;
        const bool ok = ReceiveExchangeFile(ui, target.string() + "/", ".KTB", received, "556677-8899", standAlone,
                                            "K17", "");
        if (!ok && !AsBefore(target, link))
            folder.Finding("a refused file left something in " + target.string());
        if (!fs::is_empty(linkedTo))
            folder.Finding("written through the link " + (target / link).string());
        const std::string stray = Stray(root, target, input, linkedTo);
        if (!stray.empty())
            folder.Finding(stray);
        const std::string outside = ok ? OutsideTheClosing(target, standAlone, received) : std::string();
        if (!outside.empty())
            folder.Finding(outside);
        // Cleared before the other layout, whose check would see it as stray.
        fs::remove_all(target, ec);
    }
    return 0;
}
