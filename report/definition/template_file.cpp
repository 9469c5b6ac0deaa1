/*
 * Maps a regime, a template version and a fiscal year to a template file name. The call can write
 * to the shared closing, because it may clear the record's digital flag on the way.
 */
#include "report/definition/template_file.h"

#include "report/model/report_closing.h"
#include "util/value/date.h"

std::string GetTemplateFileName(int regime, int version, const CPDate& fiscalYearStart)
{
    // Returns before the record is touched.
    if (regime != 2 && regime != 3)
        return regime == 0 ? "ardokk2from2016.mal" : "ardokk.mal";
    ArTemplateVersion& record = GetReportClosing().TemplateVersion();
    if (record.GetRegime() <= 0 && record.IsDigital())
        record.SetDigital(false);
    const bool digital = record.GetRegime() > 0 && record.IsDigital();
    if (regime == 2)
    {
        if (digital)
            return version == 21 ? "ardokk2digital21.mal" : "ardokk2digital.mal";
        const bool unknownYear = fiscalYearStart.IsEmpty() || !fiscalYearStart.IsValid();
        // A fiscal year starting in 2015 gives ardokk2.mal, one starting in 2016 or an unknown one
        // ardokk2from2016.mal.
        return unknownYear || fiscalYearStart.GetYear() >= 2016 ? "ardokk2from2016.mal" : "ardokk2.mal";
    }
    if (digital)
        return version == 33 ? "ardokk3digital21.mal" : "ardokk3digital.mal";
    return "ardokk3.mal";
}

std::string GetTemplateFileNameForClosing(const CPDate& fiscalYearStart)
{
    ArTemplateVersion& record = GetReportClosing().TemplateVersion();
    return GetTemplateFileName(record.GetRegime(), record.GetStoredVersion(), fiscalYearStart);
}
