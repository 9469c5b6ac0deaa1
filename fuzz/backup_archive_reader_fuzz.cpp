// Fuzz target: any bytes as the single volume of an archive, read and
// restored in full. A restore may fail, but must never write outside its
// target folder, leave temporary files, or hang.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "backup/archive_engine.h"
#include "util/file/message_box.h"

namespace {

namespace fs = std::filesystem;

class CFuzzEngine : public CPBackup
{
public:
    explicit CFuzzEngine(std::string folder) : CPBackup(kModeRestore), m_folder(std::move(folder)) {}

protected:
    // The first four calls return the input folder, later ones an empty string, so the engine is
    // not offered the same folder without end, whatever the bytes make it ask for. The count is
    // never reset, so ReadIndex and Run share the four.
    std::string GetVolumeFolder(int) override { return ++m_prompts > 4 ? std::string() : m_folder; }
    void OnFinished() override {}

private:
    std::string m_folder;
    int m_prompts = 0;
};

bool HasStrayFiles(const fs::path& root, const fs::path& allowed)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& p = it->path();
        // Tested before the allowed folder is, so a temporary name counts as stray inside the
        // target too.
        const std::string name = p.filename().string();
        if (name.find("~PBTMP~") != std::string::npos || name.find("~PBOLD~") != std::string::npos) {
            std::fprintf(stderr, "temporary file left: %s\n", p.c_str());
            return true;
        }
        const std::string text = p.string();
        // The two folders and the volume are made by the fuzz target itself and are excused by
        // exact path; a restored file directly in "out" still fails.
        if (text.rfind(allowed.string(), 0) != 0 && text != (root / "in").string() && text != (root / "out").string() &&
            text != (root / "in" / "QX1.PBU").string()) {
            std::fprintf(stderr, "file outside the target: %s\n", p.c_str());
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Under TMPDIR, which the run points at a folder of its own.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/archive_fuzz_XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so pattern holds the real folder path
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        return 0;
    const fs::path root = pattern;
    fs::create_directories(root / "in");
    fs::create_directories(root / "out" / "target");
    {
        // The inner scope closes the stream, so the bytes are written out before the engine opens
        // the volume.
        std::ofstream volume(root / "in" / "QX1.PBU", std::ios::binary);
        volume.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    StartCollectingMessages();
    {
        // The engine is destroyed before the scan, so whatever its destructor tidies up is not
        // counted as left behind.
        CFuzzEngine engine((root / "in").string() + "/");
        const int modules = engine.ReadIndex();
        for (int i = 0; i < modules && i < 8; ++i)
            engine.SetModuleDestination(i, (root / "out" / "target").string());
        if (modules > 0)
            engine.Run((root / "out").string());
    }
    DiscardCollectedMessages();
    // Aborting skips remove_all, so the offending tree stays for inspection.
    if (HasStrayFiles(root, root / "out" / "target"))
        std::abort();
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
