#include <gtest/gtest.h>

#include <map>
#include <string>

#include "util/value/res_text.h"

namespace {

// Resources held in a map; counts how often each is looked up.
class CTestResources : public IResourceSource
{
public:
    EFind Find(const CResName& name, const CResName& type, std::string& bytes) const override
    {
        const std::string key = Plain(type) + "/" + Plain(name);
        ++m_lookups[key];
        if (m_unloadable.count(key))
            return EFind::Unloadable;
        const auto it = m_items.find(key);
        if (it == m_items.end())
            return EFind::Missing;
        bytes = it->second;
        return EFind::Found;
    }

    static std::string Plain(const CResName& n) { return n.IsId() ? std::to_string(n.GetId()) : n.GetName(); }

    std::map<std::string, std::string> m_items;
    std::map<std::string, int> m_unloadable;
    mutable std::map<std::string, int> m_lookups;
};

} // namespace

TEST(TextResource, EndMarkerRules)
{
    CTestResources res;
    res.m_items = {
        {"257/1", "text    \r\n##END OF FILE##"},
        {"257/2", "text    \r\n##END OF FILE##\r\n"},
        {"257/3", "no marker\r\n"},
        {"257/4", "lower##end of file##"},
        {"257/5", "##END OF FILE##"},
        {"257/6", "marker ##END OF FILE## inside"},
        {"257/7", std::string("with\0zero", 9)},
    };
    EXPECT_EQ(LoadTextResource(res, 1, 257), "text    \r\n");
    EXPECT_EQ(LoadTextResource(res, 2, 257), "text    \r\n");
    EXPECT_EQ(LoadTextResource(res, 3, 257), "no marker\r\n");
    EXPECT_EQ(LoadTextResource(res, 4, 257), "lower");
    EXPECT_EQ(LoadTextResource(res, 5, 257), "");
    EXPECT_EQ(LoadTextResource(res, 6, 257), "marker ##END OF FILE## inside");
    EXPECT_EQ(LoadTextResource(res, 7, 257), std::string("with\0zero", 9)); // length, not zero byte
}

TEST(TextResource, CachedWhenFoundOnly)
{
    CTestResources res;
    res.m_items["INFO/Hjälp"] = "hjälptext";
    res.m_unloadable["INFO/Trasig"] = 1;
    EXPECT_EQ(LoadTextResource(res, "Hjälp", "INFO"), "hjälptext");
    EXPECT_EQ(LoadTextResource(res, "Hjälp", "INFO"), "hjälptext");
    EXPECT_EQ(res.m_lookups["INFO/Hjälp"], 1);
    EXPECT_EQ(LoadTextResource(res, "Saknas", "INFO"), "");
    EXPECT_EQ(LoadTextResource(res, "Saknas", "INFO"), "");
    EXPECT_EQ(res.m_lookups["INFO/Saknas"], 2);
    EXPECT_EQ(LoadTextResource(res, "Trasig", "INFO"), "");
    EXPECT_EQ(LoadTextResource(res, "Trasig", "INFO"), "");
    EXPECT_EQ(res.m_lookups["INFO/Trasig"], 2);
    EXPECT_EQ(CResName(101).CacheKey(), "101_INTRESOURCE");
}

TEST(TextResource, EndMarkerHelpers)
{
    EXPECT_EQ(FindEndMarker("abc##End Of File##x"), 3);
    EXPECT_EQ(FindEndMarker("abc"), -1);
    std::string text = "abc##end of file##";
    StripEndMarker(text);
    EXPECT_EQ(text, "abc");
    text = "abc##END OF FILE##\r\n";
    StripEndMarker(text); // only a marker at the very end
    EXPECT_EQ(text, "abc##END OF FILE##\r\n");
}

TEST(HtmlResource, PageBlankOrNull)
{
    CTestResources res;
    res.m_items["23/about.htm"] = std::string("<p>Om</p>\0rest", 14);
    res.m_unloadable["23/broken.htm"] = 1;
    std::string page;
    EXPECT_STREQ(LoadHtmlResource(res, "about.htm", page), "<p>Om</p>");
    EXPECT_EQ(page, "<p>Om</p>");
    EXPECT_STREQ(LoadHtmlResource(res, "missing.htm", page), "about:blank");
    EXPECT_EQ(LoadHtmlResource(res, "broken.htm", page), nullptr);
    EXPECT_EQ(page, "about:blank");
    EXPECT_STREQ(LoadHtmlResource("no-such-page.htm", page), "about:blank");
}
