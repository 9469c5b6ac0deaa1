#pragma once

#include <string>
#include <vector>

// Link parts of a message text: "{PL<address>:<label>}". In the address
// every ":" is written as the character 1 (the colon ends the address) and
// every "&" doubled; both are undone here.
struct SMessageLink
{
    std::string label;
    std::string address;
};

struct SMessageText
{
    std::string text; // with each link part replaced by its label
    std::vector<SMessageLink> links;
};

SMessageText SplitMessageLinks(const std::string& text);
