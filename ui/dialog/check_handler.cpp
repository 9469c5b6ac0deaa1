#include "ui/dialog/check_handler.h"

#include <set>

#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/ctrl_connector.h"
#include "util/value/markup_text.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kOkButtonTextId = 810;       // "OK"
constexpr int kContinueButtonsTextId = 814; // "&Fortsätt ändå;Avbryt"
constexpr int kEmptyTransactionTextId = 61556;
constexpr int kTransactionCtrlId = 1164;

// Tooltips show plain text: the markup group openers and closing braces go.
std::string PlainText(std::string text)
{
    StripMarkup(text);
    return text;
}

bool CheckMatches(const CDlgCheck& existing, int kind, const std::string& text, CPCtrlConnector* connector,
                  int controlId, int row, int column, const CheckCellPosList* cells)
{
    if (existing.kind != kind || !TextEqualsNoCase(existing.text, text))
        return false;
    if (existing.controlId != controlId || existing.connector != connector)
        return false;
    if (cells != nullptr)
        return existing.ContainsCells(*cells);
    return existing.cells.empty() || existing.ContainsCell(row, column);
}

std::string JoinTexts(int textId, int textId2)
{
    std::string text = LoadResString(textId);
    if (textId2 != 0)
        text += " " + LoadResString(textId2);
    return text;
}
} // namespace

// ---- CDlgCheck -------------------------------------------------------------------

CDlgCheck::CDlgCheck(const CDlgCheck& other)
{
    *this = other;
}

CDlgCheck& CDlgCheck::operator=(const CDlgCheck& other)
{
    if (this == &other)
        return *this;
    kind = other.kind;
    text = other.text;
    connector = other.connector;
    controlId = other.controlId;
    cells = other.cells;
    pagePath = other.pagePath;
    windowIndex = other.windowIndex;
    pageCheck = other.pageCheck;
    payload = other.payload ? other.payload->Clone() : nullptr;
    return *this;
}

bool CDlgCheck::ContainsCell(int row, int column) const
{
    const CheckCellPos wanted{row, column, 0};
    for (const CheckCellPos& cell : cells)
        if (cell.SamePlace(wanted))
            return true;
    return false;
}

bool CDlgCheck::ContainsCells(const CheckCellPosList& list) const
{
    for (const CheckCellPos& cell : list)
        if (!ContainsCell(cell.row, cell.column))
            return false;
    return true;
}

ICheckMarkable* GetConnectorMarkable(CPCtrlConnector* connector)
{
    if (connector == nullptr)
        return nullptr;
    return dynamic_cast<ICheckMarkable*>(connector->GetCtrl());
}

// ---- CErrorWarningHandler ----------------------------------------------------------

CErrorWarningHandler::~CErrorWarningHandler()
{
    m_checks.clear();
}

std::string CErrorWarningHandler::LoadText(int id)
{
    return LoadResString(id);
}

bool CErrorWarningHandler::AddCheck(const CCheckPagePath& path, int windowIndex, int kind, const std::string& text,
                                    CPCtrlConnector* connector, int controlId, int row, int column,
                                    const CheckCellPosList* cells, const ICheckPayload* payload)
{
    for (const auto& existing : m_checks)
        if (CheckMatches(*existing, kind, text, connector, connector ? -1 : controlId, row, column, cells))
            return false;
    auto check = std::make_unique<CDlgCheck>();
    check->kind = kind;
    check->text = text;
    check->pagePath = path;
    check->windowIndex = windowIndex;
    if (cells != nullptr)
        check->cells = *cells;
    else if (row != -1)
        check->cells.push_back({row, column, 0});
    if (connector != nullptr)
    {
        check->connector = connector;
        check->controlId = -1;
    }
    else
        check->controlId = controlId;
    if (payload != nullptr)
        check->payload = payload->Clone();
    m_checks.push_back(std::move(check));
    return true;
}

bool CErrorWarningHandler::AddWindowCheck(int windowIndex, int kind, const std::string& text, int controlId,
                                          int row, int column, const CheckCellPosList* cells)
{
    return AddCheck(CCheckPagePath(), windowIndex, kind, text, nullptr, controlId, row, column, cells, nullptr);
}

void CErrorWarningHandler::ClearChecks(bool unmark)
{
    if (m_clearing)
        return;
    m_clearing = true;
    struct SReset
    {
        bool& flag;
        ~SReset() { flag = false; }
    } reset{m_clearing};

    while (!m_checks.empty())
    {
        const std::unique_ptr<CDlgCheck> check = std::move(m_checks.back());
        m_checks.pop_back();
        if (!unmark)
            continue;
        if (check->connector != nullptr)
        {
            if (ICheckMarkable* markable = GetConnectorMarkable(check->connector))
                markable->UnmarkCheck();
        }
        else
        {
            ICheckWindow* window = check->windowIndex == -1 ? GetDialog() : GetSubWindow(check->windowIndex);
            if (window != nullptr && check->controlId != -1)
                if (ICheckMarkable* markable = window->FindMarkable(check->controlId))
                    markable->UnmarkCheck();
        }
        if (check->windowIndex != -1 && check->controlId != -1 && check->cells.empty())
            UnmarkWindowCtrl(check->pagePath, check->windowIndex, check->controlId);
    }
}

void CErrorWarningHandler::UnmarkWindowCtrl(const CCheckPagePath& path, int windowIndex, int controlId)
{
    if (!path.IsEmpty() || windowIndex == -1 || controlId == -1)
        return;
    if (ICheckWindow* window = GetSubWindow(windowIndex))
        if (ICheckMarkable* markable = window->FindMarkable(controlId))
            markable->UnmarkCheck();
}

ICheckWindow* CErrorWarningHandler::ActivateCheckWindow(ICheckWindow* /*dialog*/, const CDlgCheck& check)
{
    return check.windowIndex == -1 ? nullptr : GetSubWindow(check.windowIndex);
}

CErrorWarningHandler::SCheckText CErrorWarningHandler::BuildCheckText() const
{
    SCheckText result;
    std::set<std::string> distinct;
    for (const auto& check : m_checks)
        if (!check->text.empty())
            distinct.insert(check->text);
    const bool numbered = distinct.size() > 1;

    std::set<std::string> seen;
    int number = 0;
    for (const auto& check : m_checks)
    {
        if (check->text.empty() || seen.count(check->text))
            continue;
        if (TextEqualsNoCase(check->text, kCancelCheckText))
        {
            result.text.clear();
            return result;
        }
        seen.insert(check->text);
        if (numbered)
            result.text += std::to_string(++number) + ". ";
        result.text += check->text + "\n\n";
        if (check->kind != CHECK_NOTE)
            result.notesOnly = false;
        if (check->kind == CHECK_ERROR)
            result.hasErrors = true;
    }
    if (result.text.size() >= 2)
        result.text.resize(result.text.size() - 2);
    if (result.text.empty())
        result.text = "#";
    return result;
}

bool CErrorWarningHandler::ShowChecks(bool errorsBlock, bool okOnly)
{
    if (m_checks.empty())
        return true;
    const SCheckText built = BuildCheckText();
    if (built.text.empty())
        return false;
    if (built.text == "#")
        return true;

    const bool blocked = errorsBlock && built.hasErrors;
    std::string buttons;
    int defaultButton = 1;
    if (built.notesOnly || blocked || okOnly)
        buttons = LoadResString(kOkButtonTextId);
    else
    {
        buttons = LoadResString(kContinueButtonsTextId);
        defaultButton = 2;
    }
    const std::string message = headerText.empty() ? built.text : headerText + "\r\n\r\n" + built.text;
    const int answer = PMessageBoxWarning(message, buttons, defaultButton, defaultButton);
    if (answer == 1 && !blocked)
    {
        OnContinueAnyway();
        return true;
    }
    // Blocked by errors: lead the user to the first error, not to a warning
    // that happens to come first.
    const CDlgCheck* target = m_checks.front().get();
    if (blocked)
        for (const auto& check : m_checks)
            if (check->kind == CHECK_ERROR)
            {
                target = check.get();
                break;
            }
    const CDlgCheck copy(*target);
    GoToFirstCheck(copy);
    return false;
}

void CErrorWarningHandler::GoToFirstCheck(const CDlgCheck& check)
{
    if (ICheckWindow* dialog = GetDialog())
        GoToCheck(dialog, check);
}

void CErrorWarningHandler::GoToCheck(ICheckWindow* window, const CDlgCheck& check)
{
    ICheckWindow* target = ActivateCheckWindow(window, check);
    if (target == nullptr)
        target = GetDialog();
    if (target == nullptr)
        return;
    if (check.connector != nullptr)
    {
        if (ICheckMarkable* markable = GetConnectorMarkable(check.connector))
            markable->FocusForCheck(false);
        return;
    }
    if (!check.cells.empty())
    {
        for (const CheckCellPos& cell : check.cells)
            if (cell.skip == 0)
            {
                target->SetGridCurrentCell(check.controlId, cell.row, cell.column);
                return;
            }
        return;
    }
    target->GoToCtrl(check.controlId);
}

bool CErrorWarningHandler::GetErrorTextAt(int controlId, int row, int column, std::string& text) const
{
    for (const auto& check : m_checks)
        if (check->kind == CHECK_ERROR && check->controlId == controlId && check->ContainsCell(row, column))
        {
            text = check->text;
            return true;
        }
    text.clear();
    return false;
}

bool CErrorWarningHandler::GetWarningTextAt(int controlId, int row, int column, std::string& text) const
{
    for (const auto& check : m_checks)
        if (check->kind == CHECK_WARNING && check->controlId == controlId && check->ContainsCell(row, column))
        {
            text = check->text;
            return true;
        }
    text.clear();
    return false;
}

std::string CErrorWarningHandler::GetErrorTextAt(int controlId, int row, int column) const
{
    std::string text;
    GetErrorTextAt(controlId, row, column, text);
    return text;
}

std::string CErrorWarningHandler::GetWarningTextAt(int controlId, int row, int column) const
{
    std::string text;
    GetWarningTextAt(controlId, row, column, text);
    return text;
}

// ---- marking -------------------------------------------------------------------------

void CErrorWarningHandler::MarkTarget(ICheckWindow* window, int controlId, const std::string& text)
{
    if (window == nullptr || controlId == -1)
        return;
    if (ICheckMarkable* markable = window->FindMarkable(controlId))
        markable->MarkCheck(PlainText(text));
}

void CErrorWarningHandler::MarkConnector(CPCtrlConnector* connector, const std::string& text)
{
    if (ICheckMarkable* markable = GetConnectorMarkable(connector))
        markable->MarkCheck(PlainText(text));
}

// ---- the add family ----------------------------------------------------------------

bool CErrorWarningHandler::AddPathCheck(const CCheckPagePath& path, int windowIndex, int kind,
                                        const std::string& text, CPCtrlConnector* connector, int controlId)
{
    return AddCheck(path, windowIndex, kind, text, connector, controlId, -1, -1, nullptr, nullptr);
}

void CErrorWarningHandler::AddConnectorError(const CCheckPagePath& path, CPCtrlConnector* connector,
                                             const std::string& text, const ICheckPayload* payload)
{
    if (AddCheck(path, -1, CHECK_ERROR, text, connector, -1, -1, -1, nullptr, payload))
        MarkConnector(connector, text);
}

void CErrorWarningHandler::AddConnectorError(const CCheckPagePath& path, CPCtrlConnector* connector, int textId,
                                             int textId2, const ICheckPayload* payload)
{
    AddConnectorError(path, connector, JoinTexts(textId, textId2), payload);
}

void CErrorWarningHandler::AddConnectorWarning(const CCheckPagePath& path, CPCtrlConnector* connector,
                                               const std::string& text, const ICheckPayload* payload)
{
    AddCheck(path, -1, CHECK_WARNING, text, connector, -1, -1, -1, nullptr, payload);
    if (MarkWarnings())
        MarkConnector(connector, text);
}

void CErrorWarningHandler::AddConnectorWarningIn(const CCheckPagePath& path, int windowIndex,
                                                 CPCtrlConnector* connector, const std::string& text)
{
    AddCheck(path, windowIndex, CHECK_WARNING, text, connector, -1, -1, -1, nullptr, nullptr);
    if (MarkWarnings())
        MarkConnector(connector, text);
}

bool CErrorWarningHandler::AddPathCtrlError(const CCheckPagePath& path, int windowIndex, int controlId,
                                            const std::string& text)
{
    const bool added = AddPathCheck(path, windowIndex, CHECK_ERROR, text, nullptr, controlId);
    if (added)
        OnCtrlCheckAdded(path, windowIndex, controlId, text);
    return added;
}

bool CErrorWarningHandler::AddPathCtrlWarning(const CCheckPagePath& path, int windowIndex, int controlId,
                                              const std::string& text)
{
    return AddPathCheck(path, windowIndex, CHECK_WARNING, text, nullptr, controlId);
}

bool CErrorWarningHandler::AddPathCellError(const CCheckPagePath& path, int controlId, int row, int column,
                                            const std::string& text)
{
    return AddCheck(path, -1, CHECK_ERROR, text, nullptr, controlId, row, column, nullptr, nullptr);
}

bool CErrorWarningHandler::AddPathCellWarning(const CCheckPagePath& path, int controlId, int row, int column,
                                              const std::string& text)
{
    return AddCheck(path, -1, CHECK_WARNING, text, nullptr, controlId, row, column, nullptr, nullptr);
}

bool CErrorWarningHandler::AddCtrlCheck(int controlId, const std::string& text)
{
    const bool added = AddWindowCheck(-1, CHECK_ERROR, text, controlId, -1, -1, nullptr);
    if (added)
        MarkTarget(GetDialog(), controlId, text);
    return added;
}

void CErrorWarningHandler::AddCtrlWarning(int controlId, const std::string& text)
{
    if (AddWindowCheck(-1, CHECK_WARNING, text, controlId, -1, -1, nullptr) && MarkWarnings())
        MarkTarget(GetDialog(), controlId, text);
}

void CErrorWarningHandler::AddEmptyTransactionError()
{
    AddCtrlCheck(kTransactionCtrlId, LoadResString(kEmptyTransactionTextId));
}

bool CErrorWarningHandler::AddCellError(int controlId, int row, int column, const std::string& text)
{
    return AddWindowCheck(-1, CHECK_ERROR, text, controlId, row, column, nullptr);
}

bool CErrorWarningHandler::AddCellWarning(int controlId, int row, int column, const std::string& text)
{
    return AddWindowCheck(-1, CHECK_WARNING, text, controlId, row, column, nullptr);
}

void CErrorWarningHandler::AddCellsError(int controlId, const CheckCellPosList& cells, const std::string& text)
{
    AddWindowCheck(-1, CHECK_ERROR, text, controlId, -1, -1, &cells);
}

void CErrorWarningHandler::AddWindowCtrlError(int windowIndex, int controlId, const std::string& text)
{
    if (AddWindowCheck(windowIndex, CHECK_ERROR, text, controlId, -1, -1, nullptr))
        MarkTarget(windowIndex == -1 ? GetDialog() : GetSubWindow(windowIndex), controlId, text);
}

void CErrorWarningHandler::AddWindowCtrlWarning(int windowIndex, int controlId, const std::string& text)
{
    if (AddWindowCheck(windowIndex, CHECK_WARNING, text, controlId, -1, -1, nullptr) && MarkWarnings())
        MarkTarget(windowIndex == -1 ? GetDialog() : GetSubWindow(windowIndex), controlId, text);
}

bool CErrorWarningHandler::AddWindowCellError(int windowIndex, int controlId, int row, int column,
                                              const std::string& text)
{
    return AddWindowCheck(windowIndex, CHECK_ERROR, text, controlId, row, column, nullptr);
}

bool CErrorWarningHandler::AddWindowCellWarning(int windowIndex, int controlId, int row, int column,
                                                const std::string& text)
{
    return AddWindowCheck(windowIndex, CHECK_WARNING, text, controlId, row, column, nullptr);
}

bool CErrorWarningHandler::AddPageCheck(const CCheckPagePath& path, int kind, const std::string& text,
                                        const ICheckPayload* payload)
{
    auto check = std::make_unique<CDlgCheck>();
    check->kind = kind;
    check->text = text;
    check->pagePath = path;
    check->pageCheck = true;
    if (payload != nullptr)
        check->payload = payload->Clone();
    m_checks.push_back(std::move(check));
    return true;
}

void CErrorWarningHandler::AddPageError(const CCheckPagePath& path, const std::string& text,
                                        const ICheckPayload* payload)
{
    AddPageCheck(path, CHECK_ERROR, text, payload);
}

void CErrorWarningHandler::AddPageWarning(const CCheckPagePath& path, const std::string& text,
                                          const ICheckPayload* payload)
{
    AddPageCheck(path, CHECK_WARNING, text, payload);
}

bool CErrorWarningHandler::AddNote(const std::string& text)
{
    return AddWindowCheck(-1, CHECK_NOTE, text, -1, -1, -1, nullptr);
}
