/*
 * Runs the translation check into a list of its own and shows a single message if that list counts
 * any errors or warnings, however many there are.
 */
#include "report/editor/view/untranslated_texts.h"

#include "check/check.h"
#include "check/report_rules.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

bool WarnUntranslatedTexts(CReportDoc* dataDoc, bool englishAvailable)
{
    if (!englishAvailable || !dataDoc)
        return false;
    CCheckList list;
    RunTranslationCheck(list, dataDoc);
    int errors = 0;
    int warnings = 0;
    if (list.CountErrorsAndWarnings(errors, warnings) == 0)
        return false;
    ShowInfoBox(LoadResString(kUntranslatedTextsWarning));
    return true;
}
