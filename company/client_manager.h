#pragma once

#include <functional>
#include <memory>
#include <string>

// The link to the client-manager program, the program that starts this one
// for an accounting firm's client. Every call goes through
// CallClientManager: it checks the customer number and the fiscal year,
// creates the program's automation object for that one call, calls one
// method and says plainly why when something fails. None exists on this
// system: the default creator makes no object, and every call then ends with
// "Funktionen kräver att <program> är installerad.".

// The failure codes the program tells apart (negative: failed).
namespace clientmanager
{
constexpr long kOk = 0;
constexpr long kAccessDenied = static_cast<long>(static_cast<int>(0x80070005u));
constexpr long kInvalidArg = static_cast<long>(static_cast<int>(0x80070057u));
constexpr long kAbort = static_cast<long>(static_cast<int>(0x80004004u));
constexpr long kFail = static_cast<long>(static_cast<int>(0x80004005u));
} // namespace clientmanager

// The arguments every method of the automation object starts with.
struct SClientManagerArgs
{
    std::string database;   // the client's database reference
    std::string customer;   // the customer number
    std::string fiscalYear; // "YYYYMMDD-YYYYMMDD" (empty for the accounting-data question)
    std::string programCode; // "TR" this program, "BF" the accounting data
    std::string user;
};

// The client-manager program's automation object, alive for one call. Each
// method answers a result code, negative when it failed; a method may throw.
class IClientManagerObject
{
public:
    virtual ~IClientManagerObject() = default;
    virtual long ReadStatus(const SClientManagerArgs& args, long& status) = 0;
    virtual long WriteStatus(const SClientManagerArgs& args, long status) = 0;
    virtual long ShowActivityList(const SClientManagerArgs& args) = 0;
    // The status as tab-separated text, the status number first.
    virtual long ReadStatusText(const SClientManagerArgs& args, std::string& status) = 0;
    // Writes a new start-parameter file for the client into `dataFolder`.
    virtual long WriteStartParameters(const SClientManagerArgs& args, const std::string& dataFolder,
                                      long& result) = 0;
    // Whether the client's accounting data of `program` ("Fendral", "Pyldra")
    // can be reached.
    virtual long AccountingDataReachable(const SClientManagerArgs& args, const std::string& program, long& first,
                                         long& second) = 0;
};

// One call.
struct SClientManagerRequest
{
    std::string customerNumber;
    std::string yearStart; // a date text the date type parses
    std::string yearEnd;
    std::string user;
    // The client's database reference the call names; empty: the start
    // data's (see SClientManagerSetup::database).
    std::string database;
    std::string programCode = "TR";
    // 1 read the status, 2 add the status bits of `value`, 3 show the
    // activity list, 4 ask for a new start-parameter file, 5 ask whether the
    // accounting data (`value`: program 1 or 2) can be reached.
    int kind = 1;
    long value = 0;
};

// What the call needs of the program around it.
struct SClientManagerSetup
{
    std::string productName;   // the program's name in messages
    std::string progId;        // from the start data; empty: the default one
    std::string defaultProgId; // a setting
    std::string database;      // "ComDatabaseInfo", else "KlientData"
    std::string dataFolder;    // the application's data folder (kind 4)
    // Makes the automation object by its id; null when it cannot be made.
    std::function<std::unique_ptr<IClientManagerObject>(const std::string& progId)> create;
    // Around the activity list (kind 3): let the program's window come
    // forward, and bring the main window back afterwards. Either may be empty.
    std::function<void()> beforeActivityList;
    std::function<void()> afterActivityList;
};

// The call's result: kinds 1-3 the status read (the program's status text,
// the status number first, else the number alone), kind 4 the
// method's result as a decimal number, kind 5 "2", "1" or "911"; empty
// after a refused call (the user has been told why).
std::string CallClientManager(const SClientManagerRequest& request, const SClientManagerSetup& setup);

// What the program uses for its calls; the default runs CallClientManager
// with the start data and the settings.
class IClientManager
{
public:
    virtual ~IClientManager() = default;
    virtual bool IsAvailable() const = 0;
    virtual std::string Run(const SClientManagerRequest& request) = 0;
    // The older call form: the tab-separated fields customer number, fiscal
    // year start, end, user and program code, then any further fields with
    // the value last. True when the call gave an answer.
    bool Call(int kind, const std::string& argument);
};

class CBokfData;

namespace clientmanager
{
constexpr char kProgramName[] = "Larnex Gelvik";
constexpr char kProgramCode[] = "TR";
// Client status bits.
constexpr long kStatusNewClosing = 1;
constexpr long kStatusFinished = 2;
constexpr long kStatusExported = 0x20;
// The link the program uses; the default one until another is set.
IClientManager& Get();
void Set(std::unique_ptr<IClientManager> manager);
// How the default link makes the automation object (none by default).
void SetObjectCreator(std::function<std::unique_ptr<IClientManagerObject>(const std::string& progId)> create);
// The user the program's calls name: the start data's user, else the
// user's signature.
std::string UserName();
// A request for the open closing: the start data's customer number, the
// fiscal year and the user's signature.
SClientManagerRequest RequestFor(const CBokfData& closing, int kind, long value = 0,
                                 const std::string& programCode = kProgramCode);
} // namespace clientmanager
