/*
 * Turns heading names, amount units and auditor sentences into the kinds and wording the report
 * prints. Nothing is kept between calls, so the functions can be called in any order. Lookups
 * compare whole strings with fixed tables, and a miss comes back as -1 or as the unchanged input
 * rather than as an error. The sentence tables leave out the leading pronoun, which is put in
 * front when a text is compared.
 */
#include "report/print/visitor/report_print_texts.h"

#include "report/model/report_rub.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

#include <array>
#include <utility>

// The position in kNames is the result, so the list has to stay in the order of
// EReportDocumentKind: "Balansräkning" is third and gives 2, kDocBalanceSheet. A name inserted in
// the middle would shift the kinds after it. The whole name must match apart from case, so
// "Balansräkning - koncernen" gives 9 and not 2.
int ReportDocumentKind(const std::string& documentName)
{
    static const std::array<const char*, 17> kNames = {
        "Försättsblad",
        "Resultaträkning",
        "Balansräkning",
        "Resultaträkning, funktionsindelad",
        "Fastställelseintyg",
        "Bolagsstämmoprotokoll",
        "Revisionsberättelse",
        "Förkortad resultaträkning",
        "Resultaträkning - koncernen",
        "Balansräkning - koncernen",
        "Resultaträkning - moderbolaget",
        "Balansräkning - moderbolaget",
        "Förkortad balansräkning",
        "Innehållsförteckning",
        "Innehållsförteckning årstamrell",
        "Förvaltningsberättelse",
        "Underskrifter",
    };
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (TextEqualsNoCase(documentName, kNames[i]))
            return static_cast<int>(i);
    return -1;
}

std::string FormatNoteTitle(const std::string& text, bool swedish, const CReportRub& heading)
{
    return FormatNoteCaption(heading, text, swedish);
}

std::string FormatAmountCaption(const std::string& prefix, bool swedish, int unit)
{
    const std::string preposition = swedish ? "i" : "in";
    const std::string currency = swedish ? "kr" : "SEK";
    // An empty prefix still leaves the space in front of the preposition: unit 1 in Swedish then
    // gives " i kkr". UnitText in the statement printer cuts off exactly these 3 characters (4 for
    // " in "), so the spacing here can't change on its own.
    const std::string head = prefix + " " + preposition + " ";
    // Units 3 to 6 print the same word in both languages; the others follow the currency, so unit
    // 2 is "Mkr" or "MSEK". A unit outside the list prints the plain currency.
    switch (unit)
    {
    case 1:
        return head + (swedish ? "k" : "K") + currency;
    case 2:
        return head + "M" + currency;
    case 3:
        return head + "SEK";
    case 4:
        return head + "Euro";
    case 5:
        return head + "H Euro";
    case 6:
        return head + "T Euro";
    case 7:
        return head + "T" + currency;
    default:
        return head + currency;
    }
}

namespace
{
// One sentence in both languages, each starting after the pronoun, so a single entry serves the
// singular and the plural form.
struct CStatementPair
{
    const char* swedish;
    const char* english;
};

// Each Swedish sentence appears once with "Jag" (I) and once with "Vi" (We).
const CStatementPair kStatements[] = {
    {"har i denna avstyrkt att resultaträkningen och balansräkningen fastställs.",
     "do not recommend that the income statement and balance sheet are adopted."},
    {"har i denna avstyrkt att resultaträkningen fastställs.", "do not recommend that the income statement is adopted."},
    {"har i denna varken till- eller avstyrkt att resultaträkningen fastställs.",
     "neither recommend nor not recommend that the income statement is adopted."},
    {"har i denna varken till- eller avstyrkt att resultaträkningen fastställs",
     "neither recommend nor not recommend that the income statement is adopted."},
    {"har i denna varken till- eller avstyrkt att resultaträkningen och balansräkningen fastställs.",
     "neither recommend nor not recommend that the income statement and balance sheet are adopted."},
    {"har i denna varken till- eller avstyrkt att balansräkningen fastställs.",
     "neither recommend nor not recommend that the balance sheet is adopted."},
    {"har i denna avstyrkt att balansräkningen fastställs.", "do not recommend that the balance sheet is adopted."},
    {"har i denna avstyrkt att balansräkningen och varken till- eller avstyrkt att resultaträkningen fastställs.",
     "have hereby disconfirmed that the balance sheet and neither confirmed nor disconfirmed\r\nthat the income "
     "statement is established."},
    {"har i denna avstyrkt att resultaträkningen och varken till- eller avstyrkt att balansräkningen fastställs.",
     "have hereby disconfirmed that the income statement and neither confirmed nor disconfirmed\r\nthat the balance "
     "sheet is established."},
    {"har i denna avstyrkt att balansräkningen fastställs och varken till- eller avstyrkt att resultaträkningen "
     "fastställs.",
     "have hereby disconfirmed that the balance sheet is established and neither confirmed nor disconfirmed\r\nthat "
     "the income statement is established."},
    {"har i denna avstyrkt att resultaträkningen fastställs och varken till- eller avstyrkt att balansräkningen "
     "fastställs.",
     "have hereby disconfirmed that the income statement is established and neither confirmed nor "
     "disconfirmed\r\nthat the balance sheet is established."},
};

// The search goes on behind each replacement, so a replacement that contains the searched text
// isn't replaced again. `from` must not be empty: find would match at each position and the loop
// would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos)
    {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}
} // namespace

// A sentence has to match as a whole, apart from case and not counting the pronoun. Some
// translations hold a \r\n, so the result can be two lines.
std::string TranslateAuditorStatement(const std::string& swedish)
{
    for (const auto& pair : kStatements)
    {
        if (TextEqualsNoCase(swedish, std::string("Jag ") + pair.swedish))
            return std::string("I ") + pair.english;
        if (TextEqualsNoCase(swedish, std::string("Vi ") + pair.swedish))
            return std::string("We ") + pair.english;
    }
    return swedish;
}

std::string ReplacePronoun(const std::string& text, const std::string& pronoun)
{
    // The combined form goes first: if "Jag" were replaced before it, "Jag (Vi) har" with the
    // pronoun "Vi" would become "Vi (Vi) har" instead of "Vi har".
    std::string out = ReplaceAll(text, "Jag (Vi)", pronoun);
    out = ReplaceAll(out, "Jag", pronoun);
    return ReplaceAll(out, "Vi", pronoun);
}

std::string BreakAuditorStatement(const std::string& text)
{
    static const char* kLong[] = {
        "har i denna avstyrkt att resultaträkningen fastställs och varken till- eller avstyrkt att balansräkningen "
        "fastställs.",
        "har i denna avstyrkt att balansräkningen fastställs och varken till- eller avstyrkt att resultaträkningen "
        "fastställs.",
    };
    // Unlike the translation, this comparison is case-sensitive; a text that differs in a single
    // letter comes back without a break.
    for (const char* sentence : kLong)
        for (const char* pronoun : {"Vi ", "Jag "})
            if (text == std::string(pronoun) + sentence)
            {
                // The line breaks after the second "avstyrkt att".
                const std::string key = "avstyrkt att ";
                // The second search starts behind the first hit. The cut drops the space that ends
                // the key, so the first line ends in "eller avstyrkt att" and the next begins
                // directly with the statement's name.
                const std::size_t second = text.find(key, text.find(key) + key.size());
                return text.substr(0, second + key.size() - 1) + "\r\n" + text.substr(second + key.size());
            }
    return text;
}
