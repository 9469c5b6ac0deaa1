/*
 * Tests reading, writing, deleting and migrating settings in ini files, and the refusal to write
 * through links. The free functions take section, key and file on each call, while CPIniFile binds
 * a file and a section once. An absolute path is used as it stands, and a bare name is resolved
 * into the settings folder. Migration also needs the application object registered with
 * SetAppSupport, which names the file and section that a key is moved from.
 */
#include "util/file/ini_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/posix_file.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/value/app_support.h"

namespace
{
class IniFileTest : public CTempFolderTest
{
protected:
    // The migration test registers a local CAppSupport, which is destroyed when the test body
    // ends. The pointer is cleared here so that no later code reaches the dead object.
    void TearDown() override
    {
        SetAppSupport(nullptr);
        CTempFolderTest::TearDown();
    }
};

TEST_F(IniFileTest, ReadingFollowsProfileRules)
{
    const std::string file = WriteFile("a.ini",
                                       "; comment\r\n"
                                       "[Tamrell]\r\n"
                                       "  CacheFile = 0 \r\n"
                                       "Name=\"  quoted  \"\r\n"
                                       "Single='x'\r\n"
                                       "cachefile=1\r\n"
                                       "Empty=\r\n"
                                       "[TAMRELL]\r\n"
                                       "Late=1\r\n"
                                       "[Other]\r\n"
                                       "Name=other\r\n");
    const char* f = file.c_str();
    EXPECT_EQ(GetIniString("tamrell", "CACHEFILE", "d", f), "0"); // case-blind, first wins
    // Double quotes keep the blanks at both ends. Without quotes the value is trimmed, as " 0 " is
    // read as "0" above.
    EXPECT_EQ(GetIniString("Tamrell", "Name", "d", f), "  quoted  ");
    EXPECT_EQ(GetIniString("Tamrell", "Single", "d", f), "x");
    // A key with nothing after the equals sign is present, so its empty value wins over the
    // default.
    EXPECT_EQ(GetIniString("Tamrell", "Empty", "d", f), "");
    EXPECT_EQ(GetIniString("Tamrell", "Late", "d", f), "d"); // only the first section counts
    EXPECT_EQ(GetIniString("Tamrell", "Missing", "d", f), "d");
    // A null default gives an empty result even though the key exists, and so does an empty file
    // name on the next line, where the default "d" is ignored.
    EXPECT_EQ(GetIniString("Tamrell", "Name", nullptr, f), "");
    EXPECT_EQ(GetIniString("Tamrell", "Name", "d", ""), "");
    EXPECT_EQ(GetIniInt("Tamrell", "CacheFile", 7, f), 0);
    EXPECT_EQ(GetIniInt("Tamrell", "Missing", 7, f), 7);
    // The default stands in for a missing key only. Text that is not a number reads as 0, not 7.
    EXPECT_EQ(GetIniInt("Tamrell", "Name", 7, f), 0);
    EXPECT_EQ(GetIniSectionNames(file), (std::vector<std::string>{"Tamrell", "Other"}));
    // Only the first [Tamrell] section is listed, and a repeated key once in its first spelling:
    // "cachefile" and "Late" are both absent.
    EXPECT_EQ(GetIniKeyNames(file, "TAMRELL"),
              (std::vector<std::string>{"CacheFile", "Name", "Single", "Empty"}));
}

TEST_F(IniFileTest, WritingKeepsTheRestOfTheFile)
{
    const std::string file = WriteFile("w.ini", "; keep me\n[A]\nx=1\n\n[B]\ny=2\n");
    const char* f = file.c_str();
    // The key is found without regard to case, but the line is rewritten in the caller's spelling:
    // "x=1" becomes "X=changed".
    EXPECT_TRUE(IniWriteString("a", "X", "changed", f));
    // The value gets quotes because reading would otherwise trim its blanks. The new key goes
    // after the last key of the section, ahead of the blank line that separates it from [B].
    EXPECT_TRUE(IniWriteString("A", "z", "  padded ", f));
    EXPECT_TRUE(IniWriteInt("C", "n", -5, f));
    EXPECT_EQ(ReadFile(file), "; keep me\n[A]\nX=changed\nz=\"  padded \"\n\n[B]\ny=2\n\n[C]\nn=-5\n");
    EXPECT_EQ(GetIniString("A", "z", "", f), "  padded ");
    EXPECT_TRUE(IniDeleteKey("B", "Y", f));
    // The file comes first in this call, unlike in IniDeleteKey. The blank line after the section
    // goes with it, but the comment above the header stays.
    EXPECT_TRUE(IniDeleteSection(f, "a"));
    EXPECT_EQ(ReadFile(file), "; keep me\n[B]\n\n[C]\nn=-5\n");

    // These calls are refused before they can damage the file: a line break would start a line of
    // its own, and "k=v" would read back as key "k". A null value is no request to delete;
    // IniDeleteKey does that.
    EXPECT_FALSE(IniWriteString("A", "k", "two\nlines", f));
    EXPECT_FALSE(IniWriteString("A", "k=v", "x", f));
    EXPECT_FALSE(IniWriteString("A", "k", nullptr, f));
    EXPECT_FALSE(IniWriteString(nullptr, "k", "v", f));
}

TEST_F(IniFileTest, DeletingAKeyRemovesEveryLineOfIt)
{
    const std::string file = WriteFile("d.ini", "[A]\nk=new\nother=1\nK=old\n[B]\nk=b\n");
    const char* f = file.c_str();
    // Reading takes the first match, so removing only "k=new" would bring the older "K=old" back
    // to life. The key of the same name in [B] is not touched.
    EXPECT_TRUE(IniDeleteKey("a", "k", f));
    EXPECT_EQ(GetIniString("A", "k", "none", f), "none");
    EXPECT_EQ(ReadFile(file), "[A]\nother=1\n[B]\nk=b\n");
    EXPECT_TRUE(IniDeleteKey("A", "k", f)); // nothing left to delete
    EXPECT_EQ(ReadFile(file), "[A]\nother=1\n[B]\nk=b\n");
}

TEST_F(IniFileTest, NamesThatCannotReadBackAreNotWritten)
{
    // A line break in a section name would write lines of its own (here a
    // key of section B), a ']' would end the name early, a name with a blank
    // at an end is read trimmed and never found again, a key starting with
    // ';' or '#' is a comment.
    const std::string file = WriteFile("n.ini", "[B]\ny=2\n");
    const char* f = file.c_str();
    for (const char* section : {"A]\nLasSkriv=W\n[B", "A\r", "A]B", " A", "A\t"})
        EXPECT_FALSE(IniWriteString(section, "k", "v", f)) << section;
    for (const char* key : {" k", "k ", ";k", "#k", "k\r"})
        EXPECT_FALSE(IniWriteString("B", key, "v", f)) << key;
    // Ten refused writes later the file is byte for byte the same, so a refusal leaves no empty
    // section or half line behind.
    EXPECT_EQ(ReadFile(file), "[B]\ny=2\n");
    EXPECT_EQ(GetIniString("B", "LasSkriv", "absent", f), "absent");
    // Blanks inside names are kept and read back.
    EXPECT_TRUE(IniWriteString("Ny sektion", "en nyckel", "v", f));
    EXPECT_EQ(GetIniString("ny SEKTION", "EN nyckel", "", f), "v");
}

TEST_F(IniFileTest, FailedWriteLeavesTheOldFile)
{
    const std::string file = WriteFile("f.ini", "[A]\nx=1\n");
    // Each round fails another step of replacing the file. The old text must survive them all,
    // since settings outside the changed key would be lost with it.
    for (posix::EFileOp op : {posix::EFileOp::Write, posix::EFileOp::Fsync, posix::EFileOp::Rename})
    {
        posix::CScopedFileFault fault(op, EIO);
        EXPECT_FALSE(IniWriteString("A", "x", "2", file.c_str()));
        EXPECT_EQ(ReadFile(file), "[A]\nx=1\n");
    }
}

TEST_F(IniFileTest, RelativeNamesLiveInTheSettingsFolder)
{
    EXPECT_EQ(ResolveIniPath("tamrell.ini"), Path("config/tamrell2025/tamrell.ini"));
    EXPECT_TRUE(IniWriteString("S", "k", "v", "tamrell.ini"));
    EXPECT_TRUE(Exists(Path("config/tamrell2025/tamrell.ini")));
    // Writing and reading resolve the bare name in the same way, so the value is found again
    // whatever the working directory is.
    EXPECT_EQ(GetIniString("S", "k", "", "tamrell.ini"), "v");
}

TEST_F(IniFileTest, ObjectWithoutFileDoesNothing)
{
    CPIniFile ini("", "S");
    EXPECT_FALSE(ini.WriteString("k", "v"));
    EXPECT_FALSE(ini.WriteInt("k", 1));
    EXPECT_EQ(ini.GetLogFelnet(), 0);
    EXPECT_FALSE(ini.IsLogFelnet());
    // Even the default is dropped when there is no file, which agrees with GetIniString for an
    // empty file name.
    EXPECT_EQ(ini.GetString("k", "d"), "");
}

TEST_F(IniFileTest, WebServiceLoggingIsOffUnlessAskedFor)
{
    const std::string file = WriteFile("l.ini", "[S]\n");
    CPIniFile ini(file.c_str(), "S");
    // The key is missing at this point, and missing must read as 0, that is off.
    EXPECT_EQ(ini.GetLogFelnet(), 0);
    EXPECT_FALSE(ini.IsLogFelnet());
    EXPECT_TRUE(ini.WriteInt("LogFelnet", 1));
    EXPECT_EQ(ini.GetLogFelnet(), 1);
    EXPECT_TRUE(ini.IsLogFelnet());
    EXPECT_TRUE(ini.WriteLogg(true));
    EXPECT_EQ(ini.GetString("Logg", ""), "1");
}

TEST_F(IniFileTest, MigrationMovesAKeyOnce)
{
    CAppSupport app;
    app.m_settingsFilePath = WriteFile("app.ini", "[App]\nOld=42\nBad=abc\nEmptyHere=x\n");
    app.m_settingsSectionName = "App";
    SetAppSupport(&app);
    const std::string own = WriteFile("own.ini", "[Own]\nEmptyHere=\n");
    CPIniFile ini(own.c_str(), "Own");

    // The first read finds nothing in own.ini, takes "42" from app.ini, stores it in own.ini and
    // deletes it from app.ini.
    EXPECT_EQ(ini.GetStringMigrated("Old"), "42");
    EXPECT_EQ(GetIniString("Own", "Old", "-", own.c_str()), "42");
    EXPECT_EQ(GetIniString("App", "Old", "-", app.m_settingsFilePath.c_str()), "-");
    // Answered from own.ini, since the key is gone from app.ini; a default of 0 here would mean
    // that the value was lost in the move.
    EXPECT_EQ(ini.GetIntMigrated("Old", 0), 42);

    EXPECT_EQ(ini.GetStringMigrated("EmptyHere"), ""); // present here: not looked up there
    EXPECT_EQ(GetIniString("App", "EmptyHere", "-", app.m_settingsFilePath.c_str()), "x");
    // "abc" is no number and gives the default 9, where GetIniInt gives 0 for such text.
    EXPECT_EQ(ini.GetIntMigrated("Bad", 9), 9);
    EXPECT_EQ(ini.GetIntMigrated("Nowhere", 9), 9);
    EXPECT_TRUE(ini.GetBoolMigrated("Nowhere", true));
}
} // namespace

namespace
{
// A settings file that is a link is neither written through nor replaced by
// a plain file: the write fails, the link and what it points to stay, and
// the user is told once.
TEST_F(IniFileTest, ASettingsFileThatIsALinkIsNeitherWrittenThroughNorReplaced)
{
    CScriptedPresenter presenter;
    // Declared after the presenter it points to, so it is destroyed first and the presenter
    // outlives its use.
    CScopedMessagePresenter scoped(&presenter);
    const std::string shared = WriteFile("delad.ini", "[A]\nx=1\n");
    CreateFolderTree(Path("config/tamrell2025/"));
    const std::string ini = Path("config/tamrell2025/TAMRELL.INI");
    ASSERT_EQ(symlink(shared.c_str(), ini.c_str()), 0);
    EXPECT_FALSE(IniWriteString("A", "x", "2", "TAMRELL.INI"));
    // A second refused write must not open a second box, which the count of 1 below confirms.
    EXPECT_FALSE(IniWriteString("A", "y", "3", "TAMRELL.INI"));
    EXPECT_TRUE(std::filesystem::is_symlink(ini));
    EXPECT_EQ(ReadFile(shared), "[A]\nx=1\n");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("'" + ini + "' är en länk"), std::string::npos) << presenter.boxes[0].text;
    // Read as it stands all the same.
    EXPECT_EQ(GetIniString("A", "x", "", "TAMRELL.INI"), "1");
}
} // namespace

namespace
{
// A settings folder that is a link is not written through either: the
// settings file in the folder it points to stays as it was, the user is told
// once, naming the folder, and the program log says so.
TEST_F(IniFileTest, ASettingsFolderThatIsALinkIsNotWrittenThrough)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    CreateFolderTree(Path("elsewhere/"));
    const std::string shared = WriteFile("elsewhere/TAMRELL.INI", "[A]\nx=1\n");
    CreateFolderTree(Path("config/"));
    const std::string folder = Path("config/tamrell2025");
    ASSERT_EQ(symlink(Path("elsewhere").c_str(), folder.c_str()), 0);
    ResetAppLog();
    EXPECT_FALSE(IniWriteString("A", "x", "2", "TAMRELL.INI"));
    EXPECT_FALSE(IniWriteString("A", "y", "3", "TAMRELL.INI"));
    EXPECT_EQ(ReadFile(shared), "[A]\nx=1\n");
    // One entry means that TAMRELL.INI is alone in the target folder: no temporary file was made
    // there on the way to the refusal.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("elsewhere")),
                            std::filesystem::directory_iterator()),
              1);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // The message names the linked folder, not the settings file inside it, because the folder is
    // what the user has to change.
    EXPECT_NE(presenter.boxes[0].text.find("'" + folder + "' är en länk"), std::string::npos) << presenter.boxes[0].text;
    ResetAppLog();
    EXPECT_NE(ReadFile(GetAppLogPath()).find("'" + folder + "' är en länk"), std::string::npos);
    EXPECT_EQ(GetIniString("A", "x", "", "TAMRELL.INI"), "1");
}
} // namespace
