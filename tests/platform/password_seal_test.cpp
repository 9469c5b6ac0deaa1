/*
 * Checks the sealing of passwords with a key kept in a file: creating and loading the key, sealing
 * and unsealing, and refusing key files that are not private to their owner. LoadKey comes first
 * in each test, and its state tells whether Seal and Unseal have a key to work with. The fixture
 * gives the tests a scratch folder and a key path inside it, and can plant key files with chosen
 * bytes and rights.
 */
#include "platform/password_seal.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;
using EKeyState = CPasswordSeal::EKeyState;

class PasswordSealTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An unset and an empty TMPDIR both fall back to /tmp. The process id keeps test processes
        // running side by side apart, and the removal clears what an earlier process with the same
        // id may have left.
        const char* tmp = std::getenv("TMPDIR");
        m_folder = fs::path(tmp && *tmp ? tmp : "/tmp") / ("seal-test-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // The "keys" folder is not created here, so LoadKey(true) has to make the parent folder
        // itself.
        m_keyFile = (m_folder / "keys" / "login.key").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    void WriteKeyFile(const std::string& bytes, mode_t mode)
    {
        fs::create_directories(fs::path(m_keyFile).parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are written
        // before the rights change. chmod then sets the mode exactly, whatever the umask, and can
        // take away the owner's own right to write.
        std::ofstream(m_keyFile, std::ios::binary) << bytes;
        chmod(m_keyFile.c_str(), mode);
    }

    fs::path m_folder;
    std::string m_keyFile;
};

TEST_F(PasswordSealTest, NewKeyFileIsPrivateAndSealsRoundTrip)
{
    CPasswordSeal seal(m_keyFile);
    // With false a missing key is only reported; nothing may appear on disk until creation is
    // asked for.
    EXPECT_EQ(seal.LoadKey(false), EKeyState::kMissing);
    EXPECT_FALSE(fs::exists(m_keyFile));
    ASSERT_EQ(seal.LoadKey(true), EKeyState::kCreated);
    struct stat info;
    ASSERT_EQ(stat(m_keyFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);

    // The last password holds a NUL, hence its explicit length of 3; it must come back whole and
    // not end at the first character.
    for (const std::string& password : {std::string("hemligt"), std::string("åäö ÅÄÖ €"), std::string(500, 'x'),
                                       std::string("a\0b", 3)})
    {
        const std::string sealed = seal.Seal("anna@example.se", password);
        ASSERT_FALSE(sealed.empty());
        EXPECT_EQ(sealed.find(password), std::string::npos);
        EXPECT_EQ(sealed.find_first_of("\r\n"), std::string::npos); // one value of a settings file
        // A second process reads the same key from the file.
        CPasswordSeal reader(m_keyFile);
        ASSERT_EQ(reader.LoadKey(false), EKeyState::kOk);
        EXPECT_EQ(reader.Unseal("anna@example.se", sealed), password);
    }
    // Two seals of one password differ (a fresh nonce each time).
    EXPECT_NE(seal.Seal("anna@example.se", "hemligt"), seal.Seal("anna@example.se", "hemligt"));
}

TEST_F(PasswordSealTest, SealedTextOpensOnlyForItsUserAndKey)
{
    CPasswordSeal seal(m_keyFile);
    ASSERT_EQ(seal.LoadKey(true), EKeyState::kCreated);
    const std::string sealed = seal.Seal("anna@example.se", "hemligt");

    EXPECT_FALSE(seal.Unseal("bertil@example.se", sealed)); // moved to another user name
    std::string flipped = sealed;
    // Index 10 lies past the five-character "gcm1:" prefix. The replacement is always a different
    // letter yet still valid base64, so the text decodes and must be refused because its content
    // was altered.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(seal.Unseal("anna@example.se", flipped));
    // Four characters are one whole base64 group, so the shortened text still decodes but lacks
    // its last bytes.
    EXPECT_FALSE(seal.Unseal("anna@example.se", sealed.substr(0, sealed.size() - 4)));
    EXPECT_FALSE(seal.Unseal("anna@example.se", "hemligt"));         // clear text is not a seal
    EXPECT_FALSE(seal.Unseal("anna@example.se", "gcm1:"));           // no nonce, no tag
    EXPECT_FALSE(seal.Unseal("anna@example.se", "gcm1:!!!!"));       // not base64
    EXPECT_FALSE(seal.Unseal("anna@example.se", ""));

    // Another key (the key file replaced): the old seal does not open.
    fs::remove(m_keyFile);
    CPasswordSeal other(m_keyFile);
    ASSERT_EQ(other.LoadKey(true), EKeyState::kCreated);
    EXPECT_FALSE(other.Unseal("anna@example.se", sealed));
}

TEST_F(PasswordSealTest, KeyFilesThatAreRefused)
{
    const std::string key(32, '\x11');
    const struct
    {
        const char* what;
        std::string bytes;
        mode_t mode;
        EKeyState expected;
    } cases[] = {
        {"owner only", key, 0600, EKeyState::kOk},
        {"owner read only", key, 0400, EKeyState::kOk},
        {"group may read", key, 0640, EKeyState::kReadableByOthers},
        {"others may read", key, 0604, EKeyState::kReadableByOthers},
        {"group may write", key, 0620, EKeyState::kReadableByOthers},
        {"everyone", key, 0666, EKeyState::kReadableByOthers},
        {"too short", std::string(31, '\x11'), 0600, EKeyState::kDamaged},
        {"too long", std::string(33, '\x11'), 0600, EKeyState::kDamaged},
        {"empty", std::string(), 0600, EKeyState::kDamaged},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The file of the row before must go first: one with mode 0400 could not be opened for
        // writing by an ordinary user.
        fs::remove(m_keyFile);
        WriteKeyFile(c.bytes, c.mode);
        CPasswordSeal seal(m_keyFile);
        // Creation is allowed here on purpose: even so, a file that exists but is unfit must be
        // reported and left as it is.
        EXPECT_EQ(seal.LoadKey(true), c.expected);
        EXPECT_EQ(seal.HasKey(), c.expected == EKeyState::kOk);
        EXPECT_EQ(fs::file_size(m_keyFile), c.bytes.size()); // a refused file is never replaced
        if (c.expected != EKeyState::kOk)
        {
            // Without a key Seal answers with an empty string, so callers must check for that
            // before storing the result.
            EXPECT_TRUE(seal.Seal("anna@example.se", "hemligt").empty());
        }
    }
    // Only wrong rights or a wrong owner count as refused; a file of the wrong length is damaged,
    // which is a separate answer.
    EXPECT_TRUE(IsRefusedKeyFile(EKeyState::kReadableByOthers));
    EXPECT_TRUE(IsRefusedKeyFile(EKeyState::kForeignOwner));
    EXPECT_FALSE(IsRefusedKeyFile(EKeyState::kDamaged));
}

TEST_F(PasswordSealTest, LinksAndFoldersInPlaceOfTheKeyFileAreRefused)
{
    // The link's target is a key file that would load by itself, so the link alone is the reason
    // for the refusal.
    WriteKeyFile(std::string(32, '\x22'), 0600);
    const std::string link = (m_folder / "keys" / "link.key").string();
    fs::create_symlink(m_keyFile, link);
    CPasswordSeal viaLink(link);
    EXPECT_EQ(viaLink.LoadKey(true), EKeyState::kDamaged);

    const std::string folder = (m_folder / "keys" / "folder.key").string();
    fs::create_directory(folder);
    CPasswordSeal viaFolder(folder);
    EXPECT_EQ(viaFolder.LoadKey(true), EKeyState::kDamaged);
}

TEST_F(PasswordSealTest, ForeignOwnerIsRefused)
{
    // The owner is checked before the rights: a private file of another
    // user's is refused too. Root gives a file away; anyone else takes one
    // of root's.
    std::string foreign = m_keyFile;
    if (geteuid() == 0)
    {
        // Length and rights are those of an accepted key, which leaves the owner as the only
        // ground for refusal.
        WriteKeyFile(std::string(32, '\x33'), 0600);
        ASSERT_EQ(chown(m_keyFile.c_str(), 65534, 65534), 0);
    }
    else
    {
        foreign = "/etc/debian_version";
        // The test needs a file that exists: where there is none, LoadKey(true) would try to
        // create a key at that path.
        if (!fs::exists(foreign))
            GTEST_SKIP() << "no file of another user's to test with";
    }
    CPasswordSeal seal(foreign);
    EXPECT_EQ(seal.LoadKey(true), EKeyState::kForeignOwner);
    EXPECT_FALSE(seal.HasKey());
}
} // namespace
