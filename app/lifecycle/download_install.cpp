/*
 * Puts downloaded files in place in two passes and builds the path of a linked document. The first
 * pass writes and checks every file under a temporary name, and the second renames them over their
 * targets, so trouble with writing shows before a target is touched.
 */
#include "app/lifecycle/download_install.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "util/file/path.h"

namespace fs = std::filesystem;

namespace
{
bool WriteAndCheck(const std::string& path, const std::string& bytes)
{
    {
        // The inner block closes the output before the file is opened again for reading.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out)
            return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set and gives false; otherwise the bytes
    // must match exactly, length included.
    return in.good() || in.eof() ? back == bytes : false;
}
} // namespace

bool InstallDownloadedFiles(const std::map<std::string, std::string>& files, std::string& error)
{
    error.clear();
    std::vector<std::pair<std::string, std::string>> staged; // temporary, target
    // The temporary name lies in the target's own folder, which keeps the rename within one file
    // system; the process id keeps two running programs apart.
    const std::string suffix = ".download-" + std::to_string(::getpid());
    for (const auto& [target, bytes] : files)
    {
        const std::string temporary = target + suffix;
        if (!WriteAndCheck(temporary, bytes))
        {
            error = target;
            std::error_code ignored;
            // The file that failed is not yet in `staged`, so it is removed separately.
            fs::remove(temporary, ignored);
            for (const auto& [written, unused] : staged)
                fs::remove(written, ignored);
            return false;
        }
        staged.emplace_back(temporary, target);
    }
    for (const auto& [temporary, target] : staged)
    {
        std::error_code failed;
        fs::rename(temporary, target, failed);
        // The loop goes on after a failed rename, and `error` keeps the first target that failed.
        if (failed && error.empty())
            error = target;
    }
    if (!error.empty())
    {
        std::error_code ignored;
        for (const auto& [temporary, target] : staged)
            fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

std::string LinkedDocumentPath(const std::string& closingFolder, const std::string& storedName)
{
    std::string name = storedName;
    // Both kinds of slash count, whichever system stored the name: "docs\a.pdf" gives "a.pdf", and
    // "docs/" leaves an empty name, which is refused below.
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return std::string();
    std::string folder = closingFolder;
    AddTrailingSlash(folder);
    return folder + "bin/LinkedDoc/" + name;
}
