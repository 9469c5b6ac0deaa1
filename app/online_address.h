#pragma once

#include <string>

// The base address of the maker's web services ("WebBaseAddress"), always
// ending with "/"; the pages of "Min sida" lie below it.
std::string GetOnlineBaseAddress();
// The same address made from a stored text: a missing trailing "/" is added,
// an empty text gives the default.
std::string MakeOnlineBaseAddress(const std::string& stored);
// The sign-up page for "Min sida".
std::string GetSignupUrl();
