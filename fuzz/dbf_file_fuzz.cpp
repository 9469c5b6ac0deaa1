// Fuzz target of the dBASE reader: any bytes as a table (.DBF) and the same
// bytes as its memo file (.DBT). Besides never crashing or hanging, every
// record read must be one that is not deleted, lie wholly in the file, and
// give its fields as trimmed UTF-8; memo texts are trimmed UTF-8 no longer
// than the file.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "util/file/dbf_file.h"
#include "util/value/char_case.h"
#include "util/value/utf8.h"

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsTrimmedText(const std::string& text)
{
    return utf8::IsValid(text) && (text.empty() || (!IsBlank(text.front()) && !IsBlank(text.back())));
}

uint16_t U16At(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void CheckMemo(const std::string& path, int block, size_t size)
{
    for (const std::string& text : {CDbfFile::ReadMemo(path, block), CDbfFile::ReadMemoBlock1024(path, block)})
    {
        fuzz::Check(IsTrimmedText(text), "a memo text is trimmed UTF-8");
        fuzz::Check(text.size() <= size * 3, "a memo text comes from the file");
    }
    const std::string indented = CDbfFile::ReadMemoKeepIndent(path, block);
    fuzz::Check(utf8::IsValid(indented) && (indented.empty() || !IsBlank(indented.back())),
                "a memo text keeps its indent only");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::InputPath("table.dbf");
    fuzz::WriteFile(path, data, size);

    CDbfFile table;
    if (table.Open(path))
    {
        fuzz::Check(size >= 32, "a table has its header");
        const uint16_t headerLength = U16At(data + 8);
        const uint16_t recordLength = U16At(data + 10);
        // The first eight fields; a lookup by name finds the first field of the name.
        const auto& fields = table.GetFields();
        for (size_t f = 0; f < fields.size() && f < 8; ++f)
        {
            const CDbfFile::CField& field = *std::find_if(fields.begin(), fields.end(), [&](const auto& other) {
                return TextEqualsNoCase(other.name, fields[f].name);
            });
            std::string value;
            char type = 0;
            uint8_t decimals = 0;
            int records = 0;
            for (int i = 0; table.GetFieldValue(i, field.name, value, type, decimals); ++i)
            {
                const uint64_t offset = headerLength + static_cast<uint64_t>(i) * recordLength;
                fuzz::Check(offset + recordLength <= size, "a record read lies in the file");
                fuzz::Check(data[offset] != '*', "a deleted record is skipped");
                fuzz::Check(type == field.type && decimals == field.decimals, "a field has its descriptor's type");
                fuzz::Check(IsTrimmedText(value), "a field value is trimmed UTF-8");
                fuzz::Check(++records <= static_cast<int>(size), "a table has no more records than bytes");
                if (field.type == 'M')
                    CheckMemo(path, std::atoi(value.c_str()), size);
            }
        }
        std::string value;
        char type = 'x';
        uint8_t decimals = 0;
        int first = 0;
        fuzz::Check(!table.GetFieldValue(first, "NO SUCH FIELD", value, type, decimals) &&
                        type == CDbfFile::kNoType && decimals == CDbfFile::kNoDecimals,
                    "a missing field gives no type");
        int last = -1;
        table.GetFieldValue(last, table.GetFields().empty() ? "" : table.GetFields().front().name, value, type,
                            decimals);
    }
    else
        fuzz::Check(!table.IsOpen(), "a table that does not open stays closed");

    for (int block = 0; block <= static_cast<int>(size / CDbfFile::kMemoBlockSize) + 1; ++block)
        CheckMemo(path, block, size);
    CheckMemo(path, -1, size);
    return 0;
}
