/*
 * Judges whether a heading's element name still belongs to its text, using pairs collected from
 * the closing's own report. ElementIdMatchesHeading refills the cache when needed by sending a
 * visitor through the report's headings, and then looks the pair up in both directions. Exempt
 * names and certain comment headings are accepted without a matching pair. The cache carries the
 * template key it was filled for, so the same cache object must be passed from call to call for
 * the pairs to be reused.
 */
#include "closing/element_id_check.h"

#include <string_view>

#include "closing/bokf_data.h"
#include "util/value/char_case.h"
#include "util/value/collate.h"

namespace
{
constexpr int kFrameworkK2 = 2;
constexpr int kFrameworkK3 = 3;

const char* const kExemptNames[] = {
    "ForandringEgetKapital",
    "InnehavAndelarKoncernforetag",
    "InnehavAgarintressenOvrigaForetag",
    "RedovisningsprinciperAvskrivningMateriellaAnlaggningstillgangar",
    "RedovisningsprinciperKassaflodesanalys",
    "OvrigaRorelseintakterOffentligaBidrag",
    "AndelarIntresseforetagGemensamtStyrdaForetagAnskaffningsvardenAbstract",
    "AgarintressenOvrigaForetagAnskaffningsvardenAbstract",
    "OvrigaAvsattningar_Typ_0",
    "OvrigaAvsattningar_Typ_1",
    "OvrigaAvsattningar_Typ_2",
    "OvrigaAvsattningar_Typ_3",
    "OvrigaAvsattningar_Table_0",
    "OvrigaAvsattningar_Table_1",
    "OvrigaAvsattningar_Table_2",
    "OvrigaAvsattningar_Table_3",
    "OvrigaAvsattningar_Summa",
    "Flerarsoversikt2",
    "_UpplupnaKostnaderForutbetaldaIntakter_Table",
    "OvrigaRorelseintakterOffentligaBidragTuple",
    "S1920",
    "_Forsattsblad",
    "FaststallelseintygAbstract",
};

bool CollatedEquals(std::string_view a, std::string_view b)
{
    return CompareCollated(a, b) == 0;
}

bool EndsWithNoCase(const std::string& text, std::string_view suffix)
{
    // The length test must come first: the subtraction is unsigned and would wrap for a text
    // shorter than the suffix. For "NotKommentar" and "Kommentar" it gives 12 - 9 = 3, where the
    // compared part starts.
    return text.size() >= suffix.size() &&
           TextEqualsNoCase(std::string_view(text).substr(text.size() - suffix.size()), suffix);
}

bool IsDigitalK2Version21(CBokfData& closing)
{
    return closing.m_framework == kFrameworkK2 && closing.IsDigitalAnnualReport() &&
           closing.GetTemplateVersion() == 21;
}

// A non-empty entry of `map` for `key`, or null.
const std::string* Lookup(const std::map<std::string, std::string>& map, const std::string& key)
{
    const auto it = map.find(key);
    // An empty entry counts as none, so VisitHeading may still fill it from a later heading.
    return it == map.end() || it->second.empty() ? nullptr : &it->second;
}

// The comment headings whose ids follow their own rule.
bool IsAcceptedComment(CBokfData& closing, const std::string& name, const std::string& text)
{
    // A false result from this function is not yet an objection; the caller goes on to compare the
    // collected pairs.
    if (IsDigitalK2Version21(closing))
        return CollatedEquals(text, "Kommentar till not") && EndsWithNoCase(name, "Kommentar");
    if (closing.m_framework != kFrameworkK3)
        return false;
    if (CollatedEquals(text, "Kommentar"))
        return EndsWithNoCase(name, "Kommentar");
    // The longer heading also accepts names that end in "Kommentarer", which the plain "Kommentar"
    // heading above does not.
    if (CollatedEquals(text, "Kommentar till not"))
        return EndsWithNoCase(name, "Kommentar") || EndsWithNoCase(name, "Kommentarer");
    return false;
}
} // namespace

int DigitalTemplateKey(CBokfData& closing)
{
    const bool digital = closing.IsDigitalAnnualReport(); // drops the flag of a closing without a framework
    // The framework must be 1, 2 or 3. Otherwise the key is -1, the same value an unused cache
    // starts with.
    if (closing.m_framework >= 1 && closing.m_framework <= 3 && digital)
        return closing.GetTemplateVersion();
    return -1;
}

// Keep the count in the header in step with this list: with fewer names the remaining entries
// would be null, and IsExemptElementName compares each entry as text.
const char* const kDepreciationPrincipleTuples[kDepreciationPrincipleTupleCount] = {
    "AvskrivningsprincipImmateriellaAnlaggningstillgangarBalanseradeUtgifterUtvecklingsarbetenLiknandeArbetenTuple",
    "AvskrivningsprincipImmateriellaAnlaggningstillgangarKoncessionerPatentLicenserVarumarkenLiknandeRattigheterTuple",
    "AvskrivningsprincipImmateriellaAnlaggningstillgangarHyresratterLiknandeRattigheterTuple",
    "AvskrivningsprincipImmateriellaAnlaggningstillgangarGoodwillTuple",
    "AvskrivningsprincipMateriellaAnlaggningstillgangarByggnaderTuple",
    "_AvskrivningsprincipMateriellaAnlaggningstillgangarMarkanlaggningarTuple",
    "AvskrivningsprincipMateriellaAnlaggningstillgangarMaskinerAndraTekniskaAnlaggningarTuple",
    "AvskrivningsprincipMateriellaAnlaggningstillgangarInventarierVerktygInstallationerTuple",
    "AvskrivningsprincipMateriellaAnlaggningstillgangarForbattringsutgifterAnnansFastighetTuple",
    "AvskrivningsprincipMateriellaAnlaggningstillgangarOvrigaMateriellaAnlaggningstillgangarTuple",
};

bool IsExemptElementName(CBokfData& closing, const std::string& elementName)
{
    // K3 exempts the comment names whether the report is digital or not; K2 does so only for
    // digital template version 21.
    if ((closing.m_framework == kFrameworkK3 || IsDigitalK2Version21(closing)) &&
        EndsWithNoCase(elementName, "Kommentar"))
        return true;
    for (const char* exempt : kExemptNames)
    {
        if (CollatedEquals(elementName, exempt))
            return true;
    }
    for (const char* exempt : kDepreciationPrincipleTuples)
    {
        if (CollatedEquals(elementName, exempt))
            return true;
    }
    return false;
}

bool CVisitorCollectElementNameAndRubrik::VisitHeading(const std::string& elementName, const std::string& headingText)
{
    // Exempt names never enter the maps, so they cannot claim a heading text that a checked
    // element also uses.
    if (!IsExemptElementName(m_closing, elementName) && !Lookup(m_cache.elementToHeading, elementName))
    {
        m_cache.elementToHeading[elementName] = headingText;
        // When two elements share a heading, the text keeps pointing to the first. If A and then B
        // both have "Lager", B is stored with its heading, but the text still leads to A, and a
        // later check of B with "Lager" fails.
        if (!Lookup(m_cache.headingToElement, headingText))
            m_cache.headingToElement[headingText] = elementName;
    }
    // The appropriation note of K3 reports is not looked into.
    return !(m_closing.m_framework == kFrameworkK3 && CollatedEquals(elementName, "Resultatdisposition_Not"));
}

bool ElementIdMatchesHeading(CBokfData& closing, CElementIdCache& cache, const std::string& elementName,
                             const std::string& headingText)
{
    // Without a framework report there is nothing to object to, and the cache is left untouched.
    if (!closing.m_kFrameworkReport)
        return true;
    const int key = DigitalTemplateKey(closing);
    // The key alone is not enough: a new cache has -1, which is also the key of a report that is
    // not digital, so the empty map is what starts the first collection.
    if (cache.key != key || cache.elementToHeading.empty())
    {
        // Both maps are emptied together, since a pair is judged by looking in each of them.
        cache.elementToHeading.clear();
        cache.headingToElement.clear();
        cache.key = key;
        if (IReportDocumentHook* report = closing.Hooks().report)
        {
            CVisitorCollectElementNameAndRubrik visitor(cache, closing);
            report->VisitHeadings(visitor);
        }
    }
    // Still empty after the collection means no report or no usable headings, so there is nothing
    // to compare with.
    if (cache.elementToHeading.empty())
        return true;
    // Comes before the test for empty texts, so an exempt element may have an empty heading.
    if (IsExemptElementName(closing, elementName))
        return true;
    if (elementName.empty() || headingText.empty())
        return false;
    if (IsAcceptedComment(closing, elementName, headingText))
        return true;
    const std::string* heading = Lookup(cache.elementToHeading, elementName);
    const std::string* element = Lookup(cache.headingToElement, headingText);
    // Both directions must agree. The lookups need the exact name and text that were collected;
    // only the comparison of what they return goes by collation.
    return heading && element && CollatedEquals(*heading, headingText) && CollatedEquals(*element, elementName);
}

bool ElementIdMatchesHeading(const std::string& elementName, const std::string& headingText)
{
    static CElementIdCache cache;
    return ElementIdMatchesHeading(GetClosing(), cache, elementName, headingText);
}
