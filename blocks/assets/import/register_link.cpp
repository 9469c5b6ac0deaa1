/*
 * Holds the XML command conversation with the fixed-asset register and turns its replies into a
 * company list and an export document. A command goes out through the installed link, its direct
 * answer is ignored, and Poll then repeats the fetch command until a reply carries a final status.
 * FetchFromRegister does this twice, for the companies and then for the asset data, with the
 * user's choice of company in between. Poll and the reply readers show failures themselves, so
 * their callers just pass on an empty result. The link pointer is the state kept between calls.
 */
#include "blocks/assets/import/register_link.h"

#include <libxml/tree.h>

#include <chrono>
#include <thread>

#include "util/file/message_box.h"
#include "util/file/progress.h"
#include "util/file/xml_reader.h"
#include "util/value/char_case.h"
#include "util/value/orgno.h"

namespace
{
constexpr char kFailed[] = "Hämtningen misslyckades.";
constexpr char kCancelledText[] = "Hämtningen avbröts.";
constexpr char kTimedOut[] = "Hämtningen avbröts eftersom Larnex Ormaro inte svarade.";
constexpr char kNoCompany[] = "Inget företag kunde hittas.";
constexpr char kNotInstalled[] = "Funktionen kräver att Larnex Ormaro 2003 eller senare är installerad.";
constexpr char kProgressText[] = "Import från Larnex Ormaro...";
constexpr int kProgressTemplate = 107;
constexpr int kProgressTextId = 1487;

// Used while no link is set. FetchFromRegister must ask available() first: the empty reply from
// Call holds neither status, so Poll would keep asking until its time is up.
class CNoRegisterLink : public IAssetRegisterLink
{
public:
    bool available() const override { return false; }
    std::string Call(const std::string&) override { return {}; }
};

// Hands out a reference to the pointer itself, so that reading and replacing the link reach the
// same slot. The link is not owned: whoever sets one keeps it alive until it is replaced.
IAssetRegisterLink*& InstalledLink()
{
    static IAssetRegisterLink* link = nullptr;
    return link;
}

void Warn(const std::string& text) { PMessageBoxWarning(text, std::string("OK")); }

// ROOT of a reply, looked up as written; null when the reply is no XML or
// has none.
xmlNodePtr ReplyRoot(CPXMLReader& reader, const std::string& reply)
{
    if (!reader.Load(reply) || !reader.SelectSingleNode("/ROOT"))
        return nullptr;
    // The node belongs to the reader's document, which is why the caller supplies the reader and
    // keeps it until it is done with the node.
    return reader.GetCurrentNode();
}

// Looks at direct child elements with exactly this name and takes the first. A null parent, a
// missing child and an empty child all give "".
std::string ChildText(xmlNodePtr parent, const char* name)
{
    for (xmlNodePtr child = parent ? parent->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>(name)) == 0)
        {
            xmlChar* content = xmlNodeGetContent(child);
            std::string text = content ? reinterpret_cast<const char*>(content) : "";
            // libxml2 returned an allocated copy, so it is released here once the string has its
            // own.
            xmlFree(content);
            return text;
        }
    return {};
}

std::string Attribute(xmlNodePtr node, const char* name)
{
    xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// Failed means the user has already been told why, so callers return without another message.
enum class EPoll
{
    Ready,
    Failed,
};

// Asks for the result of the last command until the register answers OK
// or FEL, the user cancels or the time is up.
EPoll Poll(IAssetRegisterLink& link, const CRegisterPolling& polling, CAbortDlg& progress, std::string& reply)
{
    int pause = polling.firstPauseMs;
    int waited = 0;
    for (;;)
    {
        // Each round overwrites the reply, so on Ready it holds the final answer. The status is
        // searched as plain text: a reply with neither tag, an empty one included, counts as not
        // finished yet.
        reply = link.Call(FetchCommand());
        if (reply.find("<STATUS>OK</STATUS>") != std::string::npos)
            return EPoll::Ready;
        if (reply.find("<STATUS>FEL</STATUS>") != std::string::npos)
        {
            const std::string error = GetRegisterErrorText(reply);
            Warn(error.empty() ? std::string(kFailed)
                               : std::string(kFailed) + "\n\nMeddelande från Larnex Ormaro:\n" + error);
            return EPoll::Failed;
        }
        const bool cancelled = polling.cancelled ? polling.cancelled() : progress.PumpAndCheckAborted();
        if (cancelled)
        {
            Warn(kCancelledText);
            return EPoll::Failed;
        }
        // Counts the pauses asked for, not the time spent in the calls, and is tested before the
        // next pause. With the defaults the pauses are 50, 100, 200 and then 250 ms, so waited
        // goes from 119850 to 120100 before the wait ends.
        if (waited >= polling.timeoutMs)
        {
            Warn(kTimedOut);
            return EPoll::Failed;
        }
        if (polling.sleep)
            polling.sleep(pause);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        waited += pause;
        pause = std::min(pause * 2, polling.longestPauseMs);
    }
}
} // namespace

IAssetRegisterLink& GetAssetRegisterLink()
{
    static CNoRegisterLink none;
    return InstalledLink() ? *InstalledLink() : none;
}

void SetAssetRegisterLink(IAssetRegisterLink* link) { InstalledLink() = link; }

// One pass over the input, so the ampersands it writes are not escaped again: "A&B" becomes
// "A&amp;B". Bytes of multi-byte UTF-8 characters never equal these ASCII signs and pass through
// unchanged.
std::string EscapeXmlText(const std::string& text)
{
    std::string out;
    for (char c : text)
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c; break;
        }
    return out;
}

std::string CompanyListCommand(const std::string& customerNo)
{
    return "<ROOT><KOMMANDO>SKAPAFÖRETAGSLISTA</KOMMANDO><KUNDNR>" + EscapeXmlText(customerNo) + "</KUNDNR></ROOT>";
}

std::string FetchCommand() { return "<ROOT><KOMMANDO>HÄMTA</KOMMANDO></ROOT>"; }

std::string AssetDataCommand(int companyId, const CPDate& closingDate)
{
    return "<ROOT><KOMMANDO>SKAPATILLGÅNGSDATA</KOMMANDO><FÖRETAGSID>" + std::to_string(companyId) +
           "</FÖRETAGSID><TILLOCHMED>" + (closingDate.HasValue() ? closingDate.ToText(2, '-') : std::string()) +
           "</TILLOCHMED></ROOT>";
}

std::string GetRegisterErrorText(const std::string& reply)
{
    CPXMLReader reader;
    xmlNodePtr root = ReplyRoot(reader, reply);
    if (!root)
    {
        Warn(kFailed);
        return {};
    }
    return ChildText(root, "FELTEXT");
}

// Appends to companies without clearing it, so a caller that wants just this reply's companies
// passes an empty vector.
bool ReadRegisterCompanies(const std::string& reply, std::vector<CForetagsInfo>& companies)
{
    CPXMLReader reader;
    xmlNodePtr root = ReplyRoot(reader, reply);
    // A reply whose return type is a plain "OK" is a status, not the list.
    if (!root || TextEqualsNoCase(ChildText(root, "RETURTYP"), "OK"))
    {
        Warn(kFailed);
        return false;
    }
    for (xmlNodePtr child = root->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && TextEqualsNoCase(reinterpret_cast<const char*>(child->name), "FÖRETAG"))
        {
            CForetagsInfo company;
            company.orgNo = Attribute(child, "ORGNR");
            company.name = Attribute(child, "NAMN");
            company.folder = Attribute(child, "SÖKVÄG");
            const std::string id = Attribute(child, "FÖRETAGSID");
            try
            {
                // std::stoi throws on text without leading digits and on values too large for int;
                // both end as id 0, like a missing attribute, and the company stays in the list.
                company.id = id.empty() ? 0 : std::stoi(id);
            }
            catch (...)
            {
                company.id = 0;
            }
            companies.push_back(company);
        }
    return true;
}

std::vector<CForetagsInfo> FilterRegisterCompanies(const std::vector<CForetagsInfo>& companies,
                                                   const CRegisterCompanyContext& context)
{
    CPOrgNo current;
    current.Parse(context.orgNo, true);
    std::vector<CForetagsInfo> listed;
    for (const CForetagsInfo& company : companies)
    {
        bool same = false;
        if (current.IsValid())
        {
            CPOrgNo other;
            other.Parse(company.orgNo, true);
            // Two empty numbers match each other, but an empty one never matches a filled one; the
            // numbers are compared only when both are filled.
            same = other.IsValid() && (other.IsEmpty() ? current.IsEmpty() : !current.IsEmpty() && other == current);
        }
        else
            same = TextEqualsNoCase(company.orgNo, context.orgNo);
        // The folder can only take away a match made on the number, and in stand-alone mode it is
        // not looked at.
        if (same && !context.standAlone && MatchPrefixNoCase(company.folder, context.dataFolder) == std::string::npos)
            same = false;
        if (same)
            listed.push_back(company);
    }
    return listed;
}

bool ChooseRegisterCompany(const std::string& reply, std::vector<CForetagsInfo>& companies,
                           const CRegisterCompanyContext& context, const ChooseCompanyFunction& choose,
                           int& companyId)
{
    if (!ReadRegisterCompanies(reply, companies))
        return false;
    if (companies.empty())
    {
        Warn(kNoCompany);
        return false;
    }
    // Without a choose function the result is false, as for a cancelled choice. The dialog gets
    // the filtered list, which can be empty although companies is not; companies keeps the full
    // list for the caller.
    return choose && choose(FilterRegisterCompanies(companies, context), companyId);
}

std::optional<std::string> FetchFromRegister(IAssetRegisterLink& link, std::vector<CForetagsInfo>& companies,
                                             const CRegisterCompanyContext& context, const CPDate& closingDate,
                                             const ChooseCompanyFunction& choose, const CRegisterPolling& polling)
{
    if (!link.available())
    {
        Warn(kNotInstalled);
        return std::nullopt;
    }
    link.Call(CompanyListCommand(context.standAlone ? std::string() : context.customerNo));
    std::string reply;
    {
        // The inner block ends this progress window before the company choice is shown; a second
        // one covers the asset data.
        CAbortDlg progress;
        progress.Start(kProgressTemplate);
        progress.SetStatusText(kProgressTextId, kProgressText);
        if (Poll(link, polling, progress, reply) != EPoll::Ready)
            return std::nullopt;
    }
    int companyId = -1;
    if (!ChooseRegisterCompany(reply, companies, context, choose, companyId))
        return std::nullopt;
    CAbortDlg progress;
    progress.Start(kProgressTemplate);
    progress.SetStatusText(kProgressTextId, kProgressText);
    link.Call(AssetDataCommand(companyId, closingDate));
    if (Poll(link, polling, progress, reply) != EPoll::Ready)
        return std::nullopt;
    return reply;
}
