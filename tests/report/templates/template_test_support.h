/*
 * Gives the template tests a folder on disk, exact byte reading and writing, Windows-1252 text and
 * a clean report state. A test makes a TempFolder, joins a file name to it with the slash operator
 * and writes bytes that Ansi has converted. Both file helpers open in binary mode, so a CR LF pair
 * in a string is the same two bytes on disk.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "report/templates/brrr_tree_node_ptr_list.h"

namespace tpl_test
{
// A fresh folder of its own, removed with the object.
struct TempFolder
{
    TempFolder()
    {
        // mkdtemp writes the folder's final name over the six X characters, so the pattern must be
        // a string of its own that can be changed.
        std::string pattern = (std::filesystem::temp_directory_path() / "tpl_XXXXXX").string();
        path = mkdtemp(pattern.data());
        path += '/';
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string operator/(const std::string& name) const { return path + name; }
    std::string path;
};

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Windows-1252 bytes of the few Swedish letters the tests use.
inline std::string Ansi(std::string utf8)
{
    const std::pair<const char*, const char*> map[] = {{"Å", "\xC5"}, {"Ä", "\xC4"}, {"Ö", "\xD6"},
                                                       {"å", "\xE5"}, {"ä", "\xE4"}, {"ö", "\xF6"}};
    // Each letter shrinks from two bytes to one, so "NIVÅ" goes from five bytes to four; the
    // search goes on from the replaced place.
    for (const auto& [from, to] : map)
        for (size_t at = utf8.find(from); at != std::string::npos; at = utf8.find(from, at))
            utf8.replace(at, std::string(from).size(), to);
    return utf8;
}

// Resets the shared state on both sides of a test, which then neither inherits values such as a
// file version nor leaves them behind, even when an assertion ends it early.
struct StateGuard
{
    StateGuard() { ResetBrRrState(); }
    ~StateGuard() { ResetBrRrState(); }
};
} // namespace tpl_test
