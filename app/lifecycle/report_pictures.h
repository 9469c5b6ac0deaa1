#pragma once

#include <string>
#include <vector>

#include "report/model/rep_visitor.h"

// Copies the pictures the annual report's table cells name from an earlier
// closing's folder into the new closing's folder, under the same names.
// Only cells that are picture references with a safe picture name count, so
// a cell text never reaches a file outside the two folders.
class CRepVisitorCopyARPictures : public CRepVisitorAllData
{
public:
    CRepVisitorCopyARPictures(std::string sourceFolder, std::string targetFolder);
    void VisitTabell(CRepTabell& table) override;

    bool Copied() const { return m_copied; }
    // The picture files that were found but could not be copied.
    const std::vector<std::string>& Failed() const { return m_failed; }

private:
    std::string m_sourceFolder;
    std::string m_targetFolder;
    bool m_copied = false;
    std::vector<std::string> m_failed;
};

// Walks the report's data document; true when at least one picture was
// copied. `failed` (when given) gets the files that could not be copied.
bool CopyAnnualReportPictures(CReportCtrlBase& report, const std::string& sourceFolder,
                              const std::string& targetFolder, std::vector<std::string>* failed = nullptr);

// The new closing's pictures from the earlier one: copies them and tells the
// user that pictures of the earlier year are in the report (or which
// picture could not be copied). True when any picture was copied.
bool CarryAnnualReportPictures(CReportCtrlBase& report, const std::string& earlierFolder,
                               const std::string& newFolder);
