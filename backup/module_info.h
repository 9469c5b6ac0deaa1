#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The archive's contents as the engine keeps them: modules (a company each
// in the program) of submodules (a folder or a closing) of files.

struct CPFileInfo
{
    std::string name; // path relative to the module's folder, '/' between folders
    uint64_t size = 0;
};

struct CPSubmoduleInfo
{
    std::string name;
    std::vector<std::unique_ptr<CPFileInfo>> files;
};

struct CPModuleInfo
{
    std::string name;
    std::string folder;    // backup: the folder whose files it holds; restore: the target folder
    uint16_t volume = 0;   // volume of its "HM" record
    uint32_t compressed = 0;
    uint32_t selected = 0; // to be restored
    uint64_t offset = 0;   // position of its "HM" record in that volume
    std::vector<std::unique_ptr<CPSubmoduleInfo>> submodules;
};
