#pragma once

// The scratch folder of one input of an exchange fuzz target: private
// (mkdtemp) under TMPDIR, and gone when the input is done, also when it ends
// on a finding. A crash inside the code under test still leaves it behind.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace exchange_fuzz {

class CFuzzFolder
{
public:
    explicit CFuzzFolder(const char* stem)
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" + stem + "_XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr)
            m_root = pattern;
    }
    ~CFuzzFolder() { Remove(); }
    CFuzzFolder(const CFuzzFolder&) = delete;
    CFuzzFolder& operator=(const CFuzzFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& Root() const { return m_root; }

    // A finding: says what, removes the folder and stops (libFuzzer keeps
    // the input that led here).
    [[noreturn]] void Finding(const std::string& what)
    {
        std::fprintf(stderr, "%s\n", what.c_str());
        Remove();
        std::abort();
    }

private:
    void Remove()
    {
        if (m_root.empty())
            return;
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
        m_root.clear();
    }

    std::filesystem::path m_root;
};

} // namespace exchange_fuzz
