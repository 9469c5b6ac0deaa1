#include "app/mainframe/frame_work_commands.h"

#include <wx/utils.h>

#include "app/frame/work_registry.h"
#include "app/frame/update_check.h"
#include "app/lifecycle/client_manager.h"
#include "app/lifecycle/template_download.h"
#include "closing/settings/app_settings.h"
#include "util/file/message_box.h"
#include "util/value/format.h"

namespace
{
constexpr int kTextNoRemoteSupport = 23091;
constexpr int kTextCannotStart = 23092;

void RunRemoteSupport()
{
    const std::string program = CAppSettings::Get().GetSettingString(kRemoteSupportKey);
    if (program.empty())
    {
        PMessageBoxInfo(FormatResArgs(kTextNoRemoteSupport, std::string(kRemoteSupportKey)), std::string("OK"));
        return;
    }
    // The program alone, without a shell and without arguments.
    const wxString path = wxString::FromUTF8(program);
    const wchar_t* argv[] = {path.wc_str(), nullptr};
    if (wxExecute(argv, wxEXEC_ASYNC) <= 0)
        PMessageBoxWarning(FormatResArgs(kTextCannotStart, program), std::string("OK"));
}


void DownloadTemplates()
{
    CAppSettings& settings = CAppSettings::Get();
    const auto fetch = [](const std::string& url, std::string& body, std::string& error) {
        CCurlFetcher fetcher;
        return fetcher.Get(url, body, error);
    };
    const templatedownload::SDownloadResult result = templatedownload::DownloadTemplateSet(
        settings.GetSettingString(kTemplatesAddressKey), settings.GetTemplateFilePath(std::string()), fetch,
        kTemplatesAddressKey);
    for (size_t i = 0; i < result.messages.size(); ++i)
    {
        if (result.installed && i + 1 == result.messages.size())
            PMessageBoxInfo(result.messages[i], std::string("OK"));
        else
            PMessageBoxWarning(result.messages[i], std::string("OK"));
    }
}
} // namespace

void RegisterFrameWorkCommands()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    // 33023 (bring the client-manager program forward) stays unregistered:
    // no client-manager program is started from here.
    registry.RegisterCommand(33088, [](const SWorkContext&) { clientmanager::Get().Call(4, std::string()); });
    registry.RegisterCommand(33045, [](const SWorkContext&) { clientmanager::Get().Call(5, std::string()); });
    registry.RegisterCommand(40821, [](const SWorkContext&) { RunRemoteSupport(); });
    registry.RegisterCommand(33096, [](const SWorkContext&) { DownloadTemplates(); });
}
