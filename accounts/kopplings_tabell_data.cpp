#include "accounts/kopplings_tabell_data.h"

#include <libxml/tree.h>

#include <cstdlib>

#include "accounts/accounts_texts.h"
#include "accounts/konto.h"
#include "accounts/mapping_service.h"
#include "accounts/mapping_xml.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/xml_writer.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

CKopplingsTabellData* g_pKopplingsTabellData = nullptr;

namespace
{
IMappingService* g_service = nullptr;
unsigned g_serviceGeneration = 0;

constexpr const char* kAccountsPath = "/Accounting/Accounts";
constexpr const char* kProlog = "?xml version=\"1.0\" encoding=\"iso-8859-1\"?";

const char* CompanyAttribute(int companyType)
{
    switch (companyType)
    {
    case 1: return "corporation";
    case 2: return "foundation";
    case 3: return "trading";
    case 4: return "private";
    default: return nullptr;
    }
}

std::vector<std::string> SplitTabs(const std::string& text)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;)
    {
        const size_t tab = text.find('\t', start);
        fields.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}
} // namespace

IMappingService* GetMappingService()
{
    return g_service;
}

void SetMappingService(IMappingService* service)
{
    g_service = service;
    ++g_serviceGeneration;
}

unsigned GetMappingServiceGeneration()
{
    return g_serviceGeneration;
}

std::string GetChartTypeLabel(int chartType)
{
    switch (chartType)
    {
    case 1: return "BAS96";
    case 2: return "EUBAS97";
    case 3: return "NE2007";
    default: return std::string();
    }
}

std::string GetChartTypeText(int chartType)
{
    switch (chartType)
    {
    case 1: return "BAS95";
    case 2: return "EUBAS";
    case 3: return "NE2007";
    default: return std::string();
    }
}

CKopplingsTabellData::CKopplingsTabellData(bool noLoad, const CMappingContext& context, IMappingService* service)
    : m_context(context), m_service(service)
{
    if (!noLoad)
    {
        LoadBaseAccounts();
        LoadKontoplan();
    }
    m_askAsBas95 = false;
}

IMappingService* CKopplingsTabellData::Service() const
{
    return m_service ? m_service : GetMappingService();
}

bool CKopplingsTabellData::ParseCharts(const std::string& text, bool baseChart,
                                       std::vector<CKopplingsKontoInfo>& target) const
{
    target.clear();
    CPXMLReader reader;
    if (!mapping_xml::LoadText(reader, text))
        return false;
    if (!reader.SelectSingleNode(kAccountsPath))
        return true;
    // The codes of the closing's company type, or of the company file's.
    const int codeType = m_context.companyType != 0 ? m_context.companyType : m_context.companyFileType;
    const char* attribute = CompanyAttribute(codeType);
    for (CPXMLReader::Node account : mapping_xml::ElementChildren(reader.GetCurrentNode()))
    {
        CKopplingsKontoInfo info;
        int first[5] = {};  // by company type 1-4
        int second[5] = {};
        for (CPXMLReader::Node child : mapping_xml::ElementChildren(account))
        {
            const std::string name = mapping_xml::NodeName(child);
            const auto is = [&name](const char* wanted) { return mapping_xml::SameNoCase(name, wanted); };
            if (is("Id"))
                info.m_nummer = mapping_xml::LeadingInt(mapping_xml::NodeText(child));
            else if (is("BaseId"))
            {
                // In a chart of accounts Id wins in any order.
                if (baseChart || info.m_nummer == 0)
                    info.m_nummer = mapping_xml::LeadingInt(mapping_xml::NodeText(child));
            }
            else if (is("Name"))
                info.m_namn = mapping_xml::NodeText(child);
            else if (is("SRU") || is("SRU2"))
            {
                int* codes = is("SRU") ? first : second;
                for (int type = 1; type <= 4; ++type)
                    codes[type] = mapping_xml::LeadingInt(
                        mapping_xml::GetXmlAttributeValue(child, CompanyAttribute(type)));
            }
        }
        if (baseChart)
        {
            if (info.m_nummer == 7572 || info.m_nummer == 7532)
                second[1] = 76406682;
            if (m_context.companyType == 3)
                first[3] = ConvertOldSruCode(info.m_nummer, first[3], m_context.periodCode, 3);
            else if (m_context.companyType == 1)
                first[1] = ConvertOldSruCode(info.m_nummer, first[1], m_context.periodCode, 1);
        }
        if (attribute)
        {
            info.m_sru1 = first[codeType];
            info.m_sru2 = second[codeType];
        }
        target.push_back(std::move(info));
    }
    return true;
}

bool CKopplingsTabellData::ParseBaseAccounts(const std::string& text)
{
    const bool ok = ParseCharts(text, true, m_baskonton);
    m_baseIndex.Clear();
    for (size_t i = 0; i < m_baskonton.size(); ++i)
        m_baseIndex.Insert(m_baskonton[i].m_nummer, i, false);
    return ok;
}

bool CKopplingsTabellData::ParseKontoplan(const std::string& text)
{
    return ParseCharts(text, false, m_kontoplan);
}

bool CKopplingsTabellData::ParseKoppladeKonton(const std::string& text)
{
    m_kopplade.clear();
    m_kopplIndex.Clear();
    CPXMLReader reader;
    if (!mapping_xml::LoadText(reader, text))
        return false;
    if (!reader.SelectSingleNode(kAccountsPath))
        return true;
    for (CPXMLReader::Node account : mapping_xml::ElementChildren(reader.GetCurrentNode()))
    {
        CKoppladeKonto record;
        for (CPXMLReader::Node child : mapping_xml::ElementChildren(account))
        {
            const std::string name = mapping_xml::NodeName(child);
            const int value = mapping_xml::LeadingInt(mapping_xml::NodeText(child));
            if (mapping_xml::SameNoCase(name, "BaseId"))
                record.m_baskonto = value;
            else if (mapping_xml::SameNoCase(name, "Id"))
                record.m_konto = value;
            else if (mapping_xml::SameNoCase(name, "BaseIdK"))
                record.m_baskontoKredit = value;
            else if (mapping_xml::SameNoCase(name, "Name"))
                record.m_namn = mapping_xml::NodeText(child);
        }
        m_kopplIndex.Insert(record.m_konto, m_kopplade.size(), false);
        m_kopplade.push_back(std::move(record));
    }
    return true;
}

bool CKopplingsTabellData::LoadBaseAccounts()
{
    const std::string command = mapping_commands::BuildCommand("HämtaBaskonton", {});
    std::string data;
    if (!mapping_commands::Send(Service(), "HämtaBaskonton", command, "::LoadBaseAccounts", data))
        return false;
    if (ParseBaseAccounts(data))
        return true;
    ShowWarningBox(LoadResString(kStrMappingReplyNotXml));
    return false;
}

bool CKopplingsTabellData::LoadKontoplan()
{
    const std::string command =
        mapping_commands::BuildCommand("HämtaKontoplan", {{"Kontoplanstyp", GetChartTypeText(m_context.chartType)}});
    std::string data;
    if (!mapping_commands::Send(Service(), "HämtaKontoplan", command, "::LoadKontoplan", data))
        return false;
    if (ParseKontoplan(data))
        return true;
    ShowWarningBox(LoadResString(kStrMappingReplyNotXml));
    return false;
}

bool CKopplingsTabellData::LoadKopplaKonto(const std::vector<int>& numbers)
{
    return LoadKopplade(numbers, true);
}

bool CKopplingsTabellData::LoadKoppladeBaskonton(const std::vector<int>& numbers)
{
    return LoadKopplade(numbers, false);
}

bool CKopplingsTabellData::LoadKopplade(const std::vector<int>& numbers, bool withNames)
{
    m_kopplade.clear();
    m_kopplIndex.Clear();
    if (numbers.empty())
        return false;
    const std::string chartType = m_askAsBas95 ? "BAS95" : GetChartTypeText(m_context.chartType);
    IMappingService* service = Service();
    if (service && (withNames ? service->MapAccounts(numbers, chartType, m_kopplade)
                              : service->MapAccountNumbers(numbers, chartType, m_kopplade)))
    {
        m_kopplIndex.Reserve(m_kopplade.size());
        for (size_t i = 0; i < m_kopplade.size(); ++i)
            m_kopplIndex.Insert(m_kopplade[i].m_konto, i, false);
        return true;
    }
    m_kopplade.clear();
    CXmlWriter konton(kProlog);
    konton.StartElement("Accounting");
    konton.CloseStartTag();
    konton.StartElement("Accounts");
    konton.WriteAttribute("chartOfAccountsType", chartType);
    konton.CloseStartTag();
    for (int number : numbers)
    {
        konton.StartElement("Account");
        konton.CloseStartTag();
        konton.WriteIntElement("Id", number);
        konton.Append("</Account>\r\n");
    }
    konton.Append("</Accounts>\r\n</Accounting>\r\n");
    const std::string command = mapping_commands::BuildCommand("KopplaKonton", {}, "Konton", konton.GetBuffer());
    std::string data;
    if (!mapping_commands::Send(Service(), "KopplaKonton", command, "::LoadKopplaKonto", data))
        return false;
    if (ParseKoppladeKonton(data))
        return true;
    ShowWarningBox(LoadResString(kStrMappingReplyNotXml));
    return false;
}

bool CKopplingsTabellData::FindBaskonto(int number, CKopplingsKontoInfo* record) const
{
    if (!record)
        return false;
    size_t index = 0;
    if (!m_baseIndex.Find(number, index))
        return false;
    *record = m_baskonton[index];
    return true;
}

const CKoppladeKonto* CKopplingsTabellData::FindKopplad(int konto) const
{
    size_t index = 0;
    return m_kopplIndex.Find(konto, index) ? &m_kopplade[index] : nullptr;
}

bool CKopplingsTabellData::GetBaskontoSru(int number, int& sru1, int& sru2) const
{
    size_t index = 0;
    if (!m_baseIndex.Find(number, index))
        return false;
    sru1 = m_baskonton[index].m_sru1;
    sru2 = m_baskonton[index].m_sru2;
    return true;
}

bool CKopplingsTabellData::GetKoppladeBaskonton(int konto, int& base, int& baseCredit) const
{
    const CKoppladeKonto* record = FindKopplad(konto);
    if (!record)
        return false;
    base = record->m_baskonto;
    baseCredit = record->m_baskontoKredit;
    return record->m_baskonto != -1 && record->m_baskontoKredit != -1;
}

int CKopplingsTabellData::GetKoppladBaskonto(int konto) const
{
    // The base account whether or not the account has one for credit too.
    const CKoppladeKonto* record = FindKopplad(konto);
    return record ? record->m_baskonto : -1;
}

int CKopplingsTabellData::GetKoppladBaskontoKredit(int konto) const
{
    const CKoppladeKonto* record = FindKopplad(konto);
    return record ? record->m_baskontoKredit : -1;
}

int CKopplingsTabellData::GetKoppladBaskontoInfo(int konto, int& sru1, int& sru2, std::string& name) const
{
    const CKoppladeKonto* record = FindKopplad(konto);
    if (!record)
        return -1;
    GetBaskontoSru(record->m_baskonto, sru1, sru2);
    name = record->m_namn;
    return record->m_baskonto;
}

std::string CKopplingsTabellData::GetKontoNamn(int konto)
{
    for (const CKopplingsKontoInfo& info : m_kontoplan)
    {
        if (info.m_nummer == konto)
            return info.m_namn;
    }
    int number = konto;
    if (g_pKopplingsTabellData)
    {
        g_pKopplingsTabellData->LoadKopplaKonto({konto});
        if (m_context.chartType == 1)
        {
            int sru1 = 0;
            int sru2 = 0;
            std::string name;
            number = g_pKopplingsTabellData->GetKoppladBaskontoInfo(konto, sru1, sru2, name);
        }
    }
    CKopplingsKontoInfo info;
    return FindBaskonto(number, &info) ? info.m_namn : std::string();
}

bool CKopplingsTabellData::GetBaskontoAt(int index, CKopplingsKontoInfo* record) const
{
    if (!record || index < 0 || index >= static_cast<int>(m_baskonton.size()))
        return false;
    *record = m_baskonton[static_cast<size_t>(index)];
    return true;
}

bool CKopplingsTabellData::GetKontoplanKontoAt(int index, CKopplingsKontoInfo* record) const
{
    if (!record || index < 0 || index >= static_cast<int>(m_kontoplan.size()))
        return false;
    *record = m_kontoplan[static_cast<size_t>(index)];
    return true;
}

bool ReadIktHeader(const std::string& text, std::string& companyName, CPOrgNo& orgNo, std::string& chartType)
{
    CPXMLReader reader;
    if (!mapping_xml::LoadText(reader, text) || !reader.SelectSingleNode(kAccountsPath))
        return !chartType.empty();
    const CPXMLReader::Node accounts = reader.GetCurrentNode();
    bool present = false;
    std::string value = mapping_xml::GetXmlAttributeValue(accounts, "chartOfAccountsType", &present);
    if (present)
        chartType = value;
    value = mapping_xml::GetXmlAttributeValue(accounts, "companyName", &present);
    if (present)
        companyName = value;
    value = mapping_xml::GetXmlAttributeValue(accounts, "organizationalNumber", &present);
    if (present)
        orgNo.Parse(value, true);
    return !chartType.empty();
}

bool ReadIktSavedInfo(const std::string& path, std::string& savedBy, CPDateEx& savedOn)
{
    CPXMLReader reader;
    if (!reader.Init() || !reader.LoadFile(path) || !reader.SelectSingleNode(kAccountsPath))
        return false;
    const CPXMLReader::Node accounts = reader.GetCurrentNode();
    savedBy = mapping_xml::GetXmlAttributeValue(accounts, "savedBy");
    savedOn.Parse(mapping_xml::GetXmlAttributeValue(accounts, "savedOn"));
    return !savedBy.empty() && savedOn.HasValue();
}

namespace mapping_commands
{
std::string BuildCommand(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters,
                         const std::string& dataParameter, const std::string& data)
{
    CXmlWriter writer(kProlog);
    writer.Append("<document version='1'>\r\n");
    writer.StartElement("field");
    writer.WriteAttribute("type", "Kommando");
    writer.CloseStartTag();
    writer.WriteParameter("Namn", name);
    for (const auto& [parameter, value] : parameters)
        writer.WriteParameter(parameter, value);
    writer.Append("</field>\r\n");
    if (!dataParameter.empty())
    {
        writer.StartElement("field");
        writer.WriteAttribute("type", "Data");
        writer.CloseStartTag();
        writer.WriteParameterCData(dataParameter, data);
        writer.Append("</field>\r\n");
    }
    writer.Append("</document>\r\n");
    return writer.TakeBuffer();
}

bool CheckIKTStatus(const std::string& command, const std::string& reply, std::string& out)
{
    CPXMLReader reader;
    if (!mapping_xml::LoadText(reader, reply))
    {
        WriteAppLog("CheckIKTStatus: " + reader.GetErrorText());
        out = LoadResString(kStrMappingBadReply);
        return false;
    }
    bool present = false;
    const std::string name = mapping_xml::GetXmlNodeText(reader, "/document/field/parameter[@name = 'Namn']", &present);
    if (!present)
    {
        WriteAppLog("CheckIKTStatus Node != NULL");
        out = LoadResString(kStrMappingBadReply);
        return false;
    }
    if (!mapping_xml::SameNoCase(name, command))
    {
        WriteAppLog("CheckIKTStatus StrEq(Node.GetText(), Command)");
        out = LoadResString(kStrMappingBadReply);
        return false;
    }
    const std::string status =
        mapping_xml::GetXmlNodeText(reader, "/document/field/parameter[@name = 'Status']", &present);
    if (!present)
    {
        WriteAppLog("CheckIKTStatus Dom.selectSingleNode(_T(\"/document/field/parameter[@name = 'Status']\")");
        out = LoadResString(kStrMappingBadReply);
        return false;
    }
    if (mapping_xml::SameNoCase(status, "OK"))
    {
        if (reader.SelectSingleNode("/document/field[@type = 'Data']"))
        {
            const auto parameters = mapping_xml::ElementChildren(reader.GetCurrentNode());
            if (!parameters.empty() && parameters.front()->children)
            {
                // Text or CDATA: the data document, decoded once.
                out = mapping_xml::NodeText(parameters.front()->children);
            }
        }
        return true;
    }
    WriteAppLog("CheckIKTStatus StrEq(Node.GetText(), _T(\"OK\"))");
    const std::string number = mapping_xml::GetXmlNodeText(reader, "/document/field/parameter[@name = 'Felnr']", &present);
    out = present ? number : "-1";
    out += '\t' + mapping_xml::GetXmlNodeText(reader, "/document/field/parameter[@name = 'Feltext']");
    out += '\t' + mapping_xml::GetXmlNodeText(reader, "/document/field/parameter[@name = 'Feldetaljer']");
    return false;
}

bool Send(IMappingService* service, const std::string& name, const std::string& command, const std::string& logLabel,
          std::string& data)
{
    std::string reply;
    if (!service || !service->Execute(command, reply))
    {
        WriteAppLog(logLabel + ": no reply");
        ShowWarningBox(FormatResArgs(kStrMappingNoAnswer, name));
        return false;
    }
    std::string out;
    if (CheckIKTStatus(name, reply, out))
    {
        data = out;
        return true;
    }
    const std::vector<std::string> fields = SplitTabs(out);
    if (fields.size() == 1 && !out.empty())
    {
        PMessageBoxWarning(out, std::string("OK"));
        return false;
    }
    WriteAppLog(logLabel);
    WriteAppLog("Status: " + out);
    const std::string details = fields.size() > 2 ? fields[2] : std::string();
    const std::string text = fields.size() > 1 ? fields[1] : std::string();
    PMessageBoxWarning(details + "\n(" + text + ")", std::string("OK"));
    return false;
}

bool LoadIKT(IMappingService* service, const std::string& fileName, std::string& text)
{
    const std::string command = BuildCommand("LaddaKopplingstabell", {{"Filnamn", fileName}});
    return Send(service, "LaddaKopplingstabell", command, "::LoadIKT", text);
}

std::string IktFileName(const std::string& orgNo, const std::string& period, bool standAlone)
{
    const auto safe = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789-") == std::string::npos;
    };
    if (!safe(period))
        return std::string();
    if (!standAlone)
        return FormatResArgs(kStrIktFileName, period);
    CPOrgNo number;
    if (!number.Parse(orgNo, false) || !number.HasValue())
        return std::string();
    std::string formatted;
    number.FormatText(formatted, 0);
    if (!safe(formatted))
        return std::string();
    return FormatResArgs(kStrIktFileNameStandAlone, formatted, period);
}

bool SaveIKT(IMappingService* service, const std::string& folder, const std::string& orgNo,
             const std::string& period, const std::string& text, bool standAlone)
{
    const std::string name = IktFileName(orgNo, period, standAlone);
    if (name.empty())
    {
        ShowWarningBox(FormatResArgs(kStrIktBadOrgNo, orgNo));
        return false;
    }
    std::string path = folder;
    AddTrailingSlash(path);
    path += name;
    const std::string command =
        BuildCommand("SparaKopplingstabell", {{"Filnamn", path}}, "Kopplingstabell", text);
    std::string data;
    return Send(service, "SparaKopplingstabell", command, "::SaveIKT", data);
}
} // namespace mapping_commands
