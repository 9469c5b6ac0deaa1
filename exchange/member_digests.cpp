/*
 * Makes SHA-256 digests in hex through OpenSSL and collects the digests that an archive's info
 * entries carry. StartDigest and FinishDigest enclose the updates for bytes in memory and for
 * files alike, and a failure at either end or between them gives an empty string. ReadExpected
 * gathers and flags entries but compares nothing; that is left to its caller.
 */
#include "exchange/member_digests.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "backup/archive_engine.h"
#include "backup/archive_format.h"
#include "util/value/str_fields.h"

namespace member_digests {

namespace {

constexpr std::size_t kHexLength = 64;

struct CContextFree
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using CContext = std::unique_ptr<EVP_MD_CTX, CContextFree>;

CContext StartDigest()
{
    CContext context(EVP_MD_CTX_new());
    // A failed start is turned into a null context, so callers have one thing to check for both
    // allocation and initialisation.
    if (context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        context.reset();
    return context;
}

std::string FinishDigest(EVP_MD_CTX* context)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context, digest, &length) != 1)
        return {};
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xA7 becomes "a7". The 32 bytes of a SHA-256 give the 64
        // characters of kHexLength.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

bool IsHexDigest(std::string_view text)
{
    // Upper-case digits are refused; FinishDigest writes lower case, so digests can be compared as
    // plain text.
    return text.size() == kHexLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string AsStored(const std::string& text)
{
    // Goes to the stored form and back, so that a sender digests the same text a receiver will
    // read.
    return archive_format::FromStoredText(archive_format::ToStoredText(text));
}

} // namespace

std::string HexDigestOf(std::string_view bytes)
{
    CContext context = StartDigest();
    if (!context || EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1)
        return {};
    return FinishDigest(context.get());
}

std::string HexDigestOfFile(const std::string& path)
{
    // unique_ptr does not call its deleter on null, so a failed fopen never reaches fclose.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    CContext context = StartDigest();
    if (!file || !context)
        return {};
    unsigned char buffer[65536];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        if (n > 0 && EVP_DigestUpdate(context.get(), buffer, n) != 1)
            return {};
        // A short read means the end or an error, which ferror tells apart below. A file of
        // exactly 65536 bytes takes a second read of 0 bytes; an empty file gets the digest of no
        // bytes, not an empty string.
        if (n < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        return {};
    return FinishDigest(context.get());
}

std::string DescriptionText(const std::string& moduleName, const std::string& companyType)
{
    // The line break keeps the two texts apart: "ab" with "c" differs from "a" with "bc".
    return AsStored(moduleName) + '\n' + AsStored(companyType);
}

SExpected ReadExpected(const CPBackup& archive)
{
    SExpected expected;
    const std::string memberPrefix = kMemberKeyPrefix;
    for (const auto& module : archive.Modules()) {
        if (!archive_format::IsInfoModuleName(module->name))
            continue;
        const std::string key = GetDelimitedField(module->name, 1, '\t');
        // The value is everything after the second tab, including tabs of its own. With fewer than
        // two tabs it is empty and fails the checks below.
        const auto second = module->name.find('\t', module->name.find('\t') + 1);
        const std::string value = second == std::string::npos ? std::string() : module->name.substr(second + 1);
        if (key == kDescriptionKey) {
            expected.any = true;
            // A second description marks the archive as malformed, and the first one is kept.
            if (!IsHexDigest(value) || !expected.description.empty())
                expected.malformed = true;
            else
                expected.description = value;
        } else if (key.compare(0, memberPrefix.size(), memberPrefix) == 0) {
            expected.any = true;
            // The shortest valid value has 66 characters: 64 digits, a space and one character of
            // name. The length is tested first, so that value[kHexLength] exists.
            if (value.size() <= kHexLength + 1 || value[kHexLength] != ' ' ||
                !IsHexDigest(std::string_view(value).substr(0, kHexLength))) {
                expected.malformed = true;
                continue;
            }
            // A name that cannot be received stays as stored: no member read
            // matches it, and reading refuses the member itself.
            const std::string stored = value.substr(kHexLength + 1);
            const auto relative = archive_format::ToSafeRelativePath(stored);
            // Two entries that end up at the same path are malformed, and emplace keeps the first.
            // The key is the safe relative path where there is one.
            if (!expected.members.emplace(relative ? *relative : stored, value.substr(0, kHexLength)).second)
                expected.malformed = true;
        }
    }
    return expected;
}

} // namespace member_digests
