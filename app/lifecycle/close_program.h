#pragma once

#include <string>

#include "app/lifecycle/frame_settings.h"

// The main frame's close routine without windows: the frame does each step,
// this routine decides their order and what stops the close.
class IProgramCloseSteps
{
public:
    virtual ~IProgramCloseSteps() = default;
    // Closes every work window except "Min sida"; false when one refuses.
    virtual bool CloseWorkWindows() = 0;
    // Saves a changed closing (after the appendix cell being edited is taken
    // over); true when nothing needed saving or everything was saved.
    virtual bool SaveIfModified() = 0;
    virtual bool IsClosingOpen() const = 0;
    // A question with its buttons (";"-separated), default and escape button;
    // the number of the button chosen, 1 for the first.
    virtual int Ask(const std::string& text, const std::string& buttons, int defaultButton, int escapeButton) = 0;
    virtual bool IsMaximised() const = 0;
    // A window of the client-manager program (titled with its product name)
    // is open.
    virtual bool IsClientManagerWindowOpen(const std::string& productName) const = 0;
    // Command 33023: start or bring forward the client-manager program.
    virtual void StartClientManager() = 0;
    // Frees what the frame holds for the whole run (embedded documents, icons).
    virtual void ReleaseResources() = 0;
    virtual void WriteSetting(const std::string& key, const std::string& value) = 0;
    virtual void StopAutoSave() = 0;
};

struct SProgramCloseFacts
{
    SFrameCloseFacts settings; // `maximised` is asked of the steps
    // The client-manager program's file named by the start data, and its
    // product name; empty when none.
    std::string clientProgramPath;
    std::string productName;
};

// Closes the program: the work windows, the save (a failed one asks whether
// to end anyway), the remaining windows, the client-manager question, the
// settings and the autosave timer. False while the program is to stay open;
// nothing is written then.
bool RunCloseProgram(IProgramCloseSteps& steps, const SProgramCloseFacts& facts, bool skipClientManagerQuestion);
