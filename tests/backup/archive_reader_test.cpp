/*
 * Restores archives and compares the resulting folder trees, file times and messages with what
 * went in. The archives come from a writing CTestEngine, from CHandArchive, which lays out the
 * bytes itself, or from a stored sample. A reading engine follows a fixed order: ReadIndex, then a
 * destination for each module, then Run; RestoreAll wraps these steps. Several tests make the
 * restore fail or stop midway and expect the destination to be as it was before, with no temporary
 * files left. Each test works in its own CTempDir, except that the rescue read also writes to a
 * folder under GetTempFolder().
 */
#include "backup/archive_engine.h"
#include "backup/archive_format.h"
#include "platform/implode.h"
#include "tests/backup/backup_test_support.h"
#include "util/file/path.h"

#include <ctime>
#include <random>

using namespace backup_test;
using namespace archive_format;

namespace {

// The same size and seed give the same text, so a test can call this again for the expected
// content instead of keeping a copy.
std::string RandomText(std::size_t size, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::string s(size, '\0');
    // About one character in seven is a space. About one letter in fifty is raised by 100, which
    // gives bytes from 197 to 222, so the content is not pure ASCII.
    for (auto& c : s)
        c = static_cast<char>(rng() % 7 == 0 ? ' ' : 'a' + rng() % 26 + (rng() % 50 == 0 ? 100 : 0));
    return s;
}

// Compresses content for the hand-written archives with the program's own ImplodeBuffer and
// returns the result as a string that can be appended to the archive.
std::string Packed(const std::string& content)
{
    auto packed = ImplodeBuffer(reinterpret_cast<const uint8_t*>(content.data()), content.size(),
                                ImplodeLiteralMode::Ascii, 2048);
    return {packed.begin(), packed.end()};
}

// A folder tree of the kinds a closing holds.
std::map<std::string, std::string> MakeTree(const std::string& root, uint32_t seed)
{
    // The tree mixes text that packs poorly, a run of 70000 zero bytes, which is more than 16 bits
    // can count, an empty file and a non-ASCII name.
    std::map<std::string, std::string> tree = {
        {"BOLAG.BIN", "#BOLAG \"Företag AB\"\r\n"},
        {"2024/bin/BlkData.bin", RandomText(200000, seed)},
        {"2024/bin/ArDok.bin", std::string(70000, '\0') + "end"},
        {"2024/bin/empty.dat", ""},
        {"2024/Årsredovisning 2024.txt", "Årets resultat\r\n"},
        {"2023/bin/x.bin", RandomText(5000, seed + 1)},
    };
    // Names are appended directly to root, so root must end with a separator.
    for (const auto& [name, bytes] : tree)
        WriteBytes(root + name, bytes);
    return tree;
}

// Backs up folders as one module each into `out`.
void Backup(CTestEngine& engine, const std::vector<std::pair<std::string, std::string>>& modules)
{
    // Submodules and files belong to the module added last, so the three calls must keep this
    // order. A failed ASSERT leaves just this helper; the calling test is marked as failed but
    // runs on.
    for (const auto& [name, folder] : modules) {
        ASSERT_TRUE(engine.AddModule(name, folder));
        engine.AddSubmodule("");
        engine.AddFiles("*");
    }
    ASSERT_TRUE(engine.Run(""));
}

// An archive written by hand, for versions and layouts our writer never
// makes, and for damage.
class CHandArchive
{
public:
    // From version 200 on, sizes and offsets take 8 bytes; before that they take 4.
    explicit CHandArchive(uint32_t version) : m_wide(version >= 200)
    {
        PutU16(m_bytes, 0x4265);
        PutU32(m_bytes, version);
        // The index position is not known yet, so a zero is written here and its place remembered;
        // Finish fills it in. The place is 6: two signature bytes and four version bytes.
        m_indexField = m_bytes.size();
        Wide(0);
        m_bytes += FormatTimeStamp({2020, 5, 6, 7, 8, 9});
    }
    // Starts a module. Its offset is taken before the tag is written, so the index points at the
    // HM tag itself.
    void Module(const std::string& name, bool compressed)
    {
        m_modules.push_back({name, m_bytes.size(), compressed});
        PutU16(m_bytes, Tag('H', 'M'));
    }
    void Submodule(const std::string& name)
    {
        PutU16(m_bytes, Tag('H', 'S'));
        PutCountedName(m_bytes, ToStoredText(name));
    }
    // Writes one file record into the module begun last. Module must have been called first, since
    // its compressed flag decides the layout of the data.
    void File(const std::string& storedName, const std::string& content)
    {
        PutU16(m_bytes, Tag('H', 'F'));
        PutCountedName(m_bytes, ToStoredText(storedName));
        m_bytes += FormatTimeStamp({2021, 2, 3, 4, 5, 6}) + FormatTimeStamp({2021, 2, 3, 4, 5, 6});
        m_bytes.push_back('\x20');
        Wide(content.size());
        if (m_modules.back().compressed) {
            // An empty file in a compressed module gets a packed size of 0 and no data, rather
            // than the packed form of nothing.
            const std::string packed = content.empty() ? std::string() : Packed(content);
            Wide(packed.size());
            m_bytes += packed;
        } else {
            // In a stored module the bytes follow the size directly, with no second size field.
            m_bytes += content;
        }
    }
    // Appends the index and returns the whole archive. To be called once, after the last record,
    // since it writes the index position into the header.
    std::string Finish()
    {
        const uint64_t index = m_bytes.size();
        // Writes the position low byte first over the zero left by the constructor: 0x1234 becomes
        // 34 12 and then zeros, 8 bytes in the wide layout and 4 in the narrow one.
        for (int i = 0; i < (m_wide ? 8 : 4); ++i)
            m_bytes[m_indexField + i] = static_cast<char>((index >> (8 * i)) & 0xFF);
        PutU16(m_bytes, Tag('H', 'I'));
        PutU32(m_bytes, static_cast<uint32_t>(m_modules.size()));
        for (const auto& m : m_modules) {
            PutCountedName(m_bytes, ToStoredText(m.name));
            PutU16(m_bytes, 1);
            Wide(m.offset);
            PutU32(m_bytes, m.compressed ? 1 : 0);
        }
        return m_bytes;
    }

private:
    // Writes a size or offset in the width of the archive's version; the narrow form keeps the low
    // 32 bits.
    void Wide(uint64_t v)
    {
        if (m_wide)
            PutU64(m_bytes, v);
        else
            PutU32(m_bytes, static_cast<uint32_t>(v));
    }
    // What Finish needs to write one index entry; offset is counted from the start of the archive.
    struct M
    {
        std::string name;
        uint64_t offset;
        bool compressed;
    };
    bool m_wide;
    std::string m_bytes;
    std::size_t m_indexField = 0;
    std::vector<M> m_modules;
};

// Reads the index of the archive in `folder` and restores module i into
// targets[i]; the restore's answer.
bool RestoreAll(CTestEngine& engine, const std::vector<std::string>& targets)
{
    // The index must be read first, because destinations are set by module number. A wrong count
    // is reported but does not stop the restore.
    const int count = engine.ReadIndex();
    EXPECT_EQ(count, static_cast<int>(targets.size()));
    for (std::size_t i = 0; i < targets.size(); ++i)
        engine.SetModuleDestination(static_cast<int>(i), targets[i]);
    return engine.Run(targets.empty() ? std::string() : targets[0]);
}

// Turns a calendar time into the value stat reports. The stamps hold local time, and tm_isdst = -1
// lets mktime work out whether summer time applies on that date.
time_t LocalTime(int y, int mo, int d, int h, int mi, int s)
{
    struct tm t {};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return mktime(&t);
}

} // namespace

// Two modules with different content go to two folders, so a mix-up of modules or destinations
// shows in the comparison.
TEST(ArchiveRestore, RoundTripsFolderTreesOnOneVolume)
{
    CTempDir dir;
    const auto first = MakeTree(dir.Folder("src/a"), 1);
    const auto second = MakeTree(dir.Folder("src/b"), 2);
    CTestEngine writer(CPBackup::kModeBackup, dir.Folder("out"));
    Backup(writer, {{"A", dir.Folder("src/a")}, {"B", dir.Folder("src/b")}});
    ASSERT_EQ(writer.GetVolume(), 1);

    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
    ASSERT_TRUE(RestoreAll(reader, {dir.Folder("dst/a"), dir.Folder("dst/b")}));
    EXPECT_EQ(ReadTree(dir.Path() / "dst/a"), first);
    EXPECT_EQ(ReadTree(dir.Path() / "dst/b"), second);

    // The restored file carries the time from its stamp, not the time of the restore.
    struct stat st {};
    ASSERT_EQ(::stat((dir.Path() / "dst/a/BOLAG.BIN").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, LocalTime(2024, 1, 1, 7, 5, 9));
}

TEST(ArchiveRestore, RoundTripsAcrossVolumesOnSeparateMedia)
{
    CTempDir dir;
    const auto tree = MakeTree(dir.Folder("src"), 5);
    WriteBytes(dir.Folder("src") + "stored exactly.txt", std::string(3000, 'q'));
    CTestEngine writer(CPBackup::kModeBackup, dir.Folder("out"));
    // With 4096 bytes to a volume, more than 20 volumes means over 80 KB of archive, which the
    // poorly packing random text supplies. Files are therefore split over many volumes.
    writer.capacity = 4096;
    writer.separateMedia = true;
    Backup(writer, {{"A", dir.Folder("src")}});
    const int volumes = writer.GetVolume();
    ASSERT_GT(volumes, 20);

    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
    reader.separateMedia = true;
    // The reader is given the number of the last volume, which is known once the writer has
    // finished.
    reader.lastVolume = volumes;
    ASSERT_TRUE(RestoreAll(reader, {dir.Folder("dst")}));
    // The extra file was written after MakeTree returned its map, so it is added to the expected
    // tree here.
    auto expected = tree;
    expected["stored exactly.txt"] = std::string(3000, 'q');
    EXPECT_EQ(ReadTree(dir.Path() / "dst"), expected);
}

TEST(ArchiveRestore, ModuleCursorIsPerEngineAndStopsAtTheEnd)
{
    CTempDir dir;
    const std::string src = dir.Folder("src");
    WriteBytes(src + "f.txt", "f");
    CTestEngine writer(CPBackup::kModeBackup, dir.Folder("out"));
    // The info entry must not count as a module: the index still reports 3. Its key is found
    // whatever its case, as "Program" is asked for as "program".
    writer.SetInfo("Program", "Tamrell");
    Backup(writer, {{"M0", src}, {"M1", src}, {"M2", src}});

    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
    ASSERT_EQ(reader.ReadIndex(), 3);
    EXPECT_EQ(reader.GetInfo("program"), "Tamrell");
    EXPECT_EQ(reader.GetModuleName(0), "M0");
    EXPECT_EQ(reader.GetModuleName(1), "M1");
    EXPECT_EQ(reader.GetModuleName(2), "M2");
    // Going back to an earlier module must work as well as going forward. Numbers outside 0 to 2
    // give an empty name, or false when a destination is set.
    EXPECT_EQ(reader.GetModuleName(1), "M1");
    EXPECT_EQ(reader.GetModuleName(3), "");
    EXPECT_EQ(reader.GetModuleName(-1), "");
    EXPECT_FALSE(reader.SetModuleDestination(3, dir.Folder("x")));

    // A second engine reads the same archive while the first is still in use; neither may move the
    // other's place in the index.
    CTestEngine other(CPBackup::kModeRestore, dir.Folder("out"));
    ASSERT_EQ(other.ReadIndex(), 3);
    EXPECT_EQ(other.GetModuleName(2), "M2");
    EXPECT_EQ(reader.GetModuleName(0), "M0");
}

// Module M has two submodules and N one, so that answers for a file, a submodule and a whole
// module can be told apart.
TEST(ArchiveRestore, AnswersSkipSubmodulesFilesAndMissingFolders)
{
    CTempDir dir;
    const std::string src = dir.Folder("src");
    WriteBytes(src + "one/a.txt", "a");
    WriteBytes(src + "one/b.txt", "b");
    WriteBytes(src + "one/c.txt", "c");
    WriteBytes(src + "two/d.txt", "d");
    CTestEngine writer(CPBackup::kModeBackup, dir.Folder("out"));
    writer.AddModule("M", src);
    writer.AddSubmodule("one");
    writer.AddFiles("one/*");
    writer.AddSubmodule("two");
    writer.AddFiles("two/*");
    writer.AddModule("N", src);
    writer.AddSubmodule("two");
    writer.AddFiles("two/*");
    ASSERT_TRUE(writer.Run(""));

    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
    // In this test 6 restores and 7 passes over. File names reach the answer in their stored form,
    // with backslashes. The 7 for one\b.txt reaches beyond that file: one/c.txt is also absent
    // from the expected tree, although its own answer would be 6.
    reader.fileAnswer = [](const std::string&, const std::string& name) { return name == "one\\b.txt" ? 7 : 6; };
    reader.submoduleAnswer = [](const std::string&, const std::string& sub) { return sub == "two" ? 7 : 6; };
    ASSERT_EQ(reader.ReadIndex(), 2);
    reader.SetModuleDestination(0, dir.Folder("dst"));
    // The second module's folder does not exist: the base answer passes it over.
    reader.SetModuleDestination(1, (dir.Path() / "missing").string());
    // Passing things over is not a failure, so Run still returns true, and the missing folder is
    // not created.
    ASSERT_TRUE(reader.Run(dir.Folder("dst")));
    EXPECT_EQ(ReadTree(dir.Path() / "dst"), (std::map<std::string, std::string>{{"one/a.txt", "a"}}));
    EXPECT_FALSE(fs::exists(dir.Path() / "missing"));
}

// Covers both directions: a read-only file restored as read-only, and a read-only file on disk
// replaced by one that was stored as writable.
TEST(ArchiveRestore, ReplacesReadOnlyFilesWithTheStoredAttributes)
{
    CTempDir dir;
    const std::string src = dir.Folder("src");
    WriteBytes(src + "ro.txt", "new read-only");
    WriteBytes(src + "rw.txt", "new writable");
    ::chmod((src + "ro.txt").c_str(), 0444);
    CTestEngine writer(CPBackup::kModeBackup, dir.Folder("out"));
    Backup(writer, {{"M", src}});

    const std::string dst = dir.Folder("dst");
    WriteBytes(dst + "rw.txt", "old");
    ::chmod((dst + "rw.txt").c_str(), 0444);
    // A file that the archive does not hold must survive: a restore replaces files but does not
    // empty the folder.
    WriteBytes(dst + "other.txt", "untouched");
    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
    ASSERT_TRUE(RestoreAll(reader, {dst}));
    EXPECT_EQ(ReadTree(dst), (std::map<std::string, std::string>{
                                 {"other.txt", "untouched"}, {"ro.txt", "new read-only"}, {"rw.txt", "new writable"}}));
    struct stat st {};
    ::stat((dst + "ro.txt").c_str(), &st);
    // The mask 0222 covers the write bits of owner, group and others. For the writable file just
    // the owner's bit is checked.
    EXPECT_EQ(st.st_mode & 0222, 0u);
    ::stat((dst + "rw.txt").c_str(), &st);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
}

TEST(ArchiveRestore, ReadsOlderVersionsAndStoredModules)
{
    // 199 and 200 stand on either side of the change from 4-byte to 8-byte fields.
    for (uint32_t version : {100u, 199u, 200u}) {
        SCOPED_TRACE(version);
        CTempDir dir;
        CHandArchive archive(version);
        archive.Module("packed", true);
        archive.Submodule("s");
        archive.File("dir\\p.txt", RandomText(10000, 4));
        archive.File("zero.txt", "");
        archive.Module("stored", false);
        archive.Submodule("");
        archive.File("raw.bin", std::string(70000, 'r'));
        // A second file after the 70000 raw bytes shows that the reader stops at exactly the
        // stored size and finds the next record.
        archive.File("raw2.bin", "tail");
        const std::string bytes = archive.Finish();
        if (version < 200) {
            // In the narrow layout the stamp starts at byte 10: 2 for the signature, 4 for the
            // version and 4 for the index position.
            EXPECT_EQ(bytes.substr(10, 15), std::string("20200506070809\0", 15));
        }
        WriteBytes(dir.Path() / "out" / "QX1.PBU", bytes);

        CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
        ASSERT_TRUE(RestoreAll(reader, {dir.Folder("dst/p"), dir.Folder("dst/s")}));
        EXPECT_EQ(reader.IsOldFormat(), version < 200);
        EXPECT_EQ(ReadTree(dir.Path() / "dst/p"),
                  (std::map<std::string, std::string>{{"dir/p.txt", RandomText(10000, 4)}, {"zero.txt", ""}}));
        EXPECT_EQ(ReadTree(dir.Path() / "dst/s"),
                  (std::map<std::string, std::string>{{"raw.bin", std::string(70000, 'r')}, {"raw2.bin", "tail"}}));
    }
}

// Reads an archive kept as a data file, so the check does not rest on this program's writer or on
// CHandArchive.
TEST(ArchiveRestore, ReadsTheStoredVersion100Sample)
{
    CTempDir dir;
    WriteBytes(dir.Path() / "out" / "QX1.PBU",
               ReadBytes(fs::path(TAMRELL_TEST_DATA_DIR) / "backup" / "stored_v100.PBU"));
    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
    // RestoreAll reads the index again, so reading it twice with one engine must give the same
    // modules.
    ASSERT_EQ(reader.ReadIndex(), 1);
    EXPECT_EQ(reader.GetModuleName(0), "Lagrat\tÅkeri HB");
    ASSERT_TRUE(RestoreAll(reader, {dir.Folder("dst")}));
    // File content comes back byte for byte: the \xC5 stays as it is, whereas the same letter in
    // the module name above was converted to UTF-8.
    EXPECT_EQ(ReadTree(dir.Path() / "dst"), (std::map<std::string, std::string>{
                                                {"bin/BlkData.bin", std::string(300, 'x') + "slut"},
                                                {"BOLAG.BIN", "#BOLAG \"\xC5keri\"\r\n"},
                                                {"tom.txt", ""}}));
    struct stat st {};
    ASSERT_EQ(::stat((dir.Path() / "dst/BOLAG.BIN").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, LocalTime(2020, 5, 6, 7, 8, 9));
}

TEST(ArchiveRestore, RefusesNewerVersionsAndOtherSignatures)
{
    CTempDir dir;
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    // 201 is one above the highest version the other tests restore.
    CHandArchive archive(201);
    archive.Module("m", true);
    WriteBytes(dir.Path() / "out" / "QX1.PBU", archive.Finish());
    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
    EXPECT_EQ(reader.ReadIndex(), -1);
    EXPECT_TRUE(presenter.Saw("Säkerhetskopian är skapad med en senare version av programmet och kan därför inte "
                              "återställas."));

    // The signature is stored low byte first, so changing byte 0 turns 0x4265 into 0x4264. No
    // modules are needed, as the archive is refused before they matter.
    std::string other = CHandArchive(200).Finish();
    other[0] = 0x64; // 0x4264
    WriteBytes(dir.Path() / "other" / "QX1.PBU", other);
    CTestEngine wrongType(CPBackup::kModeRestore, dir.Folder("other"));
    wrongType.maxVolumePrompts = 3;
    EXPECT_EQ(wrongType.ReadIndex(), -1);
    EXPECT_TRUE(presenter.Saw("Felaktig backuptyp."));
}

TEST(ArchiveRestore, HostileNamesRestoreNothing)
{
    const char* names[] = {"..\\escaped.txt", "a\\..\\..\\escaped.txt", "C:\\escaped.txt", "a\\\\b.txt",
                           "link\\escaped.txt",
                           // names holding the restore's own temporary and set-aside marks
                           "2~PBTMP~BOLAG.BIN~PBT", "a\\x~pbold~"};
    for (const char* hostile : names) {
        SCOPED_TRACE(hostile);
        CTempDir dir;
        CHandArchive archive(200);
        archive.Module("m", true);
        archive.Submodule("");
        // An acceptable file comes first, so a restore that replaced files as it met them would
        // already have overwritten fine.txt when it reached the refused name.
        archive.File("fine.txt", "fine");
        archive.File(hostile, "evil");
        WriteBytes(dir.Path() / "out" / "QX1.PBU", archive.Finish());

        // The destination lies two levels down, so a name that climbs out of it would land inside
        // the test's own folder, where the checks below look for it.
        const std::string dst = dir.Folder("data/dst");
        WriteBytes(dst + "fine.txt", "old");
        fs::create_directories(dir.Path() / "elsewhere");
        // link\escaped.txt has nothing wrong in its form; it leaves the destination through this
        // symbolic link.
        fs::create_symlink(dir.Path() / "elsewhere", dst + "link");
        CRecordingPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
        EXPECT_FALSE(RestoreAll(reader, {dst}));
        // The name that goes through the link must fail too, but this message is not required for
        // it.
        if (std::string(hostile).rfind("link", 0) != 0) {
            EXPECT_TRUE(presenter.Saw("pekar utanför den katalog som återställs.\nÅterställningen avbryts."));
        }
        EXPECT_EQ(ReadBytes(dst + "fine.txt"), "old");
        EXPECT_FALSE(TreeHasTempFiles(dir.Path()));
        EXPECT_TRUE(ReadTree(dir.Path() / "elsewhere").empty());
        EXPECT_FALSE(fs::exists(dir.Path() / "data/escaped.txt"));
        EXPECT_FALSE(fs::exists(dir.Path() / "escaped.txt"));
    }
}

// Each kind of damage hits the second file, so the first can be read in full before the error
// appears. Even then nothing may be replaced.
TEST(ArchiveRestore, DamagedArchivesRestoreNothing)
{
    CTempDir dir;
    const std::string src = dir.Folder("src");
    WriteBytes(src + "a.txt", RandomText(30000, 8));
    WriteBytes(src + "b.txt", RandomText(30000, 9));
    CTestEngine writer(CPBackup::kModeBackup, dir.Folder("good"));
    Backup(writer, {{"M", src}});
    const std::string good = ReadBytes(dir.Path() / "good/QX1.PBU");
    // The records are found by their HF tags. The fixed seeds keep the packed content the same
    // from run to run.
    const std::size_t firstFile = good.find("HF");
    const std::size_t secondFile = good.find("HF", firstFile + 2);
    ASSERT_NE(secondFile, std::string::npos);

    struct Damage
    {
        const char* what;
        std::function<void(std::string&)> apply;
    };
    // Offsets count from the second file's tag. Byte 5 is the top byte of the 4-byte name length,
    // so 0x7f there means over two billion characters. The last case skips tag 2, length 4, name
    // 6, stamps 30, attribute 1 and size 8, and sets byte 5 of the packed size, which adds 2 to
    // the power of 44.
    const Damage damages[] = {
        {"cut inside the second file", [&](std::string& a) { a.resize(secondFile + 500); }},
        {"bad record tag", [&](std::string& a) { a[secondFile] = 'X'; }},
        {"bad compressed data", [&](std::string& a) {
             for (std::size_t i = secondFile + 100; i < secondFile + 400; ++i)
                 a[i] = static_cast<char>(i * 7);
         }},
        {"huge name length", [&](std::string& a) { a[secondFile + 5] = '\x7f'; }},
        {"chunk longer than the volume", [&](std::string& a) { a[secondFile + 2 + 4 + 6 + 30 + 1 + 8 + 5] = 0x10; }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::string bad = good;
        damage.apply(bad);
        // The index of the undamaged archive, the damaged data.
        CTestEngine reader(CPBackup::kModeRestore, dir.Folder("good"));
        reader.maxVolumePrompts = 3;
        // The index is read while the archive is still whole and the damage is written afterwards,
        // so it is Run that meets it. The cut archive would otherwise lose its index and fail
        // earlier.
        ASSERT_EQ(reader.ReadIndex(), 1);
        WriteBytes(dir.Path() / "good/QX1.PBU", bad);
        const std::string dst = dir.Folder("dst");
        WriteBytes(dst + "a.txt", "old a");
        // Either step may refuse; Run is not called if the destination is refused.
        EXPECT_FALSE(reader.SetModuleDestination(0, dst) && reader.Run(dst));
        const auto after = ReadTree(dst);
        // Exactly one file with its old content: a.txt was not replaced and b.txt was not added.
        EXPECT_TRUE(after.size() == 1 && after.begin()->second == "old a");
        EXPECT_FALSE(TreeHasTempFiles(dir.Path()));
        // Puts the whole archive back, because the next round reads its index from the same file.
        WriteBytes(dir.Path() / "good/QX1.PBU", good);
    }

    // A damaged index is refused as a whole.
    std::string badIndex = good;
    // Cuts the last three bytes, so the index ends in the middle of an entry.
    badIndex.resize(badIndex.size() - 3);
    WriteBytes(dir.Path() / "bad/QX1.PBU", badIndex);
    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("bad"));
    reader.maxVolumePrompts = 3;
    EXPECT_EQ(reader.ReadIndex(), -1);
}

TEST(ArchiveRestore, FailedReplacementPutsTheOldFilesBack)
{
    CTempDir dir;
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    const std::string src = dir.Folder("src");
    WriteBytes(src + "a.txt", "new a");
    WriteBytes(src + "b.txt", "new b");
    CTestEngine writer(CPBackup::kModeBackup, dir.Folder("out"));
    Backup(writer, {{"M", src}});

    const std::string dst = dir.Folder("dst");
    WriteBytes(dst + "a.txt", "old a");
    // A file cannot take the place of a folder that has content, so replacing b.txt fails. By then
    // a.txt may already have been replaced and must be put back.
    fs::create_directories(dst + "b.txt/inside"); // a folder where a file must go
    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
    EXPECT_FALSE(RestoreAll(reader, {dst}));
    EXPECT_EQ(ReadBytes(dst + "a.txt"), "old a");
    EXPECT_TRUE(fs::is_directory(dst + "b.txt/inside"));
    EXPECT_FALSE(TreeHasTempFiles(dst));
    EXPECT_TRUE(presenter.Saw("Skrivfel. Återställningen avbryts."));
}

TEST(ArchiveRestore, CancelledRestoreChangesNothing)
{
    CTempDir dir;
    const auto tree = MakeTree(dir.Folder("src"), 3);
    CTestEngine writer(CPBackup::kModeBackup, dir.Folder("out"));
    Backup(writer, {{"M", dir.Folder("src")}});

    const std::string dst = dir.Folder("dst");
    WriteBytes(dst + "BOLAG.BIN", "old");
    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
    int calls = 0;
    // The first five calls return 1 and let the restore go on; the sixth returns 0 and cancels it.
    reader.progress = [&](uint64_t, uint64_t) { return ++calls < 6 ? 1 : 0; };
    EXPECT_FALSE(RestoreAll(reader, {dst}));
    // The tree holds the old file alone: nothing was replaced and none of the archive's other
    // files was added.
    EXPECT_EQ(ReadTree(dst), (std::map<std::string, std::string>{{"BOLAG.BIN", "old"}}));
}

TEST(ArchiveRestore, OverlongNameAsksAndSkipsJustThatFile)
{
    CTempDir dir;
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    const std::string src = dir.Folder("src");
    // 250 characters fit within the usual 255-byte limit for a file name, so the source file can
    // be created, yet the restore finds the name too long.
    const std::string longName(250, 'n');
    WriteBytes(src + longName, "long");
    WriteBytes(src + "short.txt", "short");
    CTestEngine writer(CPBackup::kModeBackup, dir.Folder("out"));
    Backup(writer, {{"M", src}});

    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
    // The file with the long name is left out with a message, and the restore as a whole still
    // succeeds.
    ASSERT_TRUE(RestoreAll(reader, {dir.Folder("dst")}));
    EXPECT_TRUE(presenter.Saw("är för långt för att filen ska kunna återställas."));
    EXPECT_EQ(ReadTree(dir.Path() / "dst"), (std::map<std::string, std::string>{{"short.txt", "short"}}));
}

TEST(ArchiveRestore, RescueReadWalksTheVolumesWithoutTheIndex)
{
    CTempDir dir;
    const std::string src = dir.Folder("src");
    WriteBytes(src + "a/one.txt", RandomText(9000, 1));
    WriteBytes(src + "two.txt", "two");
    CTestEngine writer(CPBackup::kModeBackup, dir.Folder("out"));
    // The small volumes make the sequential read cross from one volume to the next, also inside a
    // file.
    writer.capacity = 3000;
    Backup(writer, {{"A", src}, {"B", src}});
    ASSERT_GT(writer.GetVolume(), 2);

    CTestEngine reader(CPBackup::kModeRestore, dir.Folder("out"));
    reader.SetSequential(true);
    // In sequential mode the -1 goes with a read that has done its work: the files are already on
    // disk, with no destination set and no call to Run.
    EXPECT_EQ(reader.ReadIndex(), -1);
    const fs::path rescue = fs::path(GetTempFolder()) / "SeqBackupRead";
    const std::map<std::string, std::string> files = {{"a/one.txt", RandomText(9000, 1)}, {"two.txt", "two"}};
    auto all = ReadTree(rescue);
    std::map<std::string, std::string> first, second;
    // The first module's files lie directly in the rescue folder and the second's under Module2/.
    // The prefix is 8 characters long, so substr(8) turns Module2/two.txt into two.txt.
    for (const auto& [name, bytes] : all)
        if (name.rfind("Module2/", 0) == 0)
            second[name.substr(8)] = bytes;
        else
            first[name] = bytes;
    EXPECT_EQ(first, files);
    EXPECT_EQ(second, files);
    // The rescue folder lies under GetTempFolder() and not in dir, so the test removes it itself.
    fs::remove_all(rescue);
}
