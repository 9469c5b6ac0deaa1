/*
 * Decides whether a template condition applies by testing its words from left to right against
 * facts about the closing. ConditionFactsOf copies those facts out first, so the word test does
 * not fetch the open closing itself; the shorter overload joins the two steps for it. A word with
 * a digit ends the test, usually with an answer from the account buffer, while other words work on
 * one result flag. Two further queries concern the open closing's digital and English reports.
 */
#include "report/values/report_conditions.h"

#include <vector>

#include "closing/bokf_data.h"
#include "report/values/konto_buf.h"

namespace
{
constexpr int kRegimeNone = 0;
constexpr int kRegimeK2 = 2;
constexpr int kRegimeK3 = 3;

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

constexpr const char* kEarlierK2Year = "ÄLDREKTVÅ";
constexpr int kFirstK2RuleYear = 2016; // BFNAR 2016:10 replaced BFNAR 2008:1

// Only a blank or an end of the text bounds a word. Looking for "ÅR" in "DELÅR ÅR" passes over the
// first hit, which has an L before it, and accepts the second.
bool HasWord(const std::string& text, const std::string& word)
{
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    {
        const size_t end = at + word.size();
        if ((at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] == ' '))
            return true;
    }
    return false;
}

bool HasDigit(const std::string& word)
{
    for (char c : word)
    {
        if (c >= '0' && c <= '9')
            return true;
    }
    return false;
}
} // namespace

CConditionFacts ConditionFactsOf(const CBaseBokfData& closing, int regime)
{
    CConditionFacts facts;
    // A negative report kind means the settings are not made yet.
    facts.settingsSet = closing.m_reportKind >= 0;
    facts.reportType = closing.m_reportKind;
    facts.larger = closing.m_classification.size != 0;
    facts.parent = closing.m_classification.parent != 0;
    facts.subsidiary = closing.m_classification.subsidiary != 0;
    facts.regime = regime;
    const auto& start = closing.m_yearStart[0].GetDate();
    // An empty or invalid date gives 0, the unknown year, with which a condition containing
    // kEarlierK2Year fails.
    facts.fiscalYearStart = start.IsEmpty() || !start.IsValid() ? 0 : start.GetYear();
    return facts;
}

// The words act mostly as alternatives: one that matches sets the result, and a later one that
// does not match leaves it set. With report type 0, a larger company and regime 2, "ÅR LITET" is
// therefore met through its first word. Regime 3 is stricter, see below.
bool IsConditionMet(const CConditionFacts& facts, CSaldoFromRadID* values, CKontoBuf* accounts,
                    const std::string& condition)
{
    // A start year of 2015 goes on to the other tests, while 2016 and the unknown year 0 end here.
    if (HasWord(condition, kEarlierK2Year) &&
        !(facts.fiscalYearStart > 0 && facts.fiscalYearStart < kFirstK2RuleYear))
        return false;
    // An empty condition is met, but one of blanks alone fails at the next check once the settings
    // are made.
    if (!facts.settingsSet || condition.empty())
        return true;
    const std::string text = Trim(condition);
    if (text.empty())
        return false;
    std::vector<std::string> words;
    size_t start = 0;
    while (true)
    {
        // Two blanks in a row give an empty word between them, which still counts in `count` and
        // so affects the limits on the number of words below.
        const size_t blank = text.find(' ', start);
        words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    const size_t count = words.size();
    bool matched = false;
    for (size_t i = 0; i < count; ++i)
    {
        const std::string word = Trim(words[i]);
        if (HasDigit(word))
        {
            // Without a match so far, a long condition fails before any balance is read. Under
            // regime 2, "DELÅR STORT 1930" for a smaller company with report type 0 has three
            // words and fails, while "DELÅR 1930" goes on to the balance. Under regime 0 two words
            // are already too many.
            if (!matched)
            {
                const bool kRegime = facts.regime == kRegimeK2 || facts.regime == kRegimeK3;
                if ((kRegime && count > 2) || (!kRegime && count > 1))
                    return false;
            }
            // Without an account buffer the intervals count as met.
            if (!accounts || word.empty())
                return true;
            if (accounts->HasBasBalance(word))
                return true;
            // `values` is only tested for null: when no balance is found, the condition is met
            // without it and fails with it.
            return values == nullptr;
        }
        // Under regime 3 a single word must be KTRE, and a longer condition must begin with it.
        // KTRE itself sets no match, so "KTRE ÅR" still needs report type 0. Words with digits
        // were handled above and escape this rule.
        if (facts.regime == kRegimeK3)
        {
            if (count == 1)
                return word == "KTRE";
            if (i == 0 && word != "KTRE")
                return false;
        }
        if (word.empty())
            continue;
        if (word == "ÅR" && facts.reportType == 0)
            matched = true;
        if (facts.reportType == 0)
        {
            if ((word == "TIOTJUGOFYRA" || word == "LITET") && !facts.larger)
                matched = true;
            if (word == "STORT" && facts.larger)
                matched = true;
        }
        if ((word == "ÅB" && facts.reportType == 1) || (word == "DELÅR" && facts.reportType == 2))
            matched = true;
        if ((word == "KONCERNMODER" && facts.parent) || (word == "KONCERNDOTTER" && facts.subsidiary) ||
            (word == "KONCERNBOLAG" && (facts.parent || facts.subsidiary)))
            matched = true;
        if (word == "KTVÅ" && facts.regime == kRegimeK2)
            matched = true;
        // The year was tested at the top, so reaching this word is already a match.
        if (word == kEarlierK2Year)
            matched = true;
        // Here the size word can undo an earlier match: for a larger company "KTRE ÅR LITET" is
        // matched by ÅR and cleared again by LITET. Order matters, since a later matching word
        // could set it again.
        if (facts.regime == kRegimeK3)
        {
            if (word == "STORT" && !facts.larger)
                matched = false;
            if (word == "LITET" && facts.larger)
                matched = false;
        }
    }
    return matched;
}

bool IsConditionMet(CSaldoFromRadID* values, CKontoBuf* accounts, const std::string& condition)
{
    CBokfData& closing = GetClosing();
    return IsConditionMet(ConditionFactsOf(closing, closing.m_framework), values, accounts, condition);
}

bool IsLatestDigitalTemplate()
{
    CBokfData& closing = GetClosing();
    if (closing.m_framework == kRegimeNone)
    {
        // This query also writes: without a framework it clears the closing's digital flag.
        closing.m_digitalReport = false;
        return false;
    }
    const int version = closing.GetTemplateVersion();
    return closing.IsDigitalAnnualReport() && (version == 21 || version == 33);
}

bool IsEnglishTranslationAvailable()
{
    CBokfData& closing = GetClosing();
    // The English setting is enough by itself except for a digital report under regime 3.
    return closing.m_englishReport.GetValue() == 1 && !(closing.m_framework == kRegimeK3 && closing.IsDigitalAnnualReport());
}
