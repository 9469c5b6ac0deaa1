/*
 * Carries the pictures named in an annual report's table cells from one closing's folder to
 * another's. A visitor walks the data document, copies file by file and collects the failures,
 * which CarryAnnualReportPictures then shows to the user.
 */
#include "app/lifecycle/report_pictures.h"

#include <filesystem>

#include "report/editor/picture_ref.h"
#include "util/file/copy_via_temp.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"

namespace
{
constexpr int kTextEarlierPictures = 29763;
constexpr int kTextPictureNotCopied = 29764;
} // namespace

CRepVisitorCopyARPictures::CRepVisitorCopyARPictures(std::string sourceFolder, std::string targetFolder)
    : m_sourceFolder(std::move(sourceFolder)), m_targetFolder(std::move(targetFolder))
{
}

void CRepVisitorCopyARPictures::VisitTabell(CRepTabell& table)
{
    namespace fs = std::filesystem;
    const int columns = table.GetColumnCount();
    for (int row = 0; row < table.GetRowCount(); ++row)
        for (int column = 0; column < columns; ++column)
        {
            // The column comes first in this call, although the loops go row by row.
            const std::string text = table.GetCellText(column, row);
            std::string fileName;
            int scale = 0;
            if (text.empty() || !ResolvePictureReference(text, m_sourceFolder, fileName, scale))
                continue;
            // With an error code, equivalent does not throw when a file is missing but returns
            // false, and the copy is then attempted.
            std::error_code error;
            const fs::path from = fs::path(m_sourceFolder) / fileName;
            const fs::path to = fs::path(m_targetFolder) / fileName;
            // When both paths lead to the same file, it is already in place: it counts as copied
            // and is not copied onto itself.
            if (fs::equivalent(from, to, error))
            {
                m_copied = true;
                continue;
            }
            // A result of 0 means success. A failure does not stop the walk, and a file named by
            // two cells is tried twice, so it can be listed twice.
            if (CopyFileViaTemp(from.string(), to.string(), true) == 0)
                m_copied = true;
            else
                m_failed.push_back(from.string());
        }
}

bool CopyAnnualReportPictures(CReportCtrlBase& report, const std::string& sourceFolder,
                              const std::string& targetFolder, std::vector<std::string>* failed)
{
    CRepVisitorCopyARPictures visitor(sourceFolder, targetFolder);
    CReportDoc* data = report.GetDataDoc();
    // A report without a data document returns early and leaves `failed` as the caller passed it.
    if (!data)
        return false;
    visitor.CRepVisitorAllData::VisitDoc(*data);
    if (failed)
        *failed = visitor.Failed();
    return visitor.Copied();
}

bool CarryAnnualReportPictures(CReportCtrlBase& report, const std::string& earlierFolder,
                               const std::string& newFolder)
{
    std::vector<std::string> failed;
    const bool copied = CopyAnnualReportPictures(report, earlierFolder, newFolder, &failed);
    // Each failed file gets its own warning. When some pictures were copied and others not, the
    // warnings come first and the information follows.
    for (const std::string& file : failed)
        PMessageBoxWarning(FormatResArgs(kTextPictureNotCopied, file), std::string("OK"));
    if (copied)
        PMessageBoxInfo(LoadResString(kTextEarlierPictures), std::string("OK"));
    return copied;
}
