#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The application's own settings and the arithmetic around them: where the
// main window starts, the recent-file list, colours, report settings, web
// addresses of the help. No window code: the frame and the application
// apply what these functions answer.

// The settings file and its one section for all the program's keys.
inline constexpr const char* kAppIniFile = "TAMRELL.INI";
inline constexpr const char* kAppIniSection = "TRVX Tamrell";

struct SWinRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const SWinRect&) const = default;
};

// Where the main window starts.
struct SStartPlacement
{
    enum EKind
    {
        kAsCreated, // leave the window where it was created
        kMaximised, // maximised; rect (when not empty) is its normal rectangle
        kRect,      // at rect
    };
    EKind kind = kAsCreated;
    SWinRect rect;
    // Settings the application remembers from the choice.
    bool startAtLastPosition = false;
    bool startMaximisedFromSetting = false;
    bool operator==(const SStartPlacement&) const = default;
};

// The placement for the setting "StartLastPos" (0 as created, 1 last
// position from "LastAppWindowPos", 2 maximised, 3 fixed size, else the
// default rule) on a screen of the given size. A stored rectangle is moved
// into the visible screen; one that cannot be used falls back to the default rule.
SStartPlacement ComputeStartPlacement(int startLastPos, const std::string& lastWindowPos,
                                      int screenWidth, int screenHeight, bool startMinimised = false);
// The value of "LastAppWindowPos" when the main window closes: "Max " and the
// normal rectangle for a maximised window (the stored value when no normal
// rectangle is known), "l,t,r,b" otherwise, empty for a window 40 pixels
// wide or 20 high or less.
std::string FormatLastWindowPos(bool maximised, const SWinRect& rect,
                                const std::optional<SWinRect>& normalRect, const std::string& stored);

// "MaxMRU" limited to 0..16.
int ClampMaxMru(int value);
// "BodySize": 0 and values outside 6..32 become 10.
int NormaliseBodySize(int value);
// The report table font of the printouts, "TableFont" and "BodySize" as
// the settings file holds them at this moment: what is stored replaces
// `face` and `bodySize`, what is not keeps the printout's own.
void ReadReportTableFont(std::string& face, int& bodySize, const char* file = kAppIniFile,
                         const char* section = kAppIniSection);
// "Margins" "l,t,r,b": all four in -50..200, else 30,25,20,25.
std::array<int, 4> ParseMargins(const std::string& text);
std::string FormatMargins(const std::array<int, 4>& margins);
inline constexpr std::array<int, 4> kDefaultMargins{30, 25, 20, 25};

struct SRgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const SRgb&) const = default;
};
// A colour setting "r,g,b"; nullopt when it does not give three numbers 0..255.
std::optional<SRgb> ParseColorSetting(const std::string& text);
std::string FormatColorSetting(const SRgb& color);
// Colour settings through the ini file; the default when absent or unreadable.
SRgb ReadColorSetting(const char* file, const char* section, const char* key, const SRgb& defaultColor);
bool WriteColorSetting(const char* file, const char* section, const char* key, const SRgb& color);
// The light gray of older displays replaced by the lighter one, when "UseWin2KGray" is on.
SRgb AdjustGray(const SRgb& color, bool useLighterGray);

// The home page: "http://" put in front when the address names no scheme,
// a trailing "/" added. A secure address stays secure.
std::string MakeHomePageUrl(const std::string& address);
// Percent-encoding of everything but letters, digits and "-_.~".
std::string UrlEncode(const std::string& text);

// Drops a help request equal to the previous one within the repeat window
// (twice the double-click time plus 500 ms), so one key press opens help once.
class CHelpRequestFilter
{
public:
    static constexpr unsigned kForceFile = 9;
    explicit CHelpRequestFilter(long doubleClickMs = 500) : m_windowMs(2 * doubleClickMs + 500) {}
    // True when the request is to be carried out.
    bool Accept(unsigned long helpId, unsigned command, long long nowMs);

private:
    long m_windowMs;
    bool m_hasLast = false;
    unsigned long m_lastId = 0;
    unsigned m_lastCommand = 0;
    long long m_lastMs = 0;
};

// Keys the application gives to the current dialog even inside modal loops.
enum class EFilterKey
{
    kOther,
    kF8,
    kPageUp,
    kPageDown,
    kEnd,
    kHome,
    kN,
    kR,
    kAdiaeresis, // the key right of "Ö" on a Swedish keyboard
};
struct SFilterCommand
{
    int command = 0;
    bool toMainWindow = false; // else to the current dialog window
    bool operator==(const SFilterCommand&) const = default;
};
inline constexpr int kCmdCalculator = 40772;
// The command a key press gives; nullopt when the key is left alone. The key
// is processed normally afterwards either way.
std::optional<SFilterCommand> MapFilterKey(EFilterKey key, bool ctrl);

// The settings of the application base.
struct CAppBaseSettings
{
    bool statusBarShown = true;
    bool toolbarShown = true;
    int startLastPos = -1;
    int colorUsage = 0;
    int colorScheme = -1;
    int maxMru = 4;
    bool navigateBarWarning = true;
    bool useWin2KGray = true;

    void Load(const char* file = kAppIniFile, const char* section = kAppIniSection);
    // "StartLastPos" = 1 is kept while startAtLastPosition, else a stored 1 removed.
    bool Save(bool startAtLastPosition, const char* file = kAppIniFile,
              const char* section = kAppIniSection) const;
};

// The report settings shared by every closing program.
struct CReportSettings
{
    std::string pdfPath;
    std::string tableFont = "Times New Roman";
    int bodySize = 10;
    std::array<int, 4> margins = kDefaultMargins;
    bool checkBeforePrint = true;
    bool checkBeforeLockExport = true;
    bool askBeforeStartModify = true;
    bool rtfTable = true;
    std::string zeroText = "-";
    int appendixOffsetX = 0;
    int appendixOffsetY = 0;
    bool shortRRHeading = false;
    bool defaultCurrentPreviousYear = false;
    bool hideNavigateBarInAR = true;

    void Load(const char* file = kAppIniFile, const char* section = kAppIniSection);
    bool Save(const char* file = kAppIniFile, const char* section = kAppIniSection) const;
    void ResetMargins() { margins = kDefaultMargins; }
};

// The recent-file list in section "Recent File List", entries "File1"...
class CRecentFileList
{
public:
    static constexpr const char* kSection = "Recent File List";
    static constexpr int kShownChars = 30;

    explicit CRecentFileList(int maxEntries) : m_max(ClampMaxMru(maxEntries)) {}
    void Load(const char* file = kAppIniFile);
    bool Save(const char* file = kAppIniFile) const;
    // Moves the path to the front (names compare without case), dropping the oldest beyond the maximum.
    void Add(const std::string& path);
    void Remove(size_t index);
    const std::vector<std::string>& GetEntries() const { return m_entries; }
    // The menu text of an entry: the file name, shortened to 30 characters.
    std::string GetDisplayName(size_t index) const;

private:
    int m_max;
    std::vector<std::string> m_entries;
};
