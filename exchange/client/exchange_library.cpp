/*
 * Loads the component in two layers. Load opens the library, resolves its functions and compares
 * the interface version before handing out a wrapper; Create then makes one component object
 * through those functions. The object wrapper shares ownership of the library, so the code stays
 * mapped for as long as an object needs it.
 */
#include "exchange/client/exchange_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace {

template <typename T>
bool Resolve(void* handle, const char* name, T& target, std::string& error)
{
    target = reinterpret_cast<T>(::dlsym(handle, name));
    if (target == nullptr)
        error = std::string("saknar funktionen ") + name;
    return target != nullptr;
}

} // namespace

std::unique_ptr<CExchangeLibrary> CExchangeLibrary::Load(const std::string& path, std::string& error)
{
    // RTLD_NOW makes an unresolved symbol fail here instead of at a later call; RTLD_LOCAL keeps
    // the library's symbols from serving libraries loaded afterwards.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        error = reason != nullptr ? reason : path;
        return nullptr;
    }
    // The wrapper owns the handle from here on, so each early return below closes the library
    // through the destructor.
    std::unique_ptr<CExchangeLibrary> library(new CExchangeLibrary());
    library->m_handle = handle;
    SFunctions& f = library->m_functions;
    // The chain stops at the first missing function, and the error names that one.
    const bool all = Resolve(handle, "QMZExchange2_AbiVersion", f.abiVersion, error) &&
                     Resolve(handle, "QMZExchange2_Create", f.create, error) &&
                     Resolve(handle, "QMZExchange2_Release", f.release, error) &&
                     Resolve(handle, "QMZExchange2_FreeString", f.freeString, error) &&
                     Resolve(handle, "QMZExchange2_SendTamrell", f.sendTamrell, error) &&
                     Resolve(handle, "QMZExchange2_ReceiveTamrell", f.receiveTamrell, error) &&
                     Resolve(handle, "QMZExchange2_SetHeaderText", f.setHeaderText, error) &&
                     Resolve(handle, "QMZExchange2_SendKoncern", f.sendKoncern, error) &&
                     Resolve(handle, "QMZExchange2_ReceiveKoncern", f.receiveKoncern, error) &&
                     Resolve(handle, "QMZExchange2_GetRevisionInfo", f.getRevisionInfo, error) &&
                     Resolve(handle, "QMZExchange2_ReceiveRevision", f.receiveRevision, error) &&
                     Resolve(handle, "QMZExchange2_SendRevisionUtanQMZ", f.sendRevisionUtanQMZ, error);
    if (!all)
        return nullptr;
    if (f.abiVersion() != QMZEXCHANGE2_ABI_VERSION) {
        error = "har gränssnittsversion " + std::to_string(f.abiVersion()) + ", inte " +
                std::to_string(QMZEXCHANGE2_ABI_VERSION);
        return nullptr;
    }
    return library;
}

CExchangeLibrary::~CExchangeLibrary()
{
    if (m_handle != nullptr)
        ::dlclose(m_handle);
}

// Copies before freeing, and frees with the library's own function because the library allocated
// the text. Null gives an empty string, and the caller's pointer is cleared so it cannot be freed
// twice.
std::string CExchangeLibrary::Take(char*& text) const
{
    std::string out = text != nullptr ? std::string(text) : std::string();
    if (text != nullptr)
        m_functions.freeString(text);
    text = nullptr;
    return out;
}

std::string DefaultExchangeLibraryPath()
{
    // readlink writes no ending zero, so the length comes from its result. "/opt/app/prog" gives
    // "/opt/app/" plus the library name; a failed call gives "./".
    std::vector<char> buffer(PATH_MAX + 1, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    std::string self = n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : std::string();
    const auto slash = self.rfind('/');
    return (slash == std::string::npos ? std::string("./") : self.substr(0, slash + 1)) + "libQMZExchange2.so";
}

// m_library is destroyed after this body, so the release function is still loaded when it is
// called.
CExchangeObject::~CExchangeObject()
{
    if (m_object != nullptr)
        F().release(m_object);
}

std::unique_ptr<CExchangeObject> CExchangeObject::Create(std::shared_ptr<CExchangeLibrary> library,
                                                         const QMZExchange2_Dialogs* dialogs)
{
    QMZExchange2* object = nullptr;
    if (!library ||
        library->Functions().create(QMZEXCHANGE2_ABI_VERSION, dialogs, &object) != QMZ_S_OK || object == nullptr)
        return nullptr;
    return std::make_unique<CExchangeObject>(std::move(library), object);
}
