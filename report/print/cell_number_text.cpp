/*
 * Works out a table cell's text as arithmetic and writes the value back in the user's number
 * format. Blanks are dropped first; then Evaluate alternates ReadOperand and ReadOperator and
 * keeps numbers and waiting operators on two stacks. ReadOperand hands a bracket group back to
 * Evaluate, so the two recurse. A group's value returns as digit text inside the operand, which
 * means that what DigitText writes must be readable by Parse. Invalidity travels upwards as a
 * state of CNum until FormatCellNumberText answers it with the original text.
 */
#include "report/print/cell_number_text.h"

#include "util/value/num_text.h"

#include <vector>

namespace
{
// The numbers are ranks as well as names: Evaluate compares them to decide what is applied first,
// so renumbering changes results.
enum EOperator
{
    kAdd = 0,
    kSubtract = 1,
    kMultiply = 2,
    kDivide = 3,
    kEnd = -1,
};

// Brackets nested deeper than this make the expression invalid.
constexpr int kMaxDepth = 64;

CNum Invalid()
{
    CNum n;
    n.SetInvalidWithoutHook();
    return n;
}

// a * b exactly, rounded half away from zero to millionths.
CNum ExactProduct(const CNum& a, const CNum& b)
{
    if (a.IsInvalid() || b.IsInvalid())
        return Invalid();
    // Both raw values count millionths, so the product can exceed 64 bits and is scaled by a
    // million too often; the division takes that out again. For 0.000001 * 0.5 the raw product is
    // 500000, plus half 1000000, which gives raw 1. The negative branch mirrors this because
    // integer division cuts towards zero.
    const __int128 product = static_cast<__int128>(a.GetRaw()) * b.GetRaw();
    const __int128 half = CNum::kMillion / 2;
    const __int128 rounded = product >= 0 ? (product + half) / CNum::kMillion : (product - half) / CNum::kMillion;
    CNum result;
    // Checked before the narrowing cast; the lowest 64-bit value is refused along with real
    // overflow.
    if (rounded > INT64_MAX || rounded <= INT64_MIN)
        return Invalid();
    result.SetRaw(static_cast<std::int64_t>(rounded), false, 6);
    return result;
}

CNum Apply(int op, const CNum& left, const CNum& right)
{
    CNum result;
    switch (op)
    {
    case kAdd: left.Add(right, result); return result;
    case kSubtract: left.Subtract(right, result); return result;
    case kMultiply: return ExactProduct(left, right);
    case kDivide:
        // A division by zero (or by an empty value) has no value.
        if (left.IsInvalid() || right.IsInvalid() || right.GetRaw() == 0)
            return Invalid();
        CNum::Divide(left, right, result);
        return result;
    default: return Invalid();
    }
}

std::string DigitText(const CNum& value)
{
    char buffer[kNumDigitTextCapacity];
    const int length = value.ToDigitText(buffer, GetDecimalSign(), GetThousandSep());
    return std::string(buffer, static_cast<std::size_t>(length));
}

CNum Evaluate(std::string_view text, int depth);

// One operand from `pos`: sign flips, characters up to the next operator,
// bracket groups evaluated on their own.
CNum ReadOperand(std::string_view text, std::size_t& pos, int depth)
{
    std::string operand;
    bool negative = false;
    bool invalid = false;
    while (pos < text.size())
    {
        const char c = text[pos];
        if (c == '+' || c == '*' || c == '/')
            break;
        if (c == '-')
        {
            // After some operand text a minus is the subtraction and is left for ReadOperator.
            // Before any text it is a sign, so "2*-3" reads the operand -3 and "--5" reads 5.
            if (!operand.empty())
                break;
            negative = !negative;
            ++pos;
            continue;
        }
        if (c == '(')
        {
            // Finds the matching bracket by counting depth, so in "(1+(2*3))" the group ends at
            // the last bracket and the inner pair is left to the recursive call.
            int open = 1;
            std::size_t end = pos + 1;
            for (; end < text.size(); ++end)
            {
                if (text[end] == '(')
                    ++open;
                else if (text[end] == ')' && --open == 0)
                    break;
            }
            // Each nested pair costs another round of Evaluate and ReadOperand on the stack, which
            // the depth limit bounds.
            if (end >= text.size() || end == pos + 1 || depth >= kMaxDepth)
            {
                // No closing bracket, an empty pair, or nested too deep.
                invalid = true;
                // Jumping to the end makes ReadOperator report the end, so Evaluate stops reading.
                pos = text.size();
                break;
            }
            const CNum group = Evaluate(text.substr(pos + 1, end - pos - 1), depth + 1);
            // The mark is no part of a number and makes the operand unreadable for Parse, which
            // passes the group's invalidity on.
            if (group.IsInvalid())
                operand += '#';
            else if (!group.IsEmpty())
                operand += DigitText(group);
            pos = end + 1;
            continue;
        }
        operand += c;
        ++pos;
    }
    if (invalid)
        return Invalid();
    CNum value;
    value.Parse(operand, GetDecimalSign(), kNumSepLocale);
    // The sign is applied after parsing, because a group may bring its own: in "-(2-5)" the group
    // gives "-3" and the flip makes it 3.
    if (negative && !value.IsInvalid())
    {
        CNum negated;
        CNum::NegateKeepEmpty(value, negated);
        return negated;
    }
    return value;
}

int ReadOperator(std::string_view text, std::size_t& pos)
{
    if (pos >= text.size())
        return kEnd;
    const char c = text[pos++];
    switch (c)
    {
    case '+': return kAdd;
    case '-': return kSubtract;
    case '*': return kMultiply;
    case '/': return kDivide;
    default: return kEnd;
    }
}

CNum Evaluate(std::string_view text, int depth)
{
    std::vector<CNum> numbers;
    std::vector<int> operators;
    // Takes the right operand off first, as it was pushed last, and overwrites the left one with
    // the result. There is one number more than there are operators whenever this runs.
    auto applyTop = [&numbers, &operators] {
        const int op = operators.back();
        operators.pop_back();
        const CNum right = numbers.back();
        numbers.pop_back();
        const CNum left = numbers.back();
        numbers.back() = Apply(op, left, right);
    };
    std::size_t pos = 0;
    for (;;)
    {
        numbers.push_back(ReadOperand(text, pos, depth));
        const int op = ReadOperator(text, pos);
        if (op == kEnd)
        {
            while (numbers.size() > 1)
                applyTop();
            return numbers.empty() ? CNum() : numbers.back();
        }
        // Waiting operators of equal or higher rank are applied before the new one is pushed. In
        // "8-2+1" the plus (0) finds the minus (1) waiting, so 8-2 gives 6 first and the result is
        // 7; in "2+3*4" the multiplication (2) outranks the plus, which waits until the end.
        while (!operators.empty() && (op == operators.back() || op < operators.back()))
            applyTop();
        operators.push_back(op);
    }
}
} // namespace

CNum EvaluateNumberExpression(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            compact += c;
    return Evaluate(compact, 0);
}

std::string FormatCellNumberText(const std::string& text)
{
    const CNum value = EvaluateNumberExpression(text);
    // Ordinary words in a cell end up here and print as they are.
    if (value.IsInvalid())
        return text;
    if (value.IsEmpty())
        return std::string();
    std::string digits = DigitText(value);
    // The decimal sign is "," or ".".
    const std::string decimal(1, static_cast<char>(GetDecimalSign()));
    const std::size_t mark = digits.rfind(decimal);
    if (mark != std::string::npos)
    {
        // Trims only behind the decimal sign, so the zeros of a whole number such as 100 stay.
        // "12,500000" becomes "12,5", and "12,000000" loses the sign too and becomes "12".
        std::size_t end = digits.size();
        while (end > mark + 1 && digits[end - 1] == '0')
            --end;
        if (end == mark + 1)
            end = mark;
        digits.resize(end);
    }
    return digits;
}
