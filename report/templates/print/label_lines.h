#pragma once

#include <functional>
#include <string>
#include <vector>

// A row label broken between words into lines that each fit beside the
// amounts (`fits` measures a line in the printout's font), so a long label
// wraps instead of being cut or running into the amounts. A word longer
// than a whole line stands on a line of its own.
std::vector<std::string> WrapLabel(const std::string& text, const std::function<bool(const std::string&)>& fits);
