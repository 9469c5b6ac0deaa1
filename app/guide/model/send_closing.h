#pragma once

#include "company/exchange_service.h"

#include <functional>
#include <memory>
#include <string>

// What the send dialog answers: the chosen company (stand-alone mode), the
// closing folder's name and whether it goes by e-mail instead of to a file.
struct SSendChoice
{
    std::string orgNo, name, companyType, closing;
    bool sendEmail = false;
};

// Everything the send command needs of the program, so the steps can run
// against fakes. Folders end with '/'.
struct SSendEnvironment
{
    bool standAlone = true;
    std::string dataFolder;   // the base data folder
    std::string lastDiskPath; // the folder last used for exchange files
    // The current start-data record (client-manager mode).
    std::string customerNo, orgNo, name, basDir, companyType;
    bool closingOpen = false;

    std::function<std::unique_ptr<IExchangeService>()> createService;
    // Closes the work windows and saves the open closing; false ends.
    std::function<bool()> closeAndSave;
    // Empties the closing object and builds the navigation again.
    std::function<void()> clearClosing;
    // The send dialog; false when it did not end with OK.
    std::function<bool(SSendChoice& choice)> choose;
    // Opens a closing folder of a company folder; false when it could not.
    std::function<bool(const std::string& closingFolder, const std::string& companyFolder)> openClosing;
    // Opens the closing that was open when the command began again.
    std::function<void()> reopenLast;
    std::function<void(const std::string& path)> setLastDiskPath;
    std::function<void(const std::string& text)> warn;
};

// How the send command ended.
enum class ESendResult
{
    kNoService,   // the exchange component is not there (said so)
    kNotClosed,   // the open closing could not be closed and saved
    kCancelled,   // the dialog was cancelled
    kNoOrgNo,     // the company has no organisation number (warned)
    kNotOpenable, // the closing could not be opened to check it (warned)
    kFailed,      // the component reported an error (shown)
    kSent,
};

// The send command: the dialog's choice handed to the component's
// SendTamrell. A closing that was open before is opened again afterwards,
// whatever the send gave, except after a missing organisation number.
ESendResult RunSendClosing(const SSendEnvironment& env);
