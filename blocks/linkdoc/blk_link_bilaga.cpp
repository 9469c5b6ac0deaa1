/*
 * Links an appendix to a document file in the closing's folder and keeps a PDF copy of it for
 * printing. Only the bare file name is stored with the block; the paths are formed anew at each
 * use from the installed bin folder, and an empty path means that the file must not be touched.
 * SaveToPdf renews the copy by copying or converting, then hands it to the merge. The document
 * kind is derived from the extension on demand and cached until the name changes.
 */
#include "blocks/linkdoc/blk_link_bilaga.h"

#include <filesystem>
#include <system_error>

#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/linkdoc/linkdoc_texts.h"
#include "print/office_pdf.h"
#include "print/pdf_merge.h"
#include "util/file/copy_via_temp.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace fs = std::filesystem;

namespace
{
// A function-local static is created at first use, so the folder function can be installed during
// start-up whatever the order of static initialisation.
BinFolderFunc& BinFolder()
{
    static BinFolderFunc func;
    return func;
}

// folder/name when it stays inside the folder after resolving links and
// dots; empty otherwise.
std::string InsideFolder(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(folder, ec);
    if (ec)
        return {};
    // weakly_canonical also accepts a file that does not exist yet, which the PDF path needs.
    // Links are resolved before the parent is compared, so a link to a file in another folder
    // gives an empty result.
    const fs::path full = fs::weakly_canonical(base / name, ec);
    if (ec || full.parent_path() != base)
        return {};
    return full.string();
}

std::string LowerExtension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string ext = name.substr(dot);
    // Only A to Z are folded, so the result does not depend on the locale.
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}
} // namespace

void RegisterLinkDocClasses()
{
    RegisterBlockFactory(kOwnAppendixType,
                         [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlkEgenBilaga>(); });
    RegisterBlockFactory(kLinkAppendixType,
                         [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CBlkLinkBilaga>(); });
}

DocumentConverter OfficeDocumentConverter(COfficePdfConverter& converter)
{
    // The lambda holds a reference, not a copy, of the converter.
    return [&converter](const std::string& document, const std::string& pdf) {
        return converter.ConvertToPdf(document, pdf);
    };
}

void SetLinkedDocBinFolder(BinFolderFunc func) { BinFolder() = std::move(func); }

CBlkLinkBilaga::CBlkLinkBilaga() { SetType(kLinkAppendixType); }

bool CBlkLinkBilaga::IsPlainFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.size() > 255)
        return false;
    // Read as unsigned char: with a signed char the bytes of letters such as å would be negative
    // and be taken for control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

int CBlkLinkBilaga::KindOfFileName(const std::string& name)
{
    const std::string ext = LowerExtension(name);
    if (ext == ".pdf")
        return 0;
    if (ext == ".docx" || ext == ".doc")
        return 1;
    if (ext == ".xlsx" || ext == ".xls")
        return 2;
    return -1;
}

int CBlkLinkBilaga::GetDocumentKind()
{
    if (m_kind == -2)
        m_kind = KindOfFileName(m_fileName);
    return m_kind;
}

std::string CBlkLinkBilaga::GetDocumentPath() const
{
    const std::string bin = BinFolder() ? BinFolder()() : std::string();
    if (bin.empty() || !IsPlainFileName(m_fileName))
        return {};
    return InsideFolder(fs::path(bin) / "LinkedDoc", m_fileName);
}

std::string CBlkLinkBilaga::GetDocumentPathForOpening() const
{
    const std::string path = GetDocumentPath();
    // Both names are tested because the path has its links resolved: a link "a.pdf" to "b.exe" in
    // the same folder has an allowed name but a target of another kind.
    if (path.empty() || KindOfFileName(m_fileName) < 0 || KindOfFileName(path) < 0)
        return {};
    std::error_code ec;
    // A missing file has the status not_found, so it ends here as well as a folder does.
    if (!fs::is_regular_file(fs::symlink_status(path, ec)))
        return {};
    return path;
}

std::string CBlkLinkBilaga::GetPdfPath() const
{
    const std::string bin = BinFolder() ? BinFolder()() : std::string();
    if (bin.empty() || !IsPlainFileName(m_fileName))
        return {};
    const fs::path folder = fs::path(bin) / "PdfLager";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // "Avtal.docx" gives the stem "Avtal" and the copy "Avtal.pdf".
    const std::string stem = fs::path(m_fileName).stem().string();
    // Tested again because the added extension can take the name past the length limit.
    if (!IsPlainFileName(stem + ".pdf"))
        return {};
    return InsideFolder(folder, stem + ".pdf");
}

bool CBlkLinkBilaga::SaveToPdf(const DocumentConverter& word, const DocumentConverter& excel, CPPdfMerge* merge,
                               int bookmarkLevel)
{
    const std::string doc = GetDocumentPath();
    const std::string pdf = GetPdfPath();
    const int kind = GetDocumentKind();
    if (doc.empty() || pdf.empty() || kind == -1)
    {
        ShowWarningBox(FormatResArgs(kStrLinkDocCannotPrint, m_fileName));
        return false;
    }
    std::error_code ec;
    // The copy is reused only when it is strictly newer than the document; with equal times it is
    // made again.
    bool current = false;
    if (fs::exists(pdf, ec))
    {
        if (!fs::exists(doc, ec))
        {
            ShowWarningBox(FormatResArgs(kStrLinkDocMissing, doc));
            return false;
        }
        current = fs::last_write_time(doc, ec) < fs::last_write_time(pdf, ec);
    }
    if (!current)
    {
        if (kind == 0)
        {
            if (CopyFileViaTemp(doc, pdf, true) != 0)
            {
                ShowWarningBox(FormatResArgs(kStrLinkDocCopyFailed, doc, pdf));
                return false;
            }
        }
        else
        {
            // Kinds 0 and -1 are dealt with above, so this is 1 or 2. A converter that was not
            // supplied counts as a failed conversion.
            const DocumentConverter& convert = kind == 1 ? word : excel;
            if (!convert || !convert(doc, pdf))
            {
                ShowWarningBox(FormatResArgs(kStrLinkDocConvertFailed, AppendixNumber().GetText(),
                                             Heading().GetText()));
                WriteAppLog("CBlkLinkBilaga::SaveToPdf:Konverteringen av bilagan " + doc + " till " + pdf
                            + " misslyckades.");
                return false;
            }
        }
    }
    // A part the merge refuses (its log says why) is not reported as added.
    if (merge)
        return merge->AddFile(pdf, AppendixNumber().GetText() + " " + Heading().GetText(), bookmarkLevel);
    return true;
}

void CBlkLinkBilaga::OnBeforeDelete()
{
    // The file of an unknown kind is left on disk; an empty name has no extension and ends here
    // too.
    if (GetDocumentKind() == -1)
        return;
    const std::string doc = GetDocumentPath();
    if (!doc.empty())
        DeleteFileNotify(doc, true);
}

bool CBlkLinkBilaga::WriteExtraData(CBlkWriter& out)
{
    // The length field has 16 bits, so a longer name is cut to fit. "a.pdf" is stored as length 5
    // followed by six bytes, the last a zero that the length does not count. ReadExtraData depends
    // on this layout, with the base class data after it.
    const std::string name = m_fileName.substr(0, 0xFFFF);
    out.I16(static_cast<std::int16_t>(static_cast<std::uint16_t>(name.size())));
    out.Bytes(name.data(), name.size());
    out.Bytes("", 1);
    return CBlkData2::WriteExtraData(out);
}

bool CBlkLinkBilaga::ReadExtraData(CBlkReader& in, int version)
{
    const std::uint16_t n = in.U16();
    // The sum is computed as unsigned int, so a length of 65535 gives 65536 bytes instead of
    // wrapping to 0.
    std::string name(n + 1u, '\0');
    if (!in.Read(name.data(), name.size()))
        return false;
    name.resize(n);
    m_fileName = name.c_str(); // up to the terminating zero
    // The cached kind belonged to the previous name.
    m_kind = -2;
    return CBlkData2::ReadExtraData(in, version);
}
