#include "util/value/format.h"

#include <cstring>

namespace {

constexpr std::size_t kMaxDirectiveLength = 28;

bool IsConversionLetter(char c)
{
    return c != '\0' && std::strchr("CcdiouXxEefgGSsNDTO%", c) != nullptr;
}

// Walks the format once: `literal` gets the literal stretches, `directive`
// each consumed argument's index with its directive.
template <class OnLiteral, class OnDirective>
void WalkFormat(std::string_view format, std::size_t count, OnLiteral literal, OnDirective directive)
{
    std::size_t index = 0;
    std::size_t pos = 0;
    const std::size_t n = format.size();
    while (pos < n)
    {
        if (format[pos] != '%')
        {
            std::size_t next = format.find('%', pos);
            if (next == std::string_view::npos)
                next = n;
            literal(format.substr(pos, next - pos));
            pos = next;
            continue;
        }
        if (pos + 1 == n)
            break; // a lone '%' at the end is dropped
        if (format[pos + 1] == '%')
        {
            literal(std::string_view("%"));
            pos += 2;
            continue;
        }
        if (index >= count)
        {
            ++pos; // no argument left: the '%' is dropped, the rest is text
            continue;
        }
        std::size_t end = pos + 1;
        while (end < n && !IsConversionLetter(format[end]))
            ++end;
        const std::size_t directiveLength = end < n ? end - pos + 1 : n - pos;
        if (directiveLength > kMaxDirectiveLength)
        {
            // Too long to be a directive: the argument gets an empty one and
            // the walk stays on this '%'.
            directive(index++, std::string_view());
            continue;
        }
        directive(index++, format.substr(pos, directiveLength));
        pos += directiveLength;
    }
}

} // namespace

std::string& FormatContainers(std::string& result, std::string_view format, CPFContainer* containers,
                              std::size_t count)
{
    result.clear();
    if (containers == nullptr)
        count = 0;

    std::size_t measured = 0;
    WalkFormat(
        format, count, [&](std::string_view text) { measured += text.size(); },
        [&](std::size_t index, std::string_view directive) {
            measured += static_cast<std::size_t>(containers[index].GetFormattedLength(directive));
        });

    result.reserve(measured + 1);
    WalkFormat(
        format, count, [&](std::string_view text) { result.append(text); },
        [&](std::size_t index, std::string_view) { result.append(containers[index].GetText()); });
    return result;
}
