/*
 * Computes MD5 digests step by step with an OpenSSL context and keeps the result as bytes that can
 * be read as hex. AcquireContext gives the object its algorithm, which serves any number of
 * digests; CreateHash, HashData and FinishHash then make, feed and use up one context per digest.
 * Failing steps pass through Fail, which reports them or stays quiet, and in both cases empties
 * OpenSSL's error queue.
 */
#include "util/file/md5.h"

#include <cstdio>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "util/value/format_report.h"

namespace
{
constexpr const char* kSourceName = "md5";

// Reports a failed step with the library's last error code.
void ReportFailure(int line, const char* format)
{
    // Takes the oldest queued error, cut to the 32 bits that the formats print; 0 when OpenSSL
    // queued none, as after a call out of order. The rest is cleared so that it cannot turn up in
    // a later report.
    const unsigned error = static_cast<unsigned>(ERR_get_error() & 0xFFFFFFFFu);
    ERR_clear_error();
    char message[128];
    std::snprintf(message, sizeof message, format, error);
    ReportAssertFailure(kSourceName, line, message, nullptr);
}
}

CPMd5::~CPMd5()
{
    ReleaseHash();
    EVP_MD_free(m_provider);
}

void CPMd5::Fail(int line, const char* format) const
{
    if (m_reportFailures)
        ReportFailure(line, format);
    else
        ERR_clear_error();
}

void CPMd5::ReleaseHash()
{
    EVP_MD_CTX_free(m_hash);
    m_hash = nullptr;
}

namespace
{
// The implementation, looked up once for the process: a lookup costs as much
// as the digest of a few hundred kilobytes. Null when the lookup failed.
EVP_MD* SharedImplementation()
{
    // Initialised once, also when threads race for it. A null result is kept for good, which is
    // why AcquireContext has its own lookup to fall back on.
    static EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md5;
}
}

bool CPMd5::AcquireContext()
{
    if (m_provider != nullptr)
        return true;
    // Each object holds its own reference; a failed shared lookup is tried again.
    EVP_MD* shared = SharedImplementation();
    // The extra reference balances the EVP_MD_free in the destructor; without it the first object
    // destroyed would release the shared one.
    m_provider = shared != nullptr && EVP_MD_up_ref(shared) == 1 ? shared : EVP_MD_fetch(nullptr, "MD5", nullptr);
    if (m_provider == nullptr)
    {
        Fail(__LINE__, "CryptAcquireContext failed, Error=0x%.8x");
        return false;
    }
    return true;
}

bool CPMd5::CreateHash()
{
    // Clearing both first means that a failure here leaves no older digest to be mistaken for the
    // new one.
    ReleaseHash();
    m_digest.clear();
    if (m_provider != nullptr)
        m_hash = EVP_MD_CTX_new();
    if (m_hash == nullptr || EVP_DigestInit_ex2(m_hash, m_provider, nullptr) != 1)
    {
        ReleaseHash();
        Fail(__LINE__, "CryptCreateHash failed,  Error=0x%.8x");
        return false;
    }
    return true;
}

bool CPMd5::HashData(const void* data, size_t length)
{
    // Null data is accepted with length 0, since an empty string_view may hold a null pointer.
    if (m_hash == nullptr || (data == nullptr && length != 0) || EVP_DigestUpdate(m_hash, data, length) != 1)
    {
        Fail(__LINE__, "CryptHashData failed,  Error=0x%.8x");
        return false;
    }
    return true;
}

bool CPMd5::HashText(std::string_view text)
{
    return HashData(text.data(), text.size());
}

bool CPMd5::FinishHash()
{
    // The size is checked before the cast below, where a negative error value would become a huge
    // length.
    if (m_hash == nullptr || EVP_MD_CTX_get_size(m_hash) <= 0)
    {
        ReleaseHash();
        Fail(__LINE__, "CryptGetHashParam failed, Error=0x%.8x");
        return false;
    }
    std::vector<uint8_t> digest(static_cast<size_t>(EVP_MD_CTX_get_size(m_hash)));
    unsigned int written = 0;
    const bool ok = EVP_DigestFinal_ex(m_hash, digest.data(), &written) == 1 && written == digest.size();
    ReleaseHash();
    if (!ok)
    {
        Fail(__LINE__, "CryptGetHashParam failed,  Error=0x%.8x");
        return false;
    }
    // Stored only after the length check, so a failed finish never leaves a partial digest.
    m_digest = std::move(digest);
    return true;
}

std::string CPMd5::GetHexDigest() const
{
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(m_digest.size() * 2);
    for (uint8_t byte : m_digest)
    {
        // High half first: 0xAF gives "af".
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0x0F];
    }
    return hex;
}

std::string CPMd5::HexDigestOf(std::string_view data)
{
    CPMd5 md5;
    // The steps stop at the first failure, which this reporting object has by then reported.
    if (!md5.AcquireContext() || !md5.CreateHash() || !md5.HashText(data) || !md5.FinishHash())
        return {};
    return md5.GetHexDigest();
}
