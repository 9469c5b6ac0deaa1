#include "online/login/version_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>

#include "util/value/char_case.h"

namespace
{
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitDots(const std::string& version)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : Trim(version))
    {
        if (c == '.')
        {
            parts.push_back(part);
            part.clear();
        }
        else
            part += c;
    }
    parts.push_back(part);
    return parts;
}

// Sections of an ini text, names in lower case.
using IniText = std::map<std::string, std::map<std::string, std::string>>;

IniText ParseIni(const std::string& text)
{
    IniText ini;
    std::string section;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']')
        {
            section = LowerText(Trim(line.substr(1, line.size() - 2)));
            ini[section];
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = LowerText(Trim(line.substr(0, eq)));
        // The first occurrence counts, as in the settings files.
        ini[section].emplace(key, Trim(line.substr(eq + 1)));
    }
    return ini;
}

std::string Value(const IniText& ini, const std::string& section, const std::string& key)
{
    const auto s = ini.find(LowerText(section));
    if (s == ini.end())
        return {};
    const auto k = s->second.find(LowerText(key));
    return k == s->second.end() ? std::string() : k->second;
}

// A file name the site may name: one plain name, no folders.
bool IsPlainFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20)
            return false;
    return true;
}

std::string Format(const char* pattern, const std::string& a, const std::string& b = {},
                   const std::string& c = {})
{
    std::string out;
    const std::string args[] = {a, b, c};
    int next = 0;
    for (const char* p = pattern; *p; ++p)
    {
        if (p[0] == '%' && p[1] == 's' && next < 3)
        {
            out += args[next++];
            ++p;
        }
        else
            out += *p;
    }
    return out;
}
}

namespace
{
// The file's "\n" as line breaks; any other backslash stays as it is.
std::string NewsText(const std::string& value)
{
    std::string out;
    for (size_t i = 0; i < value.size(); ++i)
    {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n')
        {
            out += '\n';
            ++i;
        }
        else
            out += value[i];
    }
    return out;
}

// An https address with a host and without blanks or control characters.
bool IsHttpsLink(const std::string& link)
{
    if (link.size() <= 8 || LowerText(link.substr(0, 8)) != "https://")
        return false;
    const char host = link[8];
    if (host == '/' || host == '?' || host == '#')
        return false;
    for (unsigned char c : link)
        if (c <= ' ' || c == 127)
            return false;
    return true;
}
} // namespace

int CompareVersions(const std::string& a, const std::string& b)
{
    const std::vector<std::string> pa = SplitDots(a), pb = SplitDots(b);
    const size_t n = std::max(pa.size(), pb.size());
    for (size_t i = 0; i < n; ++i)
    {
        const std::string x = i < pa.size() ? pa[i] : "0";
        const std::string y = i < pb.size() ? pb[i] : "0";
        size_t dx = 0, dy = 0;
        while (dx < x.size() && std::isdigit(static_cast<unsigned char>(x[dx])))
            ++dx;
        while (dy < y.size() && std::isdigit(static_cast<unsigned char>(y[dy])))
            ++dy;
        // Numbers compare by value: leading zeros dropped, then length, then digits.
        std::string nx = x.substr(0, dx), ny = y.substr(0, dy);
        nx.erase(0, std::min(nx.find_first_not_of('0'), nx.size()));
        ny.erase(0, std::min(ny.find_first_not_of('0'), ny.size()));
        if (nx.size() != ny.size())
            return nx.size() < ny.size() ? -1 : 1;
        if (const int c = nx.compare(ny); c != 0)
            return c < 0 ? -1 : 1;
        if (const int c = LowerText(x.substr(dx)).compare(LowerText(y.substr(dy))); c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

std::vector<SUpdateModule> ParseVersionFile(const std::string& text)
{
    const IniText ini = ParseIni(text);
    std::vector<SUpdateModule> modules;
    for (int n = 1;; ++n)
    {
        const std::string section = Value(ini, "Moduler", std::to_string(n));
        if (section.empty())
            break;
        SUpdateModule module;
        module.section = section;
        module.file = Value(ini, section, "Fil");
        module.latest = Value(ini, section, "Senaste");
        module.news = NewsText(Value(ini, section, "Nyheter"));
        module.link = Value(ini, section, "Lank");
        if (!IsHttpsLink(module.link))
            module.link.clear();
        for (int m = 1;; ++m)
        {
            const std::string entry = Value(ini, section, "From" + std::to_string(m));
            if (entry.empty())
                break;
            const size_t semi = entry.find(';');
            module.from.emplace_back(Trim(entry.substr(0, semi)),
                                     semi == std::string::npos ? std::string() : Trim(entry.substr(semi + 1)));
        }
        modules.push_back(std::move(module));
    }
    return modules;
}

SUpdateCheck CheckForUpdate(IHttpClient& fetcher, const std::string& address, const std::string& ownVersion,
                            const std::function<std::string(const std::string& file)>& installedVersion,
                            const std::string& productName)
{
    SUpdateCheck check;
    std::string body;
    if (!fetcher.Get(address + "Version.ini", body, check.error))
        return check;
    const std::vector<SUpdateModule> modules = ParseVersionFile(body);
    if (modules.empty())
    {
        check.error = "Versionsfilen saknar moduler.";
        return check;
    }
    bool allCurrent = true;
    for (const SUpdateModule& module : modules)
    {
        check.latest = module.latest;
        const std::string installed = installedVersion ? installedVersion(module.file) : ownVersion;
        if (CompareVersions(installed, module.latest) >= 0)
            continue;
        allCurrent = false;
        for (const auto& [version, file] : module.from)
        {
            if (CompareVersions(version, installed) > 0)
                continue;
            // A name with folders could point anywhere; such a file is never offered.
            if (!IsPlainFileName(file))
            {
                check.error = "Versionsfilen namnger en ogiltig fil.";
                return check;
            }
            check.result = SUpdateCheck::kAvailable;
            check.downloadFile = file;
            check.news = module.news;
            check.link = module.link;
            check.message = Format("%s version %s finns tillgänglig.", productName, module.latest);
            return check;
        }
        break;
    }
    check.result = SUpdateCheck::kNoUpdate;
    if (allCurrent)
    {
        check.message = Format("Det finns inte någon senare version än %s av programmet tillgänglig för nedladdning.",
                               ownVersion);
        return check;
    }
    const std::string latestMajor = SplitDots(check.latest).front();
    const std::string ownMajor = SplitDots(ownVersion).front();
    if (CompareVersions(latestMajor, ownMajor) > 0)
        check.message = Format("Du har version %s av %s. För att du ska kunna uppdatera programmet måste du ha "
                               "version %s.0 eller senare installerad.",
                               ownVersion, productName, latestMajor);
    else if (CompareVersions(ownVersion, check.latest) == 0)
        check.message = Format("Den senaste versionen av programmet (%s) finns redan installerad på din dator. "
                               "Uppdatering kan för närvarande inte göras.",
                               ownVersion);
    else
        check.message = Format("Den version av programmet som du kör (%s) kan ej uppdateras via internet, kontakta "
                               "din återförsäljare angående uppdatering.",
                               ownVersion);
    return check;
}
