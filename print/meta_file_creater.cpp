/*
 * Lays out a list of printable objects on a measuring device, then replays each finished page into
 * an EMF recording and appends its bytes to the file. WritePages drives this: CountPages binds the
 * objects to the engine and fills it, then WritePage records and stores one page at a time. The
 * layout has to be complete before the first byte is written, because the page count leads the
 * block. Layout and recording both take paper and resolution from ReferenceCaps.
 */
#include "print/meta_file_creater.h"

#include "print/emf_dc.h"
#include "print/line_print.h"
#include "print/print_data.h"
#include "print/print_state.h"
#include "util/file/message_box.h"
#include "util/value/app_support.h"
#include "util/value/res_string.h"

#include <cstdint>
#include <cstdio>

namespace
{
const CDeviceCaps* g_exportPrinter = nullptr;

CDeviceCaps ReferenceCaps()
{
    if (g_exportPrinter)
        return *g_exportPrinter;
    // The screen: A4 paper at 96 pixels per inch.
    CDeviceCaps caps;
    caps.dpiX = caps.dpiY = 96;
    // Tenths of a millimetre to pixels, rounded down: 2100 * 96 / 254 gives 793, and the height
    // below gives 1122.
    caps.physWidth = 2100 * 96 / 254;
    caps.physHeight = 2970 * 96 / 254;
    caps.printableWidthMm = 210;
    caps.printableHeightMm = 297;
    return caps;
}

std::string Description()
{
    const int id = GetAppSupport() ? GetAppSupport()->GetAppTitleId() : CAppSupport::kAppTitleId;
    return LoadResString(id);
}

bool Write32(std::FILE* file, std::uint32_t v)
{
    unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return std::fwrite(bytes, 1, 4, file) == 4;
}
}

// Keeps the pointer, not a copy, so the caps must stay alive until another pointer or null is set.
void CMetaFileCreater::SetExportPrinter(const CDeviceCaps* caps) { g_exportPrinter = caps; }

int CMetaFileCreater::CountPages(CLinePrint& engine)
{
    for (int i = 0; i < m_count; ++i)
    {
        CPrintData* data = m_objects[i].data;
        if (!data)
            continue;
        CScopedCurrentPrintData current(data);
        data->SetEngine(&engine);
        if (data->BeginPrint(0, nullptr))
            data->PrintContents(m_objects[i].flags);
    }
    // Must run before the count is read, or an empty last page would be counted and written too.
    engine.DropEmptyLastPage();
    return engine.GetPageCount();
}

std::string CMetaFileCreater::RecordPage(CLinePrint& engine, int pageNumber)
{
    CEmfDC dc(ReferenceCaps(), Description());
    engine.PlayPage(dc, pageNumber, 0);
    // From 1/1440 inch to 1/100 mm: 1440 becomes 2540. The product is 64 bits wide so that it
    // cannot overflow before the division.
    const int frameWidth = static_cast<int>(static_cast<long long>(engine.GetPageWidth()) * 2540 / 1440);
    const int frameHeight = static_cast<int>(static_cast<long long>(engine.GetPageHeight()) * 2540 / 1440);
    return dc.Finish(frameWidth, frameHeight);
}

bool CMetaFileCreater::WritePage(CLinePrint& engine, int pageNumber, std::FILE* file)
{
    const std::string bytes = RecordPage(engine, pageNumber);
    return !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

int CMetaFileCreater::WritePages(std::FILE* file, const CObject* objects, int count, std::vector<long>& positions)
{
    positions.clear();
    m_objects = objects;
    m_count = objects ? count : 0;
    m_failed = false;
    CLinePrint engine;
    CCairoDC measuring(nullptr, ReferenceCaps());
    engine.BeginDocument(&measuring);
    const int pages = CountPages(engine);
    bool ok = Write32(file, static_cast<std::uint32_t>(pages));
    for (int p = 1; p <= pages && ok; ++p)
    {
        const long lengthAt = std::ftell(file);
        // Holds the place of the length, which is known only after the page is written. The code
        // below seeks back, stores end - lengthAt - 4 and returns to the end for the next page; a
        // page without bytes gets 0.
        ok = Write32(file, 0xFFFFFFFFu);
        positions.push_back(std::ftell(file));
        if (ok && !WritePage(engine, p, file))
        {
            if (std::ferror(file))
                ok = false;
            else
            {
                // A page that could not be recorded keeps its empty block so
                // that readers find the later pages, but never in silence.
                m_failed = true;
                char text[256];
                std::snprintf(text, sizeof text, LoadResString(7612).c_str(), p);
                ShowWarningBox(text);
            }
        }
        const long end = std::ftell(file);
        ok = ok && std::fseek(file, lengthAt, SEEK_SET) == 0 &&
             Write32(file, static_cast<std::uint32_t>(end - lengthAt - 4)) && std::fseek(file, end, SEEK_SET) == 0;
    }
    positions.push_back(std::ftell(file));
    ok = ok && Write32(file, 0xFFFFFFFFu);
    if (!ok)
        m_failed = true;
    // Reached after a failure too, as nothing above returns early. The engine is a local, so the
    // objects must be unbound from it before this method ends.
    EndPrintAll();
    for (int i = 0; i < m_count; ++i)
        if (m_objects[i].data)
            m_objects[i].data->SetEngine(nullptr);
    return pages;
}

int CMetaFileCreater::WritePages(std::FILE* file, CPrintData* object, unsigned flags, std::vector<long>& positions)
{
    const CObject one{object, flags};
    return WritePages(file, &one, 1, positions);
}

void CMetaFileCreater::EndPrintAll()
{
    for (int i = 0; i < m_count; ++i)
        if (m_objects[i].data)
            m_objects[i].data->EndPrint();
}
