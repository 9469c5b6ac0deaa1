#pragma once

#include <functional>
#include <optional>
#include <string>

#include "util/value/int_value.h"
#include "util/value/num_types.h"

// The rate or amount of a constant id for a year; nothing when the rates
// file holds no value (a missing constant is never read as 0).
using ConstantLookup = std::function<std::optional<double>(int id, int year)>;

// The constants of the program's rates file.
std::optional<double> ProgramConstant(int id, int year);

// What distinguishes the thirteen property types: the fee or tax rule,
// the rate constants, the cap and the use of the value year.
struct SPropertyType
{
    int kind;
    const char* code;
    const char* name;
    int typeCode;
    int category; // 2 fee, 3 tax
    bool usesValueYear;
    int fullRate, halfRate; // constant ids; 0 none
    bool relief;            // the new-building relief by value year
};
// The type of a stored kind (0-12); null for another kind.
const SPropertyType* PropertyTypeOfKind(int kind);

// One property: its owner's basis and property fee or tax for a year.
class CFastighet
{
public:
    CFastighet(const SPropertyType& type, ConstantLookup constants) : m_type(type), m_constants(std::move(constants))
    {
        valueYear.SetEmpty();
        ClearResult();
    }
    const SPropertyType& Type() const { return m_type; }

    // Inputs of a row.
    CNum0 dwellings;      // the hyreshus cap counts them
    CInt valueYear;       // empty: no relief
    CNum4 ownedShare;     // percent
    CNum0 assessedValue;  // whole kronor
    CNum0 ownBasis;       // whole kronor
    bool basisGiven = false;
    // Results.
    CNum0 ownFee;
    // Why the result is invalid, for the closing check; empty when valid.
    std::string problem;

    void ClearResult();
    // 0 no fee, 1 half fee, 2 full fee.
    int GetReliefCode(int year) const;
    void ComputeResult(int year);

private:
    std::optional<double> Constant(int id, int year) const;
    // The rate by the relief code (or the full rate); nothing when missing.
    std::optional<double> Rate(int year, bool full) const;
    // The cap amount in kronor for a relief code, indexed from 2021 on.
    std::optional<double> CapAmount(int year, int relief) const;
    void ApplyFeeCap(int year, double share);
    void Fail(const std::string& why);
    // A cap that cannot be told: fee and basis unknown.
    void FailCap(const std::string& why);

    const SPropertyType& m_type;
    ConstantLookup m_constants;
};
