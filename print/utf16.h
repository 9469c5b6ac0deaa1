#pragma once

#include <string>
#include <string_view>

// UTF-16 as enhanced metafiles hold their texts and face names.
namespace utf16
{
// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string FromUtf8(std::string_view text);
// UTF-16 units to UTF-8, up to the first zero unit; an unpaired surrogate
// becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
}
