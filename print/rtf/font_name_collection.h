#pragma once

#include <string>
#include <vector>

// The font families a printout may name, with a fallback index: the RTF
// export writes one font-table entry per name, in order, so a name's index
// is its font number in the file.
class CFontNameCollection
{
public:
    CFontNameCollection() = default;
    virtual ~CFontNameCollection() = default;

    // The faces the print engine maps (print/font_map.h: "Arial", "Times New
    // Roman", ...) followed by fontconfig's installed families; a name that
    // is already listed (compared as IndexOf compares) is not listed twice.
    void Fill();
    // The same with the installed families given (tests).
    void Fill(const std::vector<std::string>& installedFamilies);
    // Replaces the list exactly; fallback 0, or -1 for an empty list.
    void SetNames(std::vector<std::string> names);

    // The first name equal to `name` by the Swedish collation (case and
    // accents other than å ä ö do not count); the fallback index when none.
    // An empty name matches only an empty entry.
    int IndexOf(const std::string& name) const;
    // The name at the index; outside the list the name at the fallback
    // index, or an empty text when that lies outside too.
    std::string GetName(int index) const;
    int GetSize() const { return static_cast<int>(m_names.size()); }

    int GetFallback() const { return m_fallback; }
    void SetFallback(int index) { m_fallback = index; }
    // Makes the first of the ";"-separated preferred names that is listed
    // the fallback; keeps the fallback when none is.
    void ChooseFallback(const std::string& preferred);

    // fontconfig's family names (first family name of every installed font,
    // each once, sorted).
    static std::vector<std::string> InstalledFamilies();

private:
    int m_fallback = 0;
    std::vector<std::string> m_names;
};
