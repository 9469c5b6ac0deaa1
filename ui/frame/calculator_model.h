#pragma once

#include <optional>
#include <string>
#include <vector>

// The pocket calculator's state machine, without its window: the display
// text, the pending operation, the entry state and the memory register. The
// dialog turns buttons and typed characters into calls here and shows what
// the model answers. Text uses the decimal sign of the locale settings.

// Button ids of the calculator dialog.
namespace calcid
{
inline constexpr int kDisplay = 1401;
inline constexpr int kClear = 1402;
inline constexpr int kClearEntry = 1403;
inline constexpr int kSign = 1404;
inline constexpr int kPercent = 1405;
inline constexpr int kMemoryClear = 1406;
inline constexpr int kMemoryRecall = 1407;
inline constexpr int kMemoryStore = 1408;
inline constexpr int kMemoryAdd = 1409;
inline constexpr int kDecimal = 1410;
inline constexpr int kEquals = 1411;
inline constexpr int kDivide = 1412;
inline constexpr int kMultiply = 1413;
inline constexpr int kMinus = 1414;
inline constexpr int kPlus = 1415;
inline constexpr int kTransfer = 1416;
inline constexpr int kBackspace = 1417;
inline constexpr int kDigit0 = 1450; // digits are kDigit0 + digit
}

class CCalculatorModel
{
public:
    enum class EEntry
    {
        kTyping,
        kOperatorEntered,
        kMemoryAdded,
        kMemoryRecalled,
    };

    // memory: the M register; the program keeps one for the whole run, so
    // that it survives from one opening to the next.
    explicit CCalculatorModel(double& memory) : m_memory(memory) {}

    // A new opening: accumulator 0, no pending operation, the display set.
    void Open(const std::string& display = std::string());

    // A character typed on the display (8 backspace). False when it was
    // dropped or swallowed.
    bool TypeChar(char32_t ch);
    // End, Home and the arrows: the user is editing the number.
    void CursorKey() { m_entry = EEntry::kTyping; }
    // A button of the dialog by id.
    void PressButton(int id);

    const std::string& GetDisplay() const { return m_display; }
    EEntry GetEntryState() const { return m_entry; }
    int GetDefaultButton() const { return m_defaultButton; }
    bool IsMemoryRecallEnabled() const { return m_memory != 0; }
    double GetAccumulator() const { return m_accumulator; }
    // Beeps since the last call.
    int TakeBeeps();
    // Buttons shown pressed for typed keys since the last call, in order.
    std::vector<int> TakeFlashes();

    // Reading and writing numbers as the display shows them.
    static std::optional<double> ReadNumber(const std::string& text);
    static std::string WriteNumber(double value);
    // The start value taken from a field: blanks and thousands separators
    // removed; nullopt when the text is no number.
    static std::optional<std::string> CleanStartValue(const std::string& fieldText);

private:
    void OperatorStep(int op);
    void Beep() { ++m_beeps; }
    void Flash(int id) { m_flashes.push_back(id); }
    void MemoryAdd();
    void Percent();
    void ChangeSign();

    double& m_memory;
    double m_accumulator = 0;
    int m_pending = 0; // 0: none, acts as "="
    EEntry m_entry = EEntry::kOperatorEntered;
    std::string m_display;
    int m_defaultButton = calcid::kTransfer;
    int m_beeps = 0;
    std::vector<int> m_flashes;
};
