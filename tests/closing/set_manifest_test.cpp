#include "closing/set_manifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "util/file/cache_file.h"
#include "util/file/file_ops.h"
#include "util/file/md5.h"
#include "util/file/path.h"

namespace
{
class SetManifestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bin = CombinePath(m_tmp.Create(), "bin");
        m_staging = CombinePath(m_tmp.GetPath(), "~bin.new");
        ASSERT_TRUE(CreateFolderTree(m_bin));
        ASSERT_TRUE(CreateFolderTree(m_staging));
    }

    std::string Staged(const std::string& name) const { return CombinePath(m_staging, name); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(Staged(name), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // The manifest line of `name` as the bytes make it.
    static CSetManifestFile Expected(const std::string& name, const std::string& bytes)
    {
        return {name, bytes.size(), CPMd5::HexDigestOf(bytes)};
    }

    static void ExpectFiles(const CSetManifest& manifest, const std::vector<CSetManifestFile>& expected)
    {
        ASSERT_EQ(manifest.files.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(manifest.files[i].name, expected[i].name);
            EXPECT_EQ(manifest.files[i].size, expected[i].size);
            EXPECT_EQ(manifest.files[i].digest, expected[i].digest);
        }
    }

    CTmpDirectory m_tmp;
    std::string m_bin;
    std::string m_staging;
};

TEST_F(SetManifestTest, FilesDescribedOnThreadsListAsTheirBytes)
{
    // A file larger than one read of the digest, one empty, one small.
    const std::string large(300000, 'x');
    Write("BlkData.bin", large);
    Write("Tom.bin", "");
    Write("Br.bin", "balans");
    const std::vector<std::string> written{"BlkData.bin", "Tom.bin", "Br.bin", kSetManifestName};
    CSetFileDescriber described;
    for (const char* name : {"BlkData.bin", "Tom.bin", "Br.bin"})
        described.Start(name, Staged(name));
    CSetManifest manifest;
    ASSERT_TRUE(MakeNextSetManifest(m_bin, m_staging, written, manifest, &described));
    ExpectFiles(manifest, {Expected("BlkData.bin", large), Expected("Tom.bin", ""), Expected("Br.bin", "balans")});
    EXPECT_EQ(manifest.generation, 1u);
}

TEST_F(SetManifestTest, FilesWithoutAThreadsDescriptionAreDescribedByTheManifest)
{
    Write("BlkData.bin", "first");
    Write("Br.bin", "balans");
    Write("Rr.bin", "resultat");
    CSetFileDescriber described;
    described.Start("BlkData.bin", Staged("BlkData.bin"));
    // Rewritten after its thread started: the thread may have read either.
    Write("BlkData.bin", "second, longer");
    described.Start("BlkData.bin", Staged("BlkData.bin"));
    // A thread that found nothing to read.
    described.Start("Br.bin", Staged("saknas.bin"));
    // Rr.bin was never given.
    CSetManifest manifest;
    ASSERT_TRUE(MakeNextSetManifest(m_bin, m_staging, {"BlkData.bin", "Br.bin", "Rr.bin"}, manifest, &described));
    ExpectFiles(manifest, {Expected("BlkData.bin", "second, longer"), Expected("Br.bin", "balans"),
                           Expected("Rr.bin", "resultat")});
}

TEST_F(SetManifestTest, AFileMissingFromTheStagingFolderFailsTheManifest)
{
    Write("BlkData.bin", "record");
    CSetFileDescriber described;
    described.Start("BlkData.bin", Staged("BlkData.bin"));
    described.Start("Br.bin", Staged("Br.bin"));
    CSetManifest manifest;
    EXPECT_FALSE(MakeNextSetManifest(m_bin, m_staging, {"BlkData.bin", "Br.bin"}, manifest, &described));
}
// Files written through the record file's writer while the describer follows
// them: the manifest lists the bytes that lie on disk, however they were
// written, and a followed file the save never finished leaves nothing waiting.
TEST_F(SetManifestTest, FollowedFilesListAsTheBytesOnDisk)
{
    struct CCase
    {
        const char* name;
        // After the plain run of texts: 0 nothing, 1 the first field written
        // again from the start, 2 the file cut short.
        int after;
    };
    const CCase cases[] = {{"BlkData.bin", 0}, {"Rewritten.bin", 1}, {"Cut.bin", 2}, {"Tom.bin", 0}};
    CSetFileDescriber described;
    std::vector<std::string> written;
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPWriteFile file;
        ASSERT_TRUE(file.Open(Staged(c.name), CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        file.SetCacheMode(CPCacheFile::kCacheWrite);
        file.SetWrittenBytes(described.Follow(c.name, Staged(c.name)));
        // Far more than one buffer and one piece handed to the thread.
        if (std::string(c.name) != "Tom.bin")
            for (int i = 0; i < 60000; ++i)
                file.WriteString("rad " + std::to_string(i) + " räkenskapsår");
        if (c.after == 1)
        {
            file.SeekToBegin();
            file.WriteInt(0x01020304);
        }
        if (c.after == 2)
            file.SetLength(1000);
        ASSERT_TRUE(file.Close());
        described.Start(c.name, Staged(c.name));
        written.push_back(c.name);
    }
    CSetManifest manifest;
    ASSERT_TRUE(MakeNextSetManifest(m_bin, m_staging, written, manifest, &described));
    std::vector<CSetManifestFile> expected;
    for (const CCase& c : cases)
    {
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(Staged(c.name), bytes));
        expected.push_back(Expected(c.name, bytes));
    }
    ExpectFiles(manifest, expected);
    EXPECT_EQ(manifest.files[2].size, 1000u);

    // A followed file the save gave up on before it was complete.
    CSetFileDescriber abandoned;
    {
        CPWriteFile file;
        ASSERT_TRUE(file.Open(Staged("Br.bin"), CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        file.SetCacheMode(CPCacheFile::kCacheWrite);
        file.SetWrittenBytes(abandoned.Follow("Br.bin", Staged("Br.bin")));
        file.WriteString("balans");
        ASSERT_TRUE(file.Close());
    }
    CSetManifestFile none;
    EXPECT_FALSE(abandoned.Take("Br.bin", none));
}
} // namespace
