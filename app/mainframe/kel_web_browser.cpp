#include "app/mainframe/kel_web_browser.h"

#include <dlfcn.h>

#include "app/web_engine/web_engine_entry.h"
#include "util/file/path.h"
#include "util/file/shell.h"
#include "util/file/sys_helpers.h"
#include "util/value/res_string.h"
#include "util/value/res_text.h"
#include "util/value/xml_escape.h"

namespace
{
constexpr const char* kWebEngineFile = "libtamrell_web_engine.so";
constexpr const char* kLoadErrorPage = "loaderror.htm";
// The reasons of the load error page, by IKelWebBrowser::ELoadError.
constexpr int kTextLoadErrorReasons[] = {28870, 28871, 28872, 28873, 28874};

// The scheme and server of an address, without its path and query.
std::string AddressServer(const std::string& url)
{
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = url.find_first_of("/?#", start);
    return end == std::string::npos ? url : url.substr(0, end);
}

void ReplaceMark(std::string& page, const std::string& mark, const std::string& text)
{
    for (size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + text.size()))
        page.replace(at, mark.size(), text);
}

void OpenOutside(const char* url)
{
    if (url && OpensOutside(url))
        OpenUrlInBrowser(url);
}

// The module's entry, loaded once: beside the program, else where the build
// made it (for programs that run from the build, such as the tests). The
// module stays loaded while the program runs: its browsers live on in the
// windows.
WebEngineEntry LoadWebEngine()
{
    static const WebEngineEntry entry = [] () -> WebEngineEntry {
        for (const std::string& path : {GetFolderPart(GetModuleFileNameText()) + kWebEngineFile,
                                        std::string(TAMRELL_WEB_ENGINE_BUILT)})
        {
            if (void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
                if (void* symbol = ::dlsym(module, kWebEngineEntryName))
                    return reinterpret_cast<WebEngineEntry>(symbol);
        }
        return nullptr;
    }();
    return entry;
}
} // namespace

std::unique_ptr<IKelWebBrowser> CreateKelWebBrowser(wxWindow* parent)
{
    const WebEngineEntry create = LoadWebEngine();
    std::unique_ptr<IKelWebBrowser> browser(create ? create(parent, &OpenOutside) : nullptr);
    if (browser)
        browser->loadErrorPage = &LoadErrorPageFor;
    return browser;
}

std::string LoadErrorPageFor(const std::string& url, IKelWebBrowser::ELoadError why)
{
    std::string page;
    LoadHtmlResource(CResName(kLoadErrorPage), page);
    const size_t reason = static_cast<size_t>(why);
    ReplaceMark(page, "%REASON%",
                XmlEscaped(LoadResString(kTextLoadErrorReasons[reason < std::size(kTextLoadErrorReasons) ? reason : 4])));
    ReplaceMark(page, "%ADDRESS%", XmlEscaped(AddressServer(url)));
    return page;
}

bool OpensOutside(const std::string& url)
{
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}
