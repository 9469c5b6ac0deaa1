// Fuzz target of a closing's set manifest (bin/Filset.txt), read at every
// open: any bytes as the manifest of a bin folder that holds a record file
// and a side file. Besides never crashing: a manifest that reads names
// every file once, each a plain name of the bin folder without a NUL, and
// reads back the same when written anew; the open's check names only files
// the manifest lists, or the manifest itself when it does not read.

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "closing/set_manifest.h"
#include "fuzz/fuzz_support.h"
#include "util/file/file_ops.h"

namespace
{
bool SameManifest(const CSetManifest& a, const CSetManifest& b)
{
    if (a.closingId != b.closingId || a.generation != b.generation || a.files.size() != b.files.size())
        return false;
    for (size_t i = 0; i < a.files.size(); ++i)
    {
        if (a.files[i].name != b.files[i].name || a.files[i].size != b.files[i].size ||
            a.files[i].digest != b.files[i].digest)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string bin = [] {
        const std::string path = fuzz::InputPath("set_manifest/bin/");
        std::filesystem::create_directories(path);
        fuzz::WriteFile(path + "BlkData.bin", "record", 6);
        fuzz::WriteFile(path + "fn.bin", "keys", 4);
        return path;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile(bin + kSetManifestName, data, size);

    CSetManifest manifest;
    const bool read = ParseSetManifest(text, manifest);
    std::set<std::string> names;
    if (read)
    {
        for (const CSetManifestFile& file : manifest.files)
        {
            fuzz::Check(!file.name.empty() && file.name.find('\0') == std::string::npos, "a name with a NUL reads");
            fuzz::Check(file.name.find('/') == std::string::npos && file.name != "." && file.name != "..",
                        "a name leading out of the bin folder reads");
            fuzz::Check(names.insert(file.name).second, "a file listed twice reads");
        }
        CSetManifest again;
        fuzz::Check(ParseSetManifest(FormatSetManifest(manifest), again) && SameManifest(manifest, again),
                    "a manifest written anew reads otherwise");
    }
    const std::vector<std::string> foreign = FindForeignSetFiles(bin.substr(0, bin.size() - 1));
    for (const std::string& name : foreign)
        fuzz::Check(read ? names.count(name) == 1 : name == kSetManifestName,
                    "the open names a file the manifest does not list");
    if (!read)
        fuzz::Check(foreign.size() == 1, "a manifest that does not read is not named");
    return 0;
}
