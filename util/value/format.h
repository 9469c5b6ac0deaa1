#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "util/value/pf_container.h"
#include "util/value/res_string.h"
#include "util/value/text_or_id.h"

// The checked printf-style formatter.
//
//   FormatArgs("%s: %d st", name, count)
//   FormatResArgs(812, amount)                  // format from the string table
//   FormatPieces("%s\t", account, "%E", amount) // format written in pieces
//
// Directives are checked against their argument's type (see CPFContainer);
// a mismatch gives "###" and, for recognised mistakes, a report through
// ReportAssertFailure. Besides printf's own letters the value types serve
// N and E (numbers), D (dates), T (times), O (organisation numbers) through
// CPFormatBaseClass::Format. The modifier 'm' asks for the machine (XML)
// form; any directive holding 'q' gives "###".
//
// Rules of the walk: "%%" is one '%'; a '%' at the very end is dropped; with
// no argument left a '%' is dropped and what follows it is literal text; a
// directive longer than 28 characters gives "###" for every remaining
// argument; a directive without a conversion letter runs to the end of the
// format. Surplus arguments are ignored.

// Formats `format` with `count` containers, consumed in order, into
// `result` (made empty first) and returns it. Each consumed container is
// formatted exactly once and becomes a text container.
std::string& FormatContainers(std::string& result, std::string_view format, CPFContainer* containers,
                              std::size_t count);

namespace format_detail {

template <class... Args>
std::string FormatWith(std::string_view format, const Args&... args)
{
    std::array<CPFContainer, sizeof...(Args)> containers{{args...}};
    std::string result;
    FormatContainers(result, format, containers.data(), containers.size());
    return result;
}

inline void AppendPiece(std::string&, std::nullptr_t) {}
inline void AppendPiece(std::string& format, const char* piece)
{
    if (piece != nullptr)
        format += piece;
}
inline void AppendPiece(std::string& format, std::string_view piece) { format += piece; }
inline void AppendPiece(std::string& format, const std::string& piece) { format += piece; }

// Parameters after piece 0 alternate: argument, piece, argument, piece, ...
template <class Tuple, std::size_t... Arg, std::size_t... Piece>
std::string FormatPieces(std::string format, const Tuple& rest, std::index_sequence<Arg...>,
                         std::index_sequence<Piece...>)
{
    (AppendPiece(format, std::get<2 * Piece + 1>(rest)), ...);
    std::array<CPFContainer, sizeof...(Arg)> containers{{std::get<2 * Arg>(rest)...}};
    std::string result;
    FormatContainers(result, format, containers.data(), containers.size());
    return result;
}

} // namespace format_detail

// Formats a format text (a null text is empty) with one or more arguments.
template <class... Args>
    requires(sizeof...(Args) >= 1)
std::string FormatArgs(const char* format, const Args&... args)
{
    return format_detail::FormatWith(format ? std::string_view(format) : std::string_view(), args...);
}

template <class... Args>
    requires(sizeof...(Args) >= 1)
std::string FormatArgs(std::string_view format, const Args&... args)
{
    return format_detail::FormatWith(format, args...);
}

template <class... Args>
    requires(sizeof...(Args) >= 1)
std::string FormatArgs(const std::string& format, const Args&... args)
{
    return format_detail::FormatWith(std::string_view(format), args...);
}

// Formats the string-table text `id` with one or more arguments; an id
// without a text gives the empty result.
template <class... Args>
    requires(sizeof...(Args) >= 1)
std::string FormatResArgs(unsigned id, const Args&... args)
{
    const std::string format = LoadResString(static_cast<int>(id));
    return format_detail::FormatWith(format, args...);
}

// The format written in pieces, each in front of the argument its directive
// is meant for: piece 0, argument 0, piece 1, argument 1, ... and optionally
// one closing piece. Piece 0 may be a string-table id; later pieces are
// texts (null is empty). The result is FormatArgs of the joined format.
template <class... Rest>
    requires(sizeof...(Rest) >= 2)
std::string FormatPieces(const CTextOrId& piece0, const Rest&... rest)
{
    constexpr std::size_t kArgs = (sizeof...(Rest) + 1) / 2;
    constexpr std::size_t kPieces = sizeof...(Rest) / 2;
    return format_detail::FormatPieces(piece0.Resolve(), std::forward_as_tuple(rest...),
                                       std::make_index_sequence<kArgs>(), std::make_index_sequence<kPieces>());
}
