#pragma once

#include <string>
#include <vector>

// What the frame's menus show for the open closing and the run mode: the
// items the "Arkiv" and "Hjälp" popups drop or relabel when they open.

// The English text export is offered when the English annual report is
// chosen (setting 1), unless the report is a digital K3 report.
bool EnglishTextExportOffered(int englishSetting, int regime, bool digitalReport);

struct SFileMenuFacts
{
    bool standAlone = true;
    // The start data name the advisory-connection product.
    bool advisoryProduct = false;
    int regime = 0;
    bool digitalSubmission = false;
    int digitalTemplateVersion = -1;
    bool englishOffered = false;
    // Program updates are offered (setting "UseLarnexUpdate", default 1).
    bool updatesOffered = true;
};

struct SMenuAdjustment
{
    // Items of "Arkiv" that go.
    std::vector<int> fileRemoved;
    // The text of 33095 ("Uppdatera till senaste årsredovisningsmallen");
    // empty: the item shows no text (it is left out).
    std::string updateTemplateText;
    // 33049 is shown (right before 33035).
    bool englishShown = false;
    // Items of "Hjälp" that go.
    std::vector<int> helpRemoved;
};

SMenuAdjustment AdjustMenus(const SFileMenuFacts& facts);

namespace menu_ids {
constexpr int kSendToClientManager = 33090;
constexpr int kExportToOtherPrograms = 33067;
constexpr int kDeleteCompany = 33133;
constexpr int kMonitoringActivity = 33088;
constexpr int kUpdateTemplate = 33095;
constexpr int kEnglishRtf = 33049;
constexpr int kTemplateToFile = 33035;
constexpr int kProgramUpdate = 40832;
} // namespace menu_ids
