/*
 * Gives the backup tests scripted answers to message boxes and file dialogs, plus helpers that
 * build company folders and run whole backups and restores. The fixture installs its two
 * presenters in SetUp and puts the earlier ones back in TearDown, so the code under test meets the
 * script instead of a user. Backup and Restore queue an archive path and then run a CBackup, whose
 * file dialog takes the path from that queue. A test then looks at the files on disk and at the
 * recorded box texts.
 */
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/backup/backup.h"
#include "app/backup/backup_paths.h"
#include "closing/company_file.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"

namespace app_backup_test {

// Every box is recorded; the answer comes from the script (by a part of the
// text), else the first button.
class CScriptedBoxes : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        // The map is walked in key order, not in the order a test lists its entries. When two
        // parts occur in one text, the part that sorts first decides.
        for (const auto& [part, answer] : answers)
            if (request.text.find(part) != std::string::npos)
                return answer;
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    bool Saw(const std::string& part) const
    {
        for (const auto& text : texts)
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> texts;
    std::map<std::string, int> answers;
};

// Answers file dialogs with the queued paths; cancels when none is left.
class CScriptedFiles : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        // Cancelled choices are counted too, since the count goes up before the queue is looked
        // at.
        ++asked;
        if (paths.empty())
            return false;
        request.path = paths.front();
        paths.pop_front();
        return true;
    }
    bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }

    std::deque<std::string> paths;
    int asked = 0;
};

class CBackupTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        m_previousBoxes = GetMessagePresenter();
        m_previousFiles = GetFileDialogPresenter();
        SetMessagePresenter(&boxes);
        SetFileDialogPresenter(&files);
        ResetLastPaths();
        std::filesystem::create_directories(Path("media"));
        std::filesystem::create_directories(Path("shared"));
    }
    void TearDown() override
    {
        // The presenters are members of this fixture, so the program must let go of them before
        // the fixture is destroyed.
        SetMessagePresenter(m_previousBoxes);
        SetFileDialogPresenter(m_previousFiles);
        ResetLastPaths();
        CTempFolderTest::TearDown();
    }

    // A stand-alone environment on a data folder below the scratch folder.
    CBackupEnvironment StandAlone(const std::string& data = "data")
    {
        std::filesystem::create_directories(Path(data));
        CBackupEnvironment environment;
        environment.dataFolder = Path(data + "/");
        environment.autoBackupBase = Path("shared/");
        // The callback reads chosenKeys when it is called, so a test may set the keys after making
        // the environment. It holds the fixture's pointer and must not outlive it. Empty keys mean
        // all companies.
        environment.chooseCompanies = [this](const std::string&, std::string& keys) {
            keys = chosenKeys;
            return true;
        };
        return environment;
    }

    // A company folder with its company file.
    void MakeCompany(const std::string& data, const std::string& key, const std::string& name)
    {
        std::filesystem::create_directories(Path(data + "/" + key));
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(WriteCompanyFile(Path(data + "/" + key), name, 1));
    }

    // A closing folder (below the scratch folder) with a record file, a side
    // file and a lock file.
    void MakeClosing(const std::string& companyFolder, const std::string& closing, const std::string& record)
    {
        WriteFile(companyFolder + "/" + closing + "/bin/BlkData.bin", record);
        // The content names the closing but not the company, so the 2025 closings of two companies
        // get the same "kb of 2025".
        WriteFile(companyFolder + "/" + closing + "/bin/Kb.bin", "kb of " + closing);
        WriteFile(companyFolder + "/" + closing + "/TrLock.dat", "");
    }

    // Backs up into media/<name>.PBU; the result of the run.
    bool Backup(CBackupEnvironment environment, const std::string& name = "Arkiv")
    {
        // The path must be queued before the run asks for it. A path that a run leaves unused
        // would be handed to the next one.
        files.paths.push_back(Path("media/" + name + ".PBU"));
        CBackup backup(CPBackup::kModeBackup, std::move(environment));
        return backup.DoBackupOrRestore(false);
    }

    bool Restore(CBackupEnvironment environment, bool all, const std::string& name = "Arkiv")
    {
        files.paths.push_back(Path("media/" + name + ".PBU"));
        CBackup restore(CPBackup::kModeRestore, std::move(environment));
        return restore.DoBackupOrRestore(all);
    }

    // Files below a folder by relative path.
    std::map<std::string, std::string> Tree(const std::string& relative) const
    {
        std::map<std::string, std::string> tree;
        const std::string root = Path(relative);
        // A missing folder gives the same empty map as a folder without files.
        if (!std::filesystem::exists(root))
            return tree;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                tree[std::filesystem::relative(entry.path(), root).generic_string()] = ReadFile(entry.path().string());
        return tree;
    }

    CScriptedBoxes boxes;
    CScriptedFiles files;
    std::string chosenKeys;

private:
    IMessagePresenter* m_previousBoxes = nullptr;
    IFileDialogPresenter* m_previousFiles = nullptr;
};

} // namespace app_backup_test
