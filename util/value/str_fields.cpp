#include "util/value/str_fields.h"

#include <algorithm>
#include <new>

#include "util/value/collate.h"
#include "util/value/str_search.h"
#include "util/value/utf8.h"

namespace
{
constexpr std::size_t npos = std::string_view::npos;

std::string_view CharSeparator(const char& separator)
{
    return separator == '\0' ? std::string_view() : std::string_view(&separator, 1);
}

// Byte offset of the start of field `index` (index >= 0), or npos when the
// text has fewer separators than that.
std::size_t FieldStart(std::string_view text, int index, std::string_view separator)
{
    std::size_t pos = 0;
    for (int i = 0; i < index; ++i)
    {
        const std::size_t found = text.find(separator, pos);
        if (found == npos)
            return npos;
        pos = found + separator.size();
    }
    return pos;
}

// The field that starts at `start`: up to the next separator or the end.
std::string_view FieldAt(std::string_view text, std::size_t start, std::string_view separator)
{
    const std::size_t end = text.find(separator, start);
    return text.substr(start, end == npos ? npos : end - start);
}
} // namespace

int CountFieldsByString(std::string_view text, std::string_view separator, bool countTrailingEmpty)
{
    if (separator.empty())
        return 1;
    if (text.empty())
        return 0;
    int count = 0;        // fields seen so far
    int lastNonEmpty = 0; // 1-based number of the last non-empty field
    std::size_t pos = 0;
    while (true)
    {
        const std::size_t found = text.find(separator, pos);
        const std::size_t end = found == npos ? text.size() : found;
        ++count;
        if (end > pos)
            lastNonEmpty = count;
        if (found == npos)
            break;
        pos = found + separator.size();
    }
    return countTrailingEmpty ? count : lastNonEmpty;
}

int CountFieldsByChar(std::string_view text, char separator, bool countTrailingEmpty)
{
    return CountFieldsByString(text, CharSeparator(separator), countTrailingEmpty);
}

int SplitByString(const CTextOrId& text, std::vector<std::string>& fields, std::string_view separator,
                  bool countTrailingEmpty, int maximum)
{
    fields.clear();
    const std::string whole = text.Resolve();
    if (separator.empty() || whole.empty())
        return 0;
    int n = CountFieldsByString(whole, separator, countTrailingEmpty);
    if (maximum != -1 && n >= maximum)
        n = std::max(maximum, 0);
    fields.reserve(n);
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i)
    {
        const std::string_view field = FieldAt(whole, pos, separator);
        fields.emplace_back(field);
        pos = std::min(whole.size(), pos + field.size() + separator.size());
    }
    return n;
}

int SplitByChar(const CTextOrId& text, std::vector<std::string>& fields, char separator,
                bool countTrailingEmpty, int maximum)
{
    if (separator == '\0')
    {
        // No separator: the whole text is the one field.
        fields.clear();
        std::string whole = text.Resolve();
        if (whole.empty() || maximum == 0)
            return 0;
        fields.push_back(std::move(whole));
        return 1;
    }
    return SplitByString(text, fields, CharSeparator(separator), countTrailingEmpty, maximum);
}

std::string GetDelimitedFieldByString(std::string_view text, int index, std::string_view separator)
{
    if (index < 0 || separator.empty())
        return {};
    const std::size_t start = FieldStart(text, index, separator);
    if (start == npos)
        return {};
    return std::string(FieldAt(text, start, separator));
}

std::string GetDelimitedField(const CTextOrId& text, int index, char separator)
{
    const std::string whole = text.Resolve();
    if (separator == '\0')
        return index == 0 ? whole : std::string();
    return GetDelimitedFieldByString(whole, index, CharSeparator(separator));
}

int GetTabField(std::string_view text, int index, std::string& field, int maxChars)
{
    field.clear();
    if (index < 0)
        return 0;
    const std::size_t start = FieldStart(text, index, "\t");
    if (start == npos)
        return 0;
    field = utf8::LeftChars(FieldAt(text, start, "\t"), static_cast<std::size_t>(std::max(maxChars, 0)));
    return 1;
}

bool RemoveField(std::string& list, int index, std::string_view separator)
{
    if (index < 0 || separator.empty())
        return false;
    if (index == 0)
    {
        const std::size_t found = list.find(separator);
        list = found == npos ? std::string() : list.substr(found + separator.size());
        return true;
    }
    const std::size_t start = FieldStart(list, index, separator);
    if (start == npos)
        return false;
    const std::size_t before = start - separator.size(); // the separator ahead of the field
    const std::size_t after = list.find(separator, start);
    list = list.substr(0, before) + (after == npos ? std::string() : list.substr(after));
    return true;
}

bool SetField(std::string& list, int index, std::string_view newText, std::string_view separator)
{
    if (index < 0 || separator.empty())
        return false;
    const std::size_t start = FieldStart(list, index, separator);
    if (start == npos)
        return false;
    const std::size_t after = list.find(separator, start);
    std::string result = list.substr(0, start);
    result += newText;
    if (after != npos)
        result += list.substr(after);
    list = std::move(result);
    return true;
}

bool SetField(std::string& list, int index, std::string_view newText, char separator)
{
    return SetField(list, index, newText, CharSeparator(separator));
}

int FindFieldIndex(const CTextOrId& list, std::string_view value, std::string_view separator, bool exactCase,
                   int firstIndex)
{
    if (separator.empty())
        return -1;
    // With a separator after every field, a whole field is "value + separator".
    std::string text = list.Resolve();
    text += separator;
    std::string key(value);
    key += separator;
    int index = std::max(firstIndex, 0);
    std::size_t pos = FieldStart(text, index, separator);
    if (pos == npos)
        return -1;
    while (pos < text.size())
    {
        if (TextStartsWith(std::string_view(text).substr(pos), key, exactCase))
            return index;
        const std::size_t found = text.find(separator, pos);
        if (found == npos)
            break;
        pos = found + separator.size();
        ++index;
    }
    return -1;
}

int FindFieldIndex(const CTextOrId& list, std::string_view value, char separator, bool exactCase, int firstIndex)
{
    return FindFieldIndex(list, value, CharSeparator(separator), exactCase, firstIndex);
}

bool SortFields(std::string& list, std::string_view separator, bool descending)
{
    try
    {
        std::vector<std::string> fields;
        if (SplitByString(list, fields, separator, true) < 2)
            return false;
        std::stable_sort(fields.begin(), fields.end(), [descending](const std::string& a, const std::string& b) {
            const int order = CompareCollated(a, b);
            return descending ? order > 0 : order < 0;
        });
        std::string joined;
        joined.reserve(list.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
        {
            if (i > 0)
                joined += separator;
            joined += fields[i];
        }
        list = std::move(joined);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

bool SortFields(std::string& list, char separator, bool descending)
{
    return SortFields(list, CharSeparator(separator), descending);
}
