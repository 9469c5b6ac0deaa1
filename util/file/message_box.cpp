/*
 * Builds message boxes as CMessageBoxRequest objects and passes them to the presenter set for the
 * process. The simple family picks buttons from a type value and answers with a button id; the own
 * family takes labels in a ';' list and answers with the 1-based position of the button. Both end
 * in ShowRequest, which makes sure that the box can be closed, counts it and answers -1 when there
 * is no presenter. In collecting mode the warning and info boxes and AskQuestion store their text
 * instead, with a fixed answer; the other boxes are still shown.
 */
#include "util/file/message_box.h"

#include "util/value/app_support.h"
#include "util/value/res_string.h"

namespace
{
// Not owned: whoever sets it must keep it alive until it is replaced.
IMessagePresenter* g_presenter = nullptr;

// Collecting mode: unlocked, used from the user-interface thread only.
bool g_collecting = false;
// Survives the end of collecting and is emptied by the next start or by a discard.
std::string g_collected;
// Every box shown or text collected, so that a caller can tell whether a
// routine has reported anything itself.
unsigned long g_reported = 0;

// Button slots of the own box: six buttons beside a help button, else seven.
size_t ButtonSlots(int helpId)
{
    return helpId != 0 ? 6 : 7;
}

void Beep()
{
    if (g_presenter)
        g_presenter->Beep();
}

// The request is passed by reference so that the presenter can write back to it; CheckBox reads
// the check mark from there.
int ShowRequest(CMessageBoxRequest& request)
{
    EnsureBoxCanClose(request);
    // Counted before the presenter test, so a box that could not be shown counts as reported too.
    ++g_reported;
    if (!g_presenter)
        return -1;
    return g_presenter->ShowMessageBox(request);
}

// A simple box: the type decides buttons and icon; the result is an id.
int ShowSimpleBox(const std::string& text, unsigned type, int helpId)
{
    const CSimpleBoxButtons buttons = SimpleBoxButtons(type);
    CMessageBoxRequest request;
    request.caption = GetMessageBoxCaption();
    request.text = text;
    request.buttons = buttons.labels;
    request.iconKind = IconKindFromType(type);
    request.defaultButton = DefaultButtonFromType(1, type);
    request.helpId = helpId;
    request.escapeResult = -1;
    // Turns the escape id into a button position, as the request wants it. For MB_YESNOCANCEL,
    // IDCANCEL stands at index 2 and gives 3. A type without an escape id keeps -1.
    for (size_t i = 0; i < buttons.results.size(); ++i)
    {
        if (buttons.results[i] == buttons.escapeResult)
            request.escapeResult = static_cast<int>(i) + 1;
    }
    const int position = ShowRequest(request);
    // The answer is a position and is mapped back to an id: 3 becomes results[2]. Positions
    // outside the list, such as -1 without a presenter, answer 0, which is none of the ids.
    if (position < 1 || position > static_cast<int>(buttons.results.size()))
        return 0;
    return buttons.results[static_cast<size_t>(position) - 1];
}

// With a separate list the text is taken whole, '|' included. Without one, "Spara?|&Ja;&Nej" gives
// the message "Spara?" and the list "&Ja;&Nej".
std::string ButtonsOrSplit(const std::string& text, const std::optional<std::string>& buttons,
                           std::string& message)
{
    if (buttons)
    {
        message = text;
        return *buttons;
    }
    std::string list;
    SplitMessageAndButtons(text, message, list);
    return list;
}

// No list counts as 1, an empty list as 0, and "&Ja;&Nej" as 2. CheckBox uses the count for its
// icon, not for the buttons.
int CountButtons(const std::optional<std::string>& buttons)
{
    if (!buttons)
        return 1;
    if (buttons->empty())
        return 0;
    int count = 1;
    for (char c : *buttons)
        count += c == ';';
    return count;
}

int CheckBox(int templateId, unsigned char& checkState, const std::string& text, const std::string& checkText,
             const std::optional<std::string>& buttons, int defaultButton, int escapeResult, int helpId)
{
    CMessageBoxRequest request;
    request.templateId = templateId;
    request.caption = GetMessageBoxCaption();
    const std::string list = ButtonsOrSplit(text, buttons, request.text);
    request.buttons = SplitButtonList(list, ButtonSlots(helpId));
    request.iconKind = CountButtons(buttons) == 1 ? kIconExclamation : kIconQuestion;
    request.defaultButton = defaultButton;
    request.escapeResult = escapeResult;
    request.helpId = helpId;
    request.hasCheckBox = true;
    request.checkText = checkText;
    // Just the value 1 means checked.
    request.checked = checkState == 1;
    const int result = ShowRequest(request);
    // Written back whatever the answer was, also when the user escaped, so the caller decides from
    // the result whether to use it. The value is now 0 or 1.
    checkState = request.checked ? 1 : 0;
    return result;
}
}

IMessagePresenter* GetMessagePresenter()
{
    return g_presenter;
}

void SetMessagePresenter(IMessagePresenter* presenter)
{
    g_presenter = presenter;
}

// The old presenter is saved before the body replaces it. Nested scopes must end in reverse order,
// or a presenter that is already gone could be put back.
CScopedMessagePresenter::CScopedMessagePresenter(IMessagePresenter* presenter) : m_previous(g_presenter)
{
    g_presenter = presenter;
}

CScopedMessagePresenter::~CScopedMessagePresenter()
{
    g_presenter = m_previous;
}

void EnsureBoxCanClose(CMessageBoxRequest& request)
{
    // This test comes first so that the added OK button also gets the escape result below. With
    // two or more buttons, or an escape result already given, nothing changes.
    if (request.buttons.empty())
        request.buttons.push_back("OK");
    if (request.buttons.size() == 1 && request.escapeResult == -1)
        request.escapeResult = 1;
}

std::string GetMessageBoxCaption()
{
    const CAppSupport* support = GetAppSupport();
    return LoadResString(support ? support->GetAppTitleId() : CAppSupport::kAppTitleId);
}

// ---- Simple family --------------------------------------------------------

CSimpleBoxButtons SimpleBoxButtons(unsigned type)
{
    // Labels and results match by index, and ShowSimpleBox relies on that. The last value is the
    // id that escape answers; -1 for the two types that offer no cancel. Unknown types get a
    // single OK.
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {{"OK", "Avbryt"}, {IDOK, IDCANCEL}, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {{"&Avbryt", "&Försök igen", "&Ignorera"}, {IDABORT, IDRETRY, IDIGNORE}, -1};
    case MB_YESNOCANCEL:
        return {{"&Ja", "&Nej", "Avbryt"}, {IDYES, IDNO, IDCANCEL}, IDCANCEL};
    case MB_YESNO:
        return {{"&Ja", "&Nej"}, {IDYES, IDNO}, -1};
    case MB_RETRYCANCEL:
        return {{"&Försök igen", "Avbryt"}, {IDRETRY, IDCANCEL}, IDCANCEL};
    default:
        return {{"OK"}, {IDOK}, IDOK};
    }
}

// The answer AskQuestion gives when no one is asked: retry where offered, else no, else OK, also
// for MB_OKCANCEL. A caller that repeats on IDRETRY gets that answer each time while collecting
// lasts.
int CollectedAnswer(unsigned type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_ABORTRETRYIGNORE:
    case MB_RETRYCANCEL:
        return IDRETRY;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

// The beep sounds in collecting mode too, though no box appears then.
int ShowWarningBox(const std::string& text, int helpId)
{
    Beep();
    if (g_collecting)
    {
        CollectMessageText(text);
        return IDOK;
    }
    return ShowSimpleBox(text, MB_OK | MB_ICONWARNING, helpId);
}

int ShowWarningBoxRes(int stringId, int helpId)
{
    return ShowWarningBox(LoadResString(stringId), helpId);
}

int ShowInfoBox(const std::string& text, int helpId)
{
    Beep();
    if (g_collecting)
    {
        CollectMessageText(text);
        return IDOK;
    }
    return ShowSimpleBox(text, MB_OK | MB_ICONINFORMATION, helpId);
}

int ShowInfoBoxRes(int stringId, int helpId)
{
    return ShowInfoBox(LoadResString(stringId), helpId);
}

// The box appears even in collecting mode, unlike that of AskQuestion. An icon in the type is
// kept; the warning icon is added when there is none.
int AskWarningBox(const std::string& text, unsigned type)
{
    if ((type & MB_ICONMASK) == 0)
        type |= MB_ICONWARNING;
    return ShowSimpleBox(text, type, 0);
}

int AskQuestionBox(const std::string& text, unsigned type)
{
    if ((type & MB_ICONMASK) == 0)
        type |= MB_ICONQUESTION;
    return ShowSimpleBox(text, type, 0);
}

int AskQuestion(unsigned type, const std::string& text)
{
    if (g_collecting)
    {
        CollectMessageText(text);
        return CollectedAnswer(type);
    }
    return ShowSimpleBox(text, type | MB_ICONQUESTION, 0);
}

// The count is not reset here, so compare the values from before and after a call rather than
// reading one alone.
unsigned long ReportedMessageCount()
{
    return g_reported;
}

// ---- Collecting mode ------------------------------------------------------

void StartCollectingMessages()
{
    // Starting again while collecting drops what was gathered so far, so collecting does not nest.
    g_collected.clear();
    g_collecting = true;
}

// Does not test the mode: text passed in outside collecting is stored and counted too, until the
// next start clears it. Each text ends with a newline.
void CollectMessageText(const std::string& text)
{
    ++g_reported;
    g_collected += text;
    g_collected += '\n';
}

std::string StopCollectingMessages()
{
    g_collecting = false;
    // The text is copied, not taken, so GetCollectedMessages can still return it afterwards.
    return g_collected;
}

std::string GetCollectedMessages(bool stop)
{
    // Without stop this is a look at the text so far, and collecting goes on.
    if (stop)
        g_collecting = false;
    return g_collected;
}

void DiscardCollectedMessages()
{
    g_collected.clear();
    g_collecting = false;
}

bool IsCollectingMessages()
{
    return g_collecting;
}

// ---- Own family -----------------------------------------------------------

std::vector<std::string> SplitButtonList(const std::string& buttons, size_t maxSlots)
{
    std::vector<std::string> labels;
    size_t start = 0;
    while (labels.size() < maxSlots && start <= buttons.size())
    {
        const size_t end = buttons.find(';', start);
        std::string token = buttons.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty label ends the list: "OK;;Avbryt" gives just "OK", and a ';' at the end does no
        // harm. An empty list gives no labels, and EnsureBoxCanClose then adds OK.
        if (token.empty())
            break;
        labels.push_back(std::move(token));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return labels;
}

void SplitMessageAndButtons(const std::string& combined, std::string& message, std::string& buttons)
{
    // Splits at the first '|'; later ones stay in the button part. The combined text must not be
    // the same string as message, which is written before the button part is read.
    const size_t bar = combined.find('|');
    if (bar == std::string::npos)
    {
        message = combined;
        buttons.clear();
        return;
    }
    message = combined.substr(0, bar);
    buttons = combined.substr(bar + 1);
}

int IconKindFromType(unsigned type)
{
    // Looks at bits 4 to 6: 0x34 gives 3 and so the icon 0x30, while 0x50, 0x60 and 0x70 give no
    // icon.
    if (((type >> 4) & 7) > 4)
        return kIconNone;
    switch (type & 0x70)
    {
    case 0x10:
    case 0x20:
    case 0x30:
    case 0x40:
        return static_cast<int>(type & 0x70);
    default:
        return kIconNone;
    }
}

int DefaultButtonFromType(int defaultButton, unsigned type)
{
    // Position 1 doubles as "not chosen" and lets the type decide; another position wins over the
    // type.
    if (defaultButton != 1)
        return defaultButton;
    if (type & MB_DEFBUTTON2)
        return 2;
    if (type & MB_DEFBUTTON3)
        return 3;
    return 1;
}

CBitmapButtonLabel ParseBitmapButtonLabel(const std::string& token)
{
    const size_t colon = token.find(':');
    // The name starts at position 5, behind "b_" and three characters that are not checked:
    // "b_ab_disk:Spara" has its colon at 9 and gives "disk" and "Spara". With the colon at 5 or
    // earlier the name would be empty, so the whole token is kept as plain text.
    if (colon == std::string::npos || colon <= 5 || token.compare(0, 2, "b_") != 0)
        return {{}, token};
    return {token.substr(5, colon - 5), token.substr(colon + 1)};
}

int ShowMessageBoxRequest(CMessageBoxRequest& request)
{
    // Fills in just a missing caption; the other fields are taken as the caller set them, apart
    // from what EnsureBoxCanClose adds.
    if (request.caption.empty())
        request.caption = GetMessageBoxCaption();
    return ShowRequest(request);
}

// Answers the position of the chosen button, not an id such as IDOK. The help id lowers the number
// of labels used from seven to six.
int PMessageBox(const std::string& text, const std::string& buttons, unsigned type, int defaultButton,
                int escapeResult, int helpId)
{
    CMessageBoxRequest request;
    request.caption = GetMessageBoxCaption();
    request.text = text;
    request.buttons = SplitButtonList(buttons, ButtonSlots(helpId));
    request.iconKind = IconKindFromType(type);
    request.defaultButton = DefaultButtonFromType(defaultButton, type);
    request.escapeResult = escapeResult;
    request.helpId = helpId;
    return ShowRequest(request);
}

// Pass nullopt to have the buttons read from the text behind '|'; an empty string instead keeps
// the text whole and leads to a single OK.
int PMessageBoxInfo(const std::string& text, const std::optional<std::string>& buttons, int defaultButton,
                    int escapeResult, int helpId)
{
    std::string message;
    const std::string list = ButtonsOrSplit(text, buttons, message);
    return PMessageBox(message, list, MB_ICONINFORMATION, defaultButton, escapeResult, helpId);
}

// The same box with the arguments in another order. The list always counts as given here, so the
// text is never split at '|'.
int PMessageBoxInfo(const std::string& buttons, int defaultButton, int escapeResult, const std::string& text,
                    int helpId)
{
    return PMessageBoxInfo(text, std::optional<std::string>(buttons), defaultButton, escapeResult, helpId);
}

int PMessageBoxWarning(const std::string& text, const std::optional<std::string>& buttons, int defaultButton,
                       int escapeResult, int helpId)
{
    std::string message;
    const std::string list = ButtonsOrSplit(text, buttons, message);
    return PMessageBox(message, list, MB_ICONEXCLAMATION, defaultButton, escapeResult, helpId);
}

int PMessageBoxQuestion(const std::string& text, const std::optional<std::string>& buttons, int defaultButton,
                        int escapeResult, int helpId)
{
    std::string message;
    const std::string list = ButtonsOrSplit(text, buttons, message);
    return PMessageBox(message, list, MB_ICONQUESTION, defaultButton, escapeResult, helpId);
}

// Takes the text id first, while the five-argument form takes the buttons id first. Both are int,
// so the compiler does not notice a mix-up. An id of 0 has no special meaning here.
int PMessageBoxInfoRes(int textId, int buttonsId, int escapeResult)
{
    return PMessageBoxInfo(LoadResString(textId), LoadResString(buttonsId), 1, escapeResult, 0);
}

namespace
{
std::optional<std::string> ButtonsById(int buttonsId)
{
    // Id 0 means that the text resource carries its own buttons behind '|'; nullopt passes that on
    // to ButtonsOrSplit.
    if (buttonsId == 0)
        return std::nullopt;
    return LoadResString(buttonsId);
}
}

int PMessageBoxInfoRes(int buttonsId, int textId, int defaultButton, int escapeResult, int helpId)
{
    return PMessageBoxInfo(LoadResString(textId), ButtonsById(buttonsId), defaultButton, escapeResult, helpId);
}

int PMessageBoxQuestionRes(int buttonsId, int textId, int defaultButton, int escapeResult, int helpId)
{
    return PMessageBoxQuestion(LoadResString(textId), ButtonsById(buttonsId), defaultButton, escapeResult, helpId);
}

// Sends an empty check text; a caller with its own wording uses PCheckMessageBoxCustom, which also
// selects another template.
int PCheckMessageBox(unsigned char& checkState, const std::string& text, const std::optional<std::string>& buttons,
                     int defaultButton, int escapeResult, int helpId)
{
    return CheckBox(kCheckMessageBoxTemplate, checkState, text, {}, buttons, defaultButton, escapeResult, helpId);
}

// The buttons are always loaded by id, so the text is not searched for a '|' list.
int PCheckMessageBoxRes(int textId, unsigned char& checkState, int buttonsId, int defaultButton, int escapeResult,
                        int helpId)
{
    return PCheckMessageBox(checkState, LoadResString(textId), LoadResString(buttonsId), defaultButton,
                            escapeResult, helpId);
}

int PCheckMessageBoxCustom(unsigned char& checkState, const std::string& text, const std::string& checkText,
                           const std::optional<std::string>& buttons, int defaultButton, int escapeResult,
                           int helpId)
{
    return CheckBox(kCustomCheckMessageBoxTemplate, checkState, text, checkText, buttons, defaultButton,
                    escapeResult, helpId);
}
