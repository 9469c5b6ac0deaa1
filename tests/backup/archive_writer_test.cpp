/*
 * Runs the backup engine on scratch folders and checks the bytes and files it leaves behind. A
 * reference archive is made twice, once by the engine and once by hand from the layout, so the two
 * can be compared byte by byte. The engines that write are filled from the outside in, module,
 * submodule, then files, and then run; the scripted capacity, progress callback and prompt limit
 * steer where a run is cut or stopped. The remaining tests cover the rules of the module list,
 * splitting over volumes, what happens to an older archive in the same folder, and sources that
 * cannot be read.
 */
#include "backup/archive_engine.h"
#include "backup/archive_format.h"
#include "platform/explode.h"
#include "platform/implode.h"
#include "tests/backup/backup_test_support.h"

#include <cstdlib>
#include <random>

using namespace backup_test;
using namespace archive_format;

namespace {

// Month, day, hour and minute are single digits, so the stamp 20240102080910 also proves the zero
// padding.
const CClockReading kBackupTime{2024, 1, 2, 8, 9, 10};

// The same seed gives the same bytes on each run, which keeps volume counts repeatable. Such noise
// hardly compresses, so a capacity well below its size is sure to force several volumes.
std::string RandomText(std::size_t size, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::string s(size, '\0');
    for (auto& c : s)
        c = static_cast<char>(rng());
    return s;
}

// The literal mode and the 2048 dictionary must match what the engine uses, or the byte comparison
// fails even when the layout is right.
std::string Packed(const std::string& content)
{
    auto packed = ImplodeBuffer(reinterpret_cast<const uint8_t*>(content.data()), content.size(),
                                ImplodeLiteralMode::Ascii, 2048);
    return {packed.begin(), packed.end()};
}

// The small tree of the reference archive: a company with its file and a
// closing folder, a second company, and one info entry.
struct CReferenceTree
{
    explicit CReferenceTree(const CTempDir& dir)
    {
        first = dir.Folder("data/5566778899");
        second = dir.Folder("data/1122334455");
        WriteBytes(first + "BOLAG.BIN", "#BOLAG \"Företag AB\"\r\n#COMPANYTYPE AB\r\n");
        WriteBytes(first + "2024/bin/BlkData.bin", std::string(300, 'x') + "slut");
        // Left out of the expected archive, while the equally empty empty.txt is kept: the name
        // decides, not the size.
        WriteBytes(first + "2024/TrLock.dat", "");
        WriteBytes(first + "empty.txt", "");
        WriteBytes(second + "a.txt", "Åkeri");
    }

    // Each AddFiles call fills the submodule added just before it, so the order of the calls
    // matters. The name "2024" is only a label here: a.txt lies directly in the second folder and
    // is stored without a 2024 prefix.
    void Fill(CPBackup& engine) const
    {
        engine.SetInfo("Version", "2025");
        engine.AddModule("5566778899\tFöretag AB", first);
        engine.AddSubmodule("");
        engine.AddFiles("*");
        engine.AddModule("1122334455\tÅkeri HB", second);
        engine.AddSubmodule("2024");
        engine.AddFiles("*");
    }

    std::string first, second;
};

// Little-endian integers of n bytes, written here rather than with the
// writer's own helpers.
std::string Le(uint64_t value, int bytes)
{
    // Lowest byte first: Le(304, 8) gives 30 01 and six zero bytes. More than 8 bytes would shift
    // a 64-bit value too far.
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

// A counted name: its byte count with the NUL (4 bytes), the bytes, the NUL.
std::string Counted(const std::string& bytes)
{
    // "a.txt" becomes 06 00 00 00, its five bytes and the NUL, 10 bytes in all.
    return Le(bytes.size() + 1, 4) + bytes + std::string(1, '\0');
}

// The reference archive written out from the layout: the header, the tags,
// the stamps and the counts literally; only the compressed contents come
// from the codec (checked against another implementation elsewhere).
std::string ExpectedReferenceArchive()
{
    // Two fields of 14 digits and a NUL. The literal is split after the first \0 because "\02"
    // would be read as one octal escape, and the length 30 is given because construction would
    // otherwise stop at the first NUL.
    const std::string stamps = std::string("20231231235958\0" "20240101070509\0", 30);
    auto file = [&](std::string& out, const std::string& name, const std::string& content) {
        out += "HF";
        out += Counted(name);
        out += stamps;
        out += '\x20'; // the archive attribute
        out += Le(content.size(), 8);
        // An empty file gets a packed length of 0 and no data at all; an imploded empty buffer
        // would still add bytes.
        const std::string packed = content.empty() ? std::string() : Packed(content);
        out += Le(packed.size(), 8);
        out += packed;
    };
    std::string a;
    a += std::string("\x65\x42", 2);               // signature 0x4265
    a += std::string("\xC8\x00\x00\x00", 4);       // version 200
    a += std::string(8, '\0');                     // index offset, patched below
    a += std::string("20240102080910\0", 15);      // time of the backup
    // 2 + 4 + 8 + 15: signature, version, index offset and time. The volume test relies on the
    // same 29.
    EXPECT_EQ(a.size(), 29u);

    const uint64_t info = a.size();
    // An info entry is a bare module tag without submodules, so the first company starts two bytes
    // later, at 31.
    a += "HM";
    const uint64_t first = a.size();
    a += "HM";
    a += "HS";
    a += std::string("\x01\x00\x00\x00\x00", 5);   // the empty submodule name
    // Names are relative to the module's folder, use backslashes, and come in ascending order.
    file(a, "2024\\bin\\BlkData.bin", std::string(300, 'x') + "slut");
    file(a, "BOLAG.BIN", "#BOLAG \"Företag AB\"\r\n#COMPANYTYPE AB\r\n");
    file(a, "empty.txt", "");
    const uint64_t second = a.size();
    a += "HM";
    a += "HS";
    // The split keeps the digits of 2024 out of the preceding \x00 escape, which would otherwise
    // swallow them. Nine bytes: the count, four digits and the NUL.
    a += std::string("\x05\x00\x00\x00" "2024\0", 9);
    file(a, "a.txt", "Åkeri");

    const uint64_t index = a.size();
    a += "HI";
    a += std::string("\x03\x00\x00\x00", 4);       // three entries
    // Index names are counted in Windows-1252 bytes: "5566778899\tFöretag AB" is 21 bytes there
    // and gets the count 22, where UTF-8 would give 23. File contents, by contrast, are stored
    // unconverted.
    auto entry = [&](const std::string& windows1252Name, uint64_t offset) {
        a += Counted(windows1252Name);
        a += std::string("\x01\x00", 2);            // on volume 1
        a += Le(offset, 8);
        a += std::string("\x01\x00\x00\x00", 4);   // compressed
    };
    entry("^~iNfO~^\tVersion\t2025", info);
    entry("5566778899\tF\xF6retag AB", first);
    entry("1122334455\t\xC5keri HB", second);
    const std::string offset = Le(index, 8);
    // The offset is known only once the records are in place. Eight bytes replace eight, so the
    // positions already noted stay valid.
    a.replace(6, 8, offset);
    return a;
}

// The clock guard has to live until Run returns, since the header takes its time from it.
std::string WriteReferenceArchive(const CTempDir& dir)
{
    CScopedFixedClock clock(kBackupTime);
    CReferenceTree tree(dir);
    CTestEngine engine(CPBackup::kModeBackup, dir.Folder("out"));
    tree.Fill(engine);
    EXPECT_TRUE(engine.Run(""));
    return ReadBytes(dir.Path() / "out" / "QX1.PBU");
}

} // namespace

TEST(ArchiveWriter, WritesTheLayoutByteForByte)
{
    CTempDir dir;
    const std::string written = WriteReferenceArchive(dir);
    const std::string expected = ExpectedReferenceArchive();
    // Must stop the test on a mismatch, because the loop indexes both strings up to the expected
    // size. The loop then reports the position of the first wrong byte.
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(static_cast<uint8_t>(written[i]), static_cast<uint8_t>(expected[i])) << "byte " << i;

    // The stored reference copy keeps the format from drifting unnoticed.
    const fs::path golden = fs::path(TAMRELL_TEST_DATA_DIR) / "backup" / "reference_v200.PBU";
    // Reached only when the archive has matched the hand-written layout, so a wrong archive cannot
    // become the stored copy. With the variable set, the comparison after it just reads back what
    // was written.
    if (std::getenv("TAMRELL_WRITE_GOLDEN"))
        WriteBytes(golden, written);
    EXPECT_EQ(ReadBytes(golden), written);
}

TEST(ArchiveWriter, EmptyListsWriteNothing)
{
    CTempDir dir;
    CTestEngine nothing(CPBackup::kModeBackup, dir.Folder("out"));
    EXPECT_FALSE(nothing.Run(""));

    // Both modules point at empty folders, and the last submodule never gets an AddFiles. The run
    // fails, the modules are gone from the list afterwards, and not even a header is left on disk.
    CTestEngine emptyFolders(CPBackup::kModeBackup, dir.Folder("out"));
    emptyFolders.AddModule("a", dir.Folder("empty1"));
    emptyFolders.AddSubmodule("x");
    emptyFolders.AddFiles("*");
    emptyFolders.AddModule("b", dir.Folder("empty2"));
    emptyFolders.AddSubmodule("y");
    EXPECT_FALSE(emptyFolders.Run(""));
    EXPECT_EQ(emptyFolders.GetModuleCount(), 0);
    EXPECT_TRUE(ReadTree(dir.Path() / "out").empty());

    // The list is built by the caller only when backing up; a restore engine refuses additions.
    CTestEngine restore(CPBackup::kModeRestore, dir.Folder("out"));
    EXPECT_FALSE(restore.AddModule("a", dir.Folder("empty1")));
    EXPECT_FALSE(restore.SetInfo("k", "v"));
}

TEST(ArchiveWriter, ModuleListRules)
{
    CTempDir dir;
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    const std::string folder = dir.Folder("src");
    WriteBytes(folder + "keep.txt", "k");
    // A leftover of this name pattern is not just skipped: building the list also deletes it, as
    // checked further down.
    WriteBytes(folder + "~PBTMP~old.txt~PBTMP~", "left by a restore");
    // Together with TrLock.dat in the reference tree this shows that the exclusion ignores case
    // and also applies in subfolders.
    WriteBytes(folder + "sub/TRLOCK.DAT", "");
    WriteBytes(folder + "sub/inner.txt", "i");
    // Neither kind of link, to a folder or to a file, may bring in content from outside the source
    // folder.
    fs::create_symlink("/etc", folder + "link");
    WriteBytes(dir.Path() / "outside.txt", "o");
    fs::create_symlink(dir.Path() / "outside.txt", folder + "filelink");

    CTestEngine engine(CPBackup::kModeBackup, dir.Folder("out"));
    engine.AddModule("Bolag", folder);
    engine.AddSubmodule("");
    engine.AddFiles("*");
    // Same name in another case replaces the first module.
    engine.AddModule("BOLAG", folder);
    engine.AddSubmodule("");
    engine.AddFiles("*");
    EXPECT_TRUE(presenter.Saw("Modulen finns redan. Den existerande modulen ersätts."));
    ASSERT_EQ(engine.Modules().size(), 1u);
    EXPECT_EQ(engine.Modules()[0]->name, "BOLAG");

    std::vector<std::string> names;
    for (const auto& f : engine.Modules()[0]->submodules[0]->files)
        names.push_back(f->name);
    EXPECT_EQ(names, (std::vector<std::string>{"keep.txt", "sub/inner.txt"}));
    EXPECT_FALSE(fs::exists(folder + "~PBTMP~old.txt~PBTMP~"));

    // Keys are compared without case, so the second call replaces the first. The list then holds
    // two entries, the info entry ahead of BOLAG although it was set later, and its name carries
    // the key as last spelled.
    engine.SetInfo("Key", "one");
    engine.SetInfo("key", "two");
    EXPECT_EQ(engine.GetInfo("KEY"), "two");
    EXPECT_EQ(engine.Modules().size(), 2u);
    EXPECT_EQ(engine.Modules()[0]->name, "^~iNfO~^\tkey\ttwo");

    // The position is moved on by each call and must be set back to 0 before another walk. Here
    // the first call skips the info entry at the front, and the second finds nothing more.
    std::size_t position = 0;
    const CPModuleInfo* regular = engine.NextNonInfoModule(position);
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(regular->name, "BOLAG");
    EXPECT_EQ(engine.NextNonInfoModule(position), nullptr);
    position = 0;
    ASSERT_NE(engine.NextInfoModule(position), nullptr);
    EXPECT_EQ(engine.NextInfoModule(position), nullptr);
}

TEST(ArchiveWriter, CutsVolumesByFreeSpaceAndContinuesCompressedData)
{
    CTempDir dir;
    CScopedFixedClock clock(kBackupTime);
    const std::string folder = dir.Folder("src");
    const std::string noise = RandomText(5000, 3);
    WriteBytes(folder + "noise.bin", noise);
    WriteBytes(folder + "small.txt", "liten");

    CTestEngine engine(CPBackup::kModeBackup, dir.Folder("out"));
    // A volume holds at most 700 - 29 = 671 bytes after its header. 5000 bytes of noise fill more
    // than seven such volumes (4697), hence at least eight.
    engine.capacity = 700;
    engine.AddModule("Bolag", folder);
    engine.AddSubmodule("");
    engine.AddFiles("*");
    ASSERT_TRUE(engine.Run(""));

    const int volumes = engine.GetVolume();
    ASSERT_GE(volumes, 8);
    std::string stream;
    int indexVolumes = 0;
    for (int n = 1; n <= volumes; ++n) {
        const std::string v = ReadBytes(dir.Path() / "out" / ("QX" + std::to_string(n) + ".PBU"));
        ASSERT_LE(v.size(), 700u) << "volume " << n;
        ASSERT_GE(v.size(), 29u);
        EXPECT_EQ(v.substr(0, 6), std::string("\x65\x42\xC8\0\0\0", 6));
        EXPECT_EQ(v.substr(14, 15), std::string("20240102080910\0", 15));
        // Each volume has a full header, but the offset is zero except on the one that holds the
        // index. It counts from the start of that volume.
        const uint64_t index = GetU64(reinterpret_cast<const uint8_t*>(v.data()) + 6);
        if (index != 0) {
            ++indexVolumes;
            EXPECT_EQ(v.substr(index, 2), "HI");
        }
        if (n == 1) {
            // "HM", "HS", name, "HF" record, chunk length, first chunk.
            const std::size_t record = 29 + 2 + 2 + 5;
            ASSERT_EQ(v.substr(record, 2), "HF");
            const std::size_t chunkField = record + 2 + 4 + 10 + 30 + 1 + 8;
            const uint64_t chunk = GetU64(reinterpret_cast<const uint8_t*>(v.data()) + chunkField);
            EXPECT_EQ(chunkField + 8 + chunk, v.size());
            stream += v.substr(chunkField + 8, chunk);
        } else if (stream.size() < Packed(noise).size()) {
            // Each following medium begins with "CF" while the stream goes on.
            ASSERT_EQ(v.substr(29, 2), "CF") << "volume " << n;
            // A continuation carries no name or stamps: the length follows the tag at 29 + 2 = 31
            // and the data starts at 39.
            const uint64_t chunk = GetU64(reinterpret_cast<const uint8_t*>(v.data()) + 31);
            stream += v.substr(39, chunk);
        }
    }
    EXPECT_EQ(indexVolumes, 1);
    std::vector<uint8_t> out;
    // The chunks are pieces of a single compressed stream, so they are joined in volume order
    // before being expanded.
    ASSERT_EQ(ExplodeBuffer(reinterpret_cast<const uint8_t*>(stream.data()), stream.size(), out), ExplodeResult::Ok);
    EXPECT_EQ(std::string(out.begin(), out.end()), noise);
}

TEST(ArchiveWriter, OldArchiveStaysUntilTheNewOneIsComplete)
{
    CTempDir dir;
    const std::string out = dir.Folder("out");
    WriteBytes(out + "QX1.PBU", "old archive");
    const std::string folder = dir.Folder("src");
    WriteBytes(folder + "a.txt", RandomText(3000, 1));
    WriteBytes(folder + "b.txt", RandomText(3000, 2));

    // Cancelled in the middle of the second file.
    CTestEngine cancelled(CPBackup::kModeBackup, out);
    cancelled.capacity = 1000;
    int calls = 0;
    // A return of 1 goes on and 0 stops: the first three calls pass and the fourth cancels.
    cancelled.progress = [&](uint64_t, uint64_t) { return ++calls < 4 ? 1 : 0; };
    cancelled.AddModule("m", folder);
    cancelled.AddSubmodule("");
    cancelled.AddFiles("*");
    EXPECT_FALSE(cancelled.Run(""));
    auto files = ReadTree(out);
    // One file means that the volumes already begun have been cleared away too, not only that the
    // old one survived.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files["QX1.PBU"], "old archive");

    // Out of media: the volume prompt is cancelled.
    CTestEngine outOfMedia(CPBackup::kModeBackup, out);
    outOfMedia.capacity = 1000;
    // About 6000 bytes at no more than 971 a volume need seven volumes, so two prompts cannot be
    // enough.
    outOfMedia.maxVolumePrompts = 2;
    outOfMedia.AddModule("m", folder);
    outOfMedia.AddSubmodule("");
    outOfMedia.AddFiles("*");
    EXPECT_FALSE(outOfMedia.Run(""));
    files = ReadTree(out);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files["QX1.PBU"], "old archive");

    CTestEngine done(CPBackup::kModeBackup, out);
    done.AddModule("m", folder);
    done.AddSubmodule("");
    done.AddFiles("*");
    EXPECT_TRUE(done.Run(""));
    files = ReadTree(out);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files["QX1.PBU"].substr(0, 2), "\x65\x42");
}

TEST(ArchiveWriter, ShorterArchiveRemovesTheOldArchivesLaterVolumes)
{
    CTempDir dir;
    const std::string out = dir.Folder("out");
    const std::string folder = dir.Folder("src");
    WriteBytes(folder + "big.bin", RandomText(6000, 5));
    CTestEngine first(CPBackup::kModeBackup, out);
    first.capacity = 1000;
    first.AddModule("m", folder);
    first.AddSubmodule("");
    first.AddFiles("*");
    ASSERT_TRUE(first.Run(""));
    const int oldVolumes = first.GetVolume();
    ASSERT_GE(oldVolumes, 5);

    // Fits the naming pattern, but its number is far from the old sequence and its content is no
    // archive; the clean-up has to leave it alone.
    WriteBytes(out + "QX99.PBU", "not a volume of this archive");
    fs::remove(folder + "big.bin");
    WriteBytes(folder + "small.txt", "small");
    CTestEngine second(CPBackup::kModeBackup, out);
    second.capacity = 1000;
    second.AddModule("m", folder);
    second.AddSubmodule("");
    second.AddFiles("*");
    ASSERT_TRUE(second.Run(""));
    ASSERT_EQ(second.GetVolume(), 1);
    EXPECT_EQ(ReadTree(out).size(), 2u); // QX1.PBU and the unrelated file
    EXPECT_TRUE(fs::exists(out + "QX99.PBU"));

    CTestEngine reader(CPBackup::kModeRestore, out);
    ASSERT_EQ(reader.ReadIndex(), 1);
    // Module 0 comes from the index, so a destination can be set only after ReadIndex.
    reader.SetModuleDestination(0, dir.Folder("dst"));
    ASSERT_TRUE(reader.Run(dir.Folder("dst")));
    EXPECT_EQ(ReadTree(dir.Path() / "dst"), (std::map<std::string, std::string>{{"small.txt", "small"}}));
}

TEST(ArchiveWriter, UnknownFreeSpaceCountsAsUnlimited)
{
    // Deriving gives access to GetFreeSpace without overriding it, so the real query runs here. A
    // folder that cannot be queried must not read as a full disk, which would stop a backup before
    // its first byte.
    struct CProbe : CPBackup
    {
        CProbe() : CPBackup(kModeBackup) {}
        uint64_t Free(const std::string& folder) { return GetFreeSpace(folder); }
    } probe;
    EXPECT_EQ(probe.Free("/nonexistent/folder/"), UINT64_MAX);
    EXPECT_EQ(probe.Free(""), UINT64_MAX);
    EXPECT_GT(probe.Free("/tmp/"), 0u);
}

TEST(ArchiveWriter, UnreadableSourceFailsTheBackup)
{
    // Root can open the file despite mode 0, and the expected failure would not occur.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to root";
    CTempDir dir;
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    const std::string folder = dir.Folder("src");
    WriteBytes(folder + "a.txt", "a");
    WriteBytes(folder + "locked.txt", "b");
    ::chmod((folder + "locked.txt").c_str(), 0);
    CTestEngine engine(CPBackup::kModeBackup, dir.Folder("out"));
    engine.AddModule("m", folder);
    engine.AddSubmodule("");
    engine.AddFiles("*");
    // One unreadable file fails the whole run instead of being skipped, and the readable a.txt
    // leaves nothing behind either.
    EXPECT_FALSE(engine.Run(""));
    EXPECT_TRUE(presenter.Saw("Fel vid filöppning. Säkerhetskopieringen avbryts."));
    EXPECT_TRUE(ReadTree(dir.Path() / "out").empty());
}
