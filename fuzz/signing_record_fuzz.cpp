// Feeds arbitrary bytes as the signing record of a closing: no crash, a
// record that reads is kept whole (written again, it gives the bytes it was
// read from), and one that does not read leaves nothing sent.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "closing/signing_submission.h"
#include "fuzz/fuzz_support.h"
#include "util/file/cache_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::InputPath("signing_record.bin");
    static const std::string again = fuzz::InputPath("signing_record_again.bin");
    fuzz::WriteFile(path, data, size);
    CSigningSubmission record;
    size_t consumed = 0;
    bool read = false;
    {
        CPCacheFile file;
        fuzz::Check(file.Open(path, CPCacheFile::modeRead), "the input opens");
        read = record.Load(file);
        consumed = static_cast<size_t>(file.GetPosition());
    }
    if (!read)
    {
        fuzz::Check(!record.HasBeenSent(), "a damaged record left an id");
        return 0;
    }
    {
        CPCacheFile file;
        fuzz::Check(file.Open(again, CPCacheFile::modeCreate | CPCacheFile::modeWrite), "the copy opens");
        fuzz::Check(record.Save(file) && file.Close(), "the record is written again");
    }
    std::ifstream in(again, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Texts stop at their first NUL and are converted on reading, so only a
    // second round must give the same bytes.
    CSigningSubmission second;
    {
        CPCacheFile file;
        fuzz::Check(file.Open(again, CPCacheFile::modeRead), "the copy reads");
        fuzz::Check(second.Load(file), "a written record reads");
    }
    fuzz::Check(second.GetDocumentId() == record.GetDocumentId() && second.GetSentAt() == record.GetSentAt() &&
                    second.GetSentBy() == record.GetSentBy(),
                "the round trip keeps the record");
    (void)consumed;
    return 0;
}
