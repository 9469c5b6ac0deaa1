#pragma once

#include <memory>
#include <string>

#include "exchange/qmzexchange2.h"

// The exchange component's library, loaded at run time: every function of
// its C interface resolved by name, and the interface version checked.
class CExchangeLibrary
{
public:
    struct SFunctions
    {
        decltype(&QMZExchange2_AbiVersion) abiVersion = nullptr;
        decltype(&QMZExchange2_Create) create = nullptr;
        decltype(&QMZExchange2_Release) release = nullptr;
        decltype(&QMZExchange2_FreeString) freeString = nullptr;
        decltype(&QMZExchange2_SendTamrell) sendTamrell = nullptr;
        decltype(&QMZExchange2_ReceiveTamrell) receiveTamrell = nullptr;
        decltype(&QMZExchange2_SetHeaderText) setHeaderText = nullptr;
        decltype(&QMZExchange2_SendKoncern) sendKoncern = nullptr;
        decltype(&QMZExchange2_ReceiveKoncern) receiveKoncern = nullptr;
        decltype(&QMZExchange2_GetRevisionInfo) getRevisionInfo = nullptr;
        decltype(&QMZExchange2_ReceiveRevision) receiveRevision = nullptr;
        decltype(&QMZExchange2_SendRevisionUtanQMZ) sendRevisionUtanQMZ = nullptr;
    };

    // Null with `error` (the missing file, function or version) when the
    // library cannot be used.
    static std::unique_ptr<CExchangeLibrary> Load(const std::string& path, std::string& error);
    ~CExchangeLibrary();
    CExchangeLibrary(const CExchangeLibrary&) = delete;
    CExchangeLibrary& operator=(const CExchangeLibrary&) = delete;

    const SFunctions& Functions() const { return m_functions; }

    // An out string of the library as a text, freed.
    std::string Take(char*& text) const;

private:
    CExchangeLibrary() = default;
    void* m_handle = nullptr;
    SFunctions m_functions;
};

// libQMZExchange2.so in the folder of the running program, where the build
// puts it.
std::string DefaultExchangeLibraryPath();

// One object of the component, released with the wrapper.
class CExchangeObject
{
public:
    CExchangeObject(std::shared_ptr<CExchangeLibrary> library, QMZExchange2* object)
        : m_library(std::move(library)), m_object(object)
    {
    }
    ~CExchangeObject();
    CExchangeObject(const CExchangeObject&) = delete;
    CExchangeObject& operator=(const CExchangeObject&) = delete;

    // Null when the library refuses to make one.
    static std::unique_ptr<CExchangeObject> Create(std::shared_ptr<CExchangeLibrary> library,
                                                   const QMZExchange2_Dialogs* dialogs);

    const CExchangeLibrary& Library() const { return *m_library; }
    const CExchangeLibrary::SFunctions& F() const { return m_library->Functions(); }
    QMZExchange2* Get() const { return m_object; }

private:
    std::shared_ptr<CExchangeLibrary> m_library;
    QMZExchange2* m_object;
};
