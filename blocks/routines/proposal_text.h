#pragma once

#include <string>
#include <string_view>

// The text of a closing transaction an appendix proposes, made from the
// appendix heading: lower-cased, with the words that only name the kind of
// document ("specifikation", "avstämning", ...) taken out where they stand
// as whole words, and the first letter upper-cased again.
std::string MakeProposalText(std::string_view heading);
