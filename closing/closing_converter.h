#pragma once

#include <string>
#include <vector>

#include "closing/closing_hooks.h"

class CBokfData;
class IAppendixList;
class IOldTableOwner;
class IOleConversionHost;

// The closing's own steps of bringing an older record file up to date, run
// by the reader through the conversion hook: the old dBASE tables of early
// versions, the conversion of OLE appendices, then the steps of the report
// model (the next hook). The old tables are deleted only after the converted
// closing was saved (AfterSaved), never on reading: until then they are the
// only copy of what they hold.
class CClosingConverter : public IClosingConversion
{
public:
    static constexpr int kOleAppendicesBefore = 139;

    explicit CClosingConverter(CBokfData& closing) : m_closing(closing) {}

    void AddOldTableOwner(IOldTableOwner* owner) { m_owners.push_back(owner); }
    // The OLE store and the appendix tree; without them OLE appendices stay.
    void SetOleConversion(IOleConversionHost* host, IAppendixList* tree)
    {
        m_oleHost = host;
        m_tree = tree;
    }
    void SetNext(IClosingConversion* next) { m_next = next; }

    bool ConvertAfterRead(int fileVersion) override;
    // After the closing was saved: deletes old tables read on opening it.
    // False when one could not be deleted (it is tried again next time).
    bool AfterSaved();
    bool HasOldTablesToDelete() const { return !m_tableFolder.empty(); }

private:
    CBokfData& m_closing;
    std::vector<IOldTableOwner*> m_owners;
    IOleConversionHost* m_oleHost = nullptr;
    IAppendixList* m_tree = nullptr;
    IClosingConversion* m_next = nullptr;
    std::string m_tableFolder; // the folder whose old tables were read
};
