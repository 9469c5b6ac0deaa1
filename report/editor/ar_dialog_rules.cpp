/*
 * Holds the decisions of the document dialog as plain functions: which page a button leads to,
 * which texts are read-only, and when a cell or document is edited through the change-text dialog.
 * Most answers depend on the arguments alone, so the caller has to supply the regime, the filing
 * state and the template version. The exceptions are two settings, which are read at first use and
 * then remembered in one shared object until SetSettingReader replaces the source. Element names
 * are mostly compared without regard to case.
 */
#include "report/editor/ar_dialog_rules.h"

#include <cctype>
#include <optional>

#include "closing/element_id_check.h"
#include "report/editor/alt_grid_data.h"
#include "util/file/ini_file.h"
#include "util/value/app_support.h"
#include "util/value/res_string.h"
#include "util/value/char_case.h"
#include "xbrl/taxonomy_versions.h"

namespace ardlg
{
namespace
{
// An empty optional means not read yet, which keeps a setting that was read as empty or off from
// being read again at every call.
struct SSettings
{
    std::function<std::string(const char*)> reader;
    std::optional<bool> showDocumentId;
    std::optional<std::string> serviceDirectory;
};

SSettings& Settings()
{
    static SSettings settings;
    return settings;
}

// A reader that has been set takes precedence over the ini file. Without a reader and without
// application support the setting counts as empty.
std::string ReadSetting(const char* key)
{
    if (Settings().reader)
        return Settings().reader(key);
    const CAppSupport* support = GetAppSupport();
    if (!support)
        return std::string();
    return GetIniString(support->m_settingsSectionName.c_str(), key, "", support->m_settingsFilePath.c_str());
}

bool EndsWithNoCase(const std::string& text, const std::string& end)
{
    // The size test must come first: the subtraction is unsigned and would wrap round for a text
    // shorter than the ending.
    return text.size() >= end.size() && TextEqualsNoCase(text.substr(text.size() - end.size()), end);
}

bool StartsWithNoCase(const std::string& text, const std::string& start)
{
    return text.size() >= start.size() && TextEqualsNoCase(text.substr(0, start.size()), start);
}
} // namespace

bool ShowDocumentIdSetting()
{
    SSettings& settings = Settings();
    // Only the exact value "1" turns the setting on. A later change in the ini file is not
    // noticed, because the first answer is kept.
    if (!settings.showDocumentId)
        settings.showDocumentId = ReadSetting("VisaDokumentId") == "1";
    return *settings.showDocumentId;
}

const std::string& ServiceDirectoryBaseUrl()
{
    SSettings& settings = Settings();
    if (!settings.serviceDirectory)
        settings.serviceDirectory = ReadSetting("ServiceDirectoryBaseUrl");
    return *settings.serviceDirectory;
}

void SetSettingReader(std::function<std::string(const char* key)> reader)
{
    SSettings& settings = Settings();
    settings.reader = std::move(reader);
    // Both remembered values are dropped, so the next call asks the new reader and not the old
    // answer.
    settings.showDocumentId.reset();
    settings.serviceDirectory.reset();
}

SDocumentIdLabel DocumentIdLabel(bool hasElement, const std::string& docId, bool showSetting, bool digitalFiling,
                                 bool inTemplate)
{
    if (!hasElement)
        return {};
    // In digital filing outside the template the id is marked, "S12" becoming "***S12***", and the
    // setting is not consulted.
    if (digitalFiling && !inTemplate)
        return {"***" + docId + "***", true};
    return {docId, showSetting};
}

// Ids that do not start with a capital S share the general context 819. For the others all digits
// are joined, wherever they stand, and moved to the upper half of the number: "S12" gives 12 *
// 65536 = 786432. An S without digits gives 0.
long HelpContext(const std::string& docId)
{
    if (docId.empty() || docId[0] != 'S')
        return 819;
    long digits = 0;
    for (char c : docId)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits = digits * 10 + (c - '0');
    return digits << 16;
}

int GoToPage(int buttonId, int incomeStatementForm)
{
    switch (buttonId)
    {
    case kIdBalanceTemplate:
        return 11005;
    case kIdIncomeTemplate:
        return incomeStatementForm == 1 ? 11007 : 11006;
    case kIdAppendices:
        return 12002;
    case kIdAccountSummary:
        return 12006;
    default:
        return 0;
    }
}

bool ReviewToggleCopiesSubmission(bool shiftDown, const std::string& serviceDirectoryUrl)
{
    return shiftDown && !serviceDirectoryUrl.empty();
}

// Regime 3 needs digital templates only, while regimes 1 and 2 also need the latest digital
// template.
bool ReviewShowsLevel2Document(int regime, bool digitalTemplates, bool latestDigitalTemplate)
{
    return regime >= 1 && regime <= 3 && digitalTemplates && (regime == 3 || latestDigitalTemplate);
}

std::string ChangeTextElementName(const std::string& elementName, const std::string& docId)
{
    return elementName.empty() ? docId : elementName;
}

bool IsChangeTextReadOnly(const std::string& name, bool k2, bool closingEditable, int level)
{
    // These tests come before the name lists: a closing that cannot be edited, a top level or a
    // name ending in "Abstract" is read-only whatever the lists say.
    if (!closingEditable || level <= 1 || EndsWithNoCase(name, "Abstract"))
        return true;
    static const char* const kFilledK2[] = {
        "AllmantVerksamheten", "VasentligaHandelserRakenskapsaret", "EgnaAktier", "Flerarsoversikt",
        "Flerarsoversikt2",    "KommentarFlerarsoversikt",          "Nyckeltalsdefinitioner", "ForandringEgetKapital"};
    static const char* const kFilled[] = {"LanderfordelningMedelantaletAnstalldaTuple",
                                          "Table_MedelantaletAnstallda",
                                          "Table_Board",
                                          "Table_Loner",
                                          "Table_SocialaKostn",
                                          "Table_Pensionsforpl",
                                          "LonerAndraErsattningarPubliktAktiebolagTuple",
                                          "Resultatdisposition_Forvaltningsberattelse",
                                          "SpecifikationForslagUtdelningAktieslagTuple",
                                          "DispositionerVinstForlustKommentar",
                                          "StyrelsensYttrandeVinstutdelning",
                                          "Resultatdisposition_Not"};
    // The first list applies only when k2 is set; the second one below applies in both cases.
    if (k2)
        for (const char* filled : kFilledK2)
            if (TextEqualsNoCase(name, filled))
                return true;
    for (const char* filled : kFilled)
        if (TextEqualsNoCase(name, filled))
            return true;
    // These are matched by their beginning, as the names go on with a varying part after it.
    return StartsWithNoCase(name, "OvrigaAvsattningar_") ||
           StartsWithNoCase(name, "NotOvrigaAvsattningarPlaceholderTuple#OvrigaAvsattningar");
}

bool IsSignaturesPageDocId(const std::string& docId, const std::string& signaturesDocId)
{
    // The empty test keeps an unset signatures id from matching a document that has no id either.
    return (!signaturesDocId.empty() && TextEqualsNoCase(docId, signaturesDocId)) ||
           TextEqualsNoCase(docId, "UndertecknandeForetradareRevisionspateckningAbstract");
}

bool UsesChangeTextDialog(bool digitalFiling, bool k3OrLatestTemplate, const std::string& docId,
                          const std::string& signaturesDocId)
{
    // The fixed statements never use the dialog, and neither does the signatures page below, even
    // when filing and template would allow it.
    if (!digitalFiling || !k3OrLatestTemplate || IsFixedStatementDocId(docId))
        return false;
    return !IsSignaturesPageDocId(docId, signaturesDocId);
}

bool AreHeadingsReadOnly(bool digitalFiling, int regime, bool digitalTemplates, int templateVersion)
{
    return digitalFiling && regime == 2 && digitalTemplates && templateVersion == 20;
}

bool IsTupleTableDocId(const std::string& docId, bool digitalFiling, bool k3OrLatestTemplate, int regime,
                       bool digitalSubmission, int templateVersion)
{
    return xbrl::IsNoteTableElement(docId, digitalFiling, k3OrLatestTemplate, regime, digitalSubmission,
                                    templateVersion);
}

bool IsDepreciationPrincipleTuple(const std::string& docId)
{
    for (const char* id : kDepreciationPrincipleTuples)
        if (docId == id)
            return true;
    return false;
}

// Only row 0 and negative rows can go to the change-text dialog. While rows are being edited this
// holds just for the depreciation principle tuples; for other documents the cell is then left to
// the grid.
bool GridCellGoesToChangeText(bool usesChangeText, bool rowEditing, const std::string& docId, int gridRow)
{
    if (!usesChangeText)
        return false;
    if (rowEditing && !IsDepreciationPrincipleTuple(docId))
        return false;
    return gridRow <= 0;
}

std::string KeptAlternativeQuestion()
{
    return LoadResString(29600);
}

std::string KeptAlternativeButtons()
{
    return LoadResString(29601);
}
} // namespace ardlg
