/*
 * Checks the path helpers: joining and splitting, which is plain string work, and the lookup of
 * user and temporary folders, which depends on the environment and the disk. The folder tests use
 * a fixture whose environment places those folders below the test's own root. Folders come back
 * with a trailing slash, so a name can be appended directly, and a temporary folder that is
 * refused comes back as an empty string.
 */
#include "util/file/path.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tests/util/file/temp_folder_fixture.h"

namespace
{
TEST(PathTest, JoinRules)
{
    struct Case
    {
        const char* folder;
        const char* name;
        const char* folderPath;
        const char* combined;
    };
    // Exactly one slash joins the parts, whichever side brings it. An empty folder adds none, so
    // "b" stays relative instead of becoming "/b". With a null name CombinePath drops the trailing
    // slash and MakeFolderPath adds it.
    const Case cases[] = {
        {"/a", "b", "/a/b/", "/a/b"},
        {"/a/", "/b", "/a/b/", "/a/b"},
        {"", "b", "b/", "b"},
        {"/a", nullptr, "/a/", "/a"},
        {"/a/", nullptr, "/a/", "/a"},
        {"/a/", "b.txt", "/a/b.txt/", "/a/b.txt"},
        {"", nullptr, "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MakeFolderPath(c.folder, c.name), c.folderPath) << c.folder;
        EXPECT_EQ(CombinePath(c.folder, c.name), c.combined) << c.folder;
    }
}

TEST(PathTest, InPlaceEdits)
{
    std::string path = "/a//";
    RemoveTrailingSlash(path);
    EXPECT_EQ(path, "/a/"); // only one
    std::string empty;
    RemoveTrailingSlash(empty);
    // An empty path stays empty, as a slash would turn it into the root folder.
    AddTrailingSlash(empty);
    EXPECT_EQ(empty, "");
    std::string raw = "/a";
    // The raw form puts in its slash without looking at either side, hence the double one.
    AppendPathRaw(raw, "/b");
    EXPECT_EQ(raw, "/a//b");
    std::string file = "/a/report";
    // The dot is added only if the extension lacks it. An extension already there is kept, so the
    // second call gives ".pdf.bak".
    AppendExtension(file, "pdf");
    AppendExtension(file, ".bak");
    EXPECT_EQ(file, "/a/report.pdf.bak");
}

TEST(PathTest, SplitRules)
{
    std::string folder, name, extension;
    // The last dot decides, and the extension keeps it: ".gz", with ".tar" left in the name.
    SplitPath("/a/b/archive.tar.gz", &folder, &name, &extension);
    EXPECT_EQ(folder, "/a/b/");
    EXPECT_EQ(name, "archive.tar");
    EXPECT_EQ(extension, ".gz");
    // Null means the part is not wanted, but a null extension also leaves it in the name: "b.txt",
    // not "b".
    SplitPath("b.txt", &folder, &name, nullptr);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "b.txt");
    EXPECT_EQ(GetFileTitlePart("/x/noext"), "noext");
    // A dot in a folder name does not start an extension.
    EXPECT_EQ(GetFileExtension("/x.d/noext"), "");
    // A trailing slash makes no difference to the parent. The root is its own parent, so code that
    // climbs upwards must stop there itself.
    EXPECT_EQ(GetParentFolder("/a/b/"), "/a/");
    EXPECT_EQ(GetParentFolder("/a/b"), "/a/");
    EXPECT_EQ(GetParentFolder("/a/"), "/");
    EXPECT_EQ(GetParentFolder("/"), "/");
}

TEST(PathTest, NetworkPaths)
{
    std::string server, share, folder, title, extension;
    SplitUncPath("//srv/share/d/f.txt", &server, &share, nullptr, &folder, &title, &extension);
    EXPECT_EQ(server, "//srv");
    EXPECT_EQ(share, "share");
    EXPECT_EQ(folder, "/d/");
    EXPECT_EQ(title, "f");
    // With nothing after it, "share" is taken as the file title and the share comes back empty.
    SplitUncPath("//srv/share", &server, &share, nullptr, &folder, &title, nullptr);
    EXPECT_EQ(server, "//srv");
    EXPECT_EQ(share, "");
    EXPECT_EQ(folder, "/");
    EXPECT_EQ(title, "share");
    // The root of a network path includes the share; that of a local path is just "/".
    EXPECT_EQ(GetRootFolder("//srv/share/d/f.txt"), "//srv/share/");
    EXPECT_EQ(GetRootFolder("/x/y"), "/");
}

class PathFolderTest : public CTempFolderTest
{
};

TEST_F(PathFolderTest, XdgFoldersEndWithSlashAndFollowTheEnvironment)
{
    std::string path;
    ASSERT_TRUE(GetShellFolderPath(path, EShellFolder::Settings));
    EXPECT_EQ(path, Path("config/"));
    ASSERT_TRUE(GetAppFolderPath(path, EShellFolder::State));
    EXPECT_EQ(path, Path("state/tamrell2025/"));
    // A relative XDG value is ignored, as the XDG rules say.
    Set("XDG_DATA_HOME", "relative");
    // With the relative value ignored, the folder is built from HOME and ".local/share/".
    Set("HOME", Path("home"));
    ASSERT_TRUE(GetShellFolderPath(path, EShellFolder::Data));
    EXPECT_EQ(path, Path("home/.local/share/"));
}

TEST_F(PathFolderTest, DocumentsFolderFromUserDirs)
{
    Set("HOME", Path("home"));
    // The "#" line is skipped and $HOME is replaced by its value.
    WriteFile("config/user-dirs.dirs", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokument\"\n");
    std::string path, name;
    ASSERT_TRUE(GetShellFolderPath(path, EShellFolder::Documents));
    EXPECT_EQ(path, Path("home/Dokument/"));
    ASSERT_TRUE(GetShellFolderDisplayName(name, EShellFolder::Documents));
    EXPECT_EQ(name, "Dokument");
    // A path in the documents folder is shown from that folder's own name on; one outside it comes
    // back unchanged.
    EXPECT_EQ(ToPersonalDisplayPath(Path("home/Dokument")), "Dokument/");
    EXPECT_EQ(ToPersonalDisplayPath(Path("home/Dokument/a.pdf")), "Dokument/a.pdf");
    EXPECT_EQ(ToPersonalDisplayPath("/elsewhere/a.pdf"), "/elsewhere/a.pdf");
    EXPECT_EQ(FromShellDisplayPath("Dokument/a.pdf", EShellFolder::Documents),
              Path("home/Dokument/a.pdf"));
    // Swapping the folder for a token and back must give the same path again.
    EXPECT_EQ(RestoreShellFolderPrefix(
                  ReplaceShellFolderPrefix(Path("home/Dokument/x"), EShellFolder::Documents, "$DOC"),
                  EShellFolder::Documents, "$DOC"),
              Path("home/Dokument/x"));
}

TEST_F(PathFolderTest, TempFolderIsPrivatePerUserOrNamedByVariable)
{
    // A value from the surrounding environment would otherwise decide the result.
    unsetenv("PDFTEMP");
    const std::string temp = GetTempFolder("PDFTEMP");
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp, Path("tmp/tamrell2025-" + std::to_string(geteuid()) + "/"));
    // lstat looks at the entry itself, so a link in the folder's place would not pass for the
    // folder. Mode 0700 lets only the owner in.
    struct stat info{};
    ASSERT_EQ(lstat(temp.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    Set("PDFTEMP", Path("pdf"));
    // A folder named by the variable is used as it is, with no per-user folder below it.
    EXPECT_EQ(GetTempFolder("PDFTEMP"), Path("pdf/"));
    unsetenv("PDFTEMP");
}

TEST_F(PathFolderTest, TempFolderRefusesAForeignOrLinkedFolder)
{
    const std::string name = "tamrell2025-" + std::to_string(geteuid());
    // A link planted at the name must not be used.
    ASSERT_EQ(symlink(Path("elsewhere").c_str(), Path("tmp/" + name).c_str()), 0);
    // The link's target is a real folder with mode 0700, so the refusal comes from the link and
    // not from a bad target.
    mkdir(Path("elsewhere").c_str(), 0700);
    EXPECT_EQ(GetTempFolder(), "");
    unlink(Path("tmp/" + name).c_str());
    // A folder others can enter neither.
    mkdir(Path("tmp/" + name).c_str(), 0777);
    // mkdir's mode is cut by the umask, for example from 0777 to 0755 with 022, so chmod sets the
    // open mode for certain.
    chmod(Path("tmp/" + name).c_str(), 0777);
    EXPECT_EQ(GetTempFolder(), "");
}
} // namespace
