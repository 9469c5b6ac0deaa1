// Fuzz target of the start-parameter reader: any bytes as the parameter file
// "@Param.ini" and, in a second read, as the older line file "@Param.dat".
// Besides never crashing, a read that fails leaves the start data as they
// were; a file reported as damaged stays in place; a read that succeeds has
// taken the files away and holds the client program and customer number.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "closing/settings/app_settings.h"
#include "closing/settings/start_parameters.h"
#include "fuzz/fuzz_support.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

namespace
{
// Counts the boxes; the note of values left out of a file that is read
// anyway is counted apart.
class CCountingPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        if (request.text.rfind("Följande värden i parameterfilen", 0) == 0)
            return ++m_leftOut, 1;
        return ++m_boxes, 1;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return ++m_boxes, 1; }
    int m_boxes = 0;
    int m_leftOut = 0;
};

bool Exists(const std::string& path)
{
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0;
}

CKHAppData Before()
{
    CKHAppData data;
    data.m_companyName = "Före AB";
    data.m_customerNumber = "1";
    data.m_clientProgramPath = "/före";
    data.m_dataFolder = "/före/";
    CStartBoardMember member;
    member.firstName = "Före";
    member.personalNumber = "19700101-0000";
    member.role = 1;
    member.SetFlag(15, true);
    data.m_board.push_back(member);
    return data;
}

void ReadOnce(const std::string& folder, const std::string& fileName, const uint8_t* data, size_t size,
              const CAppSettings& settings)
{
    const std::string path = folder + fileName;
    fuzz::WriteFile(path, data, size);
    CKHAppData read = Before();
    std::vector<std::string> args = {"-n", "-k", "Nyckel-77", folder};
    CStartParameterFlags flags;
    CCountingPresenter boxes;
    bool ok = false;
    {
        CScopedMessagePresenter scoped(&boxes);
        ok = ReadStartParameters(read, args, flags, settings);
    }
    fuzz::Check(args.size() == 1, "the -k part is taken off the arguments");
    if (ok)
    {
        fuzz::Check(!Exists(folder + "@Param.ini") && !Exists(folder + "@Param.dat"), "a read file is deleted");
        fuzz::Check(!read.m_clientProgramPath.empty() && !read.m_customerNumber.empty(),
                    "accepted start data name the client program and the customer");
        fuzz::Check(boxes.m_boxes == 0, "an accepted file shows no message");
        return;
    }
    const CKHAppData before = Before();
    fuzz::Check(read.m_companyName == before.m_companyName && read.m_customerNumber == before.m_customerNumber &&
                    read.m_dataFolder == before.m_dataFolder && read.m_board.size() == 1 &&
                    read.m_board[0].firstName == "Före" && read.m_parameterFilePath.empty(),
                "a failed read leaves the start data as they were");
    if (boxes.m_boxes > 0 && !flags.automation)
        fuzz::Check(Exists(path), "a damaged file stays in place");
    ::unlink((folder + "@Param.ini").c_str());
    ::unlink((folder + "@Param.dat").c_str());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string root = fuzz::InputPath("start/");
    static const std::string folder = root + "klient/";
    static const CAppSettings* settings = [] {
        ::mkdir(root.c_str(), 0700);
        ::mkdir(folder.c_str(), 0700);
        CAppFolderRoots roots;
        roots.commonData = root + "data/";
        roots.userSettings = root + "config/";
        roots.documents = root + "dok/";
        return new CAppSettings(roots, root + "s.ini", "TRVX Tamrell");
    }();
    ReadOnce(folder, "@Param.ini", data, size, *settings);
    ReadOnce(folder, "@Param.dat", data, size, *settings);
    return 0;
}
