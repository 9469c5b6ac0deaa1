#include "app/mainframe/kel_web_browser.h"

#include <dlfcn.h>

#include "app/web_engine/web_engine_entry.h"
#include "util/file/path.h"
#include "util/file/shell.h"
#include "util/file/sys_helpers.h"

namespace
{
constexpr const char* kWebEngineFile = "libtamrell_web_engine.so";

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
    return std::unique_ptr<IKelWebBrowser>(create ? create(parent, &OpenOutside) : nullptr);
}

bool OpensOutside(const std::string& url)
{
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}
