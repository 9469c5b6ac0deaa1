#include "util/value/res_text.h"

#include <map>
#include <tuple>

#include "util/value/char_case.h"
#include "util/value/res_text_table.h"

std::string CResName::CacheKey() const
{
    return IsId() ? std::to_string(m_id) + "_INTRESOURCE" : m_name;
}

bool CResName::Matches(int id, std::string_view name) const
{
    if (IsId())
        return id == m_id;
    return id == 0 && TextEqualsNoCase(name, m_name);
}

namespace {

class CEmbeddedResources : public IResourceSource
{
public:
    EFind Find(const CResName& name, const CResName& type, std::string& bytes) const override
    {
        for (std::size_t i = 0; i < res_text_table::kEntryCount; ++i)
        {
            const auto& e = res_text_table::kEntries[i];
            if (type.Matches(e.typeId, e.typeName) && name.Matches(e.nameId, e.name))
            {
                bytes.assign(reinterpret_cast<const char*>(e.data), e.size);
                return EFind::Found;
            }
        }
        return EFind::Missing;
    }
};

using CacheKey = std::tuple<const IResourceSource*, std::string, std::string>;

std::map<CacheKey, std::string>& TextCache()
{
    static std::map<CacheKey, std::string> cache;
    return cache;
}

bool EqualsMarker(std::string_view text)
{
    return TextEqualsNoCase(text, kEndMarker);
}

} // namespace

const IResourceSource& GetProgramResources()
{
    static const CEmbeddedResources resources;
    return resources;
}

int FindEndMarker(std::string_view text)
{
    const std::size_t n = kEndMarker.size();
    for (std::size_t pos = 0; pos + n <= text.size(); ++pos)
        if (EqualsMarker(text.substr(pos, n)))
            return static_cast<int>(pos);
    return -1;
}

void StripEndMarker(std::string& text)
{
    const std::size_t n = kEndMarker.size();
    if (text.size() >= n && EqualsMarker(std::string_view(text).substr(text.size() - n)))
        text.resize(text.size() - n);
}

std::string LoadTextResource(const IResourceSource& module, const CResName& name, const CResName& type)
{
    CacheKey key{&module, type.CacheKey(), name.CacheKey()};
    auto& cache = TextCache();
    if (const auto it = cache.find(key); it != cache.end())
        return it->second;

    std::string bytes;
    if (module.Find(name, type, bytes) != IResourceSource::EFind::Found)
        return {};

    std::size_t end = bytes.size();
    if (end >= 2 && bytes[end - 2] == '\r' && bytes[end - 1] == '\n')
        end -= 2;
    const std::size_t n = kEndMarker.size();
    if (end >= n && EqualsMarker(std::string_view(bytes).substr(end - n, n)))
        bytes.resize(end - n);

    return cache.emplace(std::move(key), std::move(bytes)).first->second;
}

std::string LoadTextResource(const CResName& name, const CResName& type)
{
    return LoadTextResource(GetProgramResources(), name, type);
}

const char* LoadHtmlResource(const IResourceSource& module, const CResName& name, std::string& page)
{
    page = "about:blank";
    std::string bytes;
    switch (module.Find(name, CResName(kHtmlResourceType), bytes))
    {
    case IResourceSource::EFind::Missing: return page.c_str();
    case IResourceSource::EFind::Unloadable: return nullptr;
    case IResourceSource::EFind::Found: break;
    }
    if (const std::size_t zero = bytes.find('\0'); zero != std::string::npos)
        bytes.resize(zero);
    page = std::move(bytes);
    return page.c_str();
}

const char* LoadHtmlResource(const CResName& name, std::string& page)
{
    return LoadHtmlResource(GetProgramResources(), name, page);
}
