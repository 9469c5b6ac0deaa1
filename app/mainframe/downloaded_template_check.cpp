#include "app/mainframe/downloaded_template_check.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/posix_file.h"
#include "report/definition/report_file.h"
#include "report/editor/ardok_trans_file.h"
#include "report/editor/mall_texts.h"
#include "report/templates/template_loading.h"
#include "util/file/no_follow.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
// "Den hämtade filen \"%s\" kan inte läsas som en mall: %s"
constexpr int kTextNotATemplate = 23164;

bool StartsWith(const std::string& text, const char* start)
{
    return text.rfind(start, 0) == 0;
}

// The template reader reads files: the text goes into a folder of its own.
std::string BalanceTemplateProblem(const std::string& name, const std::string& text)
{
    const std::filesystem::path temp = std::filesystem::temp_directory_path() / "tamrell-mall-XXXXXX";
    std::string folder = temp.string();
    if (!::mkdtemp(folder.data()))
        return FormatResArgs(kTextNotATemplate, name, "den kunde inte sparas för att läsas");
    const std::string path = folder + "/" + name;
    const int fd = CreateFreshFile(path);
    bool written = fd >= 0 && posix::WriteAll(fd, text.data(), text.size());
    written = fd >= 0 && posix::Close(fd) && written;
    const std::string problem =
        written ? TemplateFileProblem(path, name, name.find("br_rr_ori") != std::string::npos)
                : FormatResArgs(kTextNotATemplate, name, "den kunde inte sparas för att läsas");
    ::unlink(path.c_str());
    ::rmdir(folder.c_str());
    return problem;
}
} // namespace

bool CheckDownloadedTemplate(const std::string& name, const std::string& text, std::string& error)
{
    std::string problem;
    if (StartsWith(name, "ardokk"))
    {
        std::vector<std::string> messages;
        if (!IsReadableReportDefinition(text, &messages))
            problem = FormatResArgs(kTextNotATemplate, name,
                                    messages.empty() ? std::string("den är ingen årsredovisningsmall") : messages[0]);
    }
    else if (name == "k3malltexts.mal")
    {
        std::string reason;
        if (!CheckMallTextsFormat(text, name, reason))
            problem = FormatResArgs(kTextNotATemplate, name, reason);
    }
    else if (name == "ardoctexts.mal")
    {
        CArdokTransFile file;
        file.OpenFromBytes(text);
        CTranslationMap pairs;
        const CTranslationReadResult read = ReadTranslationPairs(file, pairs, false);
        if (read.damagedLines > 0)
            problem = FormatResArgs(kTextNotATemplate, name,
                                    FormatArgs("rad %d saknar sin engelska text", read.firstDamagedLine));
    }
    else
        problem = BalanceTemplateProblem(name, text);
    if (problem.empty())
        return true;
    error = problem;
    return false;
}
