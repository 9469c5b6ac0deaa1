#pragma once

#include <string>

// Keyword ids of the report definition text: string-table ids of the
// keywords themselves (the texts are loaded from the string table).
namespace RepKw
{
constexpr int FORMATVERSION = 63001, MALLFIL = 63002, DATAFIL = 63003, SIDFOT = 63004, FORSIDA = 63005,
              ALLMTEXT = 63006, FORETAGSTEXT = 63007, ORGNRTEXT = 63008, TITELTEXT = 63009, INHTEXT = 63010,
              K2TAMRELL = 63011, ALT = 63013, BRODTEXT = 63014, HJALPTEXT = 63015, TABELL = 63016,
              KOLUMN = 63017, ALTSTAR = 63018, RAD = 63019, TEXT = 63020, TAL = 63021, TALSUMMA = 63022,
              BELOPP = 63023, BELOPPSUMMA = 63024, FALTDEF = 63025, QUOTE = 63026, TEXTSLUT = 63027,
              BACKSLASH = 63028, CRLF = 63029, NOTDEF = 63030, RUB1 = 63031, RUB2 = 63032, RUB3 = 63033,
              RUB4 = 63034, RUB5 = 63035, SIDRUBRIK = 63036, FF = 63053, DEFAULT = 63063, INGENLINJE = 63064,
              TYPSNITT = 63065, STORLEK = 63066, FET = 63067, KURSIV = 63068, UNDERSTRUKEN = 63069,
              TTEXTPLACERING = 63070, RRADAVSTAND = 63071, INGAREJISUMMA = 63072, DELRUBRIK = 63073,
              STAMAVNOT = 63074, FGSTAMAVNOT = 63075, TAL0 = 63076, TAL1 = 63077, TAL2 = 63078,
              KKOLUMNBREDD = 63082, INAKTIV = 63083, VISASIDHUVUD = 63084, VISASIDNUM = 63085,
              PABORJASIDNUM = 63086, NYSUMMA = 63089, CELLAVRUNDDIFF = 63090, SKRIVUTHEADER = 63091,
              ARINFO = 63092, DOCID = 63093, KOPPLINGSREF = 63095, KOPPLINGSRADREF = 63096,
              KOPPLINGALTIX = 63097, KOPPLINGRADNIVA = 63098, TALTEXT = 63100, NOTREF = 63102, STATUS = 63103,
              XBRLALT = 63104, XBRLTAX = 63105, XBRLNOEXPORT = 63106, XBRLTUPLE = 63107, XBRLINSTANT = 63108,
              XBRLCREDIT = 63109, VERSIONALT = 63110, XBRLTEXT = 63111, XBRLPROCENT = 63112,
              XBRLANDELAR = 63113, XBRLTECKENVAND = 63114, XBRLINGAENDE = 63115, K2ALT = 63116,
              K2NODEFAULT = 63117, K2DEFAULT = 63118, K2OBLIG = 63119, K2LOCKED = 63120, K2ROWSLOCKED = 63121,
              K2RUB = 63122, K2ONLY = 63123, TUPLEKOLUMNELEMENTNAMN = 63124, XBRLPERIOD = 63125,
              K1TAMRELL = 63126, K3TAMRELL = 63127, K3ALT = 63128, K3NODEFAULT = 63129, K3DEFAULT = 63130,
              K3ONLY = 63131, K3RUB = 63132, K3RADONLY = 63133, K3RADSKIP = 63134, K2RADSKIP = 63135,
              PAGEBREAKEJK2 = 63136, HBALT = 63137, HBNODEFAULT = 63138, HBDEFAULT = 63139, RUB6 = 63140,
              ELEMENTNAMN = 63141, CELLELEMENTNAMN = 63142, UNDERDELRUBRIK = 63143, DATE = 63147,
              CHOICELIST = 63148, K3_21TAMRELL = 63149, K2_21TAMRELL = 63150;
} // namespace RepKw

// File kinds handed to the builder.
constexpr int kRepFileTemplate = 63038;
constexpr int kRepFileData = 63039;

// The keyword table: the 109 keywords and the four delimiter texts.
class CRepLangDb
{
public:
    CRepLangDb();
    virtual ~CRepLangDb() = default;

    // The text of a keyword or delimiter id (empty for other ids).
    const std::string& Text(int id) const;

    // The keywords in the order the lexer tests them.
    static const int* TestOrder(int& count);
    // Level 1-6 of a heading keyword, else 0.
    static int HeadingLevel(int keywordId);
    // Type code (63040 ...) of a type keyword, else -1.
    static int TypeCodeOfKeyword(int keywordId);
    // The type keyword of a type code, else -1.
    static int KeywordOfTypeCode(int typeCode);
    // The heading keyword of a level (RUB5 outside 1-6).
    static int HeadingKeyword(int level);

private:
    std::string m_texts[150];
    std::string m_empty;
};
