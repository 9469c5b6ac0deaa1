#pragma once

#include <array>
#include <string>

#include "blocks/blk_data2.h"

inline constexpr int kBlk071Type = 89;
inline constexpr int kBlk076Type = 98;

// The stock certificates signed with the closing: "071" on how the stock
// was valued (with a compilation of up to six kinds of stock) and "076" on
// the physical count. Both end with place, date and one or two signatures.
class CBlkStockCertificate : public CBlkData2
{
public:
    static constexpr int kTwoSignatures = 1500, kPoints = 2010, kText = 2000;
    static const char* const kSignatureLine;

    void OnCreated() override { m_new = true; }
    void Recalculate(int calcKey, int cellId) override;
    // "Två underskrifter" shows the second signature line and name; a name
    // typed before stays while the box is cleared, out of sight.
    void UpdateSecondSignature();

    CBlkString& Text(int id);
    CBlkDate& Date(int id);
    bool TwoSignatures() const { return m_two.Get(); }

protected:
    struct SCells
    {
        int secondLine, secondName, firstLine, firstName;
    };
    void BindCommon(const SCells& cells);
    void BindText(int id, int max);
    void BindDate(int id, int max);
    virtual void Compute() {}
    void WriteDefaultTexts(const std::string& points, const std::string& text);
    bool TakeNew()
    {
        const bool was = m_new;
        m_new = false;
        return was;
    }

    std::array<CBlkString, 40> m_texts;
    std::array<int, 40> m_textIds{};
    int m_textCount = 0;
    std::array<CBlkDate, 6> m_dates;
    std::array<int, 6> m_dateIds{};
    int m_dateCount = 0;
    CBlkBoolF m_two;
    SCells m_cells{};
    bool m_new = false;
};

class CBlk071 : public CBlkStockCertificate
{
public:
    static constexpr int kLines = 6;
    static constexpr int kSums[] = {114, 115, 116};
    static int Counted(int line) { return 1200 + line; }
    static int Deduction(int line) { return 1300 + line; }
    static int Booked(int line) { return 1400 + line; }
    static std::string DefaultPoints();
    static std::string DefaultText();

    CBlk071() { SetType(kBlk071Type); }
    void Attach(CBlkCollection* collection, int index) override;
    void Clear() override;
    CNum& Amount(int id);

protected:
    void Compute() override;

private:
    std::array<CBlkNum2E, 3 * kLines + 3> m_amounts;
};

class CBlk076 : public CBlkStockCertificate
{
public:
    static std::string DefaultPoints();
    static std::string DefaultText();

    CBlk076() { SetType(kBlk076Type); }
    void Attach(CBlkCollection* collection, int index) override;
    void Clear() override;
};
