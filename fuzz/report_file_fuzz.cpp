// Fuzz target of the closing's report file: any bytes as "ArDok.bin",
// opened by the report controller of a K2 closing against the program's own
// annual-report templates, saved with the closing's side files and opened
// again. Besides never crashing: every file that opens is saved without the
// save having to refuse its own bytes, as a file that opens again, without
// a message, to the same report.

#include <cstdint>
#include <filesystem>
#include <string>

#include "closing/bokf_data.h"
#include "fuzz/fuzz_support.h"
#include "report/ctrl/report_closing_link.h"
#include "util/file/cache_file.h"

namespace
{
struct COpened
{
    explicit COpened(const std::string& closingFolder)
    {
        closing.Environment().closingFolder = closingFolder;
        closing.m_framework = 2;
    }
    CBokfData closing;
    CReportClosingLink link{closing, TAMRELL_FUZZ_MALL_DIR "/"};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string root = [] {
        const std::string path = fuzz::InputPath("report") + "/";
        std::filesystem::create_directories(path + "bin");
        return path;
    }();
    const std::string path = root + "bin/ArDok.bin";
    std::string first;
    {
        // "Nej" to emptying a damaged report: the file stays as it is.
        fuzz::CCountingPresenter boxes(2);
        CScopedMessagePresenter scoped(&boxes);
        fuzz::WriteFile(path, data, size);
        COpened opened(root);
        fuzz::Check(opened.link.Attach(), "the report is attached to the closing");
        if (!opened.link.Load(path, 280) || !opened.closing.HasReportData())
            return 0;
        fuzz::Check(opened.link.Ctrl().HasTemplateDoc(), "the closing's template is read");
        first = opened.link.Ctrl().DataFileBytes();
        const int before = boxes.boxes;
        CPWriteFile file;
        fuzz::Check(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite), "the file is written");
        fuzz::Check(opened.link.Write(file) && file.Close(), "the report is saved");
        fuzz::Check(boxes.boxes == before, "the save takes its own bytes");
    }
    fuzz::CCountingPresenter boxes(2);
    CScopedMessagePresenter scoped(&boxes);
    COpened again(root);
    fuzz::Check(again.link.Attach(), "the report is attached to the closing");
    fuzz::Check(again.link.Load(path, 280) && again.closing.HasReportData(), "the saved report opens");
    fuzz::Check(boxes.boxes == 0, "the saved report opens without a message");
    fuzz::Check(again.link.Ctrl().DataFileBytes() == first, "the saved report opens to the same report");
    return 0;
}
