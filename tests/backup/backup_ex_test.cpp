/*
 * Tests the backup layer in which the user picks an archive through a file dialog, with the
 * dialogs, message boxes, settings and free space replaced by scripted ones. SelectArchive takes a
 * path from the queue and derives the base name and folder from it; Run then names its volumes
 * after that base name, or reads them back in a restore. The presenters are global, so scoped
 * guards install them and put the earlier ones back. The last tests check removable media against
 * a made-up sysfs tree and the key query of the window layer.
 */
#include "backup/backup_ex.h"
#include "tests/backup/backup_test_support.h"
#include "util/file/file_dialog.h"
#include "util/file/key_state.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <deque>

using namespace backup_test;

namespace {

// Answers the file chooser with the queued paths; cancels when none is left.
class CScriptedFileDialog : public IFileDialogPresenter
{
public:
    // The request is recorded before the path is filled in, so the list shows how each dialog was
    // opened. A refused path leads to another call, which takes the next one in the queue.
    bool ChooseFile(CFileDialogRequest& request) override
    {
        requests.push_back(request);
        if (paths.empty())
            return false;
        request.path = paths.front();
        paths.pop_front();
        return true;
    }
    // Behaves as if the user cancelled, so a run that falls back to asking for a folder ends
    // there.
    bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }

    std::deque<std::string> paths;
    std::vector<CFileDialogRequest> requests;
};

// Keeps a plain pointer and does not own the dialog: declare the dialog first, so that it outlives
// the guard. Nested guards unwind in reverse order and each restores what it found.
class CScopedFileDialog
{
public:
    explicit CScopedFileDialog(IFileDialogPresenter* p) : m_previous(GetFileDialogPresenter())
    {
        SetFileDialogPresenter(p);
    }
    ~CScopedFileDialog() { SetFileDialogPresenter(m_previous); }

private:
    IFileDialogPresenter* m_previous;
};

class CTestBackupEx : public CPBackupEx
{
public:
    explicit CTestBackupEx(int mode) : CPBackupEx(mode) {}

    // The name is made from the engine's current volume number, so this call changes the engine's
    // state and does not belong in the middle of a run.
    std::string VolumeName(int volume)
    {
        m_volume = volume;
        return GetVolumeFileName();
    }
    int Number(const std::string& title) { return GetVolumeNumber(title); }

    uint64_t capacity = UINT64_MAX;
    std::string writtenSetting;
    bool rescueKeys = false;

protected:
    // Free space shrinks as the volume fills: with a capacity of 400 and 150 bytes written, 250
    // remain. Past the capacity the result is held at 0, since the unsigned subtraction would wrap
    // to a huge number. UINT64_MAX passes through as no limit.
    uint64_t GetFreeSpace(const std::string&) override
    {
        const uint64_t used = CurrentVolumeBytes();
        return capacity == UINT64_MAX ? capacity : (used >= capacity ? 0 : capacity - used);
    }
    std::string ReadBackupPathSetting() override { return "/nonexistent/start/"; }
    // Catches the path in a field, so the tests can check it and no stored setting is changed.
    void WriteBackupPathSetting(const std::string& path) override { writtenSetting = path; }
    bool AreRescueKeysDown() override { return rescueKeys; }
    void OnFinished() override {}
};

} // namespace

// The first volume bears the plain base name and later ones add "#n". The base name QX, in either
// case, is special: the number follows directly and starts at 1. In mail mode the name is built
// from the clock's date, without a base name being set.
TEST(BackupEx, VolumeFileNamesFollowTheBaseName)
{
    CScopedFixedClock clock({2025, 3, 4, 10, 0, 0});
    CTestBackupEx engine(CPBackup::kModeBackup);
    engine.baseName = "Firma";
    EXPECT_EQ(engine.VolumeName(1), "Firma.PBU");
    EXPECT_EQ(engine.VolumeName(2), "Firma#2.PBU");
    EXPECT_EQ(engine.VolumeName(12), "Firma#12.PBU");
    engine.baseName = "qx";
    EXPECT_EQ(engine.VolumeName(1), "qx1.PBU");
    EXPECT_EQ(engine.VolumeName(3), "qx3.PBU");

    CTestBackupEx mail(CPBackup::kModeMail);
    EXPECT_EQ(mail.VolumeName(1), "Larnex Tamrell 2025-03-04.PBU");
}

// The reverse of the naming above. Zero means that the title is no volume of this base name, which
// covers a missing, non-numeric or negative number as well as "Firma2", where the '#' is absent.
TEST(BackupEx, VolumeNumbersAreReadFromFileTitles)
{
    CTestBackupEx engine(CPBackup::kModeRestore);
    engine.baseName = "Firma";
    struct Case
    {
        const char* title;
        int number;
    };
    for (const Case& c : {Case{"Firma", 1}, Case{"FIRMA", 1}, Case{"Firma#2", 2}, Case{"Firma#17", 17},
                          Case{"Firma#", 0}, Case{"Firma#x", 0}, Case{"Firma#-3", 0}, Case{"Firma2", 0}})
        EXPECT_EQ(engine.Number(c.title), c.number) << c.title;
    engine.baseName = "QX";
    EXPECT_EQ(engine.Number("QX3"), 3);
    EXPECT_EQ(engine.Number("QXa"), 0);
}

TEST(BackupEx, BackupChoiceRefusesBadNames)
{
    CTempDir dir;
    CRecordingPresenter messages;
    CScopedMessagePresenter scopeMessages(&messages);
    CScriptedFileDialog dialog;
    CScopedFileDialog scopeDialog(&dialog);
    const std::string out = dir.Folder("out");
    // Each of the six is refused and brings the dialog up again, so the seventh path is the one
    // accepted. Without its extension "...PBU" is "..", and "x " keeps the trailing space that
    // shows up in the message.
    for (const char* bad : {"a#b.PBU", "QX.PBU", "bad:name.PBU", " .PBU", "x .PBU", "...PBU"})
        dialog.paths.push_back(out + bad);
    // Only .PBU is stripped as an extension; ".zip" stays in the base name, and the volume becomes
    // x.zip.PBU.
    dialog.paths.push_back(out + "x.zip");

    CTestBackupEx engine(CPBackup::kModeBackup);
    // The keys are held while the archive is chosen, which is what turns on the sequential mode
    // checked below.
    engine.rescueKeys = true;
    ASSERT_TRUE(engine.SelectArchive());
    EXPECT_EQ(engine.baseName, "x.zip");
    EXPECT_EQ(engine.VolumeName(1), "x.zip.PBU");
    EXPECT_EQ(engine.backupFolder, out);
    EXPECT_EQ(engine.writtenSetting, out);
    EXPECT_TRUE(engine.IsSequential());
    EXPECT_TRUE(messages.Saw("Tecknet '#' är inte tillåtet i filnamnet."));
    EXPECT_TRUE(messages.Saw("Filnamnet QX är inte tillåtet. Välj ett annat."));
    EXPECT_TRUE(messages.Saw("Filnamnet bad:name är inte tillåtet. Välj ett annat."));
    EXPECT_TRUE(messages.Saw("Filnamnet x  är inte tillåtet. Välj ett annat."));
    // The first dialog started in the setting's folder with the default name.
    ASSERT_FALSE(dialog.requests.empty());
    EXPECT_FALSE(dialog.requests[0].open);
    EXPECT_EQ(dialog.requests[0].caption, "Välj namn och katalog för säkerhetskopian");
    EXPECT_EQ(dialog.requests[0].filter, "Säkerhetskopior (*.PBU)|*.PBU||");

    // An empty queue cancels at the first dialog, and SelectArchive reports that as false.
    CScriptedFileDialog none;
    CScopedFileDialog scopeNone(&none);
    CTestBackupEx cancelled(CPBackup::kModeBackup);
    EXPECT_FALSE(cancelled.SelectArchive());
}

TEST(BackupEx, BackupAndRestoreThroughChosenArchives)
{
    CTempDir dir;
    CRecordingPresenter messages;
    CScopedMessagePresenter scopeMessages(&messages);
    CScriptedFileDialog dialog;
    CScopedFileDialog scopeDialog(&dialog);
    const std::string src = dir.Folder("src");
    std::string noise(3000, '\0');
    uint32_t x = 1;
    // The multiplication wraps as unsigned arithmetic should. The top byte is used because the low
    // bits of such a generator repeat after short periods and would let the noise compress.
    for (auto& c : noise)
        c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    WriteBytes(src + "a.bin", noise);
    WriteBytes(src + "b.txt", "b");
    const std::string out = dir.Folder("out");
    WriteBytes(out + "Firma.PBU", "older archive");
    WriteBytes(out + "Firma#2.PBU", "older second volume");

    // Two volumes on a fixed disk: the second starts after the no-room
    // question; the old second volume may be replaced only when agreed.
    dialog.paths.push_back(out + "Firma.PBU");
    CTestBackupEx writer(CPBackup::kModeBackup);
    // 3000 bytes of noise cannot fit in 400, so the run is bound to ask for a second volume.
    writer.capacity = 400;
    ASSERT_TRUE(writer.SelectArchive());
    // Choosing an existing archive must not touch it; replacement waits until a run succeeds.
    EXPECT_EQ(ReadBytes(out + "Firma.PBU"), "older archive");
    writer.AddModule("M", src);
    writer.AddSubmodule("");
    writer.AddFiles("*");
    // Refusing to replace the old second volume, then cancelling the
    // folder question, leaves the old archive as it was.
    int noRoom = 0;
    // An answer of 1 agrees and 2 declines. The first no-room question is accepted, replacing
    // Firma#2.PBU is refused, and a second no-room question would be declined, so the run cannot
    // go round for ever.
    messages.answer = [&](CMessageBoxRequest& r) {
        if (r.text.find("Utrymme saknas") != std::string::npos)
            return ++noRoom == 1 ? 1 : 2;
        if (r.text.find("Firma#2.PBU' finns redan") != std::string::npos)
            return 2;
        return 1;
    };
    EXPECT_FALSE(writer.Run(""));
    EXPECT_EQ(ReadBytes(out + "Firma.PBU"), "older archive");
    EXPECT_EQ(ReadBytes(out + "Firma#2.PBU"), "older second volume");

    // The first SelectArchive used up its path, so the new engine needs one of its own.
    dialog.paths.push_back(out + "Firma.PBU");
    CTestBackupEx again(CPBackup::kModeBackup);
    again.capacity = 400;
    ASSERT_TRUE(again.SelectArchive());
    again.AddModule("M", src);
    again.AddSubmodule("");
    again.AddFiles("*");
    messages.answer = [](CMessageBoxRequest&) { return 1; };
    ASSERT_TRUE(again.Run(""));
    ASSERT_GE(again.GetVolume(), 2);
    // The signature in both files shows that the old volumes were replaced, now that each question
    // is answered with 1.
    EXPECT_EQ(ReadBytes(out + "Firma.PBU").substr(0, 2), "\x65\x42");
    EXPECT_EQ(ReadBytes(out + "Firma#2.PBU").substr(0, 2), "\x65\x42");
    EXPECT_TRUE(messages.Saw("Utrymme saknas för säkerhetskopian."));

    // Restoring: choosing any volume finds the base name and the index.
    dialog.paths.push_back(out + "missing.PBU");
    dialog.paths.push_back(out + "Firma#2.PBU");
    CTestBackupEx reader(CPBackup::kModeRestore);
    ASSERT_TRUE(reader.SelectArchive());
    EXPECT_TRUE(messages.Saw("Hittar ej filen '" + out + "missing.PBU'"));
    EXPECT_EQ(reader.baseName, "Firma");
    ASSERT_EQ(reader.ReadIndex(), 1);
    const std::string dst = dir.Folder("dst");
    ASSERT_TRUE(reader.SetModuleDestination(0, dst));
    ASSERT_TRUE(reader.Run(dst));
    EXPECT_EQ(ReadTree(dst), ReadTree(src));
}

TEST(BackupEx, RestoreChoiceOfEngineNumberedVolumes)
{
    CTempDir dir;
    CRecordingPresenter messages;
    CScopedMessagePresenter scopeMessages(&messages);
    CScriptedFileDialog dialog;
    CScopedFileDialog scopeDialog(&dialog);
    const std::string out = dir.Folder("out");
    // 6 + 23 = 29 bytes, just a header with a zero index offset and no records. That is enough to
    // be accepted as an archive, while notes.PBU is turned down for its type.
    WriteBytes(out + "QX3.PBU", std::string("\x65\x42\xC8\0\0\0", 6) + std::string(23, '\0'));
    WriteBytes(out + "notes.PBU", "not an archive");
    dialog.paths.push_back(out + "notes.PBU");
    dialog.paths.push_back(out + "QX3.PBU");
    CTestBackupEx reader(CPBackup::kModeRestore);
    ASSERT_TRUE(reader.SelectArchive());
    EXPECT_TRUE(messages.Saw("Felaktig backuptyp."));
    // The 3 is dropped from the base name, and the same title still reads as volume 3.
    EXPECT_EQ(reader.baseName, "QX");
    EXPECT_EQ(reader.Number("QX3"), 3);
    EXPECT_TRUE(dialog.requests[0].open);
    EXPECT_EQ(dialog.requests[0].caption, "Välj säkerhetskopia att återställa");
}

namespace {

// A sysfs tree of one block device, the device of the scratch folder's file
// system: /dev/block/<major>:<minor> links to a disk or to a partition of it.
struct CFakeSysfs
{
    // The link must carry the device number of the real file system under the scratch folder,
    // because that is what a lookup by stat will ask for. It therefore differs between machines
    // and is worked out here.
    CFakeSysfs(const CTempDir& dir, const std::string& scratch, bool partition, const char* removable)
    {
        root = dir.Folder("sys");
        struct stat st{};
        EXPECT_EQ(::stat(scratch.c_str(), &st), 0);
        const std::string disk = dir.Folder("sys/devices/pci0000:00/usb1/block/sdb");
        std::string device = disk;
        // A null pointer leaves the attribute file out, which is a different case from one that
        // contains "0".
        if (removable)
            WriteBytes(disk + "removable", std::string(removable) + "\n");
        // The partition lies inside the disk's folder and has no removable attribute of its own,
        // so the lookup must go up to the disk to find it.
        if (partition) {
            device = dir.Folder("sys/devices/pci0000:00/usb1/block/sdb/sdb1");
            WriteBytes(device + "partition", "1\n");
        }
        fs::create_directories(root + "dev/block");
        fs::create_symlink(device, root + "dev/block/" + std::to_string(major(st.st_dev)) + ":" +
                                       std::to_string(minor(st.st_dev)));
    }
    std::string root;
};

} // namespace

TEST(BackupEx, RemovableMediumFromSysfsAndTheMediaFolders)
{
    struct Case
    {
        const char* name;
        bool partition;
        const char* removable; // contents of the disk's attribute; null: none
        bool expected;
    };
    const Case cases[] = {
        {"removable disk", false, "1", true},
        {"fixed disk", false, "0", false},
        {"partition of a removable disk", true, "1", true},
        {"partition of a fixed disk", true, "0", false},
        {"no attribute", false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case: all cases share one device number, and the link could not
        // be created a second time in the same tree.
        CTempDir dir;
        const std::string scratch = dir.Folder("volume");
        CFakeSysfs sysfs(dir, scratch, c.partition, c.removable);
        // With no media folders given, only the sysfs tree can decide the answer.
        EXPECT_EQ(IsOnRemovableMedium(scratch, sysfs.root, {}), c.expected);
        // A folder still to be made is judged by the one above it.
        EXPECT_EQ(IsOnRemovableMedium(scratch + "ny/mapp/", sysfs.root, {}), c.expected);
    }

    CTempDir dir;
    const std::string media = dir.Folder("media/anna");
    // With an empty sysfs tree only the list of media folders can decide. A match on one entry of
    // the list is enough, and the folder asked about need not exist.
    const std::string empty = dir.Folder("sys-empty");
    EXPECT_TRUE(IsOnRemovableMedium(media + "USB-MINNE/", empty, {media}));
    EXPECT_TRUE(IsOnRemovableMedium(dir.Folder("media/anna/USB/backup"), empty, {"/nowhere/", media}));
    // "annalisa" begins with "anna" but is a sibling folder, so the comparison has to respect
    // folder boundaries.
    EXPECT_FALSE(IsOnRemovableMedium(dir.Folder("media/annalisa"), empty, {media}));
    EXPECT_FALSE(IsOnRemovableMedium(dir.Folder("home"), empty, {media}));
}

TEST(BackupEx, RescueKeysComeFromTheWindowLayer)
{
    struct CProbe : CPBackupEx
    {
        CProbe() : CPBackupEx(kModeRestore) {}
        bool Keys() { return AreRescueKeysDown(); }
    } probe;
    EXPECT_FALSE(probe.Keys()); // no window layer
    bool held = true;
    // The query is global and is asked anew on each call, as the change of held shows. The lambda
    // refers to a local variable, so it has to be removed before the test ends; without a query
    // the keys count as up.
    SetShiftCtrlQuery([&] { return held; });
    EXPECT_TRUE(probe.Keys());
    held = false;
    EXPECT_FALSE(probe.Keys());
    SetShiftCtrlQuery(nullptr);
    EXPECT_FALSE(probe.Keys());
}
