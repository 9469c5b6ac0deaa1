#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "util/value/num.h"

// Readable failure messages for numbers: state and raw millionths.
inline void PrintTo(const CNum& n, std::ostream* os)
{
    static const char* const kStates[] = {"value", "invalid", "empty"};
    const int s = n.GetState();
    *os << (s >= 0 && s <= 2 ? kStates[s] : "state?") << " " << n.GetRaw() << "e-6";
}

// A number of type T holding exactly `raw` millionths (no rounding).
template <class T = CNum>
T FromRaw(std::int64_t raw)
{
    T n;
    n.SetRaw(raw, false, 6);
    return n;
}

// Counts the change hook's calls.
template <class T>
class CHookCounter : public T
{
public:
    using T::T;
    using T::operator=;
    void OnValueChanged() override { ++calls; }
    int calls = 0;
};

// The no-break space in UTF-8.
inline const std::string kNbsp = "\xC2\xA0";
