/*
 * Runs the close in two phases: first the steps that can still stop it, then the ones that take
 * the frame down and write its settings.
 */
#include "app/lifecycle/close_program.h"

#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextCannotSaveQuit = 23002;
constexpr int kTextCannotSaveQuitButtons = 23003; // "OK;Avbryt"
constexpr int kTextStartClientManager = 30070;    // "Ska %s startas?"
constexpr int kTextYesNo = 27004;                 // "&Ja;&Nej"
} // namespace

bool RunCloseProgram(IProgramCloseSteps& steps, const SProgramCloseFacts& facts, bool skipClientManagerQuestion)
{
    if (!steps.CloseWorkWindows())
        return false;
    // A failed save is asked about only while a closing is open; without one there is nothing to
    // lose and the close goes on.
    if (!steps.SaveIfModified() && steps.IsClosingOpen())
    {
        // "OK" ends the program without saving; "Avbryt", the default, stays.
        if (steps.Ask(LoadResString(kTextCannotSaveQuit), LoadResString(kTextCannotSaveQuitButtons), 2, 2) != 1)
            return false;
    }
    // A window may have opened while the save asked its questions.
    if (!steps.CloseWorkWindows())
        return false;

    SFrameCloseFacts settings = facts.settings;
    settings.maximised = steps.IsMaximised();
    if (!skipClientManagerQuestion && !settings.standAlone && !facts.clientProgramPath.empty() &&
        !steps.IsClientManagerWindowOpen(facts.productName))
    {
        // "Nej" or escape gives 2 and skips the start only; the close itself continues.
        if (steps.Ask(FormatResArgs(kTextStartClientManager, facts.productName), LoadResString(kTextYesNo), 1, 2) == 1)
            steps.StartClientManager();
    }
    // Nothing from here on can stop the close, so every step that may return false has to stay
    // above this line.
    steps.ReleaseResources();
    for (const auto& [key, value] : FrameCloseSettings(settings))
        steps.WriteSetting(key, value);
    steps.StopAutoSave();
    return true;
}
