/*
 * Sets up one CSendRec engine per call, copies the caller's values into its fields, runs it and
 * copies the results back out. The engine's fields are both input and output, so they are set
 * before the run and read after it, once `failed` is known to be false; a failed run leaves the
 * caller's result strings as they were. Closing and group files are sent and received with the
 * audit flag false, audit files with it true and with the audit kind set. Receiving an audit file
 * goes on after the engine is done: transfer files found in the data component's folder are
 * offered to that component and deleted only when it takes them.
 */
#include "exchange/exchange_calls.h"

#include <optional>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "backup/file_names.h"
#include "exchange/audit_names.h"
#include "exchange/data_component.h"
#include "exchange/exchange_texts.h"
#include "exchange/exchange_ui.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

using file_names::WithSlash;
namespace texts = exchange_texts;

namespace {

// True for a link to a regular file too, since stat follows links; a path that cannot be examined
// answers false.
bool IsFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A path that ends in a slash gives an empty name.
std::string FileNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The slash is kept, so a file name can be appended directly; a bare file name gives an empty
// folder.
std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Cuts at the last dot only: "100_a.b.c" becomes "100_a.b". A name whose only dot comes first is
// kept whole, as it would otherwise become empty.
std::string WithoutExtension(const std::string& file)
{
    const auto dot = file.rfind('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

// An entry of `folder` named `name` ignoring case, as it is spelt there.
std::string EntryNoCase(const std::string& folder, const std::string& name)
{
    for (const auto& entry : file_names::ListFolderNames(folder)) {
        if (TextEqualsNoCase(entry, name))
            return entry;
    }
    // With no match the asked name is returned, so the caller still has a path to test or to
    // report.
    return name;
}

// The name an exchange file is given before "_": the organisation number in
// the stand-alone version, else the customer number; a company without a
// customer number is named by its organisation number, never by nothing.
std::string ExchangeFileBase(bool standAlone, const std::string& orgNo, const std::string& customerNo)
{
    return standAlone || customerNo.empty() ? orgNo : customerNo;
}

} // namespace

bool SendExchangeFile(const CExchangeUi& ui, bool closing, const SClosingSend& send, std::string& savePathOut)
{
    const EExchangeMode mode =
        send.sendEmail ? EExchangeMode::kSendToTempFolder : EExchangeMode::kSendToChosenPlace;
    CSendRec engine(mode, ExchangeFileBase(send.standAlone, send.orgNo, send.customerNo), false, closing, ui);
    engine.dataFolder = WithSlash(send.dataDir);
    engine.customerNo = send.customerNo;
    engine.companyName = send.name;
    engine.orgNo = send.orgNo;
    engine.companyType = send.companyType;
    engine.name = send.closing;
    engine.standAlone = send.standAlone;
    engine.suggestedLocation = send.savePathIn;
    engine.Run(nullptr);
    if (engine.failed)
        return false;
    savePathOut = engine.suggestedLocation;
    return true;
}

// `received.customerNo` is read as well as written: in the stand-alone version it supplies the
// customer number, otherwise `customerNoIn` does.
bool ReceiveExchangeFile(const CExchangeUi& ui, const std::string& dataDir, const std::string& defaultExtension,
                         SClosingReceived& received, const std::string& orgNoIn, bool standAlone,
                         const std::string& customerNoIn, const std::string& savePathIn)
{
    std::string customerNo = received.customerNo;
    if (!standAlone)
        customerNo = customerNoIn;
    // The fourth character decides: ".KTB" has 'B' at index 3 and is a closing, ".KTK" has 'K'
    // there and is not. A text shorter than four characters counts as a closing.
    const bool closing = !(defaultExtension.size() > 3 && (defaultExtension[3] == 'K' || defaultExtension[3] == 'k'));
    CSendRec engine(EExchangeMode::kReceive, std::string(), false, closing, ui);
    engine.base = customerNo;
    engine.ownOrgNo = orgNoIn;
    engine.standAlone = standAlone;
    engine.dataFolder = WithSlash(dataDir);
    engine.suggestedLocation = savePathIn;
    engine.Run(nullptr);
    if (engine.failed)
        return false;
    // `base` went in as the customer number and is read back, so the caller gets the value the
    // engine ended with.
    received.customerNo = engine.base;
    received.name = engine.companyName;
    received.orgNo = engine.orgNo;
    received.companyType = engine.companyType;
    received.closing = engine.name;
    received.savePathOut = engine.suggestedLocation;
    return true;
}

bool SendRevisionFile(const CExchangeUi& ui, const std::string& customerNo, const std::string& name,
                      const std::string& orgNo, const std::string& fiscalYear, const std::string& path,
                      bool sendEmail, std::string& location, bool standAlone, bool embedded)
{
    // `location` works both ways: a folder suggested by the caller, or empty for the audit working
    // folder below `path`, spelt as it is on disk.
    std::string target = location;
    if (target.empty())
        target = WithSlash(path) + EntryNoCase(WithSlash(path), audit_names::kWorkFolder) + "/";
    CSendRec engine(sendEmail ? EExchangeMode::kSendToTempFolder : EExchangeMode::kSendToChosenPlace,
                    ExchangeFileBase(standAlone, orgNo, customerNo), true, false, ui);
    // Packing cannot be cancelled half-way.
    std::optional<CExchangeUi::CProgress> progress(std::in_place, ui, nullptr);
    const std::string status = texts::Text(texts::kGenerating);
    progress->Status(&status);
    engine.companyName = name;
    engine.customerNo = customerNo;
    engine.orgNo = orgNo;
    engine.name = fiscalYear;
    engine.kind = EExchangeKind::kAudit;
    engine.suggestedLocation = target;
    engine.dataFolder = WithSlash(path);
    engine.standAlone = standAlone;
    engine.embedded = embedded;
    engine.Run(&*progress);
    // The progress display is taken down here, ahead of the end of the function, so that it is
    // gone before the finished notice is shown.
    progress.reset();
    engine.TellFinishedNotice();
    // The data component's transfer folder of `path` (QMZData/Transfer) is
    // left as it is: nothing of it is sent, and what lies there is data that
    // a receive kept because no component took it over.
    if (engine.failed)
        return false;
    location = engine.suggestedLocation;
    return true;
}

bool CheckExchangeFileName(const CExchangeUi& ui, const std::string& path)
{
    // The underscore is looked for only after the last slash, so "/a_b/100.x" is refused although
    // its folder has one. A name without any folder part is refused too.
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && path.find('_', slash + 1) != std::string::npos)
        return true;
    ui.Message(FormatPrintf(texts::Text(texts::kBadAuditFileName).c_str(), path.c_str()), QMZ_ICON_WARNING);
    return false;
}

std::string CustomerNoOfFileName(const std::string& path)
{
    const std::string file = FileNameOf(path);
    // "/in/1234_a.x" gives "1234". Without an underscore the whole file name is returned,
    // extension included, because substr stops at the end of the text.
    return file.substr(0, file.find('_'));
}

// Calls the engine's ReadDescription instead of Run, and sets no data folder. The three results
// are written only on success, the fiscal year being taken from the engine's `name`.
bool ReadAuditFileInfo(const CExchangeUi& ui, const std::string& path, const std::string& customerNo,
                       std::string& orgNo, std::string& companyName, std::string& fiscalYear)
{
    if (!CheckExchangeFileName(ui, path))
        return false;
    CSendRec engine(EExchangeMode::kReceive, customerNo, true, false, ui);
    engine.kind = EExchangeKind::kAudit;
    engine.standAlone = false;
    engine.lastFolder = FolderOf(path);
    engine.fixedFileName = WithoutExtension(FileNameOf(path));
    engine.ReadDescription();
    if (engine.failed)
        return false;
    orgNo = engine.orgNo;
    companyName = engine.companyName;
    fiscalYear = engine.name;
    return true;
}

bool ReceiveAuditFile(const CExchangeUi& ui, const std::string& path, const std::string& dataDirSave)
{
    if (!CheckExchangeFileName(ui, path))
        return false;
    CSendRec engine(EExchangeMode::kReceive, CustomerNoOfFileName(path), true, false, ui);
    engine.lastFolder = FolderOf(path);
    // The engine takes the folder and the name without extension separately, which is why the path
    // is split over two fields.
    engine.fixedFileName = WithoutExtension(FileNameOf(path));
    engine.dataFolder = WithSlash(dataDirSave);
    engine.kind = EExchangeKind::kAudit;
    engine.Run(nullptr);
    if (engine.failed)
        return false;

    // Looked up only after the run, since receiving may have created these folders. Each level is
    // matched ignoring case, and the second lookup needs the spelling found by the first.
    const std::string save = WithSlash(dataDirSave);
    const std::string componentFolder = save + EntryNoCase(save, audit_names::kDataComponentFolder) + "/";
    const std::string transfer =
        componentFolder + EntryNoCase(componentFolder, audit_names::kTransferFolder) + "/";
    // No transfer folder means there is nothing for the data component, and the receive is
    // complete.
    if (!IsFolder(transfer))
        return true;
    const std::string table = EntryNoCase(transfer, audit_names::kDataComponentTable);
    // `taken` decides whether the transfer folder may be deleted; `told` keeps the user from
    // getting a second message when a missing component has already been reported.
    bool taken = false;
    bool told = false;
    if (IsFile(transfer + table)) {
        CExchangeUi::CProgress progress(ui, nullptr);
        const std::string status = texts::Text(texts::kProcessingReceived);
        progress.Status(&status);
        std::string error;
        auto component = CreateDataComponent(error);
        if (!component) {
            ui.Message(error + "\n\n" + FormatPrintf(texts::kNoDataComponent, transfer.c_str()), QMZ_ICON_WARNING);
            told = true;
        } else if (InitDataComponent(ui, *component, save)) {
            try {
                taken = component->ImportTransferredData();
            } catch (const std::exception& failure) {
                // An exception from the import ends here as a message. `taken` is still false, so
                // the transfer files stay and the notice about them follows.
                ui.Message(failure.what(), QMZ_ICON_WARNING);
            }
        }
    }
    // Only data a component took over may go; otherwise it stays where the
    // user can find it.
    if (taken)
        DeleteFolderTree(transfer);
    else if (!told)
        ui.Message(FormatPrintf(texts::kDataComponentDeclined, transfer.c_str()), QMZ_ICON_WARNING);
    // Still true when the component declined the data: the audit file itself was received, and the
    // messages above have told about the rest.
    return true;
}

// Works depth first, because rmdir removes only empty folders. A stop half-way is not undone:
// entries deleted before it stay deleted.
bool DeleteFolderTree(const std::string& folder)
{
    const std::string root = WithSlash(folder);
    struct stat st {};
    if (root.empty() || ::lstat(root.c_str(), &st) != 0)
        return true;
    if (!S_ISDIR(st.st_mode))
        return false;
    for (const auto& name : file_names::ListFolderNames(root)) {
        const std::string path = root + name;
        struct stat entry {};
        // The entry's path has no slash at its end, so lstat describes a link itself. A link to a
        // folder is therefore not descended into but unlinked below, and its target is left alone.
        if (::lstat(path.c_str(), &entry) != 0)
            return false;
        if (S_ISDIR(entry.st_mode)) {
            if (!DeleteFolderTree(path))
                return false;
            continue;
        }
        // A protected file stops the deletion, as a read-only file would.
        if (!S_ISLNK(entry.st_mode) && (entry.st_mode & S_IWUSR) == 0)
            return false;
        // unlink asks for write permission on the folder, not on the file, so a read-only file
        // would go without the test above.
        if (::unlink(path.c_str()) != 0)
            return false;
    }
    ::rmdir(root.c_str());
    return true;
}
