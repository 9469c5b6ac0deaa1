/*
 * Turns facts about the open closing and the run mode into menu changes, returned as data for the
 * caller to apply.
 */
#include "app/guide/model/menu_state.h"

bool EnglishTextExportOffered(int englishSetting, int regime, bool digitalReport)
{
    return englishSetting == 1 && !(regime == 3 && digitalReport);
}

SMenuAdjustment AdjustMenus(const SFileMenuFacts& facts)
{
    using namespace menu_ids;
    SMenuAdjustment result;
    if (facts.standAlone)
        result.fileRemoved.push_back(kSendToClientManager);
    else
    {
        result.fileRemoved.push_back(kExportToOtherPrograms);
        result.fileRemoved.push_back(kDeleteCompany);
    }
    // One condition covers both facts, so the id is added once even when both hold.
    if (facts.standAlone || facts.advisoryProduct)
        result.fileRemoved.push_back(kMonitoringActivity);
    if (facts.regime == 2 && facts.digitalSubmission && facts.digitalTemplateVersion == 20)
        result.updateTemplateText = "&Uppdatera till senaste årsredovisningsmallen...";
    // Taken as given: the caller works out the offer beforehand.
    result.englishShown = facts.englishOffered;
    if (!facts.updatesOffered)
        result.helpRemoved.push_back(kProgramUpdate);
    return result;
}
