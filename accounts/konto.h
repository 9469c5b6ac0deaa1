#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "util/value/num_types.h"

class CPCacheFile;

// An account's number. It reads and compares as an int; every change of a
// number is counted, so that an account store's number index knows without
// a scan whether some account was renumbered in place since it was filled.
class CKontoNummer
{
public:
    CKontoNummer() = default;
    explicit CKontoNummer(int number) : m_value(number) {}
    CKontoNummer(const CKontoNummer&) = default;
    CKontoNummer& operator=(const CKontoNummer& other) { return *this = other.m_value; }
    CKontoNummer& operator=(int number)
    {
        if (number != m_value)
        {
            m_value = number;
            s_changes.fetch_add(1, std::memory_order_relaxed);
        }
        return *this;
    }
    operator int() const { return m_value; }

    // How many account numbers have changed in this process.
    static std::uint64_t Changes() { return s_changes.load(std::memory_order_relaxed); }

private:
    int m_value = 0;
    static inline std::atomic<std::uint64_t> s_changes{0};
};

// Ready marks of accounts, blocks and report headings.
inline constexpr int kStatusNone = 0;
inline constexpr int kStatusReady = 1;   // "Klar"
inline constexpr int kStatusChanged = 2; // "Ändrad"

// One account of the chart: its name, its mapping to the base chart and the
// tax-form field codes (once for a positive, once for a credit balance), its
// balances, appendix reference and ready mark.
class CKonto
{
public:
    CKontoNummer m_nummer;
    std::string m_namn;
    int m_baskonto = 0;   // 0: not mapped
    int m_faltkod1 = 0;
    int m_faltkod2 = 0;   // 100000 or more: two four-digit codes
    CNum2E m_bokfSaldo;   // book balance, before closing transactions
    CNum2E m_budget;
    CNum2E m_fgSaldo;     // previous year's balance
    std::string m_bilaga; // appendix reference
    bool m_ingarBrRr = false;
    int m_status = kStatusNone;
    int m_baskontoKredit = 0;
    int m_faltkod1Kredit = 0;
    int m_faltkod2Kredit = 0;

    // The record in the accounts section of the record file. `fileVersion`
    // decides the older layouts (three extra amounts before 80).
    bool Write(CPCacheFile& file) const;
    void Read(CPCacheFile& file, int fileVersion);

    bool operator==(const CKonto& other) const;
};

// A number up to 9999 (negative ones too) is its own main account; a longer
// one has the value of its first four digits (12345 -> 1234).
int GetMainAccountNumber(int number);

// Splits a two-code field code (100000 or more) into the first four and the
// last four digits of its decimal text; false (both 0) for a plain code.
bool SplitSruCodes(int value, int& first, int& second);

// Year x 10 + 1 (months 1-4), 2 (5-6), 3 (7-8) or 4 (9-12) of a fiscal
// year's end; 0 for an unset date.
int GetDeclarationPeriodCode(int year, int month);

// Retired field codes of a few accounts replaced by their successors, for
// fiscal years ending in September 2017 or later (period code 20174).
int ConvertOldSruCode(int number, int code, int periodCode, int companyType);
