/*
 * Holds the words of the report definition text and maps their ids to heading levels and type
 * codes and back. The constructor loads the texts from the string table once; the lexer then
 * fetches them by id and tries them in the order given here. The static lookups use no loaded text
 * and so need no object.
 */
#include "report/definition/rep_lang_db.h"

#include "util/value/res_string.h"

namespace
{
constexpr int kFirstId = 63001;
constexpr int kLastId = 63150;

using namespace RepKw;

// The lexer takes the first entry whose text the input starts with, so a keyword that begins with
// another keyword's text must stand before it.
const int kTestOrder[] = {
    ALLMTEXT, ALTSTAR, ALT, BRODTEXT, DATAFIL, FALTDEF, FORETAGSTEXT, FORSIDA, HJALPTEXT, INHTEXT, KOLUMN,
    MALLFIL, NOTDEF, FF, PAGEBREAKEJK2, ORGNRTEXT, RAD, RUB1, RUB2, RUB3, RUB4, RUB5, RUB6, SIDRUBRIK, SIDFOT,
    TABELL, TITELTEXT, BELOPPSUMMA, BELOPP, TALSUMMA, TAL0, TAL1, TAL2, TALTEXT, NOTREF, DATE, CHOICELIST, TAL,
    TEXT, FORMATVERSION, DEFAULT, INGENLINJE, K2TAMRELL, K2RUB, K3RUB, K3RADONLY, K3RADSKIP, K2RADSKIP,
    K3TAMRELL, K3_21TAMRELL, K2_21TAMRELL, K1TAMRELL, ELEMENTNAMN, CELLELEMENTNAMN, TYPSNITT, STORLEK, FET,
    KURSIV, UNDERSTRUKEN, TTEXTPLACERING, RRADAVSTAND, INGAREJISUMMA, DELRUBRIK, UNDERDELRUBRIK, NYSUMMA,
    KOPPLINGSREF, STAMAVNOT, FGSTAMAVNOT, CELLAVRUNDDIFF, KOPPLINGSRADREF, KKOLUMNBREDD, SKRIVUTHEADER, ARINFO,
    INAKTIV, XBRLALT, XBRLTAX, XBRLNOEXPORT, XBRLTUPLE, XBRLPERIOD, XBRLINSTANT, XBRLCREDIT, VERSIONALT,
    XBRLTEXT, XBRLPROCENT, XBRLANDELAR, XBRLTECKENVAND, XBRLINGAENDE, K2ALT, K3ALT, K2NODEFAULT, K3NODEFAULT,
    K2ONLY, K3ONLY, TUPLEKOLUMNELEMENTNAMN, VISASIDHUVUD, VISASIDNUM, PABORJASIDNUM, DOCID, KOPPLINGALTIX,
    KOPPLINGRADNIVA, STATUS, K2DEFAULT, K3DEFAULT, K2OBLIG, K2LOCKED, K2ROWSLOCKED, HBALT, HBNODEFAULT,
    HBDEFAULT};
static_assert(sizeof(kTestOrder) / sizeof(kTestOrder[0]) == 109);

struct CTypePair
{
    int keyword;
    int code;
};
// A type's code is another id than its keyword's: TAL is keyword 63021 and code 63041.
const CTypePair kTypes[] = {{TEXT, 63040},    {TAL, 63041},     {TALSUMMA, 63042}, {BELOPP, 63043},
                            {BELOPPSUMMA, 63044}, {TAL0, 63079}, {TAL1, 63080},     {TAL2, 63081},
                            {TALTEXT, 63099}, {NOTREF, 63101},  {DATE, 63134},     {CHOICELIST, 63135}};
} // namespace

CRepLangDb::CRepLangDb()
{
    // The 150 ids from 63001 to 63150 fill m_texts exactly; an id without a string keeps an empty
    // text.
    for (int id = kFirstId; id <= kLastId; ++id)
    {
        if (HasResString(id))
            m_texts[id - kFirstId] = LoadResString(id);
    }
}

const std::string& CRepLangDb::Text(int id) const
{
    if (id < kFirstId || id > kLastId)
        return m_empty;
    return m_texts[id - kFirstId];
}

const int* CRepLangDb::TestOrder(int& count)
{
    count = static_cast<int>(sizeof(kTestOrder) / sizeof(kTestOrder[0]));
    return kTestOrder;
}

int CRepLangDb::HeadingLevel(int keywordId)
{
    // RUB1 to RUB5 have consecutive ids, so RUB3 gives 63033 - 63031 + 1 = 3. RUB6 lies apart at
    // 63140 and needs its own test.
    if (keywordId >= RUB1 && keywordId <= RUB5)
        return keywordId - RUB1 + 1;
    return keywordId == RUB6 ? 6 : 0;
}

int CRepLangDb::HeadingKeyword(int level)
{
    if (level >= 1 && level <= 5)
        return RUB1 + level - 1;
    return level == 6 ? RUB6 : RUB5;
}

int CRepLangDb::TypeCodeOfKeyword(int keywordId)
{
    for (const CTypePair& pair : kTypes)
    {
        if (pair.keyword == keywordId)
            return pair.code;
    }
    // No type has the code -1, so the lexer can tell other keywords from types by it.
    return -1;
}

int CRepLangDb::KeywordOfTypeCode(int typeCode)
{
    for (const CTypePair& pair : kTypes)
    {
        if (pair.code == typeCode)
            return pair.keyword;
    }
    return -1;
}
