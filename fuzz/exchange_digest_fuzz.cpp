// Fuzz target: a closing file as this program sends it, with bytes changed
// where the input says (three bytes a change: a 16-bit little-endian
// position, taken modulo the file's length, and a mask XORed into the byte
// there). A changed file that still carries digests is either refused,
// leaving the receiving folder empty, or received with the closing's set
// under their names as they were sent (its record file, and every file its
// manifest lists when the manifest came), and nothing but members as they
// were sent (the names outside the set are bound by nothing); one whose
// digests are all gone counts as an older file, and only the first half
// holds for it. A received file put something in place, and says so.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "backup/archive_engine.h"
#include "closing/set_manifest.h"
#include "exchange/exchange_calls.h"
#include "exchange/exchange_ui.h"
#include "exchange/host/scripted_dialogs.h"
#include "exchange/member_digests.h"
#include "fuzz/exchange_fuzz_folder.h"
#include "util/file/md5.h"

namespace {

namespace fs = std::filesystem;

// A closing as a save leaves it: the record file and a side file in its
// bin folder, with the manifest of the two, and appendix files beside.
const std::map<std::string, std::string> kFiles = {{"bin/BlkData.bin", std::string("record\0file", 11)},
                                                   {"bin/fn.bin", "keys"},
                                                   {"Bilagor/001.blk", "block one"},
                                                   {"Bilagor/Tom.txt", ""}};
// The files of the closing's set, below the closing's folder.
const char* const kSet[] = {"bin/BlkData.bin", "bin/fn.bin", "bin/Filset.txt"};

void Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::map<std::string, std::string> Tree(const fs::path& root)
{
    std::map<std::string, std::string> tree;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file())
            tree[fs::relative(it->path(), root).generic_string()] = Read(it->path());
    }
    return tree;
}

// The closing's files, the manifest among them.
const std::map<std::string, std::string>& Closing()
{
    static const std::map<std::string, std::string> closing = [] {
        CSetManifest manifest;
        manifest.closingId = "0123456789abcdef0123456789abcdef";
        manifest.generation = 1;
        for (const char* name : {"BlkData.bin", "fn.bin"}) {
            const std::string& bytes = kFiles.at(std::string("bin/") + name);
            CSetManifestFile file;
            file.name = name;
            file.size = bytes.size();
            file.digest = CPMd5::HexDigestOf(bytes);
            manifest.files.push_back(file);
        }
        std::map<std::string, std::string> files = kFiles;
        files["bin/Filset.txt"] = FormatSetManifest(manifest);
        return files;
    }();
    return closing;
}

// The sent file's bytes, made once.
const std::string& SentFile()
{
    static const std::string bytes = [] {
        exchange_fuzz::CFuzzFolder folder("exchange_digest_send");
        if (folder.Root().empty())
            std::abort();
        const fs::path root = folder.Root();
        for (const auto& [name, bytes] : Closing())
            Write(root / "data" / "c" / name, bytes);
        fs::create_directories(root / "out");
        CScriptedDialogs dialogs;
        dialogs.paths.push_back((root / "out" / "556677-8899_c.KTB").string());
        CExchangeUi ui(dialogs.Table());
        SClosingSend send;
        send.dataDir = (root / "data").string() + "/";
        send.customerNo = "K17";
        send.name = "Firma AB";
        send.orgNo = "556677-8899";
        send.companyType = "1";
        send.closing = "c";
        send.standAlone = true;
        std::string where;
        if (!SendExchangeFile(ui, true, send, where))
            folder.Finding("the closing file could not be sent");
        return Read(root / "out" / "556677-8899_c.KTB");
    }();
    return bytes;
}

// Reads only the index of one volume.
class CIndexReader : public CPBackup
{
public:
    CIndexReader(std::string folder, std::string file)
        : CPBackup(kModeRestore), m_folder(std::move(folder)), m_file(std::move(file))
    {
        m_signature = 0x426E;
    }

protected:
    std::string GetVolumeFolder(int) override { return ++m_asks > 4 ? std::string() : m_folder; }
    std::string GetVolumeFileName() override { return m_file; }
    bool UsesNumberedVolumes() override { return false; }
    int OnReadError(int) override { return 3; }
    int OnOpenError(const std::string&) override { return 3; }
    int OnOutOfMemory() override { return 3; }
    void OnWrongBackupType(int) override {}
    void OnNewerVersion(int) override {}

private:
    std::string m_folder, m_file;
    int m_asks = 0;
};

bool CarriesDigests(const fs::path& file)
{
    CIndexReader reader(file.parent_path().string() + "/", file.filename().string());
    return reader.ReadIndex() > 0 && member_digests::ReadExpected(reader).any;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes = SentFile();
    for (size_t i = 0; i + 3 <= size; i += 3) {
        const size_t at = (data[i] | (data[i + 1] << 8)) % bytes.size();
        bytes[at] = static_cast<char>(bytes[at] ^ data[i + 2]);
    }
    exchange_fuzz::CFuzzFolder folder("exchange_digest_fuzz");
    if (folder.Root().empty())
        return 0;
    const fs::path root = folder.Root();
    const fs::path input = root / "in" / "556677-8899_c.KTB";
    Write(input, bytes);
    const fs::path target = root / "recv";
    fs::create_directories(target);

    CScriptedDialogs dialogs;
    for (int i = 0; i < 4; ++i)
        dialogs.answers.push_back(1);
    dialogs.paths.push_back(input.string());
    CExchangeUi ui(dialogs.Table());
    SClosingReceived received;
    const bool ok =
        ReceiveExchangeFile(ui, target.string() + "/", ".KTB", received, "556677-8899", true, "K17", "");
    if (!ok && !fs::is_empty(target))
        folder.Finding("a refused file left something in " + target.string());
    if (ok && CarriesDigests(input)) {
        const std::map<std::string, std::string> tree = Tree(target);
        // The record file always; the files the manifest lists when the
        // closing came with it.
        const bool withManifest = tree.count("556677-8899/c/bin/Filset.txt") != 0;
        for (const char* name : kSet) {
            const auto it = tree.find(std::string("556677-8899/c/") + name);
            const bool needed = withManifest || std::string(name) == "bin/BlkData.bin";
            if (needed && (it == tree.end() || it->second != Closing().at(name)))
                folder.Finding(std::string("a changed file was received without the set's ") + name);
        }
        std::multiset<std::string> sent, got;
        for (const auto& [name, contents] : Closing())
            sent.insert(contents);
        for (const auto& [name, contents] : tree)
            got.insert(contents);
        if (sent != got)
            folder.Finding("a changed file was received with changed members");
    }
    if (ok && fs::is_empty(target))
        folder.Finding("a file was received with nothing put in place");
    if (!ok && dialogs.Saw("Filen är nu mottagen."))
        folder.Finding("a refused file was said to be received");
    return 0;
}
