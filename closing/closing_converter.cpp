/*
 * Reads a closing's old tables and deletes them after a later save, with m_tableFolder carrying
 * the folder from one step to the other.
 */
#include "closing/closing_converter.h"

#include "closing/bokf_data.h"
#include "closing/closing_conversion.h"
#include "closing/closing_folder.h"
#include "closing/old_tables.h"

bool CClosingConverter::ConvertAfterRead(int fileVersion)
{
    const std::string folder = m_closing.Environment().closingFolder;
    // Cleared first, so a failed table read leaves AfterSaved nothing to delete.
    m_tableFolder.clear();
    if (!folder.empty())
    {
        if (!ReadOldTables(folder, fileVersion, m_owners))
            return false;
        m_tableFolder = folder;
    }
    if (m_next && !m_next->ConvertAfterRead(fileVersion))
        return false;
    // Version 138 still converts, 139 does not.
    if (fileVersion < kOleAppendicesBefore && m_oleHost && m_tree && !folder.empty())
        ConvertOleBilagor(m_closing, *m_tree, *m_oleHost, CStandardGetBin(folder).GetBinFilePath("LinkedDoc/"));
    return true;
}

bool CClosingConverter::AfterSaved()
{
    if (m_tableFolder.empty())
        return true;
    // A failure keeps m_tableFolder set, so HasOldTablesToDelete stays true.
    if (!DeleteOldTableFiles(m_tableFolder))
        return false;
    m_tableFolder.clear();
    return true;
}
