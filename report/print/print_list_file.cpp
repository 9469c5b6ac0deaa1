/*
 * Converts a PrintOptionSet to and from the XML print list and decides which choices can be saved
 * and in which folder. Groups is the single table of the format: BuildText walks it to write and
 * ReadText to read, so a setting added there works in both directions. SaveToFile and LoadFromFile
 * wrap these two with file access. SaveToFile does not call SaveRefusal, so the caller must ask
 * that first.
 */
#include "report/print/print_list_file.h"

#include "util/file/cache_file.h"
#include "util/file/path.h"
#include "util/file/xml_reader.h"
#include "util/file/xml_writer.h"
#include "util/value/codepage.h"
#include "util/value/date.h"
#include "util/value/format.h"
#include "util/value/version.h"

#include <climits>
#include <fstream>
#include <sstream>

namespace
{
constexpr int kTextTransactionRange = 21502;
constexpr int kTextLedgerInterval = 21503;
constexpr int kTextCurrentAppendix = 21504;
constexpr int kTextSelectedAppendices = 21505;
constexpr int kTextAllDocuments = 21506;
constexpr int kTextYouChose = 21507;
constexpr int kTextNotPossible = 21508;
constexpr int kTextCannotSave = 21516;
constexpr int kTextCannotRead = 21517;

// One setting of the file: its key, whether it is read as an integer (else
// as a flag), and the field it stands for (a chosen flag or a value).
struct CSetting
{
    const char* key;
    bool readAsInt;
    // One of flag and value is set and the other is null; the code tests flag first and uses value
    // only without it.
    bool* flag;
    CDInt* value;
};

struct CGroup
{
    const char* name;
    // Goes unchanged into the XPath index, which counts from 1.
    int occurrence; // 1 for the first group of this name, 2 for the second
    std::vector<CSetting> settings;
};

CSetting Flag(const char* key, bool& flag) { return {key, false, &flag, nullptr}; }
// Bit and Number differ only in reading: Bit turns the text "1" into 1 and anything else into 0,
// while Number keeps the integer. A field that can hold more than 0 and 1 therefore needs Number.
CSetting Bit(const char* key, CDInt& value) { return {key, false, nullptr, &value}; }
CSetting Number(const char* key, CDInt& value) { return {key, true, nullptr, &value}; }

// The groups and settings in the file's order.
std::vector<CGroup> Groups(PrintOptionSet& o)
{
    // The table points into the option set, so it must not outlive it. Both annual reports use the
    // same group name and are told apart by position alone, so the Swedish one has to stay before
    // the English one. Names and keys are the file format: after a rename, the value in an
    // existing list is no longer found.
    return {
        {"Konto", 1, {Flag("Vald", o.Konto.Vald), Bit("BaraAnvanda", o.Konto.BaraAnvanda),
                      Bit("PrintDebetKreditCol", o.Konto.PrintDebetKreditCol)}},
        {"Verifikationslista", 1, {Flag("Vald", o.Verifikationslista.Vald)}},
        {"KontrollBalansrakning", 1, {Flag("Vald", o.KontrollBalansrakning.Vald)}},
        {"Transaktioner", 1, {Flag("Vald", o.Transaktioner.Vald), Bit("EnPerSida", o.Transaktioner.EnPerSida),
                              Number("Urval", o.Transaktioner.Urval)}},
        {"Huvudbok", 1, {Flag("Vald", o.Huvudbok.Vald), Bit("EndastBok", o.Huvudbok.EndastBok)}},
        {"Rapport", 1, {Flag("Vald", o.Rapport.Vald), Bit("BalansR", o.Rapport.BalansR),
                        Number("ResultatR", o.Rapport.ResultatR), Bit("MedKonton", o.Rapport.MedKonton),
                        Number("FunkResultatR", o.Rapport.FunkResultatR),
                        Bit("ResultatAnalys", o.Rapport.ResultatAnalys), Number("RABudget", o.Rapport.RABudget),
                        Bit("BalansRMall", o.Rapport.BalansRMall), Number("ResultatRMall", o.Rapport.ResultatRMall),
                        Bit("MallEndastAnv", o.Rapport.MallEndastAnv)}},
        {"RapportEng", 1, {Flag("Vald", o.RapportEng.Vald), Bit("BalansR", o.RapportEng.BalansR),
                           Number("ResultatR", o.RapportEng.ResultatR), Bit("MedKonton", o.RapportEng.MedKonton),
                           Number("FunkResultatR", o.RapportEng.FunkResultatR)}},
        {"Bilage", 1, {Flag("Vald", o.Bilage.Vald), Bit("Bilagor", o.Bilage.Bilagor),
                       Bit("BilageForteckning", o.Bilage.BilageForteckning),
                       Number("BilageForteckningMedUnder", o.Bilage.BilageForteckningMedUnder),
                       Bit("BilagorUtanAtg", o.Bilage.BilagorUtanAtg), Number("BilagorMedAtg", o.Bilage.BilagorMedAtg),
                       Bit("BilagorMedStatus", o.Bilage.BilagorMedStatus), Number("BlkUrval", o.Bilage.BlkUrval),
                       Bit("OLE", o.Bilage.OLE), Number("MedSignOchDatum", o.Bilage.MedSignOchDatum)}},
        {"ArsRedovisning", 1, {Flag("Vald", o.ArsRedovisning.Vald)}},
        {"ArsRedovisning", 2, {Flag("Vald", o.ArsRedovisningEng.Vald)}},
        {"Atgarder", 1, {Flag("Vald", o.Atgarder.Vald), Number("Urval", o.Atgarder.Urval)}},
        {"AtgarderAR", 1, {Flag("Vald", o.AtgarderAR.Vald), Number("Urval", o.AtgarderAR.Urval)}},
        {"KopplingsTabell", 1, {Flag("Vald", o.KopplingsTabell.Vald),
                                Bit("Kopplingstabell", o.KopplingsTabell.Kopplingstabell),
                                Bit("KopplingstabellBasNummer", o.KopplingsTabell.KopplingstabellBasNummer),
                                Bit("SRURak", o.KopplingsTabell.SRURak), Bit("SRUHuv", o.KopplingsTabell.SRUHuv)}},
        {"Kontroll", 1, {Flag("Vald", o.Kontroll.Vald)}},
    };
}

// The decimal integer at the start of the text (blanks and a sign allowed;
// no digits give 0; beyond the int range the nearest end of it).
int LeadingInt(const std::string& text)
{
    // " -12x" gives -12: blanks are skipped, the sign is taken and digits are read up to the first
    // other character.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 + (text[i] - '0');
        // Stopping at 2147483648 keeps a long run of digits from overflowing and still lets
        // "-2147483648" through. Without the minus sign that value is cut to 2147483647 below.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}
} // namespace

namespace print_list
{
std::string BuildText(const PrintOptionSet& options, const std::string& version, const std::string& savedOn)
{
    CXmlWriter xml("?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?");
    xml.StartElement("Utskriftslista");
    xml.WriteAttribute("savedBy", "Larnex Tamrell");
    xml.WriteAttribute("Version", version);
    xml.WriteAttribute("savedOn", savedOn);
    xml.CloseStartTag();
    // The writer only reads the fields.
    for (const CGroup& group : Groups(const_cast<PrintOptionSet&>(options)))
    {
        xml.StartElement(group.name);
        xml.CloseStartTag();
        for (const CSetting& setting : group.settings)
        {
            // A flag is written as 1 or 0, a value as its integer. The exception below recognises
            // BlkUrval by its address, so an equal number in another setting is not changed.
            int value = setting.flag ? (*setting.flag ? 1 : 0) : setting.value->GetValue();
            // The current and the selected appendices belong to one closing:
            // a list stores "all used appendices" instead.
            if (setting.value == &options.Bilage.BlkUrval && (value == 0 || value == 1))
                value = 2;
            xml.WriteIntElement(setting.key, value);
        }
        xml.EndElement(group.name);
    }
    xml.EndElement("Utskriftslista");
    return xml.TakeBuffer();
}

bool ReadText(PrintOptionSet& options, const std::string& text, int recordFileVersion)
{
    CPXMLReader xml;
    if (!xml.Load(text) || !xml.SelectSingleNode("/Utskriftslista"))
        return false;
    // Nothing is changed until the text has parsed and its root is found, so a refused text leaves
    // the options as they were. Reset then supplies what the text lacks: a list without MedKonton
    // gets 1.
    options.Reset();
    for (const CGroup& group : Groups(options))
    {
        const bool annualReportActions = std::string(group.name) == "AtgarderAR";
        // Below version 109 the group is skipped even if the text holds it, so its Vald and Urval
        // keep their reset values; -1 lets it through.
        if (annualReportActions && recordFileVersion != -1 && recordFileVersion < 109)
            continue;
        for (const CSetting& setting : group.settings)
        {
            // For the English annual report this gives "/Utskriftslista/ArsRedovisning[2]/Vald".
            const std::string path = "/Utskriftslista/" + std::string(group.name) + "[" +
                                     std::to_string(group.occurrence) + "]/" + setting.key;
            if (!xml.SelectSingleNode(path))
                continue;
            const std::string value = xml.GetNodeText();
            if (setting.flag)
                *setting.flag = value == "1";
            else if (setting.readAsInt)
                *setting.value = LeadingInt(value);
            else
                *setting.value = value == "1" ? 1 : 0;
        }
        // The group is recognised by its first flag, so Vald must stay first in Bilage.
        // Hand-picked appendices are cleared because a list does not carry them; the pointer may
        // be null.
        if (group.settings.front().flag == &options.Bilage.Vald && options.Bilage.AppendixSelection)
            options.Bilage.AppendixSelection->ClearSelected();
    }
    // The list holds no choice of documents and Reset leaves those flags alone, so an earlier
    // partial choice would otherwise survive the load.
    options.ArsRedovisning.DocumentList.SelectAll();
    options.ArsRedovisningEng.DocumentList.SelectAll();
    return true;
}

std::string SaveRefusal(const PrintOptionSet& o, bool englishAvailable)
{
    // AllSelected is true for an empty list, so a report without documents is not refused.
    const bool partialSwedish = o.ArsRedovisning.Vald && !o.ArsRedovisning.DocumentList.AllSelected();
    const bool partialEnglish =
        englishAvailable && o.ArsRedovisningEng.Vald && !o.ArsRedovisningEng.DocumentList.AllSelected();
    if (partialSwedish || partialEnglish)
        return LoadResString(kTextAllDocuments);
    std::string collected;
    const CBokForPrintInfoData& t = o.Transaktioner;
    // Only the bounds that go with Urval count: ExtFrom 10 is refused when Urval is 2 but ignored
    // when it is 1. A bound of 0 counts as not given.
    if (t.Vald && ((t.Urval.GetValue() == 2 && (t.ExtFrom.GetValue() || t.ExtTo.GetValue())) ||
                   (t.Urval.GetValue() == 1 && (t.IntFrom.GetValue() || t.IntTo.GetValue()))))
        collected += LoadResString(kTextTransactionRange);
    if (o.Huvudbok.Vald && (o.Huvudbok.FromAccount.GetValue() || o.Huvudbok.ToAccount.GetValue()))
        collected += LoadResString(kTextLedgerInterval);
    // BuildText would write 0 or 1 as 2, so a chosen appendix report is refused instead of being
    // changed silently. When the report is not chosen, the change goes through.
    if (o.Bilage.Vald && o.Bilage.BlkUrval.GetValue() == 0)
        collected += LoadResString(kTextCurrentAppendix);
    if (o.Bilage.Vald && o.Bilage.BlkUrval.GetValue() == 1)
        collected += LoadResString(kTextSelectedAppendices);
    if (collected.empty())
        return std::string();
    // The collected parts are framed by one opening and one closing text, so a single message
    // names all the problems found after the document test.
    return LoadResString(kTextYouChose) + collected + LoadResString(kTextNotPossible);
}

std::string ListFolder(const std::string& sharedFilesFolder, bool standAlone, bool own, const std::string& userName)
{
    if (standAlone)
        return sharedFilesFolder;
    if (!own)
        return CombinePath(sharedFilesFolder, "Gemensam");
    std::string name = userName;
    // Separators at the end go first; otherwise the last part of "lists/u1/" would be empty
    // instead of "u1".
    while (!name.empty() && (name.back() == '/' || name.back() == '\\'))
        name.pop_back();
    const std::size_t cut = name.find_last_of("/\\");
    if (cut != std::string::npos)
        name = name.substr(cut + 1);
    // "." and ".." would lead to the shared files folder itself or its parent, so such names, like
    // an empty one, give the shared files folder.
    if (name.empty() || name == "." || name == "..")
        return sharedFilesFolder;
    return CombinePath(sharedFilesFolder, name);
}

std::string ProposedFile(const std::string& folder) { return CombinePath(folder, "Utskriftslista.rpt"); }
} // namespace print_list

bool PrintOptionSet::SaveToFile(const std::string& path, std::string* errorText) const
{
    std::string date;
    CPDate().FormatText(date, 2, '-');
    const std::string bytes =
        EncodeFromUtf8(print_list::BuildText(*this, GetOwnVersionString("FileVersion"), date), ECodePage::Windows1252);
    CPCacheFile file;
    // The steps stop at the first failure. Close is part of the result, so a failure there is also
    // reported as a failed save; Abort is called after any of them fails.
    const bool ok = file.OpenForSave(path) && file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) &&
                    file.Close();
    if (!ok)
    {
        file.Abort();
        if (errorText)
            *errorText = FormatResArgs(kTextCannotSave, path);
    }
    return ok;
}

bool PrintOptionSet::LoadFromFile(const std::string& path, int recordFileVersion, std::string* errorText)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    if (in)
        bytes << in.rdbuf();
    // A file that cannot be opened is refused before ReadText runs, and ReadText changes nothing
    // when it refuses, so false means the options are as before. The caller may pass null for
    // errorText.
    if (!in || !print_list::ReadText(*this, bytes.str(), recordFileVersion))
    {
        if (errorText)
            *errorText = FormatResArgs(kTextCannotRead, path);
        return false;
    }
    return true;
}
