/*
 * Turns the user's choices for the annual-report document into state of the closing, and copies
 * company fields of the closing into the report. CreateReportDocument picks the dialog, lets the
 * creator run it, then stores classification, report kind and unit codes and marks the closing
 * modified. The digital-report test that picks the dialog can itself change the closing.
 */
#include "closing/report_flags.h"

#include "closing/bokf_data.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kStrImportDone = 20201;
constexpr int kFrameworkNone = 0;
constexpr int kFrameworkK3 = 3;
} // namespace

int AmountUnitCode(std::string_view text)
{
    struct CUnit
    {
        const char* text;
        int code;
    };
    static const CUnit kUnits[] = {{"KR", 0},   {"KKR", 1},  {"KSEK", 1},   {"TKR", 7},   {"TSEK", 7},
                                   {"MKR", 2},  {"SEK", 3},  {"EURO", 4},   {"H EURO", 5}, {"T EURO", 6}};
    for (const CUnit& unit : kUnits)
    {
        if (TextEqualsNoCase(text, unit.text))
            return unit.code;
    }
    // Unknown text gives the same 0 as "KR", so a caller cannot tell the two apart.
    return 0;
}

int CBokfData::GetTemplateVersion() const
{
    return m_hooks.report ? m_hooks.report->GetTemplateVersion() : -1;
}

bool CBokfData::IsDigitalAnnualReport()
{
    // Without a framework the flag is cleared for good, not just hidden: choosing a framework
    // later does not bring it back.
    if (m_framework == kFrameworkNone && m_digitalReport)
    {
        m_digitalReport = false;
        return false;
    }
    return m_digitalReport;
}

bool CBokfData::IsDigitalK3Version33()
{
    // The framework is tested first, so the flag-clearing branch of IsDigitalAnnualReport is not
    // reached from here; without a report hook the version is -1 and the answer false.
    return m_framework == kFrameworkK3 && IsDigitalAnnualReport() && GetTemplateVersion() == 33;
}

bool ImportReportDataFile(IReportDocumentCreator& creator, const std::string& path, bool showMessage)
{
    if (!creator.ImportFile(path))
        return false;
    creator.CompareAndApplyTemplate();
    if (showMessage)
        PMessageBoxInfo(LoadResString(kStrImportDone), std::string("OK"));
    return true;
}

bool CreateReportDocument(CBokfData& closing, IReportDocumentCreator& creator)
{
    const bool digital = closing.IsDigitalAnnualReport();
    const int dialogId = closing.m_framework == kFrameworkK3 && digital ? kCreateReportDialogK3 : kCreateReportDialog;
    creator.CloseBasicDataPage();
    CReportDocumentChoice choice;
    if (!creator.RunDialog(dialogId, choice))
        return false;
    creator.OpenReportData();
    closing.m_classification.kind = 1;
    closing.m_classification.size = choice.largerCompany ? 1 : 0;

    bool result = true;
    // Dialog 711 does not ask for the kind, so choice.way is ignored there and the kind becomes 0.
    switch (dialogId == kCreateReportDialogK3 ? CReportDocumentChoice::kAnnualReport : choice.way)
    {
    case CReportDocumentChoice::kOwnTemplate:
        ImportReportDataFile(creator, choice.ownTemplatePath, false);
        // The switch is left normally, so the units and the modified mark below are still set for
        // an own template.
        result = false;
        break;
    case CReportDocumentChoice::kAnnualAccounts:
        closing.m_reportKind = 1;
        break;
    case CReportDocumentChoice::kInterimReport:
        closing.m_reportKind = 2;
        break;
    case CReportDocumentChoice::kAnnualReport:
        closing.m_reportKind = 0;
        break;
    }
    for (int i = 0; i < 3; ++i)
        closing.m_units[i] = AmountUnitCode(choice.unitTexts[i]);
    closing.SetModified(true);
    return result;
}

int TakeCompanyFieldsIntoReport(const CBokfData& closing, IReportFieldTable& fields)
{
    if (closing.Environment().standAlone)
        return 0;
    int replaced = 0;
    const int count = fields.GetFieldCount();
    for (int position = 0; position < count; ++position)
    {
        const int index = closing.FindCompanyField(fields.GetFieldKey(position));
        if (index < 0)
            continue;
        const std::string value = closing.GetCompanyFieldValue(index, false);
        // An empty value leaves the report's own text standing and is not counted.
        if (value.empty())
            continue;
        fields.SetFieldValue(position, value);
        ++replaced;
    }
    return replaced;
}
