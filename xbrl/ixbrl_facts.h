#pragma once

#include <map>
#include <string>
#include <vector>

#include "xbrl/ixbrl_amount.h"

// The facts of an inline XBRL document, read with the XML parser: every
// ix:nonFraction and ix:nonNumeric (nested ones too), their contexts and
// units. Entities are decoded by the parser, text stays UTF-8, and numbers
// are read with their format, scale and sign.
namespace xbrl {

struct CXBRLNumeric
{
    std::string context;
    std::string name; // without prefix
    std::string unit;
    std::string decimals;
    std::string scale;
    std::string format;
    std::string value;     // the text the document shows
    CDecimalAmount amount; // the fact's value with scale and sign applied
    long line = 0;
};

struct CXBRLNonNumeric
{
    std::string context;
    std::string name;
    std::string value; // text, line breaks as LF
    long line = 0;
};

struct CXBRLContext
{
    bool instant = false;
    std::string start, end; // start empty for an instant
    std::string identifier;
};

// The year a context stands for by its id: 0 for "Period0"/"Balans0", 1 for
// "Period1"/"Balans1" (any letter case); selector 2 accepts every context.
bool MatchesFactPeriod(int selector, const std::string& context);
// "#SUM#" or "#DELSUM#" in any letter case: a cell the report sums itself.
bool IsSumPlaceholder(const std::string& text);

class CXBRLFacts
{
public:
    // Reads the whole file before anything is kept: on failure (missing
    // file, damaged markup, an unreadable number, an undeclared context or
    // unit) nothing is added and `error` names the file and line.
    bool ReadIxbrlFile(const std::string& path, std::string& error);
    bool ReadIxbrlText(const std::string& text, const std::string& source, std::string& error);

    // The value of the first fact of that name (letter case ignored) whose
    // context matches the selector: numeric facts first, amounts in SEK
    // divided by 10^reportScale (the report's unit), as plain decimal text.
    std::string GetFactValue(const std::string& name, int selector, int reportScale = 0) const;
    bool HasFact(const std::string& name) const;

    std::vector<CXBRLNumeric> numerics;
    std::vector<CXBRLNonNumeric> nonNumerics;
    std::map<std::string, CXBRLContext> contexts;
    std::map<std::string, std::string> units; // id -> measure
};

} // namespace xbrl
