/*
 * Gets the program's arguments as raw bytes, reconciles them with the toolkit's copies and turns
 * an argument vector into start options. ReadOwnArguments yields the raw vector,
 * MatchToolkitArguments chooses between that and the toolkit's, and ParseCommandLine interprets
 * the vector it is given. The raw bytes matter because a path that is not UTF-8 may not survive in
 * the toolkit's copies.
 */
#include "closing/settings/command_line.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "util/value/char_case.h"
#include "util/file/path.h"

namespace
{
// Paths begin with '/' here, so only '-' makes an unknown switch.
bool IsSwitch(const std::string& arg)
{
    return arg.size() > 1 && arg[0] == '-';
}

// One of the named switches, with '-' or '/' in front, without case.
bool IsNamedSwitch(const std::string& arg, const char* name)
{
    return arg.size() > 1 && (arg[0] == '-' || arg[0] == '/') && TextEqualsNoCase(arg.substr(1), name);
}

std::string StripEnclosingQuotes(const std::string& text)
{
    // A single quote mark is both front and back; the length test leaves it as it stands.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}
} // namespace

bool HasSkipInstanceCheckOption(const std::vector<std::string>& args)
{
    for (const std::string& arg : args)
    {
        if (arg == "-k")
            return false;
        if (arg.compare(0, 2, "-o") == 0)
            return true;
        // Other switches are passed over, so for "-sim" followed by "/data" the scan goes on to
        // the folder and answers true there.
        if (arg.compare(0, 1, "-") != 0 && arg.compare(0, 3, "..@") != 0)
            return true;
    }
    return false;
}

CCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    CCommandLine line;
    line.args = args;
    line.skipInstanceCheck = HasSkipInstanceCheckOption(args);

    size_t first = 0;
    if (!args.empty() && args[0] == "-sim")
    {
        line.testModeRequested = true;
        if (args.size() > 1)
        {
            line.testDataFolder = args[1];
            AddTrailingSlash(line.testDataFolder);
            // Skipping the folder as well keeps it from being taken for the closing path below.
            first = 2;
        }
        else
        {
            first = 1;
        }
    }
    for (size_t i = first; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // Stopping here keeps the start key and the client folder that follow from becoming the
        // closing path.
        if (arg.size() >= 2 && arg[0] == '-' && (arg[1] == 'k' || arg[1] == 'K'))
            break; // the start data's part: read by the start-data reader
        // The named switches must be tested before the path branch: IsSwitch knows only '-', so
        // "/Automation" would otherwise be taken for a path.
        if (IsNamedSwitch(arg, "Embedding") || IsNamedSwitch(arg, "Automation"))
            line.automation = true;
        else if (IsNamedSwitch(arg, "RegServer") || IsNamedSwitch(arg, "Register"))
            line.registrationOnly = line.registerServer = true;
        else if (IsNamedSwitch(arg, "UnregServer") || IsNamedSwitch(arg, "Unregister"))
            line.registrationOnly = line.unregisterServer = true;
        else if (!IsSwitch(arg) && line.closingPath.empty())
            line.closingPath = StripEnclosingQuotes(arg);
    }
    return line;
}

std::vector<std::string> ReadOwnArguments(bool& ok)
{
    std::vector<std::string> args;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Empty content counts as a failure, so an empty result with ok true means a start without
    // arguments.
    ok = in.is_open() && !in.bad() && !bytes.empty();
    if (!ok)
        return args;
    // NUL-terminated arguments, the program's name first.
    size_t start = bytes.find('\0');
    // `start` is the NUL before the next argument. For "prog", "a", "b" the NULs lie at 4, 6 and 8
    // of 9 bytes: "a" is taken from 5, "b" from 7, and at 8 nothing follows, so the loop ends. Two
    // NULs in a row give an empty argument, which is kept in its place.
    while (start != std::string::npos && start + 1 < bytes.size())
    {
        const size_t end = bytes.find('\0', start + 1);
        args.push_back(bytes.substr(start + 1, (end == std::string::npos ? bytes.size() : end) - start - 1));
        start = end;
    }
    return args;
}

namespace
{
// Whether the bytes are well-formed UTF-8 (shortest forms, no surrogates,
// nothing above U+10FFFF).
bool IsUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        // Length 0 means a byte that cannot begin a character: 0x80 to 0xC1, or above 0xF4. The
        // second test keeps the loop below inside the text when a character is cut off.
        if (length == 0 || i + length > text.size())
            return false;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. Thus
        // 0xC3 0xA5 gives 3, then 3 * 64 + 0x25 = 0xE5.
        char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Smallest code point per length, indexed by the length. The bytes E0 80 80 decode to 0,
        // below 0x800, and are refused as an overlong form.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}
} // namespace

std::vector<std::string> WithoutToolkitOptions(const std::vector<std::string>& raw)
{
    // The toolkit's own options (its windowing layer's and its own), taken
    // as "--name value" or "--name=value"; the two flags take no value.
    static const char* const kWithValue[] = {"--class",     "--name",      "--display",      "--screen",
                                             "--gdk-debug", "--gdk-no-debug", "--gtk-module", "--gtk-debug",
                                             "--gtk-no-debug"};
    static const char* const kFlags[] = {"--g-fatal-warnings", "--sync"};
    std::vector<std::string> kept;
    for (size_t i = 0; i < raw.size(); ++i)
    {
        const std::string& arg = raw[i];
        if (std::find(std::begin(kFlags), std::end(kFlags), arg) != std::end(kFlags))
            continue;
        bool option = false;
        for (const char* name : kWithValue)
        {
            const std::string text = name;
            if (arg == text)
            {
                option = true;
                // When the option is the last argument this steps past the end, which the loop's
                // test allows.
                ++i; // its value
                break;
            }
            // The '=' is part of the comparison, so a longer option that merely begins with
            // "--name" is kept.
            if (arg.compare(0, text.size() + 1, text + "=") == 0)
            {
                option = true;
                break;
            }
        }
        if (!option)
            kept.push_back(arg);
    }
    return kept;
}

namespace
{
// Whether the toolkit's copies are what it makes of `kept`: each UTF-8
// argument as it stands, each other one changed, emptied or dropped.
bool CopiesMatch(const std::vector<std::string>& kept, const std::vector<std::string>& toolkit)
{
    // Index of the first toolkit copy not yet accounted for.
    size_t next = 0;
    for (size_t i = 0; i < kept.size(); ++i)
    {
        if (IsUtf8(kept[i]))
        {
            if (next >= toolkit.size() || toolkit[next] != kept[i])
                return false;
            ++next;
            continue;
        }
        // A copy that is not the next UTF-8 argument's is this one's.
        const auto following = std::find_if(kept.begin() + static_cast<long>(i) + 1, kept.end(), IsUtf8);
        // With a non-UTF-8 argument followed by "a", the copies "?" and "a" use up "?" here, while
        // the single copy "a" means the argument was dropped and leaves `next` where it is for "a"
        // to match.
        if (next < toolkit.size() && (following == kept.end() || toolkit[next] != *following))
            ++next;
    }
    // Copies left over mean the toolkit kept something that `kept` does not explain.
    return next == toolkit.size();
}
} // namespace

std::vector<std::string> MatchToolkitArguments(const std::vector<std::string>& raw,
                                               const std::vector<std::string>& toolkit,
                                               std::vector<std::string>& lost)
{
    lost.clear();
    std::vector<std::string> kept = WithoutToolkitOptions(raw);
    // On a match the raw bytes are returned, not the copies, and `lost` stays empty even when some
    // arguments are not UTF-8.
    if (CopiesMatch(kept, toolkit))
        return kept;
    for (const std::string& argument : raw)
        if (!IsUtf8(argument))
            lost.push_back(argument);
    return toolkit;
}
