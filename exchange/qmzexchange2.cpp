// The component's C interface over the engine's calls.
#include "exchange/qmzexchange2.h"

#include <pthread.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "exchange/exchange_calls.h"
#include "exchange/exchange_texts.h"
#include "exchange/exchange_ui.h"

// What the host's opaque pointer stands for. The thread is set at creation and Guarded compares
// each call against it. The caption inside ui starts as the application's name and is replaced by
// SetHeaderText.
struct QMZExchange2
{
    CExchangeUi ui;
    std::string header;
    pthread_t thread;
};

namespace {

// Turns the interface's null into an empty string, since a std::string must not be built from
// null.
std::string In(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

bool Flag(int32_t value) { return value != 0; }

// The memory comes from malloc because QMZExchange2_FreeString gives it back with free; the two
// must change together. The length includes the terminator, so "AB" takes 3 bytes. Without memory
// the answer is null.
char* Copy(const std::string& text)
{
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out != nullptr)
        std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// Sets an out string; false when it cannot be had.
void Out(char** target, const std::string& text)
{
    // A null target means the caller does not want this value; the other out strings are still
    // set.
    if (target != nullptr)
        *target = Copy(text);
}

// Every call runs its dialogs on the thread that made the object; a call
// from elsewhere is refused, and no exception ever crosses the interface.
template <typename Body>
int32_t Guarded(QMZExchange2* object, Body body)
{
    // The null test must come first, since the thread is read from the object. This refusal comes
    // before the try block, so no dialog is shown from a foreign thread.
    if (object == nullptr || pthread_equal(object->thread, pthread_self()) == 0)
        return QMZ_E_ABORT;
    try {
        // A body reports cancelled, refused and failed alike as false, and all of them reach the
        // host as E_ABORT.
        return body() ? QMZ_S_OK : QMZ_E_ABORT;
    } catch (const std::exception& error) {
        // An exception's text is shown to the user here, on the object's own thread. One of
        // another type has no text to show and just aborts.
        object->ui.Message(error.what(), QMZ_ICON_WARNING);
        return QMZ_E_ABORT;
    } catch (...) {
        return QMZ_E_ABORT;
    }
}

// Shared body of SendTamrell and SendKoncern, which differ in the closing flag alone. The raw
// pointers and integer flags are turned into strings and bools before the engine sees them.
int32_t Send(QMZExchange2* object, bool closing, const char* DataDir, const char* KundNr, const char* Namn,
             const char* OrgNr, const char* CompanyType, const char* Tamrell, int32_t bSendEmail,
             const char* SavePathIn, char** SavePathOut, int32_t bFtgVersion)
{
    return Guarded(object, [&] {
        SClosingSend send;
        send.dataDir = In(DataDir);
        send.customerNo = In(KundNr);
        send.name = In(Namn);
        send.orgNo = In(OrgNr);
        send.companyType = In(CompanyType);
        send.closing = In(Tamrell);
        send.sendEmail = Flag(bSendEmail);
        send.savePathIn = In(SavePathIn);
        send.standAlone = Flag(bFtgVersion);
        std::string where;
        // Returning before Out leaves the caller's SavePathOut as it was, as the interface
        // promises on failure.
        if (!SendExchangeFile(object->ui, closing, send, where))
            return false;
        Out(SavePathOut, where);
        return true;
    });
}

// Shared body of ReceiveTamrell and ReceiveKoncern, which differ in the extension alone. The
// extension needs no null check because both callers pass a literal.
int32_t Receive(QMZExchange2* object, const char* extension, const char* DataDir, char** KundNr, char** Namn,
                char** OrgNr, char** CompanyType, char** Tamrell, const char* SavePathIn, char** SavePathOut,
                const char* OrgNrIn, const char* KundNrIn, int32_t bFtgVersion)
{
    return Guarded(object, [&] {
        SClosingReceived received;
        if (!ReceiveExchangeFile(object->ui, In(DataDir), extension, received, In(OrgNrIn), Flag(bFtgVersion),
                                 In(KundNrIn), In(SavePathIn)))
            return false;
        // The out strings are set after the engine has succeeded, so a cancelled receive touches
        // none of them. Each is an allocation of its own that the caller must free separately.
        Out(KundNr, received.customerNo);
        Out(Namn, received.name);
        Out(OrgNr, received.orgNo);
        Out(CompanyType, received.companyType);
        Out(Tamrell, received.closing);
        Out(SavePathOut, received.savePathOut);
        return true;
    });
}

bool IsFile(const std::string& path)
{
    // A folder or a device is refused, while a symbolic link to a regular file passes because stat
    // follows links.
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

extern "C" {

// Lets a host compare versions before it creates an object.
uint32_t QMZExchange2_AbiVersion(void) { return QMZEXCHANGE2_ABI_VERSION; }

// Makes the object and ties it to the calling thread, so a host must create it on the thread that
// will use it and show its dialogs. Once out has been found non-null it is cleared before the
// other checks, so a refused creation leaves null there and not an old pointer.
int32_t QMZExchange2_Create(uint32_t abi_version, const QMZExchange2_Dialogs* dialogs, QMZExchange2** out)
{
    if (out == nullptr)
        return QMZ_E_ABORT;
    *out = nullptr;
    // Versions must be equal, whereas the dialog table may be shorter than the library's. The test
    // comes before the table is read, since its layout belongs to the version.
    if (abi_version != QMZEXCHANGE2_ABI_VERSION)
        return QMZ_E_ABORT;
    // Guarded needs an existing object, so creation has its own barrier that keeps exceptions from
    // crossing the C interface.
    try {
        auto* object = new QMZExchange2{CExchangeUi(dialogs), std::string(), pthread_self()};
        object->ui.SetCaption(exchange_texts::Text(exchange_texts::kAppName));
        *out = object;
        return QMZ_S_OK;
    } catch (...) {
        return QMZ_E_ABORT;
    }
}

// Null is accepted, as delete ignores it. Strings already handed out stay valid, since they are
// separate allocations. The thread is not checked here, so the host must see to it that no call is
// still using the object.
void QMZExchange2_Release(QMZExchange2* object) { delete object; }

// Frees what Copy allocated; null is accepted.
void QMZExchange2_FreeString(char* text) { std::free(text); }

int32_t QMZExchange2_SetHeaderText(QMZExchange2* object, const char* Header)
{
    return Guarded(object, [&] {
        // A null Header gives an empty caption; it does not bring back the application's name.
        object->header = In(Header);
        object->ui.SetCaption(object->header);
        return true;
    });
}

int32_t QMZExchange2_SendTamrell(QMZExchange2* object, const char* DataDir, const char* KundNr, const char* Namn,
                                 const char* OrgNr, const char* CompanyType, const char* Tamrell, int32_t bSendEmail,
                                 const char* SavePathIn, char** SavePathOut, int32_t bFtgVersion)
{
    // True selects a closing, where SendKoncern passes false for a group closing.
    return Send(object, true, DataDir, KundNr, Namn, OrgNr, CompanyType, Tamrell, bSendEmail, SavePathIn,
                SavePathOut, bFtgVersion);
}

int32_t QMZExchange2_SendKoncern(QMZExchange2* object, const char* DataDir, const char* KundNr, const char* Namn,
                                 const char* OrgNr, const char* CompanyType, const char* Tamrell, int32_t bSendEmail,
                                 const char* SavePathIn, char** SavePathOut, int32_t bFtgVersion)
{
    return Send(object, false, DataDir, KundNr, Namn, OrgNr, CompanyType, Tamrell, bSendEmail, SavePathIn,
                SavePathOut, bFtgVersion);
}

int32_t QMZExchange2_ReceiveTamrell(QMZExchange2* object, const char* DataDir, char** KundNr, char** Namn,
                                    char** OrgNr, char** CompanyType, char** Tamrell, const char* SavePathIn,
                                    char** SavePathOut, const char* OrgNrIn, const char* KundNrIn,
                                    int32_t bFtgVersion)
{
    // The extension tells the engine which kind of file to receive: ".KTB" here, ".KTK" for a
    // group closing.
    return Receive(object, ".KTB", DataDir, KundNr, Namn, OrgNr, CompanyType, Tamrell, SavePathIn, SavePathOut,
                   OrgNrIn, KundNrIn, bFtgVersion);
}

int32_t QMZExchange2_ReceiveKoncern(QMZExchange2* object, const char* DataDir, char** KundNr, char** Namn,
                                    char** OrgNr, char** CompanyType, char** Tamrell, const char* SavePathIn,
                                    char** SavePathOut, const char* OrgNrIn, const char* KundNrIn,
                                    int32_t bFtgVersion)
{
    return Receive(object, ".KTK", DataDir, KundNr, Namn, OrgNr, CompanyType, Tamrell, SavePathIn, SavePathOut,
                   OrgNrIn, KundNrIn, bFtgVersion);
}

int32_t QMZExchange2_GetRevisionInfo(QMZExchange2* object, const char* DataDir, char** OrgNr, char** KundNr,
                                     char** Namn, char** RakAr)
{
    return Guarded(object, [&] {
        // Despite its name, DataDir is the path of the audit file itself here; a folder is refused
        // by IsFile.
        const std::string path = In(DataDir);
        if (!IsFile(path))
            return false;
        // The customer number is taken from the file's name, while the other three values come
        // from ReadAuditFileInfo. A renamed file can therefore report another number.
        const std::string customerNo = CustomerNoOfFileName(path);
        std::string orgNo, name, fiscalYear;
        if (!ReadAuditFileInfo(object->ui, path, customerNo, orgNo, name, fiscalYear))
            return false;
        Out(OrgNr, orgNo);
        Out(KundNr, customerNo);
        Out(Namn, name);
        Out(RakAr, fiscalYear);
        return true;
    });
}

int32_t QMZExchange2_ReceiveRevision(QMZExchange2* object, const char* DataDir, const char* DataDirSave)
{
    return Guarded(object, [&] {
        const std::string path = In(DataDir);
        // DataDir is again the file, and DataDirSave goes to the engine as given. The engine is
        // not called when the file is missing.
        return IsFile(path) && ReceiveAuditFile(object->ui, path, In(DataDirSave));
    });
}

int32_t QMZExchange2_SendRevisionUtanQMZ(QMZExchange2* object, const char* KundNr, const char* Namn,
                                         const char* OrgNr, const char* RakAr, const char* Path, int32_t bSendEmail,
                                         const char* SavePathIn, char** SavePathOut, int32_t bFtgVersion,
                                         int32_t bEmbedded)
{
    return Guarded(object, [&] {
        // One string serves both ways: it goes in as SavePathIn, and what it holds after a
        // successful send goes out as SavePathOut.
        std::string location = In(SavePathIn);
        if (!SendRevisionFile(object->ui, In(KundNr), In(Namn), In(OrgNr), In(RakAr), In(Path), Flag(bSendEmail),
                              location, Flag(bFtgVersion), Flag(bEmbedded)))
            return false;
        Out(SavePathOut, location);
        return true;
    });
}

} // extern "C"
