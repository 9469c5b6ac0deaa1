#pragma once

#include <string>
#include <string_view>

#include "util/value/date.h"
#include "util/value/int_value.h"
#include "util/value/num_types.h"

// The typed values of an appendix block's cells. Each one is a value of the
// class library extended by the block that owns it and its cell id; bound
// to a cell it is registered in the block's cell map, and every change made
// through its own operations redraws that cell in the block's open window.
//
// A bound value is addressed by the cell map through a pointer, so a value
// cannot be copied (a copy would share the cell and leave a dangling
// pointer behind when either goes): assignment copies the value only. A
// value that goes out of scope while bound removes its own cell.

class CBlkData;

// Cell type codes (the low five bits of a descriptor's type).
inline constexpr int kCellText = 1;
inline constexpr int kCellInt = 2;
inline constexpr int kCellLong = 4;
inline constexpr int kCellWholeAmount = 5; // read only, from older files
inline constexpr int kCellDate = 6;
inline constexpr int kCellNum0 = 8;
inline constexpr int kCellNum1 = 9;
inline constexpr int kCellNum2 = 10;
inline constexpr int kCellNum3 = 11;
inline constexpr int kCellNum4 = 12;
inline constexpr int kCellNum6 = 14;
inline constexpr int kCellBool = 15;
// Marks a number without sign (the display is one character narrower).
inline constexpr int kCellUnsigned = 0x40;
inline constexpr int kCellTypeMask = 0x1F;

// Integer cells hold what 16 bits store; typed and stored values beyond
// these bounds are refused.
inline constexpr int kIntCellMin = -32000;
inline constexpr int kIntCellMax = 32000;

class CBlkField
{
public:
    CBlkField() = default;
    CBlkField(const CBlkField&) = delete;
    CBlkField& operator=(const CBlkField&) = delete;
    virtual ~CBlkField();

    CBlkData* GetOwner() const { return m_owner; }
    int GetCellId() const { return m_cellId; }
    bool IsBound() const { return m_owner != nullptr; }
    // The type code the value registers (kCellText ...).
    virtual int GetCellType() const = 0;

    // The calc key of the bound cell's descriptor; -1 unbound.
    int GetCalcKey() const;
    // The owner recalculates from this cell (its calc key, or -1); the
    // program-wide user-edit flag is lowered afterwards. Nothing unbound.
    void RecalculateFromCell();
    // Removes the cell from the owner's map (the value keeps its content).
    void Unbind();

    // For the cell map only: forgets owner and cell without touching the map.
    void DetachFromCell()
    {
        m_owner = nullptr;
        m_cellId = -1;
    }

protected:
    // Registers the value under `cell` of `owner` (replacing an entry with
    // the same id) and remembers both.
    void BindCell(CBlkData& owner, int cell, int calcKey, int max);
    // Redraws the cell in the owner's open window; nothing unbound.
    void Redraw() const;

private:
    CBlkData* m_owner = nullptr;
    int m_cellId = -1;
};

class CBlkString : public CBlkField, public CPTypeInfo
{
public:
    CBlkString() = default;
    int GetCellType() const override { return kCellText; }
    int GetTypeId() const override { return kCellText; }

    void Bind(CBlkData& owner, int cell, int calcKey, int max) { BindCell(owner, cell, calcKey, max); }
    // A text cell with calc key 0 and max 0 that is not stored (status 2).
    void BindUnstored(CBlkData& owner, int cell);

    const std::string& GetText() const { return m_text; }
    bool IsEmpty() const { return m_text.empty(); }
    void SetText(std::string_view text)
    {
        m_text.assign(text);
        Redraw();
    }
    // Without a redraw (reading the record's extra data).
    void SetTextQuiet(std::string_view text) { m_text.assign(text); }
    CBlkString& operator=(const CBlkString& other)
    {
        SetText(other.m_text);
        return *this;
    }
    CBlkString& operator=(std::string_view text)
    {
        SetText(text);
        return *this;
    }

private:
    std::string m_text;
};

class CBlkInt : public CInt, public CBlkField
{
public:
    CBlkInt() = default;
    int GetCellType() const override { return kCellInt; }
    void Bind(CBlkData& owner, int cell, int calcKey, int max) { BindCell(owner, cell, calcKey, max); }
    void SetEmpty() override
    {
        CInt::SetEmpty();
        Redraw();
    }
    void SetValue(int value) override
    {
        CInt::SetValue(value);
        Redraw();
    }
    CBlkInt& operator=(const CInt& other)
    {
        if (other.IsEmpty())
            SetEmpty();
        else
            SetValue(other.GetValue());
        return *this;
    }
    CBlkInt& operator=(const CBlkInt& other) { return *this = static_cast<const CInt&>(other); }
    CBlkInt& operator=(int value)
    {
        SetValue(value);
        return *this;
    }
};

class CBlkIntE : public CBlkInt
{
public:
    CBlkIntE() { CInt::SetEmpty(); }
    using CBlkInt::operator=;
};

class CBlkLong : public CLong, public CBlkField
{
public:
    CBlkLong() = default;
    int GetCellType() const override { return kCellLong; }
    // Binding also sets the value to 0 and leaves the state as it is.
    void Bind(CBlkData& owner, int cell, int calcKey, int max);
    bool IsEmpty() const { return GetState() == VALUESTATE_EMPTY; }
    void SetEmpty() override
    {
        CLong::SetEmpty();
        Redraw();
    }
    void SetValue(int value) override
    {
        CLong::SetValue(value);
        Redraw();
    }
    void SetValueAndRecalculate(int value)
    {
        SetValue(value);
        RecalculateFromCell();
    }
    CBlkLong& operator=(const CLong& other)
    {
        if (other.GetState() == VALUESTATE_EMPTY)
            SetEmpty();
        else
            SetValue(other.GetValue());
        return *this;
    }
    CBlkLong& operator=(const CBlkLong& other) { return *this = static_cast<const CLong&>(other); }
    CBlkLong& operator=(int value)
    {
        SetValue(value);
        return *this;
    }
};

class CBlkLongE : public CBlkLong
{
public:
    CBlkLongE() { CLong::SetEmpty(); }
    using CBlkLong::operator=;
};

// A date cell; it starts unset (neither valid nor empty). Changes through
// the CPDate operations are not redrawn; SetFromText and SetDateAndRedraw are.
class CBlkDate : public CPDate, public CBlkField
{
public:
    CBlkDate() : CPDate(EDateInit::Unset) {}
    int GetCellType() const override { return kCellDate; }
    void Bind(CBlkData& owner, int cell, int max = 20991231) { BindCell(owner, cell, 0, max); }
    // Parses the text (an empty text leaves the date unset), redraws and
    // answers the parser's answer.
    bool SetFromText(std::string_view text);
    void SetDateAndRedraw(int year, int month, int day)
    {
        SetDate(year, month, day);
        Redraw();
    }
    void RedrawCell() const { Redraw(); }
    CBlkDate& operator=(const CPDate& other)
    {
        CPDate::operator=(other);
        Redraw();
        return *this;
    }
    CBlkDate& operator=(const CBlkDate& other) { return *this = static_cast<const CPDate&>(other); }
};

template <int N, bool StartsEmpty>
class CBlkNumT : public CNumFixed<N>, public CBlkField
{
public:
    CBlkNumT()
    {
        if (StartsEmpty)
            this->SetStateWithoutHook(VALUESTATE_EMPTY);
    }
    int GetCellType() const override { return kCellNum0 + N; }
    // Three-decimal numbers always register calc key 0, six-decimal ones
    // calc key 0 and max 999999999.
    void Bind(CBlkData& owner, int cell, int calcKey, int max)
    {
        if constexpr (N == 3)
            calcKey = 0;
        if constexpr (N == 6)
        {
            calcKey = 0;
            max = 999999999;
        }
        BindCell(owner, cell, calcKey, max);
    }
    void OnValueChanged() override { Redraw(); }
    CBlkNumT& operator=(const CBlkNumT& other)
    {
        CNum::operator=(other);
        return *this;
    }
    CBlkNumT& operator=(const CNum& other)
    {
        if (other.GetDecimals() == N)
            CNum::operator=(other);
        else
            CNumFixed<N>::operator=(other);
        return *this;
    }
    CBlkNumT& operator=(int n) { return *this = CNumFixed<N>(n); }
};

using CBlkNum0 = CBlkNumT<0, false>;
using CBlkNum0E = CBlkNumT<0, true>;
using CBlkNum1 = CBlkNumT<1, false>;
using CBlkNum1E = CBlkNumT<1, true>;
using CBlkNum2 = CBlkNumT<2, false>;
using CBlkNum2E = CBlkNumT<2, true>;
using CBlkNum3 = CBlkNumT<3, false>;
using CBlkNum3E = CBlkNumT<3, true>;
using CBlkNum4 = CBlkNumT<4, false>;
using CBlkNum4E = CBlkNumT<4, true>;
using CBlkNum6 = CBlkNumT<6, false>;
using CBlkNum6E = CBlkNumT<6, true>;

class CBlkBool : public CBlkField, public CPTypeInfo
{
public:
    CBlkBool() = default;
    int GetCellType() const override { return kCellBool; }
    int GetTypeId() const override { return kCellBool; }
    void Bind(CBlkData& owner, int cell) { BindCell(owner, cell, 0, 1); }
    bool Get() const { return m_value != 0; }
    void SetValue(bool on)
    {
        m_value = on ? 1 : 0;
        Redraw();
    }
    CBlkBool& operator=(const CBlkBool& other)
    {
        SetValue(other.Get());
        return *this;
    }
    CBlkBool& operator=(bool on)
    {
        SetValue(on);
        return *this;
    }

private:
    int m_value = 0;
};

// The same as CBlkBool with one more int for the block's own use.
class CBlkBoolF : public CBlkBool
{
public:
    using CBlkBool::operator=;
    int m_extra = 0;
};
