#include "ui/frame/calculator_model.h"

#include <gtest/gtest.h>

#include "util/value/locale_settings.h"

namespace
{
// Plays a key sequence: characters are typed on the display, except these
// letters, which press buttons: C clear, E clear entry, S sign, P percent,
// M memory add, W memory store, X memory clear, R memory recall, B backspace button.
void Play(CCalculatorModel& calc, const std::string& keys)
{
    for (char k : keys)
    {
        switch (k)
        {
        case 'C': calc.PressButton(calcid::kClear); break;
        case 'E': calc.PressButton(calcid::kClearEntry); break;
        case 'S': calc.PressButton(calcid::kSign); break;
        case 'P': calc.PressButton(calcid::kPercent); break;
        case 'M': calc.PressButton(calcid::kMemoryAdd); break;
        case 'W': calc.PressButton(calcid::kMemoryStore); break;
        case 'X': calc.PressButton(calcid::kMemoryClear); break;
        case 'R': calc.PressButton(calcid::kMemoryRecall); break;
        case 'B': calc.PressButton(calcid::kBackspace); break;
        default: calc.TypeChar(static_cast<unsigned char>(k)); break;
        }
    }
}

struct Case
{
    const char* keys;
    const char* display;
    int beeps;
    double memory;
};
}

TEST(Calculator, KeySequences)
{
    const Case cases[] = {
        {"1+2=", "3", 0, 0},
        {"1+2==", "3", 0, 0},
        {"1+2*4=", "12", 0, 0},   // evaluated left to right
        {"10-4-3=", "3", 0, 0},
        {"5/0=", "#", 1, 0},      // "#" cannot be read back
        {"5/0=7", "7", 1, 0},     // a digit starts a new number
        {"5/0=+2=", "2", 2, 0},   // "#" as operand: the accumulator became 0
        {"00", "0", 1, 0},        // a second 0 on "0" beeps
        {"0,5", "0,5", 0, 0},
        {"1,,5", "1,5", 0, 0},    // a second decimal sign is dropped silently
        {"1,5+2=", "3,5", 0, 0},
        {"12x", "12", 1, 0},      // not a digit
        {"1+x", "", 1, 0},        // after an operator the display empties first
        {"123\b", "12", 0, 0},
        {"123B", "12", 0, 0},
        {"12S", "-12", 0, 0},
        {"12SS", "12", 0, 0},
        {"S", "", 1, 0},          // an empty display only beeps
        {"50P", "0,5", 0, 0},
        {"200%", "2", 0, 0},
        {"P", "", 1, 0},
        {"1+2C", "", 0, 0},
        {"1+2C3=", "3", 0, 0},    // clear drops the pending addition
        {"1+2E5=", "6", 0, 0},    // clear entry keeps it
        {"7W", "7", 0, 7},
        {"7W3M", "3", 0, 10},
        {"W", "", 1, 0},          // store with an empty display leaves the memory 0
        {"7WX", "7", 0, 0},
        {"7W+R=", "14", 0, 7},    // a recalled value counts as the operand
        {"7WCR5", "5", 0, 7},     // the next digit after recall starts a new number
        {"1\t\r", "1", 0, 0},     // tab and Enter are swallowed
        {"0,1+0,2=", "0,3", 0, 0},             // 14 significant digits hide the binary error
        {"2/3=", "0,66666666666667", 0, 0},    // rounded in the 14th digit
        {"1/8=", "0,125", 0, 0},
    };
    for (const Case& c : cases)
    {
        double memory = 0;
        CCalculatorModel calc(memory);
        calc.Open();
        Play(calc, c.keys);
        EXPECT_EQ(calc.GetDisplay(), c.display) << c.keys;
        EXPECT_EQ(calc.TakeBeeps(), c.beeps) << c.keys;
        EXPECT_EQ(memory, c.memory) << c.keys;
        EXPECT_EQ(calc.IsMemoryRecallEnabled(), c.memory != 0) << c.keys;
    }
}

TEST(Calculator, OverflowOfAdditionShowsHash)
{
    double memory = 0;
    CCalculatorModel calc(memory);
    calc.Open("1e308");
    calc.PressButton(calcid::kPlus); // nothing typed yet: only takes the display as accumulator
    calc.TypeChar('9');
    calc.PressButton(calcid::kEquals);
    EXPECT_EQ(calc.GetDisplay(), "#");
    calc.Open("5");
    calc.PressButton(calcid::kPlus);
    calc.TypeChar('9');
    calc.PressButton(calcid::kEquals);
    EXPECT_EQ(calc.GetDisplay(), "14");
}

TEST(Calculator, DefaultButtonFollowsTheOperator)
{
    double memory = 0;
    CCalculatorModel calc(memory);
    calc.Open();
    EXPECT_EQ(calc.GetDefaultButton(), calcid::kTransfer);
    Play(calc, "1+");
    EXPECT_EQ(calc.GetDefaultButton(), calcid::kEquals);
    Play(calc, "2=");
    EXPECT_EQ(calc.GetDefaultButton(), calcid::kTransfer);
}

TEST(Calculator, MemorySurvivesAReopeningTheRestDoesNot)
{
    double memory = 0;
    CCalculatorModel calc(memory);
    calc.Open();
    Play(calc, "4W1+");
    CCalculatorModel again(memory);
    again.Open("2");
    EXPECT_TRUE(again.IsMemoryRecallEnabled());
    EXPECT_EQ(again.GetAccumulator(), 0);
    Play(again, "+3=");
    EXPECT_EQ(again.GetDisplay(), "5"); // nothing pending from the first opening
    Play(again, "R");
    EXPECT_EQ(again.GetDisplay(), "4");
}

TEST(Calculator, TypedKeysFlashTheirButtons)
{
    double memory = 0;
    CCalculatorModel calc(memory);
    calc.Open();
    Play(calc, "7,+x");
    EXPECT_EQ(calc.TakeFlashes(),
              (std::vector<int>{calcid::kDigit0 + 7, calcid::kDecimal, calcid::kPlus}));
    calc.PressButton(calcid::kDigit0 + 3);
    EXPECT_TRUE(calc.TakeFlashes().empty());
}

TEST(Calculator, StartValueFromAField)
{
    EXPECT_EQ(CCalculatorModel::CleanStartValue("12 345,50"), "12345,50");
    EXPECT_EQ(CCalculatorModel::CleanStartValue("12\xC2\xA0" "345,50"), "12345,50");
    EXPECT_EQ(CCalculatorModel::CleanStartValue("-7"), "-7");
    EXPECT_EQ(CCalculatorModel::CleanStartValue("Bank"), std::nullopt);
    EXPECT_EQ(CCalculatorModel::CleanStartValue(""), std::nullopt);
}

TEST(Calculator, DecimalPointLocale)
{
    CLocaleSettings settings;
    settings.decimalSign = ".";
    settings.groupingSign = ",";
    CScopedLocaleSettings scoped(settings);
    double memory = 0;
    CCalculatorModel calc(memory);
    calc.Open();
    Play(calc, "1.5+2=");
    EXPECT_EQ(calc.GetDisplay(), "3.5");
    Play(calc, "C1,");
    EXPECT_EQ(calc.GetDisplay(), "1");
    EXPECT_EQ(calc.TakeBeeps(), 1);
}
