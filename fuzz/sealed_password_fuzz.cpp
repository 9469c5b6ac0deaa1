// Feeds arbitrary text to the reader of sealed passwords, as the settings
// file may hold it after damage or tampering: no crash, and nothing opens
// that was not sealed with the key. The input also goes in as the base64
// of its bytes, so that the cipher itself sees arbitrary nonces, texts and
// tags. A password sealed here opens again unchanged.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/password_seal.h"
#include "fuzz/fuzz_scratch.h"

namespace
{
std::string Base64(const std::string& bytes)
{
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3)
    {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            n |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

// One key for the whole run, made in a private folder of the process.
CPasswordSeal& Seal()
{
    static CPasswordSeal* seal = [] {
        const char* tmp = std::getenv("TMPDIR");
        const std::filesystem::path folder = std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
                                             ("sealed-password-fuzz-" + std::to_string(getpid()));
        // Gone when the process ends.
        fuzz::InputFiles().Add(folder.string());
        std::filesystem::remove_all(folder);
        auto* made = new CPasswordSeal((folder / "login.key").string());
        if (made->LoadKey(true) != CPasswordSeal::EKeyState::kCreated)
            std::abort();
        return made;
    }();
    return *seal;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CPasswordSeal& seal = Seal();
    // Texts the key never sealed do not open (a forged tag would be needed).
    if (seal.Unseal("anna@example.se", text) || seal.Unseal("anna@example.se", "gcm1:" + Base64(text)))
        std::abort();
    const std::string sealed = seal.Seal("anna@example.se", text);
    if (text.size() <= 4096)
    {
        const auto opened = seal.Unseal("anna@example.se", sealed);
        if (!opened || *opened != text || seal.Unseal("bertil@example.se", sealed))
            std::abort();
    }
    return 0;
}
