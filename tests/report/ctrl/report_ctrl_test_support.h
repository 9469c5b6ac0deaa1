#pragma once

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "report/ctrl/report_ctrl.h"
#include "tests/report/report_test_support.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/value/codepage.h"

// Records every box, answers from a script, and can act while a box shows.
class CRecordingPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        if (whileShown)
            whileShown();
        // Boxes with one button (warnings) take no answer from the script.
        if (answers.empty() || request.buttons.size() < 2)
            return request.buttons.size() < 2 ? 1 : request.escapeResult;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    bool Showed(const std::string& part) const
    {
        for (const auto& text : texts)
        {
            if (text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    std::deque<int> answers;
    std::vector<std::string> texts;
    std::function<void()> whileShown;
};

// A closing folder with "bin" and "mall" in a fresh temporary folder.
class CTestLocations : public IReportFileLocations
{
public:
    CTestLocations()
    {
        char pattern[] = "/tmp/report_ctrl_XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root + "/bin");
        std::filesystem::create_directories(root + "/mall");
    }
    ~CTestLocations() override { std::filesystem::remove_all(root); }
    std::string GetBinFilePath(const std::string& name) const override { return root + "/bin/" + name; }
    std::string GetTemplateFilePath(const std::string& name) const override { return root + "/mall/" + name; }
    std::string GetTemplateFileName() const override { return templateName; }

    std::string root;
    std::string templateName = "ardokk2.mal";
};

// UTF-8 text with "|" for CR LF, as file bytes.
inline std::string FileBytes(const std::string& utf8)
{
    std::string text;
    for (char c : utf8)
        text += c == '|' ? std::string("\r\n") : std::string(1, c);
    return EncodeFromUtf8(text, ECodePage::Windows1252);
}

inline std::string ReadBytes(const std::string& path)
{
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

// A definition file: kind line ("\\MALLFIL" or "\\DATAFIL \"1\" \"Test\""),
// regime marks and headings.
inline std::string DefinitionText(const std::string& kind, const std::string& marks, const std::string& headings)
{
    return FileBytes("\\FORMATVERSION \"1\"|" + kind + "||" + marks + "||\\SIDFOT|\\TEXTSLUT||\\SIDRUBRIK|\\TEXTSLUT||" +
                     headings);
}

inline std::string Heading(const std::string& name, const std::string& alt, const std::string& text,
                           const std::string& altMarks = "")
{
    return "\\RUB1 \"" + name + "\" \"\" |\\ALT \"" + alt + "\" " + altMarks + "|\\BRÖDTEXT|" + text + "\\TEXTSLUT||";
}
