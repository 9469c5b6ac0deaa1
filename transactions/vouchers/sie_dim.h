#pragma once

#include <string>

// An SIE dimension as it came with imported vouchers: the dimension number
// (for a sub-dimension the number of its superior dimension), -1 or the
// sub-dimension's own number, and the record line that defined it, kept
// unchanged so that an export writes it back as it was.
struct CSieDim
{
    int first = 0;
    int second = -1;
    std::string text;
};

// An SIE object: a code with its name within a dimension.
struct CSieObjekt
{
    int dimension = 0;
    std::string code;
    std::string name;
};
