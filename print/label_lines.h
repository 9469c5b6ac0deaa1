#pragma once

#include <functional>
#include <string>
#include <vector>

// A label (a row's text, a column's title) broken between words into lines
// that each fit their room (`fits` measures a line in the printout's font),
// so a long label wraps instead of being cut or running into its
// neighbours. A word longer than a whole line stands on a line of its own.
std::vector<std::string> WrapLabel(const std::string& text, const std::function<bool(const std::string&)>& fits);
