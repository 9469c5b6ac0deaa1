/*
 * Sends one request to the client-manager program and turns its answer into a text.
 * CallClientManager checks the request, has setup.create make the object, runs the step for the
 * request's kind and lets the object go on return. The default link behind clientmanager::Get
 * fills the setup from the start data and settings and uses the creator given to SetObjectCreator.
 * That creator has to be set before a call through the default link can get an object.
 * IClientManager::Call wraps the same path for tab-separated arguments and takes an empty result
 * or "911" as no answer.
 */
#include "company/client_manager.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/value/date.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextNotInstalled = 23090;
constexpr int kTextNoCustomerNumber = 30270;
constexpr int kTextBadFiscalYear = 30271;
constexpr int kTextClearExported = 30272;
constexpr int kTextAccessDenied = 30273;
constexpr int kTextInvalidArg = 30274;
constexpr int kTextOtherFailure = 30275;
constexpr int kTextYesNo = 23032;
// The setting that names the program's automation object when the start
// data do not.
constexpr char kDefaultProgIdKey[] = "ClientManagerProgId";

bool Failed(long code)
{
    // Codes must arrive sign-extended, as the header's casts through int make them: 0x80070005
    // held as 2147942405 in a 64-bit long would pass as success.
    return code < 0;
}

// "YYYYMMDD" of a date text, empty when it does not parse.
std::string FullDateText(const std::string& text)
{
    CPDate date;
    if (text.empty() || !date.Parse(text, kDateRangeFull) || !date.HasValue())
        return std::string();
    // Zero padding gives a fixed width: 1 January 2024 becomes "20240101".
    return FormatArgs("%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
}

void Warn(const std::string& text)
{
    PMessageBoxWarning(text, std::string("OK"));
}

// Kinds 1-3: the status, then the kind's own step; the code of the last
// call made.
long RunStatusKind(IClientManagerObject& object, const SClientManagerArgs& args, const SClientManagerRequest& request,
                   std::string& result)
{
    std::string text;
    long code = clientmanager::kFail;
    try
    {
        // A throw counts as a failed read here, so the plain number is tried next.
        code = object.ReadStatusText(args, text);
    }
    catch (const std::exception&)
    {
        code = clientmanager::kFail;
    }
    if (!Failed(code))
        result = text;
    else
    {
        long status = 0;
        code = object.ReadStatus(args, status);
        if (!Failed(code))
            result = std::to_string(status);
    }
    // Read as a number even when the text came through, since kind 2 needs the bits. The result
    // already set stays as it is, also after WriteStatus, so it shows the status before the write.
    long status = 0;
    code = object.ReadStatus(args, status);
    if (Failed(code))
        return code;
    if (request.kind == 2)
    {
        // Status 1 with value 2 gives 3 and is written; status 3 with value 2 stays 3, and the
        // write is skipped.
        long next = status | request.value;
        // Asks only when value has 0x10 without 0x20. For status 0x23 and value 0x10, yes writes
        // 0x13 and no keeps 0x23; value 0x30 would give 0x33 with no question.
        if ((status & clientmanager::kStatusExported) != 0 && (request.value & 0x30) == 0x10)
        {
            // "&Ja" takes the export mark away; "&Nej" leaves the status as it is.
            if (PMessageBoxQuestion(LoadResString(kTextClearExported), LoadResString(kTextYesNo), 1, 2) == 1)
                next = (status & ~clientmanager::kStatusExported) | request.value;
            else
                next = status;
        }
        if (next != status)
            code = object.WriteStatus(args, next);
    }
    else if (request.kind == 3)
        code = object.ShowActivityList(args);
    return code;
}

void ReportFailure(long code, const std::string& productName)
{
    WriteAppLog("FAILED(hr)");
    // An aborted call is logged but shows no message.
    if (code == clientmanager::kAbort)
        return;
    const int textId = code == clientmanager::kAccessDenied ? kTextAccessDenied
                       : code == clientmanager::kInvalidArg ? kTextInvalidArg
                                                            : kTextOtherFailure;
    Warn(FormatResArgs(textId, productName));
}
} // namespace

std::string CallClientManager(const SClientManagerRequest& request, const SClientManagerSetup& setup)
{
    if (request.customerNumber.empty())
    {
        Warn(FormatResArgs(kTextNoCustomerNumber, setup.productName));
        return std::string();
    }
    SClientManagerArgs args;
    // Kind 5 sends no fiscal year, so its dates may be empty.
    if (request.kind != 5)
    {
        const std::string start = FullDateText(request.yearStart);
        const std::string end = FullDateText(request.yearEnd);
        if (start.empty() || end.empty())
        {
            Warn(FormatResArgs(kTextBadFiscalYear, request.yearStart, request.yearEnd));
            return std::string();
        }
        args.fiscalYear = start + "-" + end;
    }
    const std::string& progId = setup.progId.empty() ? setup.defaultProgId : setup.progId;
    // Made only after the checks have passed. An empty create function gives null and ends in the
    // same message as a creation that failed.
    std::unique_ptr<IClientManagerObject> object = setup.create ? setup.create(progId) : nullptr;
    if (!object)
    {
        Warn(FormatResArgs(kTextNotInstalled,
                           setup.progId.empty() ? std::string(clientmanager::kProgramName) : setup.productName));
        return std::string();
    }
    args.database = request.database.empty() ? setup.database : request.database;
    args.customer = request.customerNumber;
    args.programCode = request.programCode;
    args.user = request.user;
    std::string result;
    try
    {
        if (request.kind == 4)
        {
            // Set before the call so that a failure code and an exception both leave "911".
            result = "911";
            WriteAppLog("Anropar Klient för @param fil, påbörjas");
            long answer = 0;
            if (!Failed(object->WriteStartParameters(args, setup.dataFolder, answer)))
                result = std::to_string(answer);
            WriteAppLog("Anropar Klient för @param fil, klar " + result);
        }
        else if (request.kind == 5)
        {
            const std::string program = request.value == 1 ? "Fendral" : request.value == 2 ? "Pyldra" : "";
            long first = 0;
            long second = 0;
            result = "911";
            // Both values non-zero give "2" and first alone gives "1"; second without first still
            // gives "911".
            if (!Failed(object->AccountingDataReachable(args, program, first, second)))
                result = first != 0 && second != 0 ? "2" : first != 0 ? "1" : "911";
        }
        else
        {
            if (request.kind == 3 && setup.beforeActivityList)
                setup.beforeActivityList();
            const long code = RunStatusKind(*object, args, request, result);
            // Runs after a failure code too, and before ReportFailure, so the hook is done when a
            // message box opens.
            if (request.kind == 3 && setup.afterActivityList)
                setup.afterActivityList();
            if (Failed(code))
                ReportFailure(code, setup.productName);
        }
    }
    catch (const std::exception& error)
    {
        // The result keeps what was set before the throw, such as "911" for kinds 4 and 5 or a
        // status text already read.
        WriteAppLog("CException* pEx");
        WriteAppLog(error.what());
        Warn(error.what());
    }
    return result;
}

bool IClientManager::Call(int kind, const std::string& argument)
{
    std::vector<std::string> fields;
    for (size_t from = 0;;)
    {
        const size_t tab = argument.find('\t', from);
        fields.push_back(argument.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos)
            break;
        from = tab + 1;
    }
    // Left-out trailing fields count as empty, so the fixed indexes below hold: an argument of
    // three fields gets two empty ones.
    fields.resize(std::max<size_t>(fields.size(), 5));
    SClientManagerRequest request;
    request.kind = kind;
    request.customerNumber = fields[0];
    request.yearStart = fields[1];
    request.yearEnd = fields[2];
    request.user = fields[3];
    // An empty code keeps the request's default, "TR".
    if (!fields[4].empty())
        request.programCode = fields[4];
    // The value is the last field, wherever it stands from the sixth on. With five fields or fewer
    // it stays 0, and text that is no number gives 0.
    if (fields.size() > 5)
        request.value = std::atol(fields.back().c_str());
    const std::string result = Run(request);
    // A status of "0" is an answer and gives true.
    return !result.empty() && result != "911";
}

namespace
{
// Built on first use, so it exists whenever SetObjectCreator is called. It starts empty, which
// IsAvailable reports as false.
std::function<std::unique_ptr<IClientManagerObject>(const std::string&)>& Creator()
{
    static std::function<std::unique_ptr<IClientManagerObject>(const std::string&)> create;
    return create;
}

// The program's link: the start data and settings around CallClientManager.
class CProgramClientManager : public IClientManager
{
public:
    bool IsAvailable() const override { return static_cast<bool>(Creator()); }
    std::string Run(const SClientManagerRequest& request) override
    {
        const CAppSettings& settings = CAppSettings::Get();
        const CKHAppData& start = settings.GetStartData();
        SClientManagerSetup setup;
        setup.productName = start.m_productName.empty() ? std::string(clientmanager::kProgramName)
                                                        : start.m_productName;
        setup.progId = start.m_comServer;
        setup.defaultProgId = settings.GetSettingString(kDefaultProgIdKey);
        setup.database = start.m_comDatabaseInfo.empty() ? start.m_clientData : start.m_comDatabaseInfo;
        setup.dataFolder = settings.GetDataFolder();
        // Fetched for each call, so a creator set later takes effect without a new link.
        setup.create = Creator();
        return CallClientManager(request, setup);
    }
};

std::unique_ptr<IClientManager>& Current()
{
    static std::unique_ptr<IClientManager> manager = std::make_unique<CProgramClientManager>();
    return manager;
}
} // namespace

namespace clientmanager
{
IClientManager& Get()
{
    return *Current();
}

void Set(std::unique_ptr<IClientManager> manager)
{
    // Null brings the default link back. The old link is destroyed here, so a reference from Get
    // must not be kept across Set.
    Current() = manager ? std::move(manager) : std::make_unique<CProgramClientManager>();
}

void SetObjectCreator(std::function<std::unique_ptr<IClientManagerObject>(const std::string& progId)> create)
{
    Creator() = std::move(create);
}

std::string UserName()
{
    const CAppSettings& settings = CAppSettings::Get();
    return settings.GetStartData().m_userName.empty() ? settings.GetSignature() : settings.GetStartData().m_userName;
}

SClientManagerRequest RequestFor(const CBokfData& closing, int kind, long value, const std::string& programCode)
{
    const CAppSettings& settings = CAppSettings::Get();
    // The database stays empty, which makes CallClientManager take the one from the setup. The
    // dates go as text and must parse again in FullDateText.
    SClientManagerRequest request;
    request.customerNumber = settings.GetStartData().m_customerNumber;
    request.yearStart = closing.m_yearStart[0].ToText(2, '-');
    request.yearEnd = closing.m_yearEnd[0].ToText(2, '-');
    request.user = UserName();
    request.programCode = programCode;
    request.kind = kind;
    request.value = value;
    return request;
}
} // namespace clientmanager
