/*
 * Builds a set of export files for an audit program: copies of a closing's data files, a page file
 * of recorded EMF pages, and a text index that tells where the pages lie. WriteAuditFileSet works
 * in the order of the index sections; it gathers printables in a CAuditPrintables, and
 * CAuditPageWriter records them into the page file before it adds their index lines. A failed copy
 * only gives a warning and a 0 flag in the index. CExportPrinterContext has to be alive while
 * pages are recorded. WriteAuditPagesPdf reads a finished page file back and turns it into a PDF.
 */
#include "export/audit_file_set.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "print/emf_page_block.h"
#include "print/emf_pdf_converter.h"
#include "print/print_data.h"
#include "report/model/report_rub.h"
#include "report/model/report_doc.h"
#include "util/file/copy_via_temp.h"
#include "util/file/no_follow.h"
#include "util/file/sie_file.h"

namespace {

// Block types the index lists in their own way.
constexpr int kMainAppendixType = 1;
// Appendices of this type and the next are listed by id or by file name and get no pages of their
// own.
constexpr int kEmbeddedAppendixType = 70;
constexpr int kLinkedAppendixType = 134;

namespace fs = std::filesystem;

// A copy through a temporary file of its own, never through a link planted
// in the export folder.
bool Copied(const std::string& from, const std::string& to)
{
    return CopyFileViaTemp(from, to, false) == 0;
}

// The tree of `from` into `to`, which is emptied first so that no document
// of an earlier export travels along.
bool CopyTree(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::remove_all(to, error);
    if (error)
        return false;
    // Links inside the tree are copied as links, so the copy does not follow them to files
    // elsewhere. Without the emptying above, a file already present in `to` would make this call
    // fail, as no overwrite option is given.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    return !error;
}

bool Write32(std::FILE* file, std::uint32_t value)
{
    // Low byte first whatever the byte order of the machine: 0x01020304 is written as 04 03 02 01.
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    return std::fwrite(bytes, 1, 4, file) == 4;
}

std::string Joined(const std::vector<int>& numbers)
{
    std::string text;
    // The comma depends on the text so far, so none leads or trails: {1910, 1920} gives
    // "1910,1920" and an empty list gives "".
    for (int number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

std::string NumberAndTitle(const CAuditAppendix& appendix)
{
    return appendix.number + " " + appendix.title;
}

} // namespace

CExportPrinterContext::CExportPrinterContext()
{
    m_caps.dpiX = m_caps.dpiY = 600;
    // Millimetres to dots: an inch is 25.4 mm, written as 10 / 254 to stay in integers.
    // Multiplying first keeps the precision; the division then rounds down, giving 4960 dots here
    // and 7015 for the height.
    m_caps.physWidth = 210 * 600 * 10 / 254;
    m_caps.physHeight = 297 * 600 * 10 / 254;
    m_caps.printableWidthMm = 210;
    m_caps.printableHeightMm = 297;
    // Only the address of the member is handed over, so the object must not move or die while
    // pages are being recorded.
    CMetaFileCreater::SetExportPrinter(&m_caps);
}

CExportPrinterContext::~CExportPrinterContext()
{
    // The setting goes back to null and not to an earlier printer, so these contexts must not be
    // nested.
    CMetaFileCreater::SetExportPrinter(nullptr);
}

void CAuditPrintables::Add(std::unique_ptr<CPrintData> data, unsigned flags)
{
    if (!data)
        return;
    // The raw pointer has to be taken before the move below empties `data`. It stays valid when
    // either vector grows, because the printable itself lives on the heap.
    m_objects.push_back({data.get(), flags});
    m_owned.push_back(std::move(data));
}

void CAuditPrintables::AddUnderHeader(std::unique_ptr<CPrintData> data, unsigned flags)
{
    // Tested here as well as in Add, since otherwise a missing printable would leave a header
    // alone in the group.
    if (!data)
        return;
    // The header keeps a plain pointer to `data`, whose ownership moves into the same group on the
    // next line; the address does not change by that.
    Add(std::make_unique<CHeader>("", "", "", false, false, data.get(), 0, 0));
    Add(std::move(data), flags);
}

bool CAuditPageWriter::WriteLine(int indent, const std::string& keyword, const std::vector<std::string>& fields)
{
    // `indent` must not be negative: the cast would turn it into an enormous length.
    std::string line(static_cast<std::size_t>(indent), ' ');
    line += "#" + keyword;
    for (const std::string& field : fields)
        CSieFile::AppendField(line, field);
    const bool ok = m_index.WriteRawLine(line);
    // The flag is never cleared, so one lost line marks the writer as failed for good.
    m_failed = m_failed || !ok;
    return ok;
}

bool CAuditPageWriter::WriteEmfPages(const CAuditPrintables& printables)
{
    std::vector<long> positions;
    const auto& objects = printables.Objects();
    m_creater.WritePages(m_pages, objects.data(), static_cast<int>(objects.size()), positions);
    bool ok = !m_creater.Failed();
    // There is one position more than there are pages, the last being the end of the group.
    // Positions 12, 112 and 262 give the lines "12 100" and "112 150". Writing `i + 1 <` keeps an
    // empty list from wrapping below zero. WriteLine stands first in the condition so that the
    // remaining lines are still tried after a failure.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i)
        ok = WriteLine(2, "EMFSIDA", {std::to_string(positions[i]), std::to_string(positions[i + 1] - positions[i])}) &&
             ok;
    m_failed = m_failed || !ok;
    return ok;
}

void CRepVisitorEMF2File::VisitRub(CReportRub& heading)
{
    if (heading.GetLevel() != 1)
        return;
    // The heading line goes first, so that the page lines following it in the index belong to this
    // heading.
    m_writer.WriteLine(1, "RUB1", {heading.GetDocId(), heading.GetSwedishText()});
    CAuditPrintables pages;
    if (m_printable)
        pages.AddUnderHeader(m_printable(heading));
    m_writer.WriteEmfPages(pages);
}

std::string AuditBlockCode(int blockType)
{
    // A negative type counts as 0 and gives "000"; 7 gives "007". Types above 999 lose their
    // leading digits, so 1134 gets the same code as 134.
    std::string code = std::to_string(blockType < 0 ? 0 : blockType);
    if (code.size() < 3)
        code.insert(0, 3 - code.size(), '0');
    return code.substr(code.size() - 3);
}

CAuditFileSetResult WriteAuditFileSet(const CAuditFileSetInput& input)
{
    CAuditFileSetResult result;
    const auto status = [&](const char* text) {
        if (input.status)
            input.status(text);
    };
    status("Export av filer...");
    const std::string suffix = GetExportFileSuffix(input.header);
    const std::string folder = input.exportFolder;
    const std::string bin = input.binFolder;
    const std::string oleName = "Trl2RevOLE" + suffix + ".bin";
    const std::string brName = "Trl2RevBr" + suffix + ".bin";
    const std::string rrName = "Trl2RevRr" + suffix + ".bin";
    const std::string funkName = "Trl2RevRrFunk" + suffix + ".bin";
    const std::string pagesName = "Trl2Rev" + suffix + ".bin";
    const std::string indexName = "Trl2Rev" + suffix + ".xse";

    // The objects are saved before the copy so that it holds their present state. No callback
    // counts as saved; a failed save skips the copy, so an outdated file is not exported.
    const bool oleSaved = !input.saveEmbeddedObjects || input.saveEmbeddedObjects();
    const bool ole = oleSaved && !bin.empty() && Copied(bin + "BlkOLE.bin", folder + oleName);
    if (!ole)
        result.warnings.push_back("Exporten av OLE-bilagor misslyckades\n" + folder + oleName + "\n" + bin +
                                  "BlkOLE.bin");
    bool linkedListed = true;
    std::error_code error;
    // A closing without a LinkedDoc folder is no failure. When the copy fails, `linkedListed`
    // keeps the external appendices out of the index, which would otherwise name files that are
    // not there.
    if (!bin.empty() && fs::is_directory(bin + "LinkedDoc", error) && !CopyTree(bin + "LinkedDoc", folder + "LinkedDoc"))
    {
        linkedListed = false;
        result.warnings.push_back("Exporten av externa bilagor misslyckades\n" + folder + "LinkedDoc\n" + bin +
                                  "LinkedDoc");
    }
    const bool br = !bin.empty() && Copied(bin + "Br.bin", folder + brName);
    if (!br)
        result.warnings.push_back("Exporten av Balansräkningensmallen misslyckades");
    const bool rr = !bin.empty() && Copied(bin + "Rr.bin", folder + rrName);
    if (!rr)
        result.warnings.push_back("Exporten av Resultaträkningensmallen misslyckades");
    // Unlike the save of embedded objects, a missing callback counts as a failure here, since no
    // file is made without it.
    const bool funk = input.writeFunctionRows && input.writeFunctionRows(folder + funkName);
    if (!funk)
        result.warnings.push_back("Exporten av funktionsindelad Resultaträkning misslyckades");

    // Both main files are written beside their place; a run that fails
    // leaves the files of an earlier export as they were.
    CSieFile index(true);
    const std::string pagesTemp = folder + pagesName + ".tmp";
    const int pagesFd = CreateFreshFile(pagesTemp);
    std::FILE* pages = pagesFd < 0 ? nullptr : fdopen(pagesFd, "wb");
    // After a successful fdopen the descriptor belongs to the stream and is closed by fclose, so
    // it is closed by hand only when fdopen failed.
    if (pagesFd >= 0 && !pages)
        ::close(pagesFd);
    if (!pages || !index.OpenWrite(folder + indexName))
    {
        if (pages)
            std::fclose(pages);
        fs::remove(pagesTemp, error);
        result.error = "Kan ej skapa '" + folder + (pages ? indexName : pagesName) + "'.";
        return result;
    }
    // Lives until the function returns and so covers all the page groups recorded below.
    const CExportPrinterContext printer;
    CAuditPageWriter writer(index, pages);
    bool ok = WriteExportHeader(index, input.header, "TLR2REV", "Överföring från Larnex Tamrell till Larnex Nodra");
    ok = ok && writer.WriteLine(0, "EMFFIL", {pagesName});
    // The file name is written even when the copy failed; the digit in the keyword tells whether
    // the file can be used.
    ok = ok && writer.WriteLine(0, ole ? "OLEFIL 1" : "OLEFIL 0", {oleName});
    ok = ok && writer.WriteLine(0, br ? "BRFIL 1" : "BRFIL 0", {brName});
    ok = ok && writer.WriteLine(0, rr ? "RRFIL 1" : "RRFIL 0", {rrName});
    ok = ok && writer.WriteLine(0, funk ? "RRFUNKFIL 1" : "RRFUNKFIL 0", {funkName});

    status("Export av årsredovisning...");
    ok = ok && writer.WriteLine(0, "SEKTION", {"ÅRSRED"});
    // Without a report the section is still opened and closed, only empty.
    if (ok && input.report)
    {
        CRepVisitorEMF2File visitor(writer, input.headingPrintable);
        visitor.VisitDoc(*input.report);
    }
    ok = ok && writer.WriteLine(0, "SLUT", {"SEKTION"});

    ok = ok && writer.WriteLine(0, "SEKTION", {"BILAGOR"});
    status("Export av bilagor...");
    for (const CAuditAppendix& appendix : input.appendices)
    {
        if (!ok)
            break;
        // The tree counts levels from 1 and the index from 0, so a main appendix is written as
        // "0".
        const std::string level = std::to_string(appendix.level - 1);
        if (appendix.blockType == kEmbeddedAppendixType)
            ok = writer.WriteLine(1, "BILAGA", {level, "OLE", NumberAndTitle(appendix), std::to_string(appendix.id)});
        else if (appendix.blockType == kLinkedAppendixType)
        {
            if (linkedListed)
                ok = writer.WriteLine(1, "BILAGA",
                                      {level, "EXTERN", NumberAndTitle(appendix), "LinkedDoc\\" + appendix.linkFile});
        }
        else
        {
            std::vector<std::string> fields = {level, AuditBlockCode(appendix.blockType), NumberAndTitle(appendix)};
            // The accounts are an optional fourth field: left out, and not written empty, when
            // there are none.
            if (appendix.blockType == kMainAppendixType && !appendix.accounts.empty())
                fields.push_back(Joined(appendix.accounts));
            ok = writer.WriteLine(1, "BILAGA", fields);
            CAuditPrintables printables;
            if (appendix.addPages)
                appendix.addPages(printables);
            writer.WriteEmfPages(printables);
        }
    }
    ok = ok && writer.WriteLine(0, "SLUT", {"SEKTION"});
    ok = ok && writer.WriteLine(0, "SEKTION", {"BOKFORDER"});
    if (ok)
    {
        CAuditPrintables vouchers;
        if (input.voucherList)
            vouchers.AddUnderHeader(input.voucherList());
        writer.WriteEmfPages(vouchers);
    }
    ok = ok && writer.WriteLine(0, "SLUT", {"SEKTION"});
    ok = ok && writer.WriteLine(0, "SLUT", {});
    // A page that could not be recorded keeps its place with length 0 and
    // has been reported; only a write failure stops the set.
    ok = ok && Write32(pages, 0xFFFFFFFFu) && std::ferror(pages) == 0;
    // fclose stands first so that the stream is closed after a failure too. Its result matters, as
    // buffered data may reach the disk only now.
    ok = std::fclose(pages) == 0 && ok;
    const bool indexSaved = ok && index.CloseFile();
    // The temporary file lies in the same folder, so the rename replaces an earlier page file in
    // one step. It also clears `error` on success, so a code left from the folder test above does
    // not count.
    if (indexSaved)
        fs::rename(pagesTemp, folder + pagesName, error);
    if (!indexSaved || error)
    {
        fs::remove(pagesTemp, error);
        result.error = "Kunde inte skriva '" + folder + (ok ? indexName : pagesName) + "'. Filen är inte ändrad.";
        return result;
    }
    result.ok = true;
    result.pagesFile = folder + pagesName;
    return result;
}

bool WriteAuditPagesPdf(const std::string& pagesFile, const std::string& pdfPath, std::string& error)
{
    std::ifstream in(pagesFile, std::ios::binary);
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that cannot be opened leaves the stream failed without end of file, which is what
    // this test catches. An empty file passes and is left to ReadEmfPageBlocks.
    if (!in && !in.eof())
    {
        error = "Kan ej läsa '" + pagesFile + "'.";
        return false;
    }
    // The views own no bytes, so `data` must stay alive and unchanged until the conversion
    // returns.
    std::vector<std::string_view> pages;
    if (!ReadEmfPageBlocks(data, pages))
    {
        error = "Sidfilen '" + pagesFile + "' är skadad; sidorna kan inte sparas som PDF.";
        return false;
    }
    return ConvertEmfPagesToPdf(pages, pdfPath, error);
}
