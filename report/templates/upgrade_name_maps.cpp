/*
 * Translates the document ids and element names of the new report template into those an older
 * report used, so that old values can be found under them. Names compare without case, and a name
 * no rule covers comes back unchanged. Many rules depend on the regime, which is read from the
 * program's global state at each call. MapDocumentId handles the document; the text and cell
 * functions then take a document id beside the name, and several of their rules expect the id
 * MapDocumentId returns.
 */
#include "report/templates/upgrade_name_maps.h"

#include <utility>
#include <vector>

#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/char_case.h"
#include "util/value/str_search.h"

namespace
{
using Pair = std::pair<const char*, const char*>;

bool IsK2()
{
    return BrRr().regime == 2;
}

bool Same(const std::string& a, const std::string& b)
{
    return TextEqualsNoCase(a, b);
}

// The length test comes first so that a shorter text fails at once. An empty `start` matches every
// text.
bool StartsWith(const std::string& text, const std::string& start)
{
    return text.size() >= start.size() && TextEqualsNoCase(std::string_view(text).substr(0, start.size()), start);
}

// Without the length test the subtraction would wrap around for a text shorter than `end`, and
// substr would throw.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && TextEqualsNoCase(std::string_view(text).substr(text.size() - end.size()), end);
}

// The first matching entry wins, and null means no entry. The result points at a string literal in
// the caller's table, so it stays valid after the table is gone.
const char* Find(const std::string& key, std::initializer_list<Pair> table)
{
    for (const auto& [from, to] : table)
        if (Same(key, from))
            return to;
    return nullptr;
}
} // namespace

// Only a whole prefix up to the colon counts, and what follows it is kept: with "ForetagetsSate"
// and "UpplysningModerforetagSate", "ForetagetsSate:0" becomes "UpplysningModerforetagSate:0",
// while a bare "ForetagetsSate" stays as it is.
std::string ReplaceElementPrefix(const std::string& search, const std::string& replacement, const std::string& name)
{
    if (name.find(':') == std::string::npos || !StartsWith(name, search + ":"))
        return name;
    return ReplaceText(name, search + ":", replacement + ":", false);
}

// Under K2 its own table is asked first and a hit there is final; otherwise the table for all
// regimes is tried. "Flerarsoversikt2" thus becomes "Flerarsoversikt" under K2 and stays
// "Flerarsoversikt2" under K3. Several ids can share one old id, as
// "RedovisningsprinciperAbstract" and "RedovisningsVarderingsprinciper" do, so the mapping cannot
// be turned round.
std::string MapDocumentId(const std::string& id)
{
    if (IsK2())
        if (const char* old = Find(id, {
                {"_ForandringEgetKapitalKommentarAbstract", "ForandringEgetKapitalKommentar"},
                {"ForandringEgetKapital", "ForandringEgetKapitalAbstract"},
                {"UppgiftNarmasteModerforetagTuple", "NotUpplysningModerforetag"},
                {"RedovisningsprinciperAbstract", "Redovisningsprinciper"},
                // The principles' text, a part of its own in the new template.
                {"RedovisningsVarderingsprinciper", "Redovisningsprinciper"},
                {"AndelarKoncernforetagForandringAnskaffningsvardenAbstract", "NotAndelarKoncernforetag"},
                {"AndelarIntresseforetagGemensamtStyrdaForetagAnskaffningsvardenAbstract",
                 "NotAndelarIntresseforetagGemensamtStyrdaForetag"},
                {"AgarintressenOvrigaForetagAnskaffningsvardenAbstract", "NotAgarintressenOvrigaForetag"},
                {"InnehavAndelarKoncernforetagInklusiveUppgiftForetagTuple", "KoncernforetagUppgifterDotterforetagenTuple"},
                {"InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagK2Tuple",
                 "AndelarIntresseforetagGemensamtStyrdaForetagUppgifterTuple"},
                {"InnehavAndelarAgarintressenOvrigaForetagInklusiveUppgiftForetagTuple",
                 "AndelarAgarintressenOvrigaForetagUppgifterTuple"},
                {"NotTillgangarAvsattningarSkulderAvserFleraPoster", "TillgangarAvsattningarSkulderTuple"},
                {"Nyckeltalsdefinitioner", "_RedovisningsprinciperDefinitionNyckeltal"},
                {"Flerarsoversikt2", "Flerarsoversikt"},
                {"RedovisningsprinciperAvskrivningImmateriellaAnlaggningstillgangar",
                 "AvskrivningarImmateriellaAnlaggningstillgangar"},
                {"RedovisningsprinciperAvskrivningMateriellaAnlaggningstillgangar",
                 "AvskrivningarMateriellaAnlaggningstillgangar"},
                {"_NotRapportOmArsredovisningen", "S3098"},
            }))
            return old;
    std::string result = id;
    // Each entry is compared with the id passed in, not with `result`, so one rename never feeds
    // another.
    for (const auto& [from, to] : std::initializer_list<Pair>{
             {"UppgiftModerforetagTuple", "UpplysningModerforetagTuple"},
             {"NotPagaendeUtvecklingsarbetenForskottImmateriellaAnlaggningstillgangar",
              "NotForskottImmateriellaAnlaggningstillgangar"},
             {"KassaflodesanalysIndirektAbstract", "KassaflodesanalysAbstract"},
             {"_RapportOmArsredovisningenMedAnalys", "S1208"},
             {"_RapportFranAuktoriseradFARkonsult", "S1209"},
             {"OvrigaRorelseintakterOffentligaBidragTuple", "OvrigaRorelseintakterOffentligaBidrag"}})
        if (Same(id, from))
            result = to;
    return result;
}

// The three rules that look at `document` expect it already translated by MapDocumentId:
// "Nyckeltalsdefinitioner" is matched within "_RedovisningsprinciperDefinitionNyckeltal", which is
// the K2 translation of the document id of the same name. With the untranslated id the text would
// keep its new name and its old value would not be found. Each rename ends in a name that is also
// an old document id.
std::string MapTextElementName(const std::string& document, const std::string& name)
{
    if (!IsK2())
        return name;
    if (Same(name, "AvskrivningarImmateriellaAnlaggningstillgangarKommentar"))
        return "AvskrivningarImmateriellaAnlaggningstillgangar";
    if (Same(name, "AvskrivningarMateriellaAnlaggningstillgangarKommentar"))
        return "AvskrivningarMateriellaAnlaggningstillgangar";
    if (Same(document, "_RedovisningsprinciperDefinitionNyckeltal") && Same(name, "Nyckeltalsdefinitioner"))
        return "_RedovisningsprinciperDefinitionNyckeltal";
    if (Same(document, "Redovisningsprinciper") && Same(name, "RedovisningsVarderingsprinciper"))
        return "Redovisningsprinciper";
    if (Same(document, "NotUpplysningModerforetag") && Same(name, "NotUpplysningModerforetagKommentar"))
        return "NotUpplysningModerforetag";
    return name;
}

// The first rename holds for K2 alone, the table below for every regime. Whole names are compared,
// so a name with anything added, such as a row index, passes through unchanged.
std::string MapEquityChangeElement(const std::string& name)
{
    if (IsK2() && Same(name, "ForandringEgetKapitalBalanseratResultatErhallnaAktieagartillskott"))
        return "ForandringEgetKapitalBalanseratResultatErhalletAktieagartillskott";
    if (const char* old = Find(name, {
            {"ForandringEgetKapitalAktiekapitalOverforingFrittEgetKapitalAterbetalningAktieagare",
             "ForandringEgetKapitalAktiekapitalMinskningAktiekapital"},
            {"ForandringEgetKapitalUppskrivningsfondUpplosningUppskrivningsfond",
             "ForandringEgetKapitaUppskrivningsfondForandringUppskrivningsfond"},
            {"ForandringEgetKapitalBalanseratResultatUpplosningUppskrivningsfond",
             "ForandringEgetKapitalBalanseratResultatForandringUppskrivningsfond"},
        }))
        return old;
    return name;
}

namespace
{
// Stage 2 of the cell names: K2 only; true when it answered.
bool MapK2Cell(const std::string& document, const std::string& name, std::string& out)
{
    // The rules below run from top to bottom and the first that fits answers. `out` is written
    // only when the result is true, and a true result ends the whole cell mapping, so the later
    // stages never see that cell.
    struct SDocRule
    {
        const char* document;
        const char* name;
        const char* result;
    };
    // A row applies only when document and name both match, which keeps a rename within its own
    // note. Despite the array's name, the last two rows belong to the proposed disposition in
    // "ForslagDispositionAbstract".
    static const SDocRule receivables[] = {
        {"NotFordringarKoncernforetagLangfristiga",
         "FordringarKoncernforetagLangfristigaForandringAnskaffningsvardenTillkommandeFordringar",
         "FordringarKoncernforetagLangfristigaForandringAnskaffningsvardenAretsLamnadeLan"},
        {"NotFordringarKoncernforetagLangfristiga",
         "FordringarKoncernforetagLangfristigaForandringAnskaffningsvardenRegleradeFordringar",
         "FordringarKoncernforetagLangfristigaForandringAnskaffningsvardenAretsAmorteringar"},
        {"NotFordringarIntresseforetagGemensamtStyrdaForetag",
         "FordringarIntresseforetagGemensamtStyrdaForetagForandringTillkommandeFordringar",
         "FordringarIntresseforetagGemensamtStyrdaForetagForandringAnskaffningsvardenAretsLamnadeLan"},
        {"NotFordringarIntresseforetagGemensamtStyrdaForetag",
         "FordringarIntresseforetagGemensamtStyrdaForetagForandringAnskaffningsvardenRegleradeFordringar",
         "FordringarIntresseforetagGemensamtStyrdaForetagForandringAnskaffningsvardenAretsAmorteringar"},
        {"NotFordringarOvrigaForetagAgarintresse",
         "FordringarOvrigaForetagAgarintresseForandringAnskaffningsvardenTillkommandeFordringar",
         "FordringarOvrigaForetagAgarintresseForandringAnskaffningsvardenAretsLamnadeLan"},
        {"NotFordringarOvrigaForetagAgarintresse",
         "FordringarOvrigaForetagAgarintresseForandringAnskaffningsvardenRegleradeFordringar",
         "FordringarOvrigaForetagAgarintresseForandringAnskaffningsvardenAretsAmorteringar"},
        {"NotAndraLangfristigaFordringar", "AndraLangfristigaFordringarForandringAnskaffningsvardenTillkommandeFordringar",
         "AndraLangfristigaFordringarForandringAnskaffningsvardenAretsLamnadeLan"},
        {"NotAndraLangfristigaFordringar", "AndraLangfristigaFordringarForandringAnskaffningsvardenRegleradeFordringar",
         "AndraLangfristigaFordringarForandringAnskaffningsvardenAretsAmorteringar"},
        {"ForslagDispositionAbstract", "ForslagDispositionUtdelningAnnanUtdelning", "_ForslagDispositionAktieutdelning"},
        {"ForslagDispositionAbstract", "ForslagDispositionUtdelningAterbetalningVillkoratAktieagartillskott",
         "_ForslagDispositionAterbetalningAvAktieagartillskott"},
    };
    for (const SDocRule& rule : receivables)
        if (Same(document, rule.document) && Same(name, rule.name))
        {
            out = rule.result;
            return true;
        }
    // Holds in any document. The result is the same name that MapDocumentId and MapTextElementName
    // give for the principles' text.
    if (Same(name, "RedovisningsVarderingsprinciper"))
    {
        out = "Redovisningsprinciper";
        return true;
    }
    // The suffix is dropped in any document, so the old value is sought under the plain element
    // name. As this answers the call, the "_Ingaende" entries of stage 5 in MapCellElementName
    // take effect only outside K2.
    if (EndsWith(name, "_Ingaende"))
    {
        out = ReplaceText(name, "_Ingaende", "", false);
        return true;
    }
    // The ending is just a first filter; the whole name must then be one of those listed. A name
    // with this ending that is not listed goes on to the rules below.
    if (EndsWith(name, "Omrakningsdifferenser"))
    {
        // Only the ending changes, so a stem is enough:
        // "AndraLangfristigaFordringarForandringNedskrivningarOmrakningsdifferenser" becomes
        // "AndraLangfristigaFordringarForandringNedskrivningarAretsValutakursdifferenser".
        for (const char* stem : {"FordringarKoncernforetagLangfristigaForandringNedskrivningar",
                                 "FordringarIntresseforetagGemensamtStyrdaForetagForandringAnskaffningsvarden",
                                 "FordringarIntresseforetagGemensamtStyrdaForetagForandringNedskrivningar",
                                 "FordringarOvrigaForetagAgarintresseForandringAnskaffningsvarden",
                                 "FordringarOvrigaForetagAgarintresseForandringNedskrivningar",
                                 "LanDelagareNarstaendeForandringAnskaffningsvarden",
                                 "LanDelagareNarstaendeForandringNedskrivningar",
                                 "AndraLangfristigaFordringarForandringAnskaffningsvarden",
                                 "AndraLangfristigaFordringarForandringNedskrivningar"})
            if (Same(name, std::string(stem) + "Omrakningsdifferenser"))
            {
                out = std::string(stem) + "AretsValutakursdifferenser";
                return true;
            }
        // Kept out of the loop because its old name ends in "AretsValutadifferenser", not in
        // "AretsValutakursdifferenser" as the others do.
        if (Same(name, "FordringarKoncernforetagLangfristigaForandringAnskaffningsvardenOmrakningsdifferenser"))
        {
            out = "FordringarKoncernforetagLangfristigaForandringAnskaffningsvardenAretsValutadifferenser";
            return true;
        }
    }
    // For these cells the old name is the new one with "RespUtrangeringar" added. The first three
    // documents are written as MapDocumentId returns them under K2, so an untranslated id would
    // not match.
    static const Pair disposals[] = {
        {"NotAndelarKoncernforetag", "AndelarKoncernforetagForandringNedskrivningarAterfordaNedskrivningarForsaljningar"},
        {"NotAndelarIntresseforetagGemensamtStyrdaForetag",
         "AndelarIntresseforetagGemensamtStyrdaForetagForandringNedskrivningarAterfordaNedskrivningarForsaljningar"},
        {"NotAgarintressenOvrigaForetag",
         "AgarintressenOvrigaForetagForandringNedskrivningarAterfordaNedskrivningarForsaljningar"},
        {"NotAndraLangfristigaVardepappersinnehav",
         "AndraLangfristigaVardepappersinnehavForandringNedskrivningarAterfordaNedskrivningarForsaljningar"},
    };
    for (const auto& [doc, cell] : disposals)
        if (Same(document, doc) && Same(name, cell))
        {
            out = name + "RespUtrangeringar";
            return true;
        }
    // This id is what MapDocumentId makes of "NotTillgangarAvsattningarSkulderAvserFleraPoster"
    // under K2. Stage 4 of MapCellElementName holds the same rename for the untranslated id. The
    // row index after the colon is kept.
    if (Same(document, "TillgangarAvsattningarSkulderTuple") && StartsWith(name, "TillgangarAvsattningarSkulderPerTyp:"))
    {
        out = ReplaceText(name, "TillgangarAvsattningarSkulderPerTyp:", "TillgangarAvsattningarSkulderBelopp:", false);
        return true;
    }
    if (Same(document, "NotGoodwill") && Same(name, "GoodwillForandringAnskaffningsvardenRorelseforvarv"))
    {
        out = "GoodwillForandringAnskaffningsvardenInkop";
        return true;
    }
    // MapDocumentId gives this id for "KassaflodesanalysIndirektAbstract" in every regime, but the
    // renames inside apply to K2 only.
    if (Same(document, "KassaflodesanalysAbstract"))
    {
        if (Same(name, "JusteringPosterInteIngarKassaflodeAvskrivningarNedskrivningar"))
        {
            out = "Avskrivningar";
            return true;
        }
        // Two new cells share one old name here, so both are looked up under the same key.
        if (Same(name, "ForandringKassaflodeErhallnaKoncernbidragFinansieringsverksamheten") ||
            Same(name, "ForandringKassaflodeLamnadeKoncernbidragFinansieringsverksamheten"))
        {
            out = "KoncernbidragKassaflode";
            return true;
        }
    }
    // The middle part of the useful-life names, put between the asset class and the rest. The
    // comparisons below end in ":0", so they take the first index alone; a name with ":1" goes on
    // to the last stage of MapCellElementName.
    const std::string period = "Tuple#Avskrivningsprincip";
    // With "Goodwill", the name
    // "AvskrivningsprincipImmateriellaAnlaggningstillgangarGoodwillTuple#AvskrivningsprincipImmateriellAnlaggningstillgangNyttjandeperiod:0"
    // becomes "AvskrivningarImmateriellaAnlaggningstillgangarGoodwillAr", without an index.
    if (Same(document, "AvskrivningarImmateriellaAnlaggningstillgangar"))
        for (const char* k : {"KoncessionerPatentLicenserVarumarkenLiknandeRattigheter", "HyresratterLiknandeRattigheter",
                              "Goodwill"})
            if (Same(name, std::string("AvskrivningsprincipImmateriellaAnlaggningstillgangar") + k + period +
                               "ImmateriellAnlaggningstillgangNyttjandeperiod:0"))
            {
                out = std::string("AvskrivningarImmateriellaAnlaggningstillgangar") + k + "Ar";
                return true;
            }
    if (Same(document, "AvskrivningarMateriellaAnlaggningstillgangar"))
    {
        for (const char* k : {"Byggnader", "MaskinerAndraTekniskaAnlaggningar", "InventarierVerktygInstallationer",
                              "OvrigaMateriellaAnlaggningstillgangar"})
            if (Same(name, std::string("AvskrivningsprincipMateriellaAnlaggningstillgangar") + k + period +
                               "MateriellAnlaggningstillgangNyttjandeperiod:0"))
            {
                out = std::string("AvskrivningarMateriellaAnlaggningstillgangar") + k + "Ar";
                return true;
            }
        // Stands apart from the loop because both its names begin with an underscore, which the
        // loop's pattern does not produce.
        if (Same(name, "_AvskrivningsprincipMateriellaAnlaggningstillgangarMarkanlaggningarTuple#"
                       "AvskrivningsprincipMateriellAnlaggningstillgangNyttjandeperiod:0"))
        {
            out = "_AvskrivningarMateriellaAnlaggningstillgangarMarkanlaggningarAr";
            return true;
        }
        if (Same(name, "AvskrivningsprincipMateriellaAnlaggningstillgangarForbattringsutgifterAnnansFastighetTuple#"
                       "AvskrivningsprincipMateriellAnlaggningstillgangNyttjandeperiod:0"))
        {
            out = "AvskrivningarMateriellaAnlaggningstillgangarForbsttringsutgifterAnnansFastighetAr";
            return true;
        }
    }
    // Nothing fitted and `out` is untouched; the caller goes on with the name it had.
    return false;
}
} // namespace

// The order of the stages matters, as the first four can end the mapping. Stage 1 answers for
// every cell of "Flerarsoversikt2", renamed or not, stage 2 for the K2 cells it knows, stage 3 for
// a single K3 cell and stage 4 for every cell of a document it lists. Stage 5 and the branch
// before it serve one document each and then lead on to stage 6, which looks at the name alone.
std::string MapCellElementName(const std::string& document, const std::string& cell)
{
    // Stage 1.
    if (Same(document, "Flerarsoversikt2"))
        return Same(cell, "Tillgangar") ? std::string("Balansomslutning") : cell;
    // The working copy that the stages from 4 on rewrite step by step. `out` is kept separate so
    // that stage 2 cannot alter it.
    std::string name = cell;
    // Stage 2.
    std::string out;
    if (IsK2() && MapK2Cell(document, name, out))
        return out;
    // Stage 3.
    if (BrRr().regime == 3 && Same(document, "ForutbetaldaKostnaderUpplupnaIntakterAbstract") &&
        Same(name, "UpparbetadEjFaktureradIntakt"))
        return "ForutbetaldaKostnaderUpplupnaIntakterUpparbetadEjFaktureradIntakt";
    // Stage 4: documents whose cells are renamed by their prefixes.
    struct SPrefixes
    {
        // One rule can serve several ids of the same document. Where two are listed, the second is
        // the one MapDocumentId returns under K2.
        std::vector<const char*> documents;
        std::vector<Pair> prefixes;
    };
    // The same new prefix needs a different old one in each document: "StalldaSakerheterList" has
    // three translations here and a fourth further down, so the document has to choose. The table
    // is built once, at the first call.
    static const SPrefixes byDocument[] = {
        {{"NotEventualforpliktelser"}, {{"EventualForpliktelserPerTyp", "EventualForpliktelserrBelopp"}}},
        {{"NotTillgangarAvsattningarSkulderAvserFleraPoster"},
         {{"TillgangarAvsattningarSkulderPerTyp", "TillgangarAvsattningarSkulderBelopp"}}},
        {{"OvrigaStalldaSakerheterEgnaSkulderAvsattningarTuple"},
         {{"StalldaSakerheterList", "OvrigaStalldaSakerheterEgnaSkulderAvsattningarSakerhetTyp"}}},
        {{"StalldaSakerheterFormanKoncernIntresseGemensamtStyrdaForetagTuple"},
         {{"StalldaSakerheterList", "StalldaSakerheterFormanKoncernIntresseGemensamtStyrdaForetagTyp"}}},
        {{"StalldaSakerheterFormanAndraTuple"}, {{"StalldaSakerheterList", "StalldaSakerheterFormanAndraSakerhetTyp"}}},
        {{"InnehavAndelarKoncernforetagInklusiveUppgiftForetagTuple", "KoncernforetagUppgifterDotterforetagenTuple"},
         {{"ForetagetsNamn", "KoncernforetagUppgifterDotterforetagenForetag"},
          {"Organisationsnummer", "KoncernforetagUppgifterDotterforetagenOrganisationsnummer"},
          {"ForetagetsSate", "KoncernforetagUppgifterDotterforetagenSate"}}},
        {{"InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple",
          "AndelarIntresseforetagGemensamtStyrdaForetagUppgifterTuple"},
         {{"ForetagetsNamn", "AndelarIntresseforetagGemensamtStyrdaForetagUppgifterForetag"},
          {"Organisationsnummer", "AndelarIntresseforetagGemensamtStyrdaForetagUppgifterOrganisationsnummer"},
          {"ForetagetsSate", "AndelarIntresseforetagGemensamtStyrdaForetagUppgifterSate"}}},
        {{"InnehavAndelarAgarintressenOvrigaForetagInklusiveUppgiftForetagTuple",
          "AndelarAgarintressenOvrigaForetagUppgifterTuple"},
         {{"ForetagetsNamn", "AndelarAgarintressenOvrigaForetagUppgifterForetag"},
          {"Organisationsnummer", "AndelarAgarintressenOvrigaForetagUppgifterOrganisationsnummer"},
          {"ForetagetsSate", "AndelarAgarintressenOvrigaForetagUppgifterSate"}}},
        {{"ErsattningsfonderTuple"}, {{"ErsattningsfonderPerTyp", "ErsattningsfonderBelopp"}}},
        {{"AndraObeskattadeReserverTuple"}, {{"AndraObeskattadeReserverPerTyp", "AndraObeskattadeReserverBelopp"}}},
    };
    for (const SPrefixes& rule : byDocument)
        for (const char* doc : rule.documents)
            if (Same(document, doc))
            {
                // All prefixes of the rule are tried in turn, but a replaced name no longer starts
                // with any of the others, so at most one takes effect. In
                // "ErsattningsfonderTuple", "ErsattningsfonderPerTyp:1" becomes
                // "ErsattningsfonderBelopp:1".
                for (const auto& [from, to] : rule.prefixes)
                    name = ReplaceElementPrefix(from, to, name);
                // Returns even when no prefix matched. The general renames of stage 6, which give
                // "ForetagetsNamn" and its like the parent company's names, therefore never touch
                // these documents.
                return name;
            }
    if (Same(document, "StalldaSakerheterEgnaSkulderAvsattningarTuple"))
    {
        // This document has two typed columns, one for the liability or provision and one for the
        // security, each with its own old prefix. A cell has one of them at most, so the order of
        // the two calls does not matter.
        name = ReplaceElementPrefix("SkulderAvsattningarList", "StalldaSakerheterEgnaSkulderAvsattningarSkuldAvsattningTyp",
                                    name);
        name = ReplaceElementPrefix("StalldaSakerheterList", "StalldaSakerheterEgnaSkulderAvsattningarSakerhetTyp", name);
    }
    // Stage 5.
    else if (Same(document, "NotForskottImmateriellaAnlaggningstillgangar"))
    {
        // The document of this stage is the id MapDocumentId gives for
        // "NotPagaendeUtvecklingsarbetenForskottImmateriellaAnlaggningstillgangar". Its old
        // element names start with the shorter `to`.
        const std::string from = "PagaendeUtvecklingsarbetenForskottImmateriellaAnlaggningstillgangar";
        const std::string to = "ForskottImmateriellaAnlaggningstillgangar";
        // Shared by both loops, so the first matching entry settles the name and all later ones
        // are passed over.
        bool done = false;
        // In the acquisition-value names the ending changes along with the stem: `from` with
        // "ForandringarAnskaffningsvardenFusion" becomes
        // "ForskottImmateriellaAnlaggningstillgangarFusion".
        for (const auto& [s, t] : std::initializer_list<Pair>{
                 {"Anskaffningsvarden_Ingaende", "BetaldaForskott_Ingaende"},
                 {"ForandringarAnskaffningsvardenNedlagdaUtgifter", "NedlagdaUtgifter"},
                 {"ForandringarAnskaffningsvardenUtbetaldaForskott", "AretsUtbetaldaForskott"},
                 {"ForandringarAnskaffningsvardenRorelseforvarv", "Rorelseforvarv"},
                 {"ForandringarAnskaffningsvardenFusion", "Fusion"},
                 {"ForandringarAnskaffningsvardenForsaljningarUtrangeringar", "ForsaljningarUtrangeringar"},
                 {"ForandringarAnskaffningsvardenAterbetaldaForskott", "AterbetaladeForskott"},
                 {"ForandringarAnskaffningsvardenBortskrivnaForskott", "BortskrivnaForskott"},
                 {"ForandringarAnskaffningsvardenOmklassificeringar", "Omklassificeringar"},
                 {"ForandringarAnskaffningsvardenOmrakningsdifferenser", "Omrakningsdifferenser"}})
            if (!done && Same(name, from + s))
            {
                name = to + t;
                done = true;
            }
        // The write-down names keep their ending and change only the stem, so a single list of
        // endings is enough. `from` with "ForandringarNedskrivningarFusion" becomes `to` with the
        // same ending.
        for (const char* s : {"Nedskrivningar_Ingaende", "ForandringarNedskrivningarFusion",
                              "ForandringarNedskrivningarForsaljningarUtrangeringar",
                              "ForandringarNedskrivningarBortskrivnaForskott", "ForandringarNedskrivningarOmklassificeringar",
                              "ForandringarNedskrivningarAterfordaNedskrivningar",
                              "ForandringarNedskrivningarAretsNedskrivningar",
                              "ForandringarNedskrivningarOmrakningsdifferenser"})
            if (!done && Same(name, from + s))
            {
                name = to + s;
                done = true;
            }
    }
    // Stage 6.
    if (const char* renamed = Find(name, {
            {"ForvarvOvrigaMateriellaAnlaggningstillgangar", "InvesteringMateriellaAnlaggningstillgangar"},
            {"ForsaljningOvrigaMateriellaAnlaggningstillgangar", "ForsaljningMateriellaAnlaggningstillgangar"},
            {"ForvarvOvrigaFinansiellaAnlaggningstillgangar", "InvesteringFinansiellaAnlaggningstillgangar"},
            {"ForsaljningOvrigaFinansiellaAnlaggningstillgangar", "ForsaljningFinansiellaAnlaggningstillgangar"},
            {"OvrigaRorelseintakterOffentligaBidragIntakt:0", "OvrigaRorelseintakterOffentligaBidragIntakt"},
        }))
        name = renamed;
    // These prefixes are replaced whatever the document is. A table whose "ForetagetsNamn" or
    // "Organisationsnummer" means some other company must therefore be listed in stage 4, or its
    // cells are looked up under the parent company's names.
    for (const auto& [from, to] : std::initializer_list<Pair>{
             {"RevisorerRevisionsforetagNamn", "ErsattningRevisorerRevisionsforetagNamn"},
             {"RevisorerRevisionsforetagUppdragList", "ErsattningRevisorerRevisionsforetagUppdrag"},
             {"RevisorerRevisionsforetagErsattningUppdrag", "ErsattningRevisorerRevisionsforetagBelopp"},
             {"ModerforetagTypList", "UpplysningModerforetagTyp"},
             {"ForetagetsNamn", "UpplysningModerforetagForetagsNamn"},
             {"Organisationsnummer", "UpplysningModerforetagOrganisationsnummer"},
             {"ForetagetsSate", "UpplysningModerforetagSate"}})
        name = ReplaceElementPrefix(from, to, name);
    // Has to come before the next step, which finds its prefix only at the start of the name:
    // "NotOvrigaAvsattningarPlaceholderTuple#OvrigaAvsattningarList:0" first becomes
    // "OvrigaAvsattningarList:0" and then "OvrigaAvsattningarSpecifikationAvsattningTyp:0".
    name = ReplaceText(name, "NotOvrigaAvsattningarPlaceholderTuple#", "", false);
    name = ReplaceElementPrefix("OvrigaAvsattningarList", "OvrigaAvsattningarSpecifikationAvsattningTyp", name);
    // Asset classes by kind. The kind is kept apart because it appears twice in the new name, once
    // followed by "aAnlaggningstillgangar" and once by "Anlaggningstillgang".
    static const std::pair<const char*, std::vector<const char*>> groups[] = {
        {"Immateriell",
         {"BalanseradeUtgifterUtvecklingsarbetenLiknandeArbeten", "KoncessionerPatentLicenserVarumarkenLiknandeRattigheter",
          "HyresratterLiknandeRattigheter", "Goodwill"}},
        {"Materiell",
         {"Byggnader", "MaskinerAndraTekniskaAnlaggningar", "InventarierVerktygInstallationer",
          "ForbattringsutgifterAnnansFastighet", "OvrigaMateriellaAnlaggningstillgangar"}},
    };
    // Tries each asset class with each of the three columns: name, percentage and useful life. A
    // replaced name has lost its "Tuple#" part, so no later combination can match it again.
    for (const auto& [g, ks] : groups)
        for (const char* k : ks)
            for (const auto& [x, y] :
                 std::initializer_list<Pair>{{"Benamning", "Benamning"}, {"Avskrivningsprocent", "Procent"},
                                             {"Nyttjandeperiod", "Ar"}})
            {
                const std::string stem = std::string("Avskrivningsprincip") + g + "aAnlaggningstillgangar" + k;
                // For "Materiell", "Byggnader" and "Nyttjandeperiod",
                // "AvskrivningsprincipMateriellaAnlaggningstillgangarByggnaderTuple#AvskrivningsprincipMateriellAnlaggningstillgangNyttjandeperiod:0"
                // becomes "AvskrivningsprincipMateriellaAnlaggningstillgangarByggnaderAr:0".
                // Unlike the K2 rule for useful lives, this keeps the row index and the
                // "Avskrivningsprincip" start.
                name = ReplaceElementPrefix(stem + "Tuple#Avskrivningsprincip" + g + "Anlaggningstillgang" + x, stem + y,
                                            name);
            }
    return name;
}
