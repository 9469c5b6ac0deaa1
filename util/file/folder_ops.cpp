/*
 * Copies the data files of one closing folder into another and answers small naming questions
 * about such folders. The copy runs from a fixed table: each entry is looked up in the source
 * without regard to case and written under the table's own spelling. It stops at the first
 * failure, names the source path in the caller's string, and leaves what was already copied in the
 * target.
 */
#include "util/file/folder_ops.h"

#include <filesystem>
#include <system_error>

#include "util/file/copy_via_temp.h"
#include "util/file/file_ops.h"
#include "util/file/name_lookup.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"

namespace fs = std::filesystem;

namespace folderops
{
std::string ClosingNameFromFolder(const std::string& folder)
{
    // "/data/2024/" loses its trailing separator, the last slash is then at index 5, and "2024" is
    // returned. A path of separators alone gives an empty name.
    std::string path = folder;
    while (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsValidFolderName(const std::string& name)
{
    return name.find_first_of("/\\:*?\"<>|.") == std::string::npos;
}

std::string MakeImportFileName(const std::string& folder)
{
    // The file would be written wherever the link points.
    if (IsSymbolicLink(folder))
        return {};
    std::string base = folder;
    AddTrailingSlash(base);
    for (int n = 1;; ++n)
    {
        // With imp1.se and imp2.se present the answer is imp3.se. The file is not created here, so
        // the name is not reserved for the caller.
        const std::string path = base + "imp" + std::to_string(n) + ".se";
        std::error_code error;
        if (!fs::exists(path, error) && !error)
            return path;
    }
}

namespace
{
struct SClosingFile
{
    const char* name;
    bool inBin;      // a file of the bin folder; else an old table set
    bool mustExist;  // the closing cannot be used without it
};

// An entry outside the bin folder is a base name without extension and stands for up to three
// files; a bin entry is the full file name.
constexpr SClosingFile kFiles[] = {
    {"Konto", false, false}, {"Bilatge", false, false}, {"Verif", false, false},   {"Verrad", false, false},
    {"ArDok.bin", true, false}, {"BlkData.bin", true, true}, {"TrBMall.bin", true, false},
    {"BlkOLE.bin", true, false}, {"Br.bin", true, false}, {"Rr.bin", true, false}, {"Kb.bin", true, false},
    {"fn.bin", true, false},
};

bool CopyOne(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    // CopyFileViaTemp reports success as 0, which becomes true here.
    return CopyFileViaTemp(source.string(), target.string(), true) == 0;
}
} // namespace

bool CopyClosingFiles(const std::string& sourceFolder, const std::string& targetFolder, std::string& failedFile)
{
    failedFile.clear();
    const fs::path source(sourceFolder);
    const fs::path target(targetFolder);
    // The earlier closing's files are found whatever their case; the copy
    // takes the program's own names.
    const fs::path bin = source / FindNameNoCase(source.string(), "bin");
    std::error_code error;
    for (const SClosingFile& file : kFiles)
    {
        if (file.inBin)
        {
            const fs::path from = bin / FindNameNoCase(bin.string(), file.name);
            if (!fs::exists(from, error))
            {
                if (file.mustExist)
                {
                    failedFile = from.string();
                    return false;
                }
                // An optional side file that is absent is no failure.
                continue;
            }
            if (!CopyOne(from, target / "bin" / file.name))
            {
                failedFile = from.string();
                return false;
            }
            continue;
        }
        for (const char* extension : {".dbf", ".mdx", ".dbt"})
        {
            const std::string name = std::string(file.name) + extension;
            const fs::path from = source / FindNameNoCase(source.string(), name);
            // Old tables may be missing altogether; only one that exists and does not copy ends
            // the run.
            if (fs::exists(from, error) && !CopyOne(from, target / name))
            {
                failedFile = from.string();
                return false;
            }
        }
    }
    const fs::path linked = bin / FindNameNoCase(bin.string(), "LinkedDoc");
    if (fs::exists(linked, error))
    {
        const fs::path to = target / "bin" / "LinkedDoc";
        if (!CreateFolderTree(to.string()) || CopyFolderTree(linked.string(), to.string(), true, true) != 0)
        {
            failedFile = linked.string();
            return false;
        }
    }
    return true;
}
} // namespace folderops
