/*
 * Turns a fixed table of template files into one list of download jobs and hands it to
 * DownloadAndInstall, which does the fetching and the replacing. TemplateFiles supplies the names,
 * the files that may fail and the warning for each; DownloadTemplateSet adds the target path and a
 * reading check to every entry. Nothing is kept between calls but the table itself.
 */
#include "online/template_download.h"

#include "util/file/path.h"

namespace templatedownload
{
namespace
{
constexpr int kTextDownloadsOff = 23127;
constexpr int kTextCannotFetch = 23128;
constexpr int kTextDone = 23129;
constexpr int kTextInstallFailed = 23064;
} // namespace

const std::vector<STemplateFile>& TemplateFiles()
{
    // Built on the first call and shared by reference afterwards, so a caller may hold on to the
    // reference.
    static const std::vector<STemplateFile> files = {
    {"br.mal", false, 23130},
    {"rr.mal", false, 23131},
    {"br_rr_ori.mal", false, 23132},
    {"brk2.mal", false, 23133},
    {"brk2digital.mal", true, 23134},
    {"brk3digital.mal", true, 23135},
    {"brk2digital21.mal", true, 23136},
    {"brk3digital21.mal", true, 23137},
    {"rrk2hb.mal", false, 23138},
    {"brk2hb.mal", false, 23139},
    {"rrk2.mal", false, 23140},
    {"rrk2digital.mal", true, 23141},
    {"rrk3digital.mal", true, 23142},
    {"rrk3digital21.mal", true, 23143},
    {"rrk2digital21.mal", true, 23144},
    {"k2br_rr_ori.mal", false, 23145},
    {"k2br_rr_oridigital.mal", true, 23146},
    {"k3br_rr_oridigital.mal", true, 23147},
    {"k3br_rr_oridigital21.mal", true, 23148},
    {"k2br_rr_oridigital21.mal", true, 23149},
    {"k2hbbr_rr_ori.mal", false, 23150},
    {"ardokk.mal", false, 23151},
    {"ardokk2.mal", false, 23152},
    {"ardokk2digital.mal", false, 23153},
    {"ardokk3digital.mal", false, 23154},
    {"ardokk3digital21.mal", false, 23155},
    {"ardokk2digital21.mal", false, 23156},
    {"ardokk2from2016.mal", false, 23157},
    {"ardokk3.mal", false, 23158},
    {"rrk2arstamrell.mal", false, 23159},
    {"brk2arstamrell.mal", false, 23160},
    {"k2br_rr_oriarstamrell.mal", false, 23161},
    {"ardoctexts.mal", false, 23162},
    {"k3malltexts.mal", false, 23163},
    };
    return files;
}

SDownloadResult DownloadTemplateSet(const std::string& address, const std::string& folder, const Fetch& fetch,
                                    const std::string& addressSettingName, const TemplateCheck& check)
{
    // The target paths are made by plain joining, so the folder has to end in a slash: "mallar"
    // and "br.mal" would otherwise give "mallarbr.mal".
    std::string base = folder;
    AddTrailingSlash(base);
    std::vector<SDownloadFile> files;
    for (const STemplateFile& file : TemplateFiles())
    {
        // A reply is taken only as a template that reads.
        const std::string name = file.name;
        // Captures copies of the check and the name, since the loop's variables are gone when
        // DownloadAndInstall runs it. An empty check gives false before it is called; calling an
        // empty std::function would throw.
        const DownloadCheck reads = [check, name](const std::string& text, std::string& error) {
            return check && check(name, text, error);
        };
        files.push_back({file.name, base + file.name, file.optional, file.failureText, reads});
    }
    const SDownloadTexts texts{.downloadsOff = kTextDownloadsOff,
                               .cannotFetch = kTextCannotFetch,
                               .installFailed = kTextInstallFailed,
                               .done = kTextDone};
    return DownloadAndInstall(address, files, fetch, texts, addressSettingName);
}
} // namespace templatedownload
