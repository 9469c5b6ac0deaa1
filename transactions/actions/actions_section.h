#pragma once

#include <map>
#include <string>
#include <vector>

#include "closing/closing_hooks.h"
#include "closing/old_tables.h"
#include "transactions/actions/atgard_hanterare.h"

// The closing's three action lists as one part of the closing: the record
// file section (appendix actions, general actions and, from file version 109
// on, annual-report actions) and the old action tables of closings before
// version 83.
class CActionsSection : public IClosingSection, public IOldTableOwner
{
public:
    CActionsSection();

    CStandardAtgardHanterare& General() { return m_general; }
    CStandardAtgardHanterare& AnnualReport() { return m_annualReport; }
    CBilageAtgardHanterare& Appendix() { return m_appendix; }
    // Runs on every change made through the stores.
    void SetChangedHook(const std::function<void()>& hook);

    void Clear() override;
    bool Save(CPCacheFile& file) override;
    // Reads for the version in ReadingFileVersion; the lists change only
    // when every part was read.
    bool Load(CPCacheFile& file) override;
    const std::string& GetLoadError() const { return m_loadError; }

    int GetOlderThan() const override { return 83; }
    std::vector<std::string> GetTableNames() const override;
    bool LoadOldTables(const std::map<std::string, COldTable>& tables) override;

private:
    CStandardAtgardHanterare m_general;
    CStandardAtgardHanterare m_annualReport;
    CBilageAtgardHanterare m_appendix;
    std::string m_loadError;
};
