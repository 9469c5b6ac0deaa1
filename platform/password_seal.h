#pragma once

#include <optional>
#include <string>

// Passwords kept for the user are sealed with AES-256-GCM under a key of the
// user's own: 32 random bytes in a key file that only its owner may read.
// The sealed text names its format and carries nonce, cipher text and tag,
// base64-coded, so that it can stand as one value of a settings file. The
// user name is bound into the seal, so a sealed text moved to another user
// name does not open.
class CPasswordSeal
{
public:
    enum class EKeyState
    {
        kOk,              // the key was read
        kCreated,         // there was no key file; a new one was made
        kMissing,         // no key file, and none was to be made
        kDamaged,         // the file is not 32 bytes, or not a plain file
        kForeignOwner,    // another user owns the file
        kReadableByOthers, // group or others may read or write it
        kFailed,          // the file could not be read or written
    };

    explicit CPasswordSeal(std::string keyFile);
    ~CPasswordSeal();
    CPasswordSeal(const CPasswordSeal&) = delete;
    CPasswordSeal& operator=(const CPasswordSeal&) = delete;

    // Reads the key file; a missing one is made (mode 0600, its folder 0700
    // when it has to be made) when `createWhenMissing`. A file that is
    // refused is left as it is. The key is usable after kOk and kCreated.
    EKeyState LoadKey(bool createWhenMissing);
    bool HasKey() const { return m_hasKey; }
    const std::string& KeyFile() const { return m_keyFile; }

    // The sealed text of `password` for `userName`; empty without a key or
    // when the cipher fails.
    std::string Seal(const std::string& userName, const std::string& password) const;
    // The password, or nullopt when the text is damaged, of another format,
    // sealed with another key or for another user name.
    std::optional<std::string> Unseal(const std::string& userName, const std::string& sealed) const;

private:
    std::string m_keyFile;
    unsigned char m_key[32] = {};
    bool m_hasKey = false;
};

// True for the states whose key file is refused for its owner or its rights
// (the user is told, naming the file).
bool IsRefusedKeyFile(CPasswordSeal::EKeyState state);
