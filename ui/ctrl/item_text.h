#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Text helpers shared by the list and combo models.
namespace item_text
{
// The non-empty pieces of a tab-separated text, in order.
std::vector<std::string> SplitTabs(const std::string& text);

// The first `count` characters (not bytes) of a UTF-8 text.
std::string FirstChars(const std::string& text, std::size_t count);

// The number of characters (not bytes) of a UTF-8 text.
std::size_t CharCount(const std::string& text);
} // namespace item_text
