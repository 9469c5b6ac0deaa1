#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// MD5 digests (RFC 1321) through OpenSSL's EVP interface.
//
// MD5 only tells whether two byte runs are the same; it proves nothing about
// who made them. Never use it as a signature or to protect secrets.
//
// Use in this order: AcquireContext, CreateHash, HashData/HashText (any number
// of times, in input order), FinishHash, then GetDigest/GetHexDigest.
// A failing step is reported through ReportAssertFailure (source "md5") and
// answers false; nothing throws. A quiet object only answers false: it is
// for digests on worker threads, whose caller redoes a failed one where a
// report may be shown.

typedef struct evp_md_st EVP_MD;
typedef struct evp_md_ctx_st EVP_MD_CTX;

class CPMd5
{
public:
    CPMd5() = default;
    explicit CPMd5(bool reportFailures) : m_reportFailures(reportFailures) {}
    ~CPMd5();
    CPMd5(const CPMd5&) = delete;
    CPMd5& operator=(const CPMd5&) = delete;

    // Looks up the MD5 implementation.
    bool AcquireContext();
    // Starts a new digest; a digest in progress is dropped.
    bool CreateHash();
    bool HashData(const void* data, size_t length);
    // The text's bytes, without any terminating NUL.
    bool HashText(std::string_view text);
    // Ends the digest and stores it; the hash object is released either way.
    bool FinishHash();

    // Empty until FinishHash succeeded; then 16 bytes.
    const std::vector<uint8_t>& GetDigest() const { return m_digest; }
    // Two lower-case hex digits per digest byte; empty before FinishHash.
    std::string GetHexDigest() const;

    // All steps at once: the hex digest of `data`, empty on failure.
    static std::string HexDigestOf(std::string_view data);

private:
    void ReleaseHash();
    void Fail(int line, const char* format) const;

    std::vector<uint8_t> m_digest;
    EVP_MD* m_provider = nullptr; // owned
    EVP_MD_CTX* m_hash = nullptr; // owned
    bool m_reportFailures = true;
};
