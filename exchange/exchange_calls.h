#pragma once

#include <string>

#include "exchange/send_rec.h"

class CExchangeUi;

// The component's operations over the engine, in its own terms (the C
// interface in qmzexchange2.h converts to and from them). Each builds one
// engine, runs it and reports; the reason of a failure has been shown.

struct SClosingSend
{
    std::string dataDir, customerNo, name, orgNo, companyType, closing;
    bool sendEmail = false;
    std::string savePathIn;
    bool standAlone = false;
};

struct SClosingReceived
{
    std::string customerNo, name, orgNo, companyType, closing;
    std::string savePathOut;
};

// Kind 0 (`closing`) or 1. On success `savePathOut` is the folder the file
// was written to.
bool SendExchangeFile(const CExchangeUi& ui, bool closing, const SClosingSend& send, std::string& savePathOut);

// `defaultExtension` ".KTB" or ".KTK" picks the kind. `received` is filled
// only on success.
bool ReceiveExchangeFile(const CExchangeUi& ui, const std::string& dataDir, const std::string& defaultExtension,
                         SClosingReceived& received, const std::string& orgNoIn, bool standAlone,
                         const std::string& customerNoIn, const std::string& savePathIn);

// Packs the audit working folder of `path`; on success `location` is the
// folder the file was written to.
bool SendRevisionFile(const CExchangeUi& ui, const std::string& customerNo, const std::string& name,
                      const std::string& orgNo, const std::string& fiscalYear, const std::string& path,
                      bool sendEmail, std::string& location, bool standAlone, bool embedded);

// An audit file's name is "name_x": a folder part and an underscore.
bool CheckExchangeFileName(const CExchangeUi& ui, const std::string& path);
// The customer number a file name carries: the text before its first "_".
std::string CustomerNoOfFileName(const std::string& path);

bool ReadAuditFileInfo(const CExchangeUi& ui, const std::string& path, const std::string& customerNo,
                       std::string& orgNo, std::string& companyName, std::string& fiscalYear);

// Unpacks an audit file into `dataDirSave` and hands the data component's
// transfer files to it. True when the file was received.
bool ReceiveAuditFile(const CExchangeUi& ui, const std::string& path, const std::string& dataDirSave);

// Deletes a folder and everything in it, links never followed; stops at the
// first entry that cannot go (a file without write permission counts as
// protected). A folder that does not exist answers true.
bool DeleteFolderTree(const std::string& folder);
