#pragma once

#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "exchange/exchange_calls.h"
#include "exchange/exchange_ui.h"
#include "exchange/host/scripted_dialogs.h"
#include "tests/backup/backup_test_support.h"

namespace exchange_test {

using backup_test::CTempDir;
using backup_test::ReadBytes;
using backup_test::ReadTree;
using backup_test::WriteBytes;
namespace fs = std::filesystem;

// A closing folder of a few files in two levels.
inline std::map<std::string, std::string> SampleClosing()
{
    return {{"bin/BlkData.bin", std::string("record\0file", 11)},
            {"Br.bin", std::string(5000, 'b')},
            {"Bilagor/001.blk", "block one"},
            {"Bilagor/Dokument/kvitto.pdf", "%PDF-1.4 kvitto"}};
}

inline void WriteTree(const fs::path& root, const std::map<std::string, std::string>& tree)
{
    for (const auto& [name, bytes] : tree)
        WriteBytes(root / name, bytes);
}

// An exchange file as another program may write it: every file of a folder
// under one module and one submodule, with the given signature and name.
class CForeignWriter : public CPBackup
{
public:
    CForeignWriter(const std::string& outFolder, const std::string& fileName, uint16_t signature)
        : CPBackup(kModeBackup), m_out(outFolder), m_file(fileName)
    {
        m_signature = signature;
    }
    bool Write(const std::string& folder, const std::string& moduleName, const std::string& submodule)
    {
        AddModule(moduleName, folder);
        AddSubmodule(submodule);
        for (int i = 0; i < timesEach; ++i)
            AddFiles("*", true);
        return Run(folder);
    }

    // Every file stored this many times.
    int timesEach = 1;
    // The module's record written without its part and files.
    bool withoutPart = false;

protected:
    bool BeforeSubmoduleWrite(const std::string&, const std::string&) override { return !withoutPart; }
    std::string GetVolumeFolder(int) override { return m_out; }
    std::string GetVolumeFileName() override { return m_volume > 1 ? "unused#" + m_file : m_file; }
    bool UsesNumberedVolumes() override { return false; }
    void OnFinished() override {}

private:
    std::string m_out, m_file;
};

// A test with a scratch folder and the scripted dialogs.
class ExchangeTest : public ::testing::Test
{
protected:
    CTempDir dir;
    CScriptedDialogs dialogs;
    CExchangeUi ui{dialogs.Table()};

    std::string Folder(const std::string& sub) const { return dir.Folder(sub); }

    // Sends `closing` of `dataDir` to `outFolder` (the chosen place).
    bool Send(bool closingKind, const std::string& dataDir, bool standAlone, const std::string& closing,
              const std::string& outFolder, std::string& savePathOut, const std::string& orgNo = "556677-8899")
    {
        SClosingSend send;
        send.dataDir = dataDir;
        send.customerNo = "K17";
        send.name = "Firma AB";
        send.orgNo = orgNo;
        send.companyType = "1";
        send.closing = closing;
        send.standAlone = standAlone;
        const std::string base = standAlone ? orgNo : send.customerNo;
        dialogs.paths.push_back(outFolder + base + "_" + closing + (closingKind ? ".KTB" : ".KTK"));
        return SendExchangeFile(ui, closingKind, send, savePathOut);
    }

    bool Receive(bool closingKind, const std::string& file, const std::string& dataDir, bool standAlone,
                 SClosingReceived& received, const std::string& orgNoIn = "5566778899")
    {
        dialogs.paths.push_back(file);
        return ReceiveExchangeFile(ui, dataDir, closingKind ? ".KTB" : ".KTK", received, orgNoIn, standAlone, "K17",
                                   "");
    }
};

} // namespace exchange_test
