/*
 * Keeps a 32-byte key in memory and uses it to turn passwords into sealed text and back. LoadKey
 * has to succeed first: it reads the key file or creates it, and sets m_hasKey, without which Seal
 * returns an empty string and Unseal nullopt. Both work on the same byte layout of nonce, cipher
 * text and tag, so a change to one must be matched in the other. Key and plain-text buffers are
 * wiped with OPENSSL_cleanse, because a plain memset before the end of a buffer's life may be
 * optimised away.
 */
#include "platform/password_seal.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "util/value/base64.h"

namespace
{
// Must equal the size of m_key in the header: LoadKey checks the file against this constant but
// reads and copies by the size of the arrays.
constexpr size_t kKeySize = 32;
// Nonce and tag size fix where the parts of a sealed text lie. With other values, texts sealed
// earlier no longer open.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// The format marker in front of every sealed text.
constexpr const char* kFormat = "gcm1:";
// The longest password a sealed text may carry; anything longer is damage.
constexpr size_t kMaxSealedPassword = 4096;

// The library's Base64 (strict: whole groups of four, padding only at the end).
std::string Base64Encode(const std::vector<unsigned char>& bytes)
{
    return Base64EncodeString(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<unsigned char>> Base64Decode(const std::string& text)
{
    std::string bytes;
    if (!Base64DecodeString(text, bytes))
        return std::nullopt;
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// This text is authenticated but not stored in the sealed text. Unseal must rebuild it byte for
// byte, so changing the label makes existing sealed texts unreadable.
std::string AssociatedData(const std::string& userName)
{
    return std::string("tamrell-login\n") + userName;
}

// Reads exactly `size` bytes; false on a short file or an error.
bool ReadAll(int fd, unsigned char* data, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        const ssize_t got = read(fd, data + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 means the file ended before `size` bytes came.
        if (got <= 0)
            return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

bool WriteAll(int fd, const unsigned char* data, size_t size)
{
    // write may take only part of the data, so the loop goes on from where it stopped.
    size_t done = 0;
    while (done < size)
    {
        const ssize_t put = write(fd, data + done, size - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<size_t>(put);
    }
    return true;
}
} // namespace

bool IsRefusedKeyFile(CPasswordSeal::EKeyState state)
{
    return state == CPasswordSeal::EKeyState::kForeignOwner || state == CPasswordSeal::EKeyState::kReadableByOthers;
}

// Only stores the path; the file is not touched before LoadKey.
CPasswordSeal::CPasswordSeal(std::string keyFile) : m_keyFile(std::move(keyFile)) {}

CPasswordSeal::~CPasswordSeal()
{
    OPENSSL_cleanse(m_key, sizeof m_key);
}

CPasswordSeal::EKeyState CPasswordSeal::LoadKey(bool createWhenMissing)
{
    // The old key is dropped before anything can fail, so a failed reload leaves no key rather
    // than the previous one.
    m_hasKey = false;
    OPENSSL_cleanse(m_key, sizeof m_key);
    // O_NOFOLLOW: a link planted in place of the key file is not followed.
    int fd = open(m_keyFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    // ENOENT also covers a missing folder. A symbolic link at the path, even a dangling one, gives
    // ELOOP instead because of O_NOFOLLOW, so no key is created for it.
    if (fd < 0 && errno == ENOENT)
    {
        if (!createWhenMissing)
            return EKeyState::kMissing;
        // The error code keeps these calls from throwing. It isn't examined, because without the
        // folder the open below fails and gives kFailed. A folder that already exists keeps its
        // rights.
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(m_keyFile).parent_path();
        if (!folder.empty() && !std::filesystem::exists(folder, ec))
        {
            std::filesystem::create_directories(folder, ec);
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
        }
        unsigned char key[kKeySize];
        if (RAND_bytes(key, sizeof key) != 1)
            return EKeyState::kFailed;
        // O_EXCL: a file made by someone else in the meantime is not taken over.
        const int out = open(m_keyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (out < 0)
        {
            OPENSSL_cleanse(key, sizeof key);
            return EKeyState::kFailed;
        }
        // The key must have reached the disk before kCreated is returned: if it were lost later,
        // the passwords sealed with it could not be opened again.
        const bool written = WriteAll(out, key, sizeof key) && fsync(out) == 0;
        close(out);
        if (!written)
        {
            OPENSSL_cleanse(key, sizeof key);
            // A partly written file would be found by the next LoadKey, reported as kDamaged for
            // its size and never replaced.
            unlink(m_keyFile.c_str());
            return EKeyState::kFailed;
        }
        std::memcpy(m_key, key, sizeof key);
        OPENSSL_cleanse(key, sizeof key);
        m_hasKey = true;
        return EKeyState::kCreated;
    }
    if (fd < 0)
        return errno == ELOOP ? EKeyState::kDamaged : EKeyState::kFailed;
    struct stat info;
    EKeyState state = EKeyState::kOk;
    // The checks use the open descriptor, not the path, so the file examined is the file read. The
    // first failing check decides the state: another user's file with mode 0644 gives
    // kForeignOwner, one's own with 0640 gives kReadableByOthers. O_NONBLOCK lets a FIFO get as
    // far as the S_ISREG test instead of blocking in open.
    if (fstat(fd, &info) != 0)
        state = EKeyState::kFailed;
    else if (!S_ISREG(info.st_mode))
        state = EKeyState::kDamaged;
    else if (info.st_uid != geteuid())
        state = EKeyState::kForeignOwner;
    else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        state = EKeyState::kReadableByOthers;
    else if (info.st_size != static_cast<off_t>(kKeySize))
        state = EKeyState::kDamaged;
    else if (!ReadAll(fd, m_key, sizeof m_key))
        state = EKeyState::kFailed;
    close(fd);
    if (state != EKeyState::kOk)
    {
        // A read that failed midway may have left part of the key here.
        OPENSSL_cleanse(m_key, sizeof m_key);
        return state;
    }
    m_hasKey = true;
    return EKeyState::kOk;
}

std::string CPasswordSeal::Seal(const std::string& userName, const std::string& password) const
{
    // Unseal has the same limit, so a longer password is refused now instead of being sealed into
    // text that would not open.
    if (!m_hasKey || password.size() > kMaxSealedPassword)
        return std::string();
    std::vector<unsigned char> out(kNonceSize + password.size() + kTagSize);
    // GCM must not use a nonce twice under one key, so each call draws a new one. Sealing the same
    // password twice therefore gives different texts, which can't be compared for equality.
    if (RAND_bytes(out.data(), kNonceSize) != 1)
        return std::string();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return std::string();
    const std::string aad = AssociatedData(userName);
    int length = 0;
    int finalLength = 0;
    // The order is fixed by the cipher interface: the nonce length before key and nonce, the
    // associated data (null output) before the text, and the tag only after the final step.
    const bool ok =
        EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx, nullptr, nullptr, m_key, out.data()) == 1 &&
        EVP_EncryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(aad.data()),
                          static_cast<int>(aad.size())) == 1 &&
        EVP_EncryptUpdate(ctx, out.data() + kNonceSize, &length,
                          reinterpret_cast<const unsigned char*>(password.data()),
                          static_cast<int>(password.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx, out.data() + kNonceSize + length, &finalLength) == 1 &&
        static_cast<size_t>(length + finalLength) == password.size() &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + kNonceSize + password.size()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return std::string();
    return kFormat + Base64Encode(out);
}

std::optional<std::string> CPasswordSeal::Unseal(const std::string& userName, const std::string& sealed) const
{
    const size_t formatSize = std::strlen(kFormat);
    if (!m_hasKey || sealed.compare(0, formatSize, kFormat) != 0)
        return std::nullopt;
    const std::string coded = sealed.substr(formatSize);
    // For the longest password this is (12 + 4096 + 16 + 2) / 3 * 4 = 5500 characters. Longer
    // input is turned away before memory is spent on decoding it.
    if (coded.size() > (kNonceSize + kMaxSealedPassword + kTagSize + 2) / 3 * 4)
        return std::nullopt;
    const auto bytes = Base64Decode(coded);
    // Fewer than 28 bytes can't hold nonce and tag, and the subtraction below would wrap. Exactly
    // 28 is a sealed empty password.
    if (!bytes || bytes->size() < kNonceSize + kTagSize)
        return std::nullopt;
    const size_t textSize = bytes->size() - kNonceSize - kTagSize;
    // The extra byte keeps data() non-null for an empty password; a null output would make
    // EVP_DecryptUpdate take its input as associated data.
    std::vector<unsigned char> plain(textSize + 1);
    std::vector<unsigned char> tag(bytes->end() - kTagSize, bytes->end());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return std::nullopt;
    const std::string aad = AssociatedData(userName);
    int length = 0;
    int finalLength = 0;
    // The bytes in `plain` are not authenticated until EVP_DecryptFinal_ex has checked the tag, so
    // they are handed out only when the whole chain succeeds.
    const bool ok =
        EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx, nullptr, nullptr, m_key, bytes->data()) == 1 &&
        EVP_DecryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(aad.data()),
                          static_cast<int>(aad.size())) == 1 &&
        EVP_DecryptUpdate(ctx, plain.data(), &length, bytes->data() + kNonceSize, static_cast<int>(textSize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx, plain.data() + length, &finalLength) == 1;
    EVP_CIPHER_CTX_free(ctx);
    std::optional<std::string> result;
    if (ok)
        result.emplace(reinterpret_cast<const char*>(plain.data()), static_cast<size_t>(length + finalLength));
    // Runs on failure too, since `plain` may then hold unauthenticated output. The returned string
    // is a separate copy that this does not wipe.
    OPENSSL_cleanse(plain.data(), plain.size());
    return result;
}
