#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's command line, read from its argument vector (never from one
// joined text, so that a "-k" or "-o" inside a path is just part of the path).
//
//   <closing folder>                    open that closing
//   -k <start key> <client folder>      start from the client-manager program
//                                       (read by ReadStartParameters)
//   -sim <data folder>                  test mode, when no start data can be read
//   -o...                               start another instance without asking
//   -Embedding, -Automation (or /...)   started as an automation server
//   -RegServer, -Register, -UnregServer, -Unregister (or /...)
//                                       registration requests of the
//                                       automation server; the start ends
struct CCommandLine
{
    std::vector<std::string> args; // as given, without the program name
    bool automation = false;
    bool registrationOnly = false; // either request below
    bool registerServer = false;
    bool unregisterServer = false;
    bool skipInstanceCheck = false;
    bool testModeRequested = false; // the first argument is exactly "-sim"
    std::string testDataFolder;     // its folder, with a final '/'
    // The first argument before any "-k" that is neither a switch nor the
    // test folder; a pair of enclosing quotes is removed.
    std::string closingPath;
};

CCommandLine ParseCommandLine(const std::vector<std::string>& args);

// Whether a second start opens another instance without asking: true at the
// first argument that begins with "-o" or that begins neither with "-" nor
// with "..@" (a path); a "-k" ends the scan with false.
bool HasSkipInstanceCheckOption(const std::vector<std::string>& args);

// The program's own arguments (without its name) as the system handed them
// over: bytes, which on Linux a path is, whether or not they are UTF-8.
// Read from /proc/self/cmdline; empty with `ok` false where it cannot be.
std::vector<std::string> ReadOwnArguments(bool& ok);

// The raw arguments without the toolkit's own options (--display, --name,
// --class, --gtk-module, ... with their values), which the toolkit takes
// out of its copies.
std::vector<std::string> WithoutToolkitOptions(const std::vector<std::string>& raw);

// The start's arguments where the toolkit's copies (`toolkit`, UTF-8) differ
// from the raw ones (`raw`, as ReadOwnArguments reads them): the raw
// arguments without the toolkit's own options, whose bytes stand as they
// were given, also where the toolkit changed, emptied or dropped an argument
// that is not UTF-8. Where the copies are not what the toolkit makes of
// those (an option of its own this reader does not know), the copies are
// taken as they are, and `lost` receives the raw arguments that are not
// UTF-8: they cannot be passed on.
std::vector<std::string> MatchToolkitArguments(const std::vector<std::string>& raw,
                                               const std::vector<std::string>& toolkit,
                                               std::vector<std::string>& lost);
