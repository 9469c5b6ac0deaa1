/*
 * Keeps an ordered list of font names in which a name's place is its number, and answers lookups
 * with a fallback place when nothing matches. Filling joins the mapped faces with the installed
 * families and hands the result to SetNames, which also resets the fallback, so a preferred
 * fallback is chosen after filling and not before.
 */
#include "print/rtf/font_name_collection.h"

#include "print/font_map.h"
#include "util/value/collate.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

void CFontNameCollection::Fill() { Fill(InstalledFamilies()); }

void CFontNameCollection::Fill(const std::vector<std::string>& installedFamilies)
{
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) {
        if (name.empty())
            return;
        // The first spelling met stays, so a mapped face wins over an installed family that
        // differs only in case.
        for (const std::string& have : names)
            if (CompareCollated(have, name) == 0)
                return;
        names.push_back(name);
    };
    for (const std::string& face : print_fonts::MappedFontFaces())
        add(face);
    for (const std::string& family : installedFamilies)
        add(family);
    SetNames(std::move(names));
}

void CFontNameCollection::SetNames(std::vector<std::string> names)
{
    m_names = std::move(names);
    m_fallback = m_names.empty() ? -1 : 0;
}

int CFontNameCollection::IndexOf(const std::string& name) const
{
    for (std::size_t i = 0; i < m_names.size(); ++i)
    {
        // An empty name is compared by emptiness alone and never reaches the collation.
        if (name.empty() ? m_names[i].empty() : CompareCollated(m_names[i], name) == 0)
            return static_cast<int>(i);
    }
    return m_fallback;
}

std::string CFontNameCollection::GetName(int index) const
{
    if (index >= 0 && index < GetSize())
        return m_names[static_cast<std::size_t>(index)];
    if (m_fallback >= 0 && m_fallback < GetSize())
        return m_names[static_cast<std::size_t>(m_fallback)];
    return std::string();
}

void CFontNameCollection::ChooseFallback(const std::string& preferred)
{
    std::size_t start = 0;
    // Runs once more when start equals the size, so an empty last piece ends the loop normally; in
    // "A;;B" the empty middle piece is passed over.
    while (start <= preferred.size())
    {
        std::size_t end = preferred.find(';', start);
        if (end == std::string::npos)
            end = preferred.size();
        const std::string name = preferred.substr(start, end - start);
        if (!name.empty())
        {
            for (std::size_t i = 0; i < m_names.size(); ++i)
                if (CompareCollated(m_names[i], name) == 0)
                {
                    m_fallback = static_cast<int>(i);
                    return;
                }
        }
        start = end + 1;
    }
}

std::vector<std::string> CFontNameCollection::InstalledFamilies()
{
    std::vector<std::string> families;
    // This configuration belongs to the caller and is destroyed below; the names are copied into
    // strings first, since fontconfig owns the text it hands out.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr)
        return families;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                        FcObjectSetDestroy);
    if (pattern && objects)
    {
        if (FcFontSet* set = FcFontList(config, pattern.get(), objects.get()))
        {
            for (int i = 0; i < set->nfont; ++i)
            {
                FcChar8* family = nullptr;
                if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family)
                    families.emplace_back(reinterpret_cast<const char*>(family));
            }
            FcFontSetDestroy(set);
        }
    }
    FcConfigDestroy(config);
    std::sort(families.begin(), families.end());
    // unique removes only neighbours that are equal, hence the sort before it.
    families.erase(std::unique(families.begin(), families.end()), families.end());
    return families;
}
