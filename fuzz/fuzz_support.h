#pragma once

// What the fuzz programs share: the input as a file, for readers that take a
// path.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/fuzz_scratch.h"
#include "util/file/message_box.h"
#include "util/file/path.h"

namespace fuzz
{
// A path of this process's own in the temporary folder, ending in `name`;
// the file there is removed when the process ends.
inline std::string InputPath(const std::string& name)
{
    const std::string own = GetTempFolder() + "fuzz_" + std::to_string(getpid()) + "_";
    // A name with folders ("set_manifest/bin/") goes with its first folder.
    InputFiles().Add(own + name.substr(0, name.find('/')));
    return own + name;
}

// Writes the bytes to the path (replacing what was there) with a plain
// write: the input need not survive a crash, and a synced write would cost
// more than the read it feeds. Aborts when the file cannot be written.
inline void WriteFile(const std::string& path, const void* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush())
        std::abort();
}

// Answers every message box with `answer` and counts the boxes.
class CCountingPresenter : public IMessagePresenter
{
public:
    explicit CCountingPresenter(int answer) : answer(answer) {}
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest&) override
    {
        ++boxes;
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    int answer;
    int boxes = 0;
};

inline void Check(bool condition, const char* what)
{
    if (!condition)
    {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}
} // namespace fuzz
