/*
 * Holds the keywords of the rates file and their ids in one vector sorted by id, and translates
 * either way by scanning it. The constructor fills in the classic keys. Get builds one shared
 * table on top of them by passing AddedKeys through AddKey, which refuses clashes and keeps the
 * order. Lookups report a miss with -1 or an empty string, so no key may have an empty keyword.
 */
#include "closing/constants/constant_keys.h"

#include <algorithm>
#include <iterator>

#include "util/value/char_case.h"

namespace
{
// In id order: the id of each keyword is its position.
const char* const kClassicKeywords[CConstantKeyTable::kClassicKeyCount] = {
    "LÖNESKATTSPP",
    "LÖNESKATTSPPBAS",
    "LÖNESKATTTGL",
    "LÖNESKATTAVKASTNING",
    "SCHABLONINTÄKTPFOND",
    "LÖNESKATTAVKASTNING2",
    "AVKASTNINGSSKATT",
    "LÖNESKATT",
    "ARBETGIVARAVGIFTER",
    "ARBETGIVARAVGIFTER8288",
    "ARBETGIVARAVGIFTER38",
    "ARBETGIVARAVGIFTER38_TOM2019",
    "ARBETSGIVARAVGIFTERUTL",
    "ARBETSGIVARAVGIFTERUTLEJ26",
    "SÄRSKILDLÖNESKATT",
    "AVTALSPENSIONUNDER7_5IBB",
    "AVTALSPENSIONÖVER7_5IBB",
    "UPPLUPNATFA",
    "UPPLUPNAAGB",
    "UPPLUPNAAGS",
    "TGLarb.lönedelarupptill7_5PBB",
    "AGBarb.lönedelarupptill7_5PBB",
    "TFA,arbetare",
    "UPPLUPNAOMSTÄLLN",
    "Omst.förshängavtalupptill7_5PBB",
    "UPPLUPNATRYGGSN",
    "UPPLUPNATRYGGEJSN",
    "ExtrapensionEIOSv.elektrikerförb",
    "ExtrapensionEFASv.elektrikerförb",
    "ExtrapensionEGASv.elektrikerförb",
    "ExtrapensionMålareförbundet",
    "Prisbasbelopp(PBB)",
    "Inkomstbasbelopp(IBB)",
    "Småhus",
    "SmåhusHalv",
    "Hyreshus,bostäder",
    "Hyreshus,bostäderHalv",
    "Tomtförsmåhusunderuppförande",
    "Tomtförhyreshus,bostäderunderuppförande",
    "Hyreshus,lokaler",
    "Industri/Elproduktionsenhet,värmekraftverk",
    "Elproduktionsenhet,vattenkraftverk",
    "Elproduktionsenhet,vindkraftverk",
    "Småhusenhet,bostadsbyggnotillhörandetomtmark",
    "Småhusenhet,bostadsbyggnotillhörandetomtmarkHalv",
    "Hyreshusenhet,bostäder",
    "Hyreshusenhet,bostäderHalv",
};

// The keys from 1000 that appendices read beside the classic ones, in id
// order. resources/tables/rate-ids.tsv lists the same ids and keywords (the
// rates file is written from it; a test compares the two).
const CConstantKey kAddedKeys[] = {
    {1000, "AMFSTPARBETARE"},
    {1001, "AMFSTPÖVER7_5PBB"},
    {1002, "ÅLDERSPENSIONSAVGIFT"},
    {1003, "AVTALSPENSIONSAFLO"},
    {1004, "AVTALSPENSIONSAFLOUNG"},
    {1005, "AVTALSPENSIONSAFLO66"},
    {1006, "PREMIEBEFRIELSEUPPTILL7_5IBB"},
    {1007, "AGSARBETARE"},
    {1008, "TYAARBETARESN"},
    {1009, "TYAARBETAREEJSN"},
    {1010, "TYATJÄNSTEMÄNSN"},
    {1011, "TYATJÄNSTEMÄNEJSN"},
    {1012, "ARBETSGIVARAVGIFTERUNGA"},
    {1100, "MOMSSATS"},
};
} // namespace

const std::vector<CConstantKey>& CConstantKeyTable::AddedKeys()
{
    // Built on the first call and shared by later ones, so the returned reference does not point
    // into a temporary.
    static const std::vector<CConstantKey> keys(std::begin(kAddedKeys), std::end(kAddedKeys));
    return keys;
}

CConstantKeyTable::CConstantKeyTable()
{
    // The position becomes the id, which leaves the vector sorted from the start. Moving a keyword
    // within the array would give it another id.
    for (int id = 0; id < kClassicKeyCount; ++id)
        m_keys.push_back({id, kClassicKeywords[id]});
}

CConstantKeyTable& CConstantKeyTable::Get()
{
    // The added keys are in the table from its first use, so no store can
    // read the rates file before they are known (it would drop their lines).
    static CConstantKeyTable table = [] {
        CConstantKeyTable keys;
        // The result of AddKey is not looked at here: an entry of kAddedKeys that repeats an id or
        // a keyword would be left out without notice.
        for (const CConstantKey& key : AddedKeys())
            keys.AddKey(key.id, key.keyword);
        return keys;
    }();
    return table;
}

bool CConstantKeyTable::AddKey(int id, const std::string& keyword)
{
    // A double quote is refused as well as white space. The empty test also keeps HasId right,
    // since it takes an empty keyword to mean that the id is unknown.
    if (keyword.empty() || keyword.find_first_of(" \t\r\n\"") != std::string::npos)
        return false;
    if (HasId(id) || FindId(keyword) >= 0)
        return false;
    // Finds the first key with a larger id, or the end. With the added keys in place, id 1050
    // would go between 1012 and 1100.
    auto at = std::upper_bound(m_keys.begin(), m_keys.end(), id,
                               [](int value, const CConstantKey& key) { return value < key.id; });
    m_keys.insert(at, {id, keyword});
    return true;
}

int CConstantKeyTable::FindId(const std::string& keyword) const
{
    for (const CConstantKey& key : m_keys)
    {
        // The text "momssats" finds 1100 too. AddKey asks here before inserting, so a keyword that
        // differs from a listed one only in case is not added a second time.
        if (TextEqualsNoCase(key.keyword, keyword))
            return key.id;
    }
    return -1;
}

std::string CConstantKeyTable::GetKeyword(int id) const
{
    for (const CConstantKey& key : m_keys)
    {
        if (key.id == id)
            return key.keyword;
    }
    return {};
}

std::vector<CConstantKey> CConstantKeyTable::GetKeys() const
{
    // The caller gets a copy, so keys added later do not show up in it.
    return m_keys;
}
