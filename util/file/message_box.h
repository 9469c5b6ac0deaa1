#pragma once

// Message boxes for the whole program, without any window code.
//
// Two families:
// - the simple family (ShowWarningBox, ShowInfoBox, AskQuestion, ...) with the
//   classic box types and result ids, and a process-wide collecting mode in
//   which texts are gathered instead of shown;
// - the own family (PMessageBox, PCheckMessageBox, ...) whose buttons carry any
//   texts, listed as ';'-separated tokens, and whose result is the chosen
//   button's 1-based position.
//
// Everything ends in the process-wide IMessagePresenter: the window layer
// installs one that shows dialogs, tests install a scripted one. Without a
// presenter (a run without windows) nothing is shown: the simple family
// answers 0 and the own family -1, as when a box cannot be created.

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Box-type bits and result ids, with the values callers have always used.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_TYPEMASK = 0xF;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONMASK = 0xF0;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Templates of the own family; the check variants differ in their check box.
constexpr int kMessageBoxTemplate = 900;
constexpr int kCheckMessageBoxTemplate = 914;
constexpr int kCustomCheckMessageBoxTemplate = 934;

// Icon kinds of the own family.
enum EMessageIcon : int
{
    kIconNone = 0,
    kIconStop = 0x10,
    kIconQuestion = 0x20,
    kIconExclamation = 0x30,
    kIconInformation = 0x40,
};

// One box as the presenter shows it. The headless layer has already decided
// everything that does not depend on a display.
struct CMessageBoxRequest
{
    int templateId = kMessageBoxTemplate;
    std::string caption;              // the application title
    std::string text;                 // the message
    std::vector<std::string> buttons; // labels in order; may be empty
    int iconKind = kIconNone;
    int defaultButton = 1;            // 1-based; a position without a button focuses nothing
    int escapeResult = -1;            // result of Esc/close; -1: the box cannot be closed so
    int helpId = 0;                   // non-zero shows a help button
    bool hasCheckBox = false;
    std::string checkText;            // empty: the template's own check text
    bool checked = false;             // in: initial state; out: state when the box closed
};

// The long-text dialog of message collections (a title, a second caption, the
// text with the library's '@' markup, and a print button).
struct CTextDialogRequest
{
    int templateId = 903;
    std::string title;
    std::string secondCaption;
    std::string text;
    int value = 0;              // handed to the caller's template as it is
    std::function<void()> print; // the print button's action; empty: no print button
};

class IMessagePresenter
{
public:
    virtual ~IMessagePresenter() = default;
    // The short system sound before warnings and information.
    virtual void Beep() = 0;
    // Shows the box modally; returns the chosen button's 1-based position, the
    // escape result, or -1 when no box could be shown. Sets request.checked.
    virtual int ShowMessageBox(CMessageBoxRequest& request) = 0;
    // Shows the long-text dialog modally and returns its result (1: closed).
    virtual int ShowTextDialog(const CTextDialogRequest& request) = 0;
};

// The process-wide presenter (not owned); null means no windows.
IMessagePresenter* GetMessagePresenter();
void SetMessagePresenter(IMessagePresenter* presenter);

// Installs a presenter for the lifetime of the object (tests, silent runs).
class CScopedMessagePresenter
{
public:
    explicit CScopedMessagePresenter(IMessagePresenter* presenter);
    ~CScopedMessagePresenter();
    CScopedMessagePresenter(const CScopedMessagePresenter&) = delete;
    CScopedMessagePresenter& operator=(const CScopedMessagePresenter&) = delete;

private:
    IMessagePresenter* m_previous;
};

// Shows a request made by the caller (a box of a template of its own): the
// chosen button's 1-based position, the escape result, or -1 without windows.
int ShowMessageBoxRequest(CMessageBoxRequest& request);

// ---- Simple family --------------------------------------------------------
// Results are the ids above (IDOK ... IDNO), 0 when no box could be shown.

int ShowWarningBox(const std::string& text, int helpId = 0);
int ShowWarningBoxRes(int stringId, int helpId = 0);
int ShowInfoBox(const std::string& text, int helpId = 0);
int ShowInfoBoxRes(int stringId, int helpId = 0);
// Never collected, no beep; the warning (or question) icon when the type has none.
int AskWarningBox(const std::string& text, unsigned type);
int AskQuestionBox(const std::string& text, unsigned type);
// No beep; collected (with the fixed answer below) while collecting; the
// question icon is always added.
int AskQuestion(unsigned type, const std::string& text);

// The answer a question gets while messages are collected.
int CollectedAnswer(unsigned type);

// The buttons and result ids of a simple box of the given type, in order.
struct CSimpleBoxButtons
{
    std::vector<std::string> labels;
    std::vector<int> results;   // result id per label
    int escapeResult = -1;      // result id of Esc, -1 when Esc does nothing
};
CSimpleBoxButtons SimpleBoxButtons(unsigned type);

// How many boxes were shown (or their texts collected) so far; a caller
// compares two counts to learn whether a routine has reported itself.
unsigned long ReportedMessageCount();

// ---- Collecting mode ------------------------------------------------------

void StartCollectingMessages();
void CollectMessageText(const std::string& text);
std::string StopCollectingMessages();
std::string GetCollectedMessages(bool stop);
void DiscardCollectedMessages();
bool IsCollectingMessages();

// ---- Own family -----------------------------------------------------------
// Button lists: tokens separated by ';'; an empty token ends the list. A null
// list (std::nullopt) means the text carries "message|buttons".

// The chosen button's 1-based position, the escape result, or -1.
int PMessageBox(const std::string& text, const std::string& buttons, unsigned type,
                int defaultButton = 1, int escapeResult = -1, int helpId = 0);
int PMessageBoxInfo(const std::string& text, const std::optional<std::string>& buttons = std::nullopt,
                    int defaultButton = 1, int escapeResult = -1, int helpId = 0);
// The overload with the button list first.
int PMessageBoxInfo(const std::string& buttons, int defaultButton, int escapeResult,
                    const std::string& text, int helpId = 0);
int PMessageBoxWarning(const std::string& text, const std::optional<std::string>& buttons = std::nullopt,
                       int defaultButton = 1, int escapeResult = -1, int helpId = 0);
int PMessageBoxQuestion(const std::string& text, const std::optional<std::string>& buttons = std::nullopt,
                        int defaultButton = 1, int escapeResult = -1, int helpId = 0);
int PMessageBoxInfoRes(int textId, int buttonsId, int escapeResult);
// buttonsId 0: the text entry carries "message|buttons".
int PMessageBoxInfoRes(int buttonsId, int textId, int defaultButton, int escapeResult, int helpId);
int PMessageBoxQuestionRes(int buttonsId, int textId, int defaultButton, int escapeResult, int helpId);

// Check-box variants. checkState: 1 on entry starts checked; on return 1 when
// the box was checked as it closed, else 0.
int PCheckMessageBox(unsigned char& checkState, const std::string& text,
                     const std::optional<std::string>& buttons, int defaultButton = 1,
                     int escapeResult = -1, int helpId = 0);
int PCheckMessageBoxRes(int textId, unsigned char& checkState, int buttonsId, int defaultButton = 1,
                        int escapeResult = -1, int helpId = 0);
int PCheckMessageBoxCustom(unsigned char& checkState, const std::string& text, const std::string& checkText,
                           const std::optional<std::string>& buttons, int defaultButton = 1,
                           int escapeResult = -1, int helpId = 0);

// ---- Pieces of the own family that callers and the window layer share -----

// The button labels of a list: at most maxSlots, cut at the first empty token.
std::vector<std::string> SplitButtonList(const std::string& buttons, size_t maxSlots);
// "message|buttons" split at the first '|'; without '|' all is the message.
void SplitMessageAndButtons(const std::string& combined, std::string& message, std::string& buttons);
// The icon kind that the type's bits 0x70 give (none for 0x50-0x70).
int IconKindFromType(unsigned type);
// The default position: 1 takes MB_DEFBUTTON2/3 from the type, others stand.
int DefaultButtonFromType(int defaultButton, unsigned type);

// A button token in the bitmap-button form "b_xx_<bitmap>:<label>".
struct CBitmapButtonLabel
{
    std::string bitmap; // empty when the token is a plain label
    std::string label;
};
CBitmapButtonLabel ParseBitmapButtonLabel(const std::string& token);

// The caption every box carries (the application title; empty without one).
std::string GetMessageBoxCaption();

// Every box has a way out: a request without buttons gets "OK", and a box of
// one button closes on Esc and the close box as that button does. A box of
// more buttons keeps the caller's escape result: no answer can be assumed
// for it (one caller's second button continues, another's cancels), and
// one of its buttons always closes it.
void EnsureBoxCanClose(CMessageBoxRequest& request);
