/*
 * Saves and loads the three action lists as one section of the closing's record file, and fills
 * two of them from old tables. Save and Load must keep the same order: appendix, general, annual
 * report. Load reads everything into temporary lists first and appends to the real ones only when
 * all parts succeeded.
 */
#include "transactions/actions/actions_section.h"

#include "closing/record_io.h"
#include "util/file/cache_file.h"

CActionsSection::CActionsSection()
    : m_general(CStandardAtgardHanterare::kGeneral), m_annualReport(CStandardAtgardHanterare::kAnnualReport)
{
}

void CActionsSection::SetChangedHook(const std::function<void()>& hook)
{
    // One hook serves all three lists and takes no argument, so it cannot tell which list changed.
    m_general.SetChangedHook(hook);
    m_annualReport.SetChangedHook(hook);
    m_appendix.SetChangedHook(hook);
}

void CActionsSection::Clear()
{
    m_general.RemoveAll();
    m_annualReport.RemoveAll();
    m_appendix.RemoveAll();
}

bool CActionsSection::Save(CPCacheFile& file)
{
    return m_appendix.SaveToStream(file) && m_general.SaveToStream(file) && m_annualReport.SaveToStream(file);
}

bool CActionsSection::Load(CPCacheFile& file)
{
    m_loadError.clear();
    // A negative ReadingFileVersion means none is set, and the current record version is used.
    const int version = ReadingFileVersion >= 0 ? ReadingFileVersion : kRecordFileVersion;
    std::vector<std::unique_ptr<CAtgardPost>> appendix;
    std::vector<std::unique_ptr<CAtgardPost>> general;
    std::vector<std::unique_ptr<CAtgardPost>> annualReport;
    if (!m_appendix.ReadSection(file, version, appendix, m_loadError)
        || !m_general.ReadSection(file, version, general, m_loadError))
        return false;
    // Files of version 108 or lower end after the general actions, so reading on would take bytes
    // of whatever follows.
    if (version >= 109 && !m_annualReport.ReadSection(file, version, annualReport, m_loadError))
        return false;
    // Read posts follow those already in the lists, in file order.
    for (auto& post : appendix)
        m_appendix.Posts().push_back(std::move(post));
    for (auto& post : general)
        m_general.Posts().push_back(std::move(post));
    for (auto& post : annualReport)
        m_annualReport.Posts().push_back(std::move(post));
    return true;
}

std::vector<std::string> CActionsSection::GetTableNames() const
{
    return {"BILATGE.DBF", "RRKOMME.DBF"};
}

bool CActionsSection::LoadOldTables(const std::map<std::string, COldTable>& tables)
{
    // Static because tableOf returns a reference to it; a missing table then acts as an empty one
    // and clears its list.
    static const COldTable kNone;
    const auto tableOf = [&tables](const char* name) -> const COldTable& {
        const auto it = tables.find(name);
        return it == tables.end() ? kNone : it->second;
    };
    m_appendix.LoadTable(tableOf("BILATGE.DBF"));
    m_general.LoadTable(tableOf("RRKOMME.DBF"));
    return true;
}
