#pragma once

#include <string>

// Account intervals of template headings: items separated by commas, each a
// four-digit account "NNNN" or a range "NNNN..MMMM"; blanks around items are
// ignored.

// Every "-" becomes "..".
std::string NormalizeIntervalText(const std::string& text);
// The scan stops with false at the first empty or malformed item.
bool IntervalsContainAccount(const std::string& text, int account);
// The text without the account, items joined by "," without blanks; the
// text unchanged when it does not hold the account.
std::string RemoveAccountFromIntervals(const std::string& text, int account);
// Appends "," and the account unless the text already holds it.
std::string AddIntervalAccount(const std::string& text, int account);
