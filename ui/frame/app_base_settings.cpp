/*
 * Turns ini file texts into settings and back: window placement, report options, margins, colours
 * and recent files. The parsers give a default or no value for text that does not fit, and the
 * Load methods pass several values through them or through range checks. The Save methods go on
 * after a failed write and return false if one of them failed. Smaller helpers with no file behind
 * them build URLs, drop repeated help requests and map keys to commands.
 */
#include "ui/frame/app_base_settings.h"

#include <algorithm>
#include <cstdio>

#include "util/file/ini_file.h"
#include "util/value/char_case.h"

namespace
{
bool StartsWithMax(const std::string& text)
{
    return text.size() >= 3 && TextEqualsNoCase(std::string_view(text).substr(0, 3), "Max");
}

std::optional<SWinRect> ParseRect(const std::string& text)
{
    SWinRect r;
    char rest = 0;
    // The last %c catches what follows the fourth number: "1,2,3,4" gives 4 fields and "1,2,3,4 "
    // gives 5 with a blank, both accepted, while "1,2,3,4x" gives 5 with a letter and is refused.
    // The blanks in the format allow spaces before the commas.
    const int n = std::sscanf(text.c_str(), "%d ,%d ,%d ,%d%c", &r.left, &r.top, &r.right, &r.bottom, &rest);
    if (n != 4 && !(n == 5 && (rest == ' ' || rest == '\t')))
        return std::nullopt;
    return r;
}

std::string FormatRect(const SWinRect& r)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
    return buffer;
}

// Moves one axis of a rectangle into 0..limit+1: shifted back from the far
// edge, then from the near one, then cut at the far edge.
void ClampAxis(int& low, int& high, int limit)
{
    // With limit 1920, 1800..2200 moves back by 279 to 1521..1921, its length kept.
    if (high > limit + 1)
    {
        low -= high - (limit + 1);
        high = limit + 1;
    }
    // -30..770 moves to 1..801. A span longer than the screen, such as 0..2500, first becomes
    // -579..1921, then 1..2501, and the last line cuts it to 1..1921.
    if (low < 0)
    {
        high += 1 - low;
        low = 1;
    }
    high = std::min(high, limit + 1);
}

SStartPlacement Maximised(bool startMinimised)
{
    SStartPlacement p;
    // A minimised start wins over maximising: the window is then left as it was created.
    p.kind = startMinimised ? SStartPlacement::kAsCreated : SStartPlacement::kMaximised;
    return p;
}

SStartPlacement FixedSize(int screenWidth, int screenHeight, int width, int height, bool startMinimised)
{
    // One pixel too few is still accepted: a width of 1026 fits a screen 1025 wide, but on one
    // 1024 wide the window is maximised instead.
    if (screenWidth < width - 1 || screenHeight < height - 1)
        return Maximised(startMinimised);
    SStartPlacement p;
    p.kind = SStartPlacement::kRect;
    p.rect = {0, 0, width, height};
    return p;
}

std::string IniText(const char* file, const char* section, const char* key, const char* def)
{
    return GetIniString(section, key, def, file);
}

bool WriteFlag(const char* file, const char* section, const char* key, bool on)
{
    return IniWriteString(section, key, on ? "1" : "0", file);
}
}

// Setting 0 leaves the default placement, 1 restores the last position, 2 maximises and 3 asks for
// 802 by 602. Other values ask for 1026 by 770, among them the -1 that CAppBaseSettings::Load
// gives when the key is missing.
SStartPlacement ComputeStartPlacement(int startLastPos, const std::string& lastWindowPos, int screenWidth,
                                      int screenHeight, bool startMinimised)
{
    switch (startLastPos)
    {
    case 0:
        return {};
    case 1:
    {
        SStartPlacement result;
        result.startAtLastPosition = true;
        std::string text = lastWindowPos;
        bool maximised = false;
        if (StartsWithMax(text))
        {
            // A minimised start drops the maximised state but still uses the rectangle stored
            // after "Max".
            maximised = !startMinimised;
            text.erase(0, 3);
            text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                            : text.find_first_not_of(' '));
        }
        const std::optional<SWinRect> stored = ParseRect(text);
        // Checked before clamping, which would otherwise pull a position far off the screen back
        // into view. On a screen 1920 wide, left may go down to -1900.
        if (stored && stored->left >= 20 - screenWidth && stored->top >= 20 - screenHeight &&
            stored->Width() > 40 && stored->Height() > 40)
        {
            SWinRect r = *stored;
            ClampAxis(r.left, r.right, screenWidth);
            ClampAxis(r.top, r.bottom, screenHeight);
            // Clamping may have cut the rectangle, so its size is tested again; one too small
            // becomes 802 by 602 in the corner, and a maximised start stays maximised.
            if (r.Width() <= 299 || r.Height() <= 299)
                r = {0, 0, 802, 602};
            result.kind = maximised ? SStartPlacement::kMaximised : SStartPlacement::kRect;
            result.rect = r;
            return result;
        }
        // Without a usable rectangle the "Max" in front of it has no effect either; the screen
        // size alone decides the placement.
        SStartPlacement fallback = FixedSize(screenWidth, screenHeight, 1026, 770, startMinimised);
        fallback.startAtLastPosition = true;
        return fallback;
    }
    case 2:
    {
        SStartPlacement p = Maximised(startMinimised);
        p.startMaximisedFromSetting = true;
        return p;
    }
    case 3:
        return FixedSize(screenWidth, screenHeight, 802, 602, startMinimised);
    default:
        return FixedSize(screenWidth, screenHeight, 1026, 770, startMinimised);
    }
}

std::string FormatLastWindowPos(bool maximised, const SWinRect& rect, const std::optional<SWinRect>& normalRect,
                                const std::string& stored)
{
    const auto usable = [](const SWinRect& r) { return r.Width() > 40 && r.Height() > 20; };
    if (maximised)
    {
        if (normalRect && usable(*normalRect))
            return "Max " + FormatRect(*normalRect);
        // Without a usable normal rectangle the old stored one is kept: "10,10,900,700" becomes
        // "Max 10,10,900,700", and a text that already starts with "Max" is not given a second
        // one.
        return StartsWithMax(stored) ? stored : "Max " + stored;
    }
    return usable(rect) ? FormatRect(rect) : std::string();
}

int ClampMaxMru(int value)
{
    return std::clamp(value, 0, 16);
}

int NormaliseBodySize(int value)
{
    // A size out of range becomes 10, not the nearest limit: 40 gives 10, not 32.
    return value < 6 || value > 32 ? 10 : value;
}

// The caller's values serve as the defaults: a stored size of 0 leaves bodySize alone, and any
// other goes through NormaliseBodySize.
void ReadReportTableFont(std::string& face, int& bodySize, const char* file, const char* section)
{
    if (const std::string stored = GetIniString(section, "TableFont", "", file); !stored.empty())
        face = stored;
    if (const int stored = GetIniInt(section, "BodySize", 0, file); stored != 0)
        bodySize = NormaliseBodySize(stored);
}

std::array<int, 4> ParseMargins(const std::string& text)
{
    std::array<int, 4> m{};
    // All or nothing: three numbers, or one margin outside -50..200, discard the other margins
    // too, so "10,10,10,250" gives kDefaultMargins.
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d", &m[0], &m[1], &m[2], &m[3]) != 4)
        return kDefaultMargins;
    for (int v : m)
        if (v < -50 || v > 200)
            return kDefaultMargins;
    return m;
}

std::string FormatMargins(const std::array<int, 4>& m)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d,%d,%d,%d", m[0], m[1], m[2], m[3]);
    return buffer;
}

std::optional<SRgb> ParseColorSetting(const std::string& text)
{
    int r = 0, g = 0, b = 0;
    if (std::sscanf(text.c_str(), "%d,%d,%d", &r, &g, &b) != 3)
        return std::nullopt;
    // The range is checked before the casts below, which would turn 256 into 0 without notice.
    for (int v : {r, g, b})
        if (v < 0 || v > 255)
            return std::nullopt;
    return SRgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

std::string FormatColorSetting(const SRgb& c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

// A value that ParseColorSetting refuses gives the default whole, never a mix of read and default
// parts.
SRgb ReadColorSetting(const char* file, const char* section, const char* key, const SRgb& defaultColor)
{
    return ParseColorSetting(IniText(file, section, key, "")).value_or(defaultColor);
}

bool WriteColorSetting(const char* file, const char* section, const char* key, const SRgb& color)
{
    return IniWriteString(section, key, FormatColorSetting(color).c_str(), file);
}

SRgb AdjustGray(const SRgb& color, bool useLighterGray)
{
    // Only this exact grey is exchanged; a colour that differs in one part passes unchanged.
    if (useLighterGray && color == SRgb{0xC0, 0xC0, 0xC0})
        return SRgb{0xD2, 0xD2, 0xD2};
    return color;
}

std::string MakeHomePageUrl(const std::string& address)
{
    std::string url = address;
    // An empty address stays empty, and back() below is never called on an empty string.
    if (url.empty())
        return url;
    if (url.find(':') == std::string::npos)
        url = "http://" + url;
    if (url.back() != '/')
        url += '/';
    return url;
}

std::string UrlEncode(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Works on bytes, so a UTF-8 "ö" (C3 B6) becomes "%C3%B6". They must be unsigned, or c >> 4
    // could be negative and index outside kHex.
    for (unsigned char c : text)
    {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool CHelpRequestFilter::Accept(unsigned long helpId, unsigned command, long long nowMs)
{
    // A refused request does not renew the time, so the window runs from the last recorded one:
    // with 500 ms, requests at 0, 300 and 600 are accepted, refused and accepted.
    if (m_hasLast && helpId == m_lastId && command == m_lastCommand && nowMs - m_lastMs <= m_windowMs)
        return false;
    // kForceFile is never recorded, so it is never refused as a repeat, and the request remembered
    // before it still counts.
    if (command != kForceFile)
    {
        m_hasLast = true;
        m_lastId = helpId;
        m_lastCommand = command;
        m_lastMs = nowMs;
    }
    return true;
}

std::optional<SFilterCommand> MapFilterKey(EFilterKey key, bool ctrl)
{
    // Tested before ctrl, so F8 works with or without it; the other keys need it.
    if (key == EFilterKey::kF8)
        return SFilterCommand{kCmdCalculator, true};
    if (!ctrl)
        return std::nullopt;
    switch (key)
    {
    case EFilterKey::kPageUp: return SFilterCommand{64130, false};
    case EFilterKey::kPageDown: return SFilterCommand{64131, false};
    case EFilterKey::kEnd: return SFilterCommand{64132, false};
    case EFilterKey::kHome: return SFilterCommand{64129, false};
    case EFilterKey::kN: return SFilterCommand{64126, false};
    case EFilterKey::kR: return SFilterCommand{64128, false};
    case EFilterKey::kAdiaeresis: return SFilterCommand{64127, false};
    default: return std::nullopt;
    }
}

void CAppBaseSettings::Load(const char* file, const char* section)
{
    statusBarShown = GetIniInt(section, "Statbar", 1, file) != 0;
    toolbarShown = GetIniInt(section, "Toolbar", 1, file) != 0;
    startLastPos = GetIniInt(section, "StartLastPos", -1, file);
    colorUsage = GetIniInt(section, "ColorUsage", 0, file);
    colorScheme = GetIniInt(section, "ColorScheme", -1, file);
    maxMru = ClampMaxMru(GetIniInt(section, "MaxMRU", 4, file));
    navigateBarWarning = GetIniInt(section, "NavigateBarWarning", 1, file) != 0;
    useWin2KGray = GetIniInt(section, "UseWin2KGray", 1, file) != 0;
}

bool CAppBaseSettings::Save(bool startAtLastPosition, const char* file, const char* section) const
{
    bool ok = WriteFlag(file, section, "Statbar", statusBarShown);
    ok = WriteFlag(file, section, "Toolbar", toolbarShown) && ok;
    // Turning the setting off deletes the key only when it holds 1, so a 0, 2 or 3 in the file is
    // kept.
    if (startAtLastPosition)
        ok = IniWriteInt(section, "StartLastPos", 1, file) && ok;
    else if (GetIniInt(section, "StartLastPos", -1, file) == 1)
        ok = IniDeleteKey(section, "StartLastPos", file) && ok;
    ok = IniWriteInt(section, "ColorUsage", colorUsage, file) && ok;
    ok = IniWriteInt(section, "ColorScheme", colorScheme, file) && ok;
    return ok;
}

void CReportSettings::Load(const char* file, const char* section)
{
    pdfPath = IniText(file, section, "PDFPath", "").substr(0, 260);
    tableFont = IniText(file, section, "TableFont", "Times New Roman");
    // The default 0 lies outside 6..32, so a missing size becomes 10.
    bodySize = NormaliseBodySize(GetIniInt(section, "BodySize", 0, file));
    margins = ParseMargins(IniText(file, section, "Margins", ""));
    checkBeforePrint = GetIniInt(section, "CheckBeforePrint", 1, file) != 0;
    checkBeforeLockExport = GetIniInt(section, "CheckBeforeLockExport", 1, file) != 0;
    askBeforeStartModify = GetIniInt(section, "AskBeforeStartModify", 1, file) != 0;
    rtfTable = GetIniInt(section, "RTFTable", 1, file) != 0;
    zeroText = IniText(file, section, "Nollsaldorepresentation", "-").substr(0, 49);
    appendixOffsetX = GetIniInt(section, "BilageOffsetX", 0, file);
    appendixOffsetY = GetIniInt(section, "BilageOffsetY", 0, file);
    shortRRHeading = GetIniInt(section, "KortRRRubrik", 0, file) != 0;
    defaultCurrentPreviousYear = GetIniInt(section, "DefAktÅrFgÅr", 0, file) != 0;
    hideNavigateBarInAR = GetIniInt(section, "ARHideNavigateBar", 1, file) != 0;
}

bool CReportSettings::Save(const char* file, const char* section) const
{
    bool ok = true;
    // With an empty tableFont this group is skipped and the file keeps its values; the two
    // settings after it are written regardless.
    if (!tableFont.empty())
    {
        // The write stands before "&& ok", so it is carried out even when an earlier one has
        // failed.
        ok = IniWriteString(section, "TableFont", tableFont.c_str(), file) && ok;
        ok = IniWriteInt(section, "BodySize", bodySize, file) && ok;
        ok = IniWriteString(section, "Margins", FormatMargins(margins).c_str(), file) && ok;
        ok = IniWriteString(section, "Nollsaldorepresentation", zeroText.c_str(), file) && ok;
        ok = WriteFlag(file, section, "CheckBeforePrint", checkBeforePrint) && ok;
        ok = WriteFlag(file, section, "CheckBeforeLockExport", checkBeforeLockExport) && ok;
        ok = WriteFlag(file, section, "AskBeforeStartModify", askBeforeStartModify) && ok;
    }
    ok = IniWriteString(section, "PDFPath", pdfPath.c_str(), file) && ok;
    ok = WriteFlag(file, section, "ARHideNavigateBar", hideNavigateBarInAR) && ok;
    return ok;
}

void CRecentFileList::Load(const char* file)
{
    m_entries.clear();
    for (int i = 1; i <= m_max; ++i)
    {
        const std::string key = "File" + std::to_string(i);
        std::string value = GetIniString(kSection, key.c_str(), "", file);
        // Gaps are closed: with File1 and File3 filled and File2 empty, the list has two entries,
        // and the next Save writes them as File1 and File2 and deletes File3.
        if (!value.empty())
            m_entries.push_back(std::move(value));
    }
}

bool CRecentFileList::Save(const char* file) const
{
    bool ok = true;
    // Runs to m_max, not to the list's end, so that keys left from a longer list are deleted and
    // do not come back at the next Load.
    for (int i = 1; i <= m_max; ++i)
    {
        const std::string key = "File" + std::to_string(i);
        if (static_cast<size_t>(i) <= m_entries.size())
            ok = IniWriteString(kSection, key.c_str(), m_entries[i - 1].c_str(), file) && ok;
        else if (!GetIniString(kSection, key.c_str(), "", file).empty())
            ok = IniDeleteKey(kSection, key.c_str(), file) && ok;
    }
    return ok;
}

void CRecentFileList::Add(const std::string& path)
{
    if (m_max == 0 || path.empty())
        return;
    // Paths are compared without regard to case, and the old entry goes before the new one is
    // inserted, or both would be erased. Adding "b" to A, B, C gives b, A, C.
    std::erase_if(m_entries, [&](const std::string& e) { return TextEqualsNoCase(e, path); });
    m_entries.insert(m_entries.begin(), path);
    if (m_entries.size() > static_cast<size_t>(m_max))
        m_entries.resize(m_max);
}

void CRecentFileList::Remove(size_t index)
{
    if (index < m_entries.size())
        m_entries.erase(m_entries.begin() + static_cast<long>(index));
}

std::string CRecentFileList::GetDisplayName(size_t index) const
{
    if (index >= m_entries.size())
        return {};
    std::string path = m_entries[index];
    // Trailing separators go first, or "docs/reports/" would give an empty name instead of
    // "reports".
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Shortened by characters, not bytes, so a multi-byte letter stays whole.
    size_t chars = 0, pos = 0;
    while (pos < name.size() && chars < kShownChars)
    {
        ++pos;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the two bytes of "Å" count as
        // one.
        while (pos < name.size() && (static_cast<unsigned char>(name[pos]) & 0xC0) == 0x80)
            ++pos;
        ++chars;
    }
    if (pos < name.size())
        name = name.substr(0, pos);
    return name;
}
