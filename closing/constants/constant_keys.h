#pragma once

#include <string>
#include <vector>

// The keywords of the rates file and the constant id each stands for.
//
// The table starts with the 47 keys of the rates file's classic layout
// (ids 0-46, an id being the key's position). The program-wide table (Get)
// also holds the added keys (ids 1000 and up, AddedKeys) from its first use,
// before any store reads the file; a line whose keyword is in no table is
// ignored.
struct CConstantKey
{
    int id = 0;
    std::string keyword; // UTF-8, no blanks
};

class CConstantKeyTable
{
public:
    // The classic 47 keys only (a table of its own, e.g. for a test).
    CConstantKeyTable();

    // The program-wide table that every store reads with: the classic keys
    // and the added ones.
    static CConstantKeyTable& Get();
    // The keys from 1000 that appendices read (the VAT rate "MOMSSATS" 1100
    // among them), in id order.
    static const std::vector<CConstantKey>& AddedKeys();

    // False (nothing added) when the id or the keyword (without case) is
    // already in the table, or the keyword is empty or holds white space.
    bool AddKey(int id, const std::string& keyword);

    // The id of a keyword, compared without case; -1 when unknown.
    int FindId(const std::string& keyword) const;
    // The keyword of an id; empty when unknown.
    std::string GetKeyword(int id) const;
    bool HasId(int id) const { return !GetKeyword(id).empty(); }

    // Every key in id order (the classic keys first, as the file lists them).
    std::vector<CConstantKey> GetKeys() const;

    // Number of the classic keys.
    static constexpr int kClassicKeyCount = 47;

private:
    std::vector<CConstantKey> m_keys;
};
