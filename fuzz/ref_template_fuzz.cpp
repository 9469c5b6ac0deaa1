// Fuzz target of the group program's two template readers: a first byte
// that chooses the form (even the group template, odd the note-reference
// file), then the file. Besides never crashing: a refused file leaves the
// lists as they were, and every range the lists answer lies inside them.

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "mapping/ref_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool groupForm = data[0] % 2 == 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CRefTemplate lists;
    lists.documents.push_back({1, "Kvar", 0, 0, "K"});
    std::string error;
    const bool ok = groupForm ? ReadGroupTemplate(text, lists, error) : ReadNoteReferenceFile(text, lists, error);
    if (!ok)
    {
        fuzz::Check(lists.documents.size() == 1 && lists.rows.empty(), "a refused file changes nothing");
        fuzz::Check(!error.empty(), "a refused file is named");
        return 0;
    }
    const int rows = static_cast<int>(lists.rows.size());
    const int alternatives = static_cast<int>(lists.alternatives.size());
    for (int d = 0; d < static_cast<int>(lists.documents.size()); ++d)
    {
        const auto [first, end] = groupForm ? lists.AlternativesOf(d) : lists.RowsOfNoteDocument(d);
        const int limit = groupForm ? alternatives : rows;
        fuzz::Check(first >= 0 && first <= end && end <= limit, "a document's range lies inside its list");
    }
    for (int a = 0; groupForm && a < alternatives; ++a)
    {
        const auto [first, end] = lists.RowsOfAlternative(a);
        fuzz::Check(first >= 0 && first < end && end <= rows, "an alternative has rows inside the list");
    }
    return 0;
}
