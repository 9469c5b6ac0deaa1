/*
 * Runs an office program as a child process to turn one document into a PDF. ConvertToPdf finds
 * the program, prepares a private work folder, lets the child write into an emptied output folder
 * there, and checks the result before it writes the target. The work folder is made on the first
 * conversion and reused by later ones on the same object, so two conversions on one object must
 * not overlap. A missing program returns false without a log line; failures after that point are
 * logged.
 */
#include "print/office_pdf.h"

#include "platform/spawn.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace office_pdf
{
std::string MacroLockedSettings()
{
    // Highest macro security, macro execution off, no trusted locations; the
    // same keys an administrator would lock for all users.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
           "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\">"
           "<prop oor:name=\"MacroSecurityLevel\" oor:op=\"fuse\" oor:finalized=\"true\"><value>3</value></prop></item>\n"
           "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\">"
           "<prop oor:name=\"DisableMacrosExecution\" oor:op=\"fuse\" oor:finalized=\"true\"><value>true</value>"
           "</prop></item>\n"
           "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\">"
           "<prop oor:name=\"SecureURL\" oor:op=\"fuse\"><value/></prop></item>\n"
           "</oor:items>\n";
}
}

namespace
{
// Compares the first five bytes only; a file that can't be opened or is shorter gives a smaller
// count and so false.
bool LooksLikePdf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[5] = {};
    in.read(head, 5);
    return in.gcount() == 5 && std::string(head, 5) == "%PDF-";
}
}

COfficePdfConverter::COfficePdfConverter(std::string logName) : m_logName(std::move(logName)) {}

// Defined here because the header only forward-declares CTmpDirectory, and deleting m_work needs
// the complete type.
COfficePdfConverter::~COfficePdfConverter() = default;

void COfficePdfConverter::Log(const std::string& text) const { WriteAppLog(m_logName + "::ConvertToPdf: " + text); }

std::string COfficePdfConverter::FindOfficeProgram() const
{
    // A program set by the caller is the only candidate: if it isn't found, the default names are
    // not tried.
    if (!m_program.empty())
        return FindProgramOnPath(m_program);
    for (const char* name : {"soffice", "libreoffice"})
    {
        const std::string found = FindProgramOnPath(name);
        if (!found.empty())
            return found;
    }
    return {};
}

std::string COfficePdfConverter::GetProfileFolder() const
{
    return m_work ? (fs::path(m_work->GetPath()) / "profile").string() : std::string();
}

bool COfficePdfConverter::PrepareProfile()
{
    if (m_work)
        return true;
    auto work = std::make_unique<CTmpDirectory>();
    if (work->Create(CTextOrId(std::string("office"))).empty())
        return false;
    // The office suite reads its user settings from the "user" folder below the one given as
    // UserInstallation.
    const fs::path user = fs::path(work->GetPath()) / "profile" / "user";
    std::error_code ec;
    fs::create_directories(user, ec);
    if (ec || !WriteFileAtomically((user / "registrymodifications.xcu").string(), office_pdf::MacroLockedSettings()))
        return false;
    // m_work is set only once the settings are written, so a non-null m_work means a finished
    // profile, and a failed attempt starts afresh next time.
    m_work = std::move(work);
    return true;
}

bool COfficePdfConverter::ConvertToPdf(const std::string& source, const std::string& target)
{
    // Without an office program there is nothing to convert with.
    const std::string program = FindOfficeProgram();
    if (program.empty())
        return false;
    std::error_code ec;
    const fs::path sourcePath = fs::absolute(source, ec);
    if (ec || !fs::is_regular_file(sourcePath, ec))
    {
        Log("Can't open the file " + source);
        return false;
    }
    const std::string failure = "Exception occured. From: " + source + "; to: " + target;
    if (!PrepareProfile())
    {
        Log(failure);
        return false;
    }
    const fs::path out = fs::path(m_work->GetPath()) / "out";
    // Emptied before each run, so that a PDF left by an earlier document of the same name can't
    // pass for this run's result.
    fs::remove_all(out, ec);
    fs::create_directories(out, ec);

    const std::vector<std::string> argv = {program,
                                           "-env:UserInstallation=file://" + GetProfileFolder(),
                                           "--headless",
                                           "--invisible",
                                           "--norestore",
                                           "--nolockcheck",
                                           "--nodefault",
                                           "--convert-to",
                                           "pdf",
                                           "--outdir",
                                           out.string(),
                                           sourcePath.string()};
    pid_t pid = 0;
    if (!SpawnProgram(argv, m_work->GetPath(), pid))
    {
        Log(failure);
        return false;
    }
    // Starts as a failure value, so a status that was never filled in can't read as success.
    int status = -1;
    const EWaitResult waited = WaitForProgram(pid, m_timeoutMs, &status);
    if (waited == EWaitResult::TimedOut)
    {
        // A document that hangs the office program must not hold it forever.
        kill(pid, SIGKILL);
        // Collects the killed child, waiting 5000 ms at most.
        WaitForProgram(pid, 5000, nullptr);
        Log(failure + " (time-out)");
        return false;
    }
    // The program names its output after the source without the last extension: "report.docx"
    // gives "out/report.pdf".
    const fs::path produced = out / (sourcePath.stem().string() + ".pdf");
    // An exit status of 0 alone is not enough: the PDF must also exist and begin like one.
    if (waited != EWaitResult::Exited || status != 0 || !fs::is_regular_file(produced, ec) || !LooksLikePdf(produced))
    {
        Log(failure + " (exit " + std::to_string(status) + ")");
        return false;
    }
    std::string bytes;
    if (!ReadWholeFile(produced.string(), bytes) || !WriteFileAtomically(target, bytes))
    {
        Log(failure);
        return false;
    }
    // A failed removal does no harm to the result, which is already in the target.
    fs::remove(produced, ec);
    return true;
}
