#pragma once

#include <string>
#include <string_view>

// Text and HTML resources of the program: texts shipped inside the
// executable (resources/embedded/<type>/<name>, embedded by the build) and
// loaded by type and name. Texts are returned as stored (the build copies
// the files byte for byte).

// A resource's name or type: a name, or a numeric id (1-65535).
class CResName
{
public:
    CResName(const char* name) : m_name(name ? name : "") {}
    CResName(const std::string& name) : m_name(name) {}
    CResName(std::string_view name) : m_name(name) {}
    CResName(int id) : m_id(id) {}

    bool IsId() const { return m_id != 0; }
    int GetId() const { return m_id; }
    const std::string& GetName() const { return m_name; }
    // The name, or the id as "<id>_INTRESOURCE".
    std::string CacheKey() const;
    // Names compare without case, as resource names do.
    bool Matches(int id, std::string_view name) const;

private:
    std::string m_name;
    int m_id = 0;
};

inline constexpr int kHtmlResourceType = 23;

// Where resources are found. The program's own are GetProgramResources();
// tests supply their own.
class IResourceSource
{
public:
    enum class EFind
    {
        Found,
        Missing,
        Unloadable, // present but its bytes cannot be had
    };
    virtual ~IResourceSource() = default;
    virtual EFind Find(const CResName& name, const CResName& type, std::string& bytes) const = 0;
};

// The resources embedded in the program.
const IResourceSource& GetProgramResources();

// The marker that may close a text resource, so that the text can keep
// blanks and line breaks at its end. Compared without case.
inline constexpr std::string_view kEndMarker = "##END OF FILE##";

// Position of the first end marker in the text (without case), or -1.
int FindEndMarker(std::string_view text);
// Cuts the text where the marker begins when the text ends with it.
void StripEndMarker(std::string& text);

// The text of a resource, cached per source and name: a text ending with
// the end marker (optionally followed by "\r\n") loses the marker and what
// follows; otherwise the whole resource is the text. Missing or unloadable
// resources give the empty text and are looked for again on the next call.
// For the user-interface thread only.
std::string LoadTextResource(const IResourceSource& module, const CResName& name, const CResName& type);
std::string LoadTextResource(const CResName& name, const CResName& type);

// The HTML page of that name (type 23) into `page`, up to its first zero
// byte. A missing page gives "about:blank". Returns page.c_str(), or null
// (with `page` "about:blank") when the page exists but cannot be loaded.
const char* LoadHtmlResource(const IResourceSource& module, const CResName& name, std::string& page);
const char* LoadHtmlResource(const CResName& name, std::string& page);
