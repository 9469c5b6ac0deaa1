#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "transactions/trans_context.h"

// Closing facts and an account register for the voucher tests.
class CFakeTransContext : public ITransContext
{
public:
    std::string booked = "A";
    std::string notBooked = "BE";
    CInt bookedStart;
    CInt notBookedStart;
    CPDateEx yearStart{2024, 1, 1};
    CPDateEx yearEnd{2024, 12, 31};
    std::string user = "EB";
    CPDateEx today{2025, 3, 14};

    // Both start numbers begin empty, so a test that expects certain voucher numbers sets them
    // itself.
    CFakeTransContext()
    {
        bookedStart.SetEmpty();
        notBookedStart.SetEmpty();
    }
    std::string GetBookedSeries() const override { return booked; }
    std::string GetNotBookedSeries() const override { return notBooked; }
    CInt GetBookedStartNumber() const override { return bookedStart; }
    CInt GetNotBookedStartNumber() const override { return notBookedStart; }
    CPDateEx GetYearStart() const override { return yearStart; }
    CPDateEx GetYearEnd() const override { return yearEnd; }
    std::string GetUserSignature() const override { return user; }
    CPDateEx GetToday() const override { return today; }
};

class CFakeTransAccounts : public ITransAccounts
{
public:
    struct CAccount
    {
        std::string name;
        CNum2 balance;
    };
    std::map<int, CAccount> accounts;

    void Add(int number, const std::string& name, double balance = 0)
    {
        // Adding a number again replaces its name and balance.
        accounts[number] = CAccount{name, CNum2(balance)};
    }
    bool IsKnownAccount(int account) const override { return accounts.count(account) != 0; }
    std::string GetAccountName(int account) const override
    {
        const auto it = accounts.find(account);
        return it == accounts.end() ? std::string() : it->second.name;
    }
    CNum2 GetBookBalance(int account) const override
    {
        const auto it = accounts.find(account);
        // An unknown account has balance 0, as a known one may have; only IsKnownAccount tells
        // them apart.
        return it == accounts.end() ? CNum2(0) : it->second.balance;
    }
};

// Builds the bytes of a record-file section field by field: ints 4 bytes
// little-endian, texts a 2-byte length, the bytes and a NUL.
class CSectionBytes
{
public:
    CSectionBytes& Int(int32_t value)
    {
        // Shifting the unsigned value keeps negatives well defined: -1 gives FF FF FF FF, and 7832
        // gives 98 1E 00 00.
        const uint32_t u = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            m_bytes += static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
    CSectionBytes& Text(const std::string& text)
    {
        // The length leaves out the NUL, so "R1" gives 02 00 52 31 00. It has 16 bits, so a text
        // may be at most 65535 bytes long.
        m_bytes += static_cast<char>(text.size() & 0xFF);
        m_bytes += static_cast<char>((text.size() >> 8) & 0xFF);
        m_bytes += text;
        m_bytes += '\0';
        return *this;
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};
