#pragma once

#include <string>

// The address of the customer web site ("WebBaseAddress"), ending with "/";
// empty while the setting is empty or not an https address.
std::string GetOnlineBaseAddress();
// The same address made from a stored text: blanks around it removed, a
// missing trailing "/" added; empty for an empty or non-https text.
std::string MakeOnlineBaseAddress(const std::string& stored);
// The sign-up page for "Min sida"; empty while the site is not set.
std::string GetSignupUrl();
