#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "transactions/vouchers/rare_text.h"
#include "util/value/date.h"

class CTrans;
class CTransHanterare;

// Vouchers read from a file, kept packed until someone asks for them as
// CTrans objects: plain records in three arrays (vouchers, rows, one text
// arena), with dates, series and the shared texts (signatures, object
// lists) as indexes into small tables. A large file then costs a few
// hundred bytes per voucher instead of about a kilobyte of objects, and a
// store that is never opened never builds them.
//
// Built voucher by voucher: BeginVoucher, AddRow for each row, and either
// the next BeginVoucher or AbortVoucher, which drops the voucher begun last
// with its rows.
class CPackedVouchers
{
public:
    static constexpr std::uint32_t kNoDate = UINT32_MAX;

    // A number as its millionths and value state (CNum's).
    struct CNumber
    {
        std::int64_t raw = 0;
        int state = 0;
    };

    // A row as read: the amount a debit, or a credit below zero.
    struct CRowIn
    {
        int account = 0;
        int kind = 0;
        CNumber amount;
        CNumber quantity;
        std::uint32_t date = 0;       // index into the date table
        std::uint32_t objectList = 0; // index into the shared texts; 0 none
        std::uint32_t signature = 0;  // index into the shared texts; 0 none
    };

    struct CVoucher
    {
        std::uint64_t text = 0;
        std::uint32_t textSize = 0;
        std::int32_t number = 0;
        std::uint32_t series = 0;
        std::uint32_t date = 0;
        std::uint32_t registrationDate = kNoDate; // kNoDate: left as a new voucher has it
        std::uint32_t signature = 0;
        std::uint32_t firstRow = 0;
        std::uint32_t rowCount = 0;
    };

    CPackedVouchers();

    // ---- Building -------------------------------------------------------------
    // Room for what a file of `fileBytes` bytes likely holds, so that the
    // arrays are not copied as they grow (room never used costs no memory
    // the program touches).
    void ReserveForFile(std::uint64_t fileBytes);
    // A date into the table; its index. Equal dates are kept once.
    std::uint32_t AddDate(const CPDateEx& date);
    const CPDateEx& Date(std::uint32_t index) const { return m_dates[index]; }
    // The index of a shared text: 0 for an empty text, `last` again when it
    // holds the same text, else a new entry (which becomes `last`).
    std::uint32_t ShareText(std::string_view text, std::uint32_t& last);
    void BeginVoucher(std::string_view series, int number, std::uint32_t date, std::uint32_t registrationDate,
                      std::string_view text, std::uint32_t signature);
    // A row of the voucher begun last.
    void AddRow(const CRowIn& row, std::string_view text);
    void AbortVoucher();
    // Gives voucher `i` another number (a file's unnumbered vouchers are
    // numbered once the whole file is read).
    void SetNumber(std::size_t i, int number) { m_vouchers[i].number = number; }

    // ---- Reading --------------------------------------------------------------
    std::size_t Count() const { return m_vouchers.size(); }
    bool Empty() const { return m_vouchers.empty(); }
    const CVoucher& Voucher(std::size_t i) const { return m_vouchers[i]; }
    const std::string& Series(std::size_t i) const { return m_series[m_vouchers[i].series]; }
    // Whether any voucher is in the series (exactly that text).
    bool UsesSeries(const std::string& series) const;
    // Every voucher of series `from` gets series `to`.
    void RenameSeries(const std::string& from, const std::string& to);

    // The voucher at `i` as the reader would have built it, owned by `owner`.
    std::unique_ptr<CTrans> Build(std::size_t i, CTransHanterare* owner) const;

private:
    std::string_view Text(std::uint64_t offset, std::uint32_t size) const
    {
        return std::string_view(m_texts).substr(offset, size);
    }

    // 32 bytes a row: the date index takes 24 bits of `dateAndFlags` (dates
    // with a value are kept once, so the table holds at most the days of
    // years 1-9999 and the empty date), the kind and the amount's state the
    // rest; object list and signature are one entry of `m_pairs`; a
    // quantity other than empty is in `m_quantities`.
    struct CRow
    {
        std::int64_t amount = 0;
        std::uint64_t text = 0;
        std::uint32_t textSize = 0;
        std::int32_t account = 0;
        std::uint32_t dateAndFlags = 0;
        std::uint32_t pair = 0;
    };
    static constexpr std::uint32_t kDateBits = 24;
    static constexpr std::uint32_t kDateMask = (1u << kDateBits) - 1;
    struct CQuantity
    {
        std::uint32_t row = 0;
        int state = 0;
        std::int64_t raw = 0;
    };

    std::vector<CVoucher> m_vouchers;
    std::vector<CRow> m_rows;
    std::vector<CQuantity> m_quantities; // by row, ascending
    // Object list and signature index pairs; [0] neither.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_pairs;
    std::unordered_map<std::uint64_t, std::uint32_t> m_pairIndex;
    // The two pairs AddRow looked up last (key 0, neither text, is never
    // looked up; pairs are never removed, so an entry stays right).
    struct CRecentPair
    {
        std::uint64_t key = 0;
        std::uint32_t index = 0;
    };
    CRecentPair m_recentPairs[2];
    unsigned m_olderRecentPair = 0;
    std::string m_texts;
    std::vector<CPDateEx> m_dates;
    std::unordered_map<int, std::uint32_t> m_dateIndex; // by day number
    std::vector<std::string> m_series;
    std::unordered_map<std::string, std::uint32_t> m_seriesIndex;
    std::uint32_t m_lastSeries = UINT32_MAX;
    std::vector<CRareText> m_shared; // [0] the empty text
};
