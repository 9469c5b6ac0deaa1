/*
 * Turns visible template texts into label references and builds the Swedish and English label
 * lists as it goes. A text is normalised, translated, reduced to an identifier and then
 * registered, which settles clashes between texts that share an identifier. The id comes from the
 * English translation when there is one, otherwise from the Swedish text. Because registration
 * remembers earlier texts, the order of calls decides which text gets the plain id and which gets
 * a suffixed one.
 */
#include "xbrl/tools/server_template_labels.h"

#include <algorithm>
#include <cctype>

#include "util/value/char_case.h"
#include "xbrl/template_files.h"

namespace xbrl::tools {

namespace {

// The search resumes after the inserted text, so replacements are not scanned again: with two
// blanks replaced by one, three blanks become two. The searched text must not be empty, as that
// matches at every position.
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string ReplaceAllNoCase(std::string text, std::string_view what, std::string_view with)
{
    for (std::size_t at = FindNoCase(text, what); at != std::string::npos; at = FindNoCase(text, what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// One pass each, as the label lists have always been written.
std::string OneLine(const std::string& text)
{
    return ReplaceAll(ReplaceAll(text, "\r\n", " "), "  ", " ");
}

} // namespace

CServerTemplateLabels::CServerTemplateLabels(CTranslations translations) : m_translations(std::move(translations))
{
    RegisterLabel("Diar_lbl_EmptyString", "", "");
    RegisterLabel("Diar_lbl_Year", "År", "Year");
}

std::string CServerTemplateLabels::TranslateText(const std::string& swedish) const
{
    if (swedish.size() >= 2 && swedish.front() == '#' && swedish.back() == '#')
        return swedish;
    // The marker goes in before lower-casing, so "A\r\nB" gives the key "a@nyradb". That is why
    // the fallback below removes it without regard to case, trying "ab" when the first lookup
    // finds nothing or an empty translation.
    const std::string key = Trim(LowerText(ReplaceAll(swedish, "\r\n", "@NyRad")));
    auto it = m_translations.find(key);
    if (it == m_translations.end() || it->second.empty())
        it = m_translations.find(ReplaceAllNoCase(key, "@NyRad", ""));
    return it == m_translations.end() ? std::string() : it->second;
}

std::string CServerTemplateLabels::GetLabelReference(const std::string& raw)
{
    std::string text = Trim(raw);
    if (text.empty())
        return "TemplateK2.Diar_lbl_EmptyString";
    if (TextEqualsNoCase(text, "#AKTÅRRR#"))
        text = "#FinancialYearZeroPeriod#";
    if (TextEqualsNoCase(text, "#FGÅRRR#"))
        text = "#FinancialYearMinusOnePeriod#";
    // Stays empty when no translation exists; the label is then registered with an empty English
    // text while its id is built from the Swedish one.
    const std::string english = ReplaceAll(ReplaceAll(TranslateText(text), "@NyRad", " "), "\\n", "");
    // A line break of an untranslated text is a blank in the id, never a line break.
    // Only letters, digits, underscores and blanks stay, so that the id is a
    // name in the generated source.
    std::string word = MakeLabelWord(ReplaceAll(english.empty() ? text : english, "\r\n", " "));
    word.erase(std::remove_if(word.begin(), word.end(),
                              [](char c) {
                                  // std::isalnum is undefined for negative values, hence the cast.
                                  // Bytes from 0x80 up are kept, so multi-byte UTF-8 characters
                                  // are not cut apart.
                                  const unsigned char u = static_cast<unsigned char>(c);
                                  return u < 0x80 && !std::isalnum(u) && c != '_' && c != ' ';
                              }),
               word.end());
    // Blanks had to survive until now because they mark where words start: "Net sales" becomes
    // "net sales", then "NetSales".
    word = ToPascalCase(LowerText(word));
    return "TemplateK2." + RegisterLabel("Diar_lbl_" + word, text, english);
}

std::string CServerTemplateLabels::RegisterLabel(const std::string& givenId, const std::string& swedishText,
                                                 const std::string& englishText)
{
    std::string swedish = OneLine(swedishText), english = OneLine(englishText);
    // These ids get their placeholder as text in both languages, whatever the caller passed.
    const std::pair<const char*, const char*> kFixed[] = {{"Diar_lbl_Foretagsnamn", "#CompanyName#"},
                                                          {"Diar_lbl_Orgnr", "#CompanyRegistrationNumber#"},
                                                          {"Diar_lbl_Rakenskapsar", "#FinancialYear#"}};
    for (const auto& [id, placeholder] : kFixed)
        if (TextEqualsNoCase(givenId, id))
            swedish = english = placeholder;
    // An id whose Swedish text is another is taken with "X" added, as often as needed.
    std::string id = givenId;
    // If "Övrigt" and "Annat" both translate to "Other", the first gets "Diar_lbl_Other" and the
    // second "Diar_lbl_OtherX". A later "Annat" passes the first id, matches at the second and
    // gets it back without a new line in the lists.
    for (;;)
    {
        auto it = m_swedishTexts.find(id);
        if (it == m_swedishTexts.end() || it->second.empty())
            break;
        if (TextEqualsNoCase(it->second, swedish))
            return id;
        id += "X";
    }
    m_swedishTexts[id] = swedish;
    m_englishTexts[id] = english;
    AppendLine(m_swedishLabels, id + "\t" + swedish);
    AppendLine(m_englishLabels, id + "\t" + english);
    return id;
}

std::string MakeLabelWord(const std::string& input)
{
    std::string text = input;
    // "\\r" and "\\n" here are a backslash followed by a letter, as written out in a text, not
    // control characters. Real line breaks are left for the caller to handle.
    for (const char* removed : {"#", ":", "'", "-", "(", ")", "\xE2\x80\x99", "\\r", "\\n", ".", ",", "/"})
        text = ReplaceAll(text, removed, "");
    for (const auto& [from, to] : {std::pair{"å", "a"}, {"Å", "A"}, {"ä", "a"}, {"Ä", "A"}, {"ö", "o"}, {"Ö", "O"}})
        text = ReplaceAll(text, from, to);
    // Matches this exact spelling only, so it has to run before the caller lower-cases the word.
    text = ReplaceAll(text, "@NyRad", " ");
    for (const char* removed : {"+", "?", "[", "]", "%"})
        text = ReplaceAll(text, removed, "");
    return text;
}

std::string ToPascalCase(const std::string& text)
{
    std::string out;
    bool start = true;
    for (std::size_t i = 0; i < text.size();)
    {
        std::size_t length = 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 character, so that a letter of several bytes
        // reaches UpperText whole. If the text ends inside a character, substr takes what is left
        // and the loop ends.
        if (c >= 0xC0)
            length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        const std::string character = text.substr(i, length);
        out += start ? UpperText(character) : character;
        start = character == " " || character == "\t" || character == "\r" || character == "\n";
        i += length;
    }
    return ReplaceAll(out, " ", "");
}

} // namespace xbrl::tools
