#pragma once

#include <string>

class CBokfData;

// Why the annual report of `closing` may not be filed as its statements
// stand: its income statement is the one by function and ends on another
// result than the year's (the accounts that reach no function are named).
// Empty when it may be filed.
std::string FunctionStatementFilingRefusal(const CBokfData& closing);
