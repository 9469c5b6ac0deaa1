// Fuzz target of the ready-mark section of the record file. Besides never
// crashing (a large count must not make the reader allocate ahead), a read
// that succeeds is written and read again, and that second reading writes
// the same bytes (dates that do not parse are written empty the first time).

#include <cstdint>
#include <string>

#include "check/ready_marks.h"
#include "fuzz/fuzz_support.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"

namespace
{
std::string Written(const CReadyMarks& marks, const std::string& path)
{
    {
        CPCacheFile file;
        file.Open(path, CPCacheFile::modeWrite | CPCacheFile::modeCreate);
        fuzz::Check(marks.Write(file), "the marks are written");
        file.Close();
    }
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

bool ReadFrom(CReadyMarks& marks, const std::string& path)
{
    CPCacheFile file;
    fuzz::Check(file.Open(path, CPCacheFile::modeRead), "the input opens");
    return marks.Read(file);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::InputPath("marks.bin");
    static const std::string firstPath = fuzz::InputPath("marks_1.bin");
    static const std::string secondPath = fuzz::InputPath("marks_2.bin");
    fuzz::WriteFile(path, data, size);

    CReadyMarks marks;
    if (!ReadFrom(marks, path))
    {
        fuzz::Check(marks.GetMarks().empty(), "a failed read keeps no marks");
        return 0;
    }
    fuzz::Check(marks.GetMarks().size() * 13 <= size, "no more marks than the bytes hold");
    Written(marks, firstPath);
    CReadyMarks again;
    fuzz::Check(ReadFrom(again, firstPath), "written marks read back");
    fuzz::Check(again.GetMarks().size() == marks.GetMarks().size(), "every mark reads back");
    const std::string second = Written(again, secondPath);
    CReadyMarks third;
    fuzz::Check(ReadFrom(third, secondPath), "the second writing reads back");
    fuzz::Check(Written(third, firstPath) == second, "the second round trip keeps the bytes");
    return 0;
}
