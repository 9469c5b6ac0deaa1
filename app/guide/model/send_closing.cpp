/*
 * Runs the send command through callbacks, so it knows no windows itself. The exchange service is
 * created first, then the open closing is saved and cleared, and only then is the user asked what
 * to send. The choice is turned into a request, handed to the service, and the earlier closing is
 * reopened for most outcomes. Every callback is tested before use.
 */
#include "app/guide/model/send_closing.h"

#include "app/guide/model/guide_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace {

constexpr const char* kProgramName = "Larnex Tamrell";

void Call(const std::function<void()>& f)
{
    if (f)
        f();
}

void Warn(const SSendEnvironment& env, const std::string& text)
{
    if (env.warn)
        env.warn(text);
}

// Stand-alone mode takes the company from the dialog's choice, the other mode from the
// environment; the closing name and the e-mail flag come from the choice in both.
ESendResult Send(const SSendEnvironment& env, IExchangeService& service, const SSendChoice& choice)
{
    SSendClosing send;
    if (env.standAlone)
    {
        send.orgNo = choice.orgNo;
        // Relies on the data folder ending with a slash: "data/" and "123" give "data/123/".
        send.dataDir = env.dataFolder + choice.orgNo + '/';
        send.name = choice.name;
        send.companyType = choice.companyType;
    }
    else
    {
        send.customerNo = env.customerNo;
        send.orgNo = env.orgNo;
        send.dataDir = env.basDir;
        send.name = env.name;
        send.companyType = env.companyType;
    }
    // Tested before the closing is opened, so this exit leaves nothing to close.
    if (send.orgNo.empty())
    {
        Warn(env, LoadResString(guide_texts::kSendWithoutOrgNo));
        return ESendResult::kNoOrgNo;
    }
    send.closing = choice.closing;
    send.sendEmail = choice.sendEmail;
    send.savePathIn = env.lastDiskPath;
    send.standAlone = env.standAlone;
    if (env.standAlone)
    {
        // Only a closing this program can open is packed; it is closed
        // again before the component reads its folder.
        const bool opened = env.openClosing && env.openClosing(send.dataDir + send.closing + '/', send.dataDir);
        // A missing callback counts as not openable, unlike closeAndSave below, which counts as
        // success when absent.
        if (!opened)
        {
            Warn(env, LoadResString(guide_texts::kSendOnlyStandAlone));
            return ESendResult::kNotOpenable;
        }
        if (env.closeAndSave && !env.closeAndSave())
            return ESendResult::kNotClosed;
        Call(env.clearClosing);
    }
    std::string savePathOut, error;
    service.SetHeaderText(kProgramName);
    if (!service.SendTamrell(send, savePathOut, error))
    {
        // Without a text the component has told the user already.
        if (!error.empty())
            Warn(env, FormatArgs(LoadResString(guide_texts::kExchangeError).c_str(), error));
        return ESendResult::kFailed;
    }
    // Only a file send that returned a path updates the remembered folder; an e-mail send leaves
    // it alone.
    if (!send.sendEmail && !savePathOut.empty() && env.setLastDiskPath)
        env.setLastDiskPath(savePathOut);
    return ESendResult::kSent;
}

} // namespace

ESendResult RunSendClosing(const SSendEnvironment& env)
{
    // A missing component is told before any window is closed.
    std::unique_ptr<IExchangeService> service = env.createService ? env.createService() : nullptr;
    if (!service)
    {
        Warn(env, ExchangeMissingText());
        return ESendResult::kNoService;
    }
    if (env.closeAndSave && !env.closeAndSave())
        return ESendResult::kNotClosed;
    Call(env.clearClosing);
    SSendChoice choice;
    // Stays in force if the dialog is cancelled or there is no dialog callback.
    ESendResult result = ESendResult::kCancelled;
    if (env.choose && env.choose(choice))
        result = Send(env, *service, choice);
    // The service is released before the earlier closing is opened again.
    service.reset();
    if (result == ESendResult::kNoOrgNo || result == ESendResult::kNotClosed)
        return result;
    // The program is left as it was: the closing that was open is open again.
    if (env.closingOpen)
        Call(env.reopenLast);
    return result;
}
