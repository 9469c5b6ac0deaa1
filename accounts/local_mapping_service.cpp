#include "accounts/local_mapping_service.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "accounts/accounts_texts.h"
#include "accounts/konto.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/mapping_xml.h"
#include "util/file/file_ops.h"
#include "util/file/path.h"
#include "util/file/xml_writer.h"
#include "util/value/codepage.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr const char* kProlog = "?xml version=\"1.0\" encoding=\"iso-8859-1\"?";
constexpr int kAccountRange = 10000;
const char* const kCompanyAttributes[5] = {nullptr, "corporation", "foundation", "trading", "private"};

// The tab-separated fields of a line; an empty last field is dropped (as a
// read field by field up to each tab leaves it).
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.emplace_back(line, start, tab - start);
    if (start < line.size())
        fields.emplace_back(line, start);
    return fields;
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The base account an account maps to does not depend on the company form:
// the rules of the aktiebolag's return choose among the near base accounts.
constexpr int kRuleCompanyType = 1;
} // namespace

CLocalMappingService::CLocalMappingService(std::string dataFolder, std::string mappingFolder)
    : m_dataFolder(std::move(dataFolder)), m_mappingFolder(std::move(mappingFolder))
{
    RemoveTrailingSlash(m_mappingFolder);
}

bool CLocalMappingService::LoadData(std::string& error)
{
    m_loaded = false;
    m_base.clear();
    m_baseAt.clear();
    std::string bytes;
    const std::string basePath = CombinePath(m_dataFolder, "baskonton.tsv");
    if (!ReadWholeFile(basePath, bytes))
    {
        error = m_loadError = basePath;
        return false;
    }
    std::istringstream lines(bytes);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line))
    {
        ++lineNumber;
        if (line.empty())
            continue;
        const std::vector<std::string> f = Fields(line);
        if (f.size() != 11 || !IsNumber(f[0]))
        {
            error = m_loadError = basePath + ":" + std::to_string(lineNumber);
            return false;
        }
        CBaseAccount account;
        account.number = std::atoi(f[0].c_str());
        account.name = f[1];
        account.notInK2 = f[2] == "1";
        for (int type = 1; type <= 4; ++type)
        {
            account.sru1[type] = std::atoi(f[static_cast<size_t>(1 + 2 * type)].c_str());
            account.sru2[type] = std::atoi(f[static_cast<size_t>(2 + 2 * type)].c_str());
        }
        m_base.push_back(std::move(account));
    }
    std::sort(m_base.begin(), m_base.end(), [](const auto& a, const auto& b) { return a.number < b.number; });

    const std::string rulePath = CombinePath(m_dataFolder, "sru-intervall.tsv");
    if (!ReadWholeFile(rulePath, bytes))
    {
        error = m_loadError = rulePath;
        return false;
    }
    for (auto& codes : m_ruleCode)
        codes.assign(kAccountRange, 0);
    std::istringstream rules(bytes);
    lineNumber = 0;
    while (std::getline(rules, line))
    {
        ++lineNumber;
        if (line.empty())
            continue;
        const std::vector<std::string> f = Fields(line);
        const bool ok = f.size() == 4 && std::all_of(f.begin(), f.end(), IsNumber);
        const int type = ok ? std::atoi(f[0].c_str()) : 0;
        const int first = ok ? std::atoi(f[1].c_str()) : 0;
        const int last = ok ? std::atoi(f[2].c_str()) : -1;
        if (!ok || type < 1 || type > 4 || first > last || last >= kAccountRange)
        {
            error = m_loadError = rulePath + ":" + std::to_string(lineNumber);
            return false;
        }
        // The first rule that holds an account decides.
        std::vector<int>& codes = m_ruleCode[type];
        for (int n = first; n <= last; ++n)
        {
            if (codes[static_cast<size_t>(n)] == 0)
                codes[static_cast<size_t>(n)] = std::atoi(f[3].c_str());
        }
    }
    m_loaded = !m_base.empty();
    if (!m_loaded)
    {
        error = m_loadError = basePath;
        return false;
    }
    m_baseAt.assign(kAccountRange, -1);
    for (size_t i = m_base.size(); i-- > 0;)
    {
        if (m_base[i].number >= 0 && m_base[i].number < kAccountRange)
            m_baseAt[static_cast<size_t>(m_base[i].number)] = static_cast<int>(i);
    }
    m_proposal.assign(kAccountRange, 0);
    for (int main = 1000; main < kAccountRange; ++main)
        m_proposal[static_cast<size_t>(main)] = ProposeBaskonto(main, kRuleCompanyType);
    return true;
}

const CLocalMappingService::CBaseAccount* CLocalMappingService::FindBase(int number) const
{
    if (!m_baseAt.empty())
    {
        if (number < 0 || number >= kAccountRange)
            return nullptr;
        const int at = m_baseAt[static_cast<size_t>(number)];
        return at < 0 ? nullptr : &m_base[static_cast<size_t>(at)];
    }
    const auto it = std::lower_bound(m_base.begin(), m_base.end(), number,
                                     [](const CBaseAccount& a, int n) { return a.number < n; });
    return it != m_base.end() && it->number == number ? &*it : nullptr;
}

int CLocalMappingService::RuleCode(int number, int companyType) const
{
    if (companyType < 1 || companyType > 4 || number < 0 || number >= kAccountRange || m_ruleCode[companyType].empty())
        return 0;
    return m_ruleCode[companyType][static_cast<size_t>(number)];
}

int CLocalMappingService::ProposeBaskonto(int number, int companyType) const
{
    if (FindBase(number))
        return number;
    const int main = GetMainAccountNumber(number);
    if (main < 1000 || main > 9999)
        return 0;
    if (FindBase(main))
        return main;
    if (const int base = ProposeAdjustmentAccount(main, companyType))
        return base;
    const int code = RuleCode(main, companyType);
    // The nearest base account (the lower one on a tie) that passes a test.
    // Each test takes only accounts of one group of numbers, [low, high]:
    // the search ends at its edges, where nothing more can pass.
    const auto nearest = [&](int low, int high, auto accepts) {
        const auto at = std::lower_bound(m_base.begin(), m_base.end(), main,
                                         [](const CBaseAccount& a, int n) { return a.number < n; });
        auto up = at;
        auto down = at;
        int best = 0;
        int bestDistance = kAccountRange;
        while (down != m_base.begin())
        {
            --down;
            if (down->number < low || main - down->number >= bestDistance)
                break;
            if (accepts(*down))
            {
                best = down->number;
                bestDistance = main - down->number;
                break;
            }
        }
        for (; up != m_base.end() && up->number <= high && up->number - main < bestDistance; ++up)
        {
            if (accepts(*up))
            {
                best = up->number;
                break;
            }
        }
        return best;
    };
    const int thousand = main / 1000 * 1000;
    const int hundred = main / 100 * 100;
    if (code != 0)
    {
        if (const int base = nearest(thousand, thousand + 999, [&](const CBaseAccount& a) {
                return a.number / 1000 == main / 1000 && a.sru1[companyType] == code;
            }))
            return base;
    }
    if (const int base =
            nearest(hundred, hundred + 99, [&](const CBaseAccount& a) { return a.number / 100 == main / 100; }))
        return base;
    return nearest(thousand, thousand + 999, [&](const CBaseAccount& a) { return a.number / 1000 == main / 1000; });
}

int CLocalMappingService::ProposeAdjustmentAccount(int main, int companyType) const
{
    const int digit = main % 10;
    if (main < 1000 || main > 1299 || (digit != 8 && digit != 9))
        return 0;
    // The group's own account (ending in 0) never ends in 8 or 9, so this
    // asks no further.
    const int group = main - digit;
    const int asset = FindBase(group) ? group : ProposeBaskonto(group, companyType);
    if (asset <= 0)
        return 0;
    const CBaseAccount* account = FindBase(asset / 10 * 10 + digit);
    // BAS names them so; 1088, 1188 and 1288 are advances, not write-downs.
    return account && account->name.rfind("Ackumulerade ", 0) == 0 ? account->number : 0;
}

std::string CLocalMappingService::ResolveIktPath(const std::string& fileName, bool forReading) const
{
    std::string folder = m_mappingFolder;
    std::string name = fileName;
    const size_t slash = fileName.rfind('/');
    if (slash != std::string::npos)
    {
        folder = fileName.substr(0, slash);
        name = fileName.substr(slash + 1);
        // Compared as given: a path through ".." or any other spelling of
        // a folder is never taken for an allowed one.
        const bool readable =
            forReading && std::find(m_readFolders.begin(), m_readFolders.end(), folder) != m_readFolders.end();
        if (folder != m_mappingFolder && !readable)
            return std::string();
    }
    const auto endsWithIkt = [](const std::string& n) {
        if (n.size() <= 4)
            return false;
        std::string ext = n.substr(n.size() - 4);
        for (char& c : ext)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return ext == ".IKT";
    };
    if (name.empty() || name.find("..") != std::string::npos || name.find('\\') != std::string::npos ||
        !endsWithIkt(name) || folder.empty())
        return std::string();
    return CombinePath(folder, name);
}

void CLocalMappingService::AllowTableReadsFrom(const std::string& folder)
{
    std::string taken = folder;
    RemoveTrailingSlash(taken);
    if (taken.empty() || taken.front() != '/' ||
        std::find(m_readFolders.begin(), m_readFolders.end(), taken) != m_readFolders.end())
        return;
    m_readFolders.push_back(std::move(taken));
}

void AllowMappingTableReadsFrom(const std::string& folder)
{
    if (auto* local = dynamic_cast<CLocalMappingService*>(GetMappingService()))
        local->AllowTableReadsFrom(folder);
}

std::string CLocalMappingService::Reply(const std::string& name, const std::string& data) const
{
    CXmlWriter writer(kProlog);
    writer.Append("<document version='1'>\r\n<field type='Kommando'>\r\n");
    writer.WriteParameter("Namn", name);
    writer.WriteParameter("Status", "OK");
    writer.Append("</field>\r\n");
    if (!data.empty())
    {
        writer.Append("<field type='Data'>\r\n");
        writer.WriteParameterCData("Data", data);
        writer.Append("</field>\r\n");
    }
    writer.Append("</document>\r\n");
    return writer.TakeBuffer();
}

std::string CLocalMappingService::ErrorReply(const std::string& name, int number, const std::string& text,
                                             const std::string& details) const
{
    CXmlWriter writer(kProlog);
    writer.Append("<document version='1'>\r\n<field type='Kommando'>\r\n");
    writer.WriteParameter("Namn", name);
    writer.WriteParameter("Status", "Fel");
    writer.WriteParameter("Felnr", std::to_string(number));
    writer.WriteParameter("Feltext", text);
    writer.WriteParameter("Feldetaljer", details);
    writer.Append("</field>\r\n</document>\r\n");
    return writer.TakeBuffer();
}

std::string CLocalMappingService::ChartDocument(bool baseIds) const
{
    CXmlWriter writer(kProlog);
    writer.Append("<Accounting>\r\n<Accounts>\r\n");
    for (const CBaseAccount& a : m_base)
    {
        writer.Append("<Account>\r\n");
        writer.WriteIntElement(baseIds ? "BaseId" : "Id", a.number);
        writer.WriteElement("Name", a.name);
        for (int second = 0; second < 2; ++second)
        {
            writer.StartElement(second ? "SRU2" : "SRU");
            for (int type = 1; type <= 4; ++type)
                writer.WriteIntAttribute(kCompanyAttributes[type], second ? a.sru2[type] : a.sru1[type]);
            writer.Append("/>\r\n");
        }
        if (a.notInK2)
            writer.WriteElement("NotK2", "1");
        writer.Append("</Account>\r\n");
    }
    writer.Append("</Accounts>\r\n</Accounting>\r\n");
    return writer.TakeBuffer();
}

int CLocalMappingService::ProposedBaskonto(int number) const
{
    if (FindBase(number))
        return number;
    const int main = GetMainAccountNumber(number);
    if (main < 1000 || main >= kAccountRange || m_proposal.empty())
        return 0;
    return m_proposal[static_cast<size_t>(main)];
}

bool CLocalMappingService::IsOldChart(const std::string& chartType)
{
    return mapping_xml::SameNoCase(chartType, "BAS95");
}

bool CLocalMappingService::NumberTellsNoBaseAccount(int number, bool oldChart)
{
    if (!oldChart)
        return false;
    const int main = GetMainAccountNumber(number);
    return main >= 1000 && main <= 2999;
}

CKoppladeKonto CLocalMappingService::MapOne(int number, bool oldChart, bool withName) const
{
    CKoppladeKonto record;
    record.m_konto = number;
    if (NumberTellsNoBaseAccount(number, oldChart))
        return record;
    if (const int base = ProposedBaskonto(number))
    {
        record.m_baskonto = base;
        if (withName)
            record.m_namn = FindBase(base)->name;
    }
    return record;
}

bool CLocalMappingService::MapAll(const std::vector<int>& numbers, const std::string& chartType, bool withNames,
                                  std::vector<CKoppladeKonto>& mapped) const
{
    if (!m_loaded)
        return false; // the command answers with the reason
    mapped.clear();
    mapped.reserve(numbers.size());
    // The chart type is the same for every account: told once.
    const bool oldChart = IsOldChart(chartType);
    for (int number : numbers)
        mapped.push_back(MapOne(number, oldChart, withNames));
    return true;
}

bool CLocalMappingService::MapAccounts(const std::vector<int>& numbers, const std::string& chartType,
                                       std::vector<CKoppladeKonto>& mapped)
{
    return MapAll(numbers, chartType, true, mapped);
}

bool CLocalMappingService::MapAccountNumbers(const std::vector<int>& numbers, const std::string& chartType,
                                             std::vector<CKoppladeKonto>& mapped)
{
    // A name copied per account is most of an answer's cost for a large chart.
    return MapAll(numbers, chartType, false, mapped);
}

std::string CLocalMappingService::Map(const std::string& name, const std::string& accountsDocument) const
{
    CPXMLReader reader;
    if (!mapping_xml::LoadText(reader, accountsDocument))
        return ErrorReply(name, 3, LoadResString(kStrMappingAccountsNotXml), reader.GetErrorText());
    CXmlWriter writer(kProlog);
    writer.Append("<Accounting>\r\n<Accounts>\r\n");
    if (reader.SelectSingleNode("/Accounting/Accounts"))
    {
        const bool oldChart =
            IsOldChart(mapping_xml::GetXmlAttributeValue(reader.GetCurrentNode(), "chartOfAccountsType"));
        for (CPXMLReader::Node account : mapping_xml::ElementChildren(reader.GetCurrentNode()))
        {
            int number = 0;
            bool hasId = false;
            for (CPXMLReader::Node child : mapping_xml::ElementChildren(account))
            {
                if (mapping_xml::SameNoCase(mapping_xml::NodeName(child), "Id"))
                {
                    number = mapping_xml::LeadingInt(mapping_xml::NodeText(child));
                    hasId = true;
                }
            }
            if (!hasId)
                continue;
            const CKoppladeKonto record = MapOne(number, oldChart);
            writer.Append("<Account>\r\n");
            writer.WriteIntElement("Id", number);
            if (record.m_baskonto > 0)
            {
                writer.WriteIntElement("BaseId", record.m_baskonto);
                writer.WriteElement("Name", record.m_namn);
            }
            writer.Append("</Account>\r\n");
        }
    }
    writer.Append("</Accounts>\r\n</Accounting>\r\n");
    return Reply(name, writer.GetBuffer());
}

bool CLocalMappingService::Execute(const std::string& command, std::string& reply)
{
    CPXMLReader reader;
    if (!mapping_xml::LoadText(reader, command))
    {
        reply = ErrorReply("", 1, LoadResString(kStrMappingCommandNotXml), reader.GetErrorText());
        return true;
    }
    const std::string name = mapping_xml::GetXmlNodeText(reader, "/document/field[@type = 'Kommando']/parameter[@name = 'Namn']");
    const auto parameter = [&reader](const std::string& p) {
        return mapping_xml::GetXmlNodeText(reader, "/document/field/parameter[@name = '" + p + "']");
    };
    const auto data = [&reader](const std::string& p) {
        if (!reader.SelectSingleNode("/document/field[@type = 'Data']/parameter[@name = '" + p + "']"))
            return std::string();
        const CPXMLReader::Node node = reader.GetCurrentNode();
        return node->children ? mapping_xml::NodeText(node->children) : std::string();
    };
    if (!m_loaded && name != "LaddaKopplingstabell" && name != "SparaKopplingstabell")
    {
        reply = ErrorReply(name, 4, FormatResArgs(kStrMappingDataMissing, m_loadError), "");
        return true;
    }
    if (name == "HämtaBaskonton")
        reply = Reply(name, ChartDocument(true));
    else if (name == "HämtaKontoplan")
        reply = Reply(name, ChartDocument(false));
    else if (name == "KopplaKonton")
        reply = Map(name, data("Konton"));
    else if (name == "LaddaKopplingstabell" || name == "SparaKopplingstabell")
    {
        const std::string fileName = parameter("Filnamn");
        const std::string path = ResolveIktPath(fileName, name == "LaddaKopplingstabell");
        if (path.empty())
        {
            reply = ErrorReply(name, 5, FormatResArgs(kStrIktBadFileName, fileName), "");
            return true;
        }
        if (name == "LaddaKopplingstabell")
        {
            std::string bytes;
            if (!ReadWholeFile(path, bytes))
                reply = ErrorReply(name, 2, FormatResArgs(kStrIktMissing, fileName), "");
            else
                reply = Reply(name, DecodeToUtf8(bytes, ECodePage::Windows1252));
            return true;
        }
        // Only a mapping-table document is stored, in the bytes its
        // declaration names.
        const std::string document = data("Kopplingstabell");
        CPXMLReader check;
        if (!mapping_xml::LoadText(check, document) || !check.SelectSingleNode("/Accounting/Accounts"))
        {
            reply = ErrorReply(name, 6, FormatResArgs(kStrIktDamaged, fileName), check.GetErrorText());
            return true;
        }
        int error = 0;
        if (!WriteFileAtomically(path, EncodeFromUtf8(document, ECodePage::Windows1252), &error))
            reply = ErrorReply(name, 7, FormatResArgs(kStrIktNotSaved, path), std::to_string(error));
        else
            reply = Reply(name, "");
    }
    else
        reply = ErrorReply(name, 8, FormatResArgs(kStrMappingUnknownCommand, name), "");
    return true;
}
