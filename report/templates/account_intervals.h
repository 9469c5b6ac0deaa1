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
// Checks a heading's base-account text: blanks are ignored, items separated
// by ","; each item is an account 1000..9998 or a range "NNNN..MMMM" of such
// accounts with the low end first. False with the message of the first
// faulty item in `message`; `shortMessage` picks the shorter hint for a
// malformed range. An empty (or all-blank) text is valid: a heading without
// accounts.
bool ValidateIntervalText(bool shortMessage, const std::string& text, std::string& message);
