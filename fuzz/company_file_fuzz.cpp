// Fuzz target of the company file BOLAG.BIN. Besides never crashing: a file
// that cannot be read is reported naming it; another form put into the file
// keeps the name; the name and form read are written anew and read back.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "closing/company_file.h"
#include "fuzz/fuzz_support.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"

namespace
{
class CRecordingPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts += request.text;
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::string texts;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = [] {
        const std::string path = fuzz::InputPath("company/");
        std::filesystem::create_directories(path);
        return path;
    }();
    const std::string path = folder + kCompanyFileName;
    fuzz::WriteFile(path, data, size);
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);

    bool damagedName = false, damagedType = false;
    const std::string name = ReadCompanyName(folder, kCompanyFileName, &damagedName);
    const std::string type = ReadCompanyType(folder, kCompanyFileName, &damagedType);
    if (damagedName || damagedType)
    {
        fuzz::Check(presenter.texts.find(kCompanyFileName) != std::string::npos, "the message names the file");
        return 0;
    }
    // The form code as the program keeps it: one digit 1-4, else none.
    const int form = type.size() == 1 && type[0] >= '1' && type[0] <= '4' ? type[0] - '0' : 0;
    if (form != 0)
    {
        // Another form put in: the name stays, the form reads as the new one.
        const int other = form == 4 ? 1 : form + 1;
        if (ReplaceCompanyType(folder, form, other))
        {
            bool damaged = false;
            fuzz::Check(ReadCompanyName(folder, kCompanyFileName, &damaged) == name && !damaged,
                        "a new form keeps the name");
            fuzz::Check(ReadCompanyType(folder, kCompanyFileName, &damaged) == std::to_string(other) && !damaged,
                        "the new form reads back");
        }
    }
    // Written anew, the name reads back as written (line breaks inside a
    // damaged name become blanks once), and writing that again changes nothing.
    if (!WriteCompanyFile(folder, name, form))
        return 0;
    bool damaged = false;
    const std::string written = ReadCompanyName(folder, kCompanyFileName, &damaged);
    fuzz::Check(!damaged && written.find_first_of("\r\n") == std::string::npos, "a written name is one line");
    fuzz::Check(written.size() == name.size() || name.find_first_of("\r\n") != std::string::npos,
                "a name without line breaks reads back whole");
    if (name.find_first_of("\r\n") == std::string::npos)
        fuzz::Check(written == name, "the name reads back");
    fuzz::Check(ReadCompanyType(folder, kCompanyFileName, &damaged) == std::to_string(form) && !damaged,
                "the form reads back");
    fuzz::Check(WriteCompanyFile(folder, written, form), "the file is written again");
    fuzz::Check(ReadCompanyName(folder, kCompanyFileName, &damaged) == written && !damaged,
                "a written name stays as it is");
    return 0;
}
