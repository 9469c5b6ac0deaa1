#include "app/guide/exchange_dialogs.h"

#include <wx/stattext.h>

#include <cstring>
#include <vector>

#include "company/exchange_service.h"
#include "closing/settings/app_settings.h"
#include "exchange/client/exchange_library.h"
#include "exchange/client/exchange_service_adapter.h"
#include "ui/sys/progress_window.h"
#include "util/file/file_dialog.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/value/str_fields.h"

namespace {

constexpr int kStatusId = 204;

std::string Text(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

std::vector<std::string> Buttons(const std::string& list)
{
    std::vector<std::string> buttons;
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto cut = list.find(';', start);
        buttons.push_back(list.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos)
            break;
        start = cut + 1;
    }
    return buttons;
}

int Show(const char* caption, const char* text, std::vector<std::string> buttons, int icon, int defaultButton)
{
    IMessagePresenter* presenter = GetMessagePresenter();
    if (presenter == nullptr)
        return 0;
    CMessageBoxRequest request;
    request.caption = Text(caption);
    request.text = Text(text);
    request.iconKind = icon;
    request.defaultButton = defaultButton;
    request.escapeResult = static_cast<int>(buttons.size());
    request.buttons = std::move(buttons);
    if (icon == kIconExclamation || icon == kIconInformation)
        presenter->Beep();
    const int answer = presenter->ShowMessageBox(request);
    return answer > 0 ? answer : 0;
}

// The component's progress dialog: "Avbryt" asks its question first.
class CExchangeProgress : public CProgressDialogBase
{
public:
    CExchangeProgress(const char* caption, const char* cancelQuestion)
        : m_caption(Text(caption)), m_question(Text(cancelQuestion)), m_window(new CProgressWindow(*this, false, false, 0))
    {
        m_window->SetTitle(wxString::FromUTF8(m_caption));
        m_window->GetStatusCtrl()->SetId(kStatusId);
        if (cancelQuestion == nullptr)
            m_window->RemoveCancelButton();
        m_window->Show();
        m_window->Pump();
    }
    ~CExchangeProgress() override
    {
        m_window->Finish();
        m_window->Destroy();
    }
    void OnCancel() override
    {
        if (m_question.empty() ||
            Show(m_caption.c_str(), m_question.c_str(), {"Ja", "Nej"}, kIconQuestion, 2) == 1)
            m_cancelled = true;
    }
    bool Status(const char* text)
    {
        if (text != nullptr)
            m_window->SetStatusText(kStatusId, text);
        m_window->Pump();
        return !m_cancelled;
    }
    CProgressWindow* Window() const { return m_window; }

private:
    std::string m_caption, m_question;
    CProgressWindow* m_window;
    bool m_cancelled = false;
};

void Message(void*, const char* caption, const char* text, int32_t icon)
{
    Show(caption, text, {"OK"}, icon, 1);
}

int32_t Question(void*, const char* caption, const char* text, const char* buttons, int32_t icon,
                 int32_t defaultButton)
{
    return Show(caption, text, Buttons(Text(buttons)), icon, defaultButton);
}

void* ProgressStart(void*, const char* caption, const char* cancelQuestion)
{
    return new CExchangeProgress(caption, cancelQuestion);
}

int32_t ProgressStatus(void*, void* progress, const char* text)
{
    return static_cast<CExchangeProgress*>(progress)->Status(text) ? 1 : 0;
}

void ProgressEnd(void*, void* progress) { delete static_cast<CExchangeProgress*>(progress); }

int32_t ChooseFile(void*, const char*, int32_t open, const char* title, const char* filter, const char* extension,
                   const char* folder, const char* name, char* pathOut, size_t pathOutSize)
{
    IFileDialogPresenter* presenter = GetFileDialogPresenter();
    if (presenter == nullptr || pathOut == nullptr || pathOutSize == 0)
        return 0;
    CFileDialogRequest request =
        MakeFileDialogRequest(open != 0, "*." + Text(extension), CTextOrId(Text(name)), Text(filter), Text(folder));
    request.caption = Text(title);
    if (!presenter->ChooseFile(request) || request.path.size() + 1 > pathOutSize)
        return 0;
    std::memcpy(pathOut, request.path.c_str(), request.path.size() + 1);
    return 1;
}

} // namespace

const QMZExchange2_Dialogs* ProgramExchangeDialogs()
{
    static const QMZExchange2_Dialogs table = {sizeof(QMZExchange2_Dialogs), nullptr,     &Message,
                                               &Question,                    &ProgressStart, &ProgressStatus,
                                               &ProgressEnd,                 &ChooseFile};
    return &table;
}

std::string ExchangeLibraryPath()
{
    const std::string setting = CAppSettings::Get().GetSettingString("ExchangeLibrary");
    return !setting.empty() ? setting : DefaultExchangeLibraryPath();
}

void InstallExchangeService()
{
    SetExchangeServiceFactory([]() -> std::unique_ptr<IExchangeService> {
        std::string why;
        auto service = LoadExchangeService(ExchangeLibraryPath(), ProgramExchangeDialogs(), &why);
        if (!service)
            WriteAppLog("Utbyteskomponenten kan inte användas: " + why);
        return service;
    });
}
