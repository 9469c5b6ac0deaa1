#pragma once

#include <string>
#include <vector>

#include "closing/closing_hooks.h"
#include "util/value/num_types.h"

class CKonto;
class CPCacheFile;

// One allocation key: how the costs of a set of accounts split over the four
// cost functions (goods, selling, administration, other). The percentages
// need not add up to 100; an empty percentage counts as zero.
class CFordelningsNyckel
{
public:
    CFordelningsNyckel() = default;
    explicit CFordelningsNyckel(int id) : m_id(id) {}
    // The account numbers are built only by RebuildKontoList or SetIntervall.
    CFordelningsNyckel(std::string heading, std::string intervals, int id);
    CFordelningsNyckel(const CFordelningsNyckel& other) = default;
    // Copies heading, percentages, id and intervals, then rebuilds the
    // account numbers from the copied intervals.
    CFordelningsNyckel& operator=(const CFordelningsNyckel& other);
    virtual ~CFordelningsNyckel() = default;

    virtual void RebuildKontoList() { SetIntervall(std::string(m_intervals)); }
    // Stores the intervals text ("4000..4999, 6000") and rebuilds the account
    // numbers from it.
    virtual void SetIntervall(const std::string& intervals);
    bool HasKonto(int kontoNr) const;

    // Splits `amount` over the four functions by the percentages. Each output
    // is replaced; the rounding remainder goes to the first function with a
    // percentage above zero. Returns the sum of the four shares; an empty or
    // zero amount computes nothing (outputs untouched, result empty).
    CNum2E Distribute(const CNum& amount, CNum2E& goods, CNum2E& selling, CNum2E& admin,
                      CNum2E& other) const;

    const std::string& GetHeading() const { return m_heading; }
    void SetHeading(const std::string& heading) { m_heading = heading; }
    const std::string& GetIntervall() const { return m_intervals; }
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const std::vector<int>& GetKontoNummer() const { return m_kontoNummer; }

    // The percentages by function: 0 goods, 1 selling, 2 administration,
    // 3 other.
    CNum2E& Procent(int function) { return m_procent[function]; }
    const CNum2E& Procent(int function) const { return m_procent[function]; }

protected:
    std::string m_heading;
    std::string m_intervals;
    CNum2E m_procent[4];
    int m_id = -1;
    std::vector<int> m_kontoNummer;
};

// amount x percentage / 100 rounded half away from zero to hundredths; empty
// for an empty amount or an empty or zero percentage.
CNum2E CalcAndel(const CNum& amount, const CNum& procent);
// What the four shares miss of the share of the percentages' total; empty
// when the total is not above 0 or is above 100, or the remainder is above
// 1.00.
CNum2E CalcRoundingDiff(const CNum& amount, const CNum2E procent[4], const CNum2E andel[4]);
// A typed percentage ("12,5%" or "12.5"): empty, with a warning, when it is
// not a number or lies outside 0-100.
CNum2E CheckProcent(const std::string& text);
// The text of a percentage without the per cent sign: trailing zeros of the
// fraction cut, "#" when invalid, empty when empty. `decimalSign` is a
// character or kNumSepLocale (then grouped as the locale groups).
std::string FormatProcent(const CNum& procent, char32_t decimalSign);

// One allocation row: a key with the accounts assigned to it and the sums of
// their balances and shares. The accounts belong to the account store.
class CFordRad : public CFordelningsNyckel
{
public:
    explicit CFordRad(const CFordelningsNyckel& key) : CFordelningsNyckel(key) {}
    // Builds the account numbers at once.
    CFordRad(std::string heading, std::string intervals, int id);

    void SetIntervall(const std::string& intervals) override { CFordelningsNyckel::SetIntervall(intervals); }
    // Columns: 0 "heading (intervals)", 1 balance, then amount and percentage
    // of goods (2, 3), selling (4, 5), administration (6, 7), other (8, 9).
    std::string GetCellText(int column) const;
    // Column 0 sets the heading, 3/5/7/9 the percentage (checked); false for
    // every other column.
    bool SetCellText(int column, const std::string& text);
    void Clear();
    // Adds the account's amount to the balance and its shares to the function
    // amounts (an empty sum counts as zero) and keeps the account.
    void AddKonto(CKonto* konto, const CNum& amount);

    const CNum2E& GetSaldo() const { return m_saldo; }
    // The function amounts: 0 goods, 1 selling, 2 administration, 3 other.
    const CNum2E& GetBelopp(int function) const { return m_belopp[function]; }
    const std::vector<CKonto*>& GetKonton() const { return m_konton; }
    // The amount each account was added with, in the same order.
    const std::vector<CNum2E>& GetKontoBelopp() const { return m_kontoBelopp; }

private:
    CNum2E m_saldo;
    CNum2E m_belopp[4];
    std::vector<CKonto*> m_konton;
    std::vector<CNum2E> m_kontoBelopp;
};

// The closing's ordered list of allocation keys; the first key that holds an
// account is the account's key.
class CFordelningsNyckelLista
{
public:
    // Starts with the ten default keys.
    CFordelningsNyckelLista();

    void SetDefaultKeys();
    const std::vector<CFordelningsNyckel>& GetKeys() const { return m_keys; }
    std::vector<CFordelningsNyckel>& GetKeys() { return m_keys; }
    // Appends a copy and builds its account numbers.
    void Add(const CFordelningsNyckel& key);
    // Null for numbers outside 1000-9999 and accounts no key holds.
    const CFordelningsNyckel* FindKeyForKonto(int kontoNr) const;

    // The key file: record lines in Windows-1252 with CR LF, percentages with
    // '.' as decimal sign.
    std::string MakeKeyFileBytes() const;
    // Reads a key file into the list. False, with the list untouched and
    // `error` set (naming the file and, for bad content, the line), when the
    // file cannot be read or holds a percentage outside 0-100 or a "SLUT"
    // line that belongs to no key. Both '.' and ',' are read as decimal sign.
    bool LoadKeyFile(const std::string& path, std::string* error = nullptr);
    // Writes the key file in place of `path` (through a temporary beside it);
    // false when it could not be written (the old file stays).
    bool SaveKeyFile(const std::string& path) const;

private:
    std::vector<CFordelningsNyckel> m_keys;
};

// The closing's key list as its side file "fn.bin" (record files from
// version 142 on have it). A missing file keeps the default keys; a file
// that cannot be read fails the open with a message.
class CKeySideFile : public IClosingSideFile
{
public:
    explicit CKeySideFile(CFordelningsNyckelLista& list) : m_list(list) {}
    std::string GetFileName() const override { return "fn.bin"; }
    void Clear() override { m_list.SetDefaultKeys(); }
    bool Write(CPCacheFile& file) override;
    bool Load(const std::string& path, int fileVersion) override;

private:
    CFordelningsNyckelLista& m_list;
};
