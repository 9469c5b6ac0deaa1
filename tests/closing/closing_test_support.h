#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "closing/bin_folder_set.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_hooks.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"

// Records every box and answers from a script (default: the first button).
class CRecordingPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        if (answers.empty())
            return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }

    bool Saw(const std::string& part) const
    {
        for (const std::string& text : texts)
        {
            if (text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    std::vector<std::string> texts;
    std::deque<int> answers;
};

// A section that stands for another subsystem's data: a count and texts.
class CTextListSection : public IClosingSection
{
public:
    void Clear() override { items.clear(); }
    bool Save(CPCacheFile& file) override
    {
        if (failSave)
            return false;
        file.WriteInt(static_cast<int>(items.size()));
        for (const std::string& item : items)
            file.WriteString(item);
        return file.IsOk();
    }
    bool Load(CPCacheFile& file) override
    {
        items.clear();
        const int count = file.ReadInt();
        if (!file.IsOk() || count < 0 || count > 1000)
            return false;
        for (int i = 0; i < count; ++i)
            items.push_back(file.ReadString());
        return file.IsOk();
    }

    std::vector<std::string> items;
    bool failSave = false;
};

// Start data kept as texts by field index; written as a count and pairs.
class CTestStartData : public IStartDataSection
{
public:
    void Clear() override { fields.clear(); }
    bool Save(CPCacheFile& file) override
    {
        file.WriteInt(static_cast<int>(fields.size()));
        for (const auto& [index, text] : fields)
        {
            file.WriteInt(index);
            file.WriteString(text);
        }
        return file.IsOk();
    }
    bool Load(CPCacheFile& file) override
    {
        fields.clear();
        const int count = file.ReadInt();
        if (!file.IsOk() || count < 0 || count > 100)
            return false;
        for (int i = 0; i < count; ++i)
        {
            const int index = file.ReadInt();
            fields[index] = file.ReadString();
        }
        return file.IsOk();
    }
    std::string GetFieldText(int index, bool fromParameterRecord) const override
    {
        const auto& source = fromParameterRecord ? parameterFields : fields;
        const auto it = source.find(index);
        return it == source.end() ? std::string() : it->second;
    }
    void SetFieldText(int index, const std::string& value) override { fields[index] = value; }
    bool GetOtherField(int position, bool, std::string& name, std::string& value) const override
    {
        if (position < 0 || position >= static_cast<int>(otherFields.size()))
            return false;
        name = otherFields[static_cast<size_t>(position)].first;
        value = otherFields[static_cast<size_t>(position)].second;
        return true;
    }
    std::string GetCustomerNumber() const override { return customerNumber; }
    std::string GetOrganisationNumber() const override { return orgNo; }
    std::string GetCompanyName() const override { return companyName; }
    std::string GetReportCompanyName(bool) const override { return companyName; }
    int GetCompanyForm() const override { return 1; }
    void SetCompanyForm(int) override {}
    std::string GetClientManagerName() const override { return "Byråprogrammet"; }
    void ResetFromParameterRecord() override { fields = parameterFields; }
    void SetOldHeaderTexts(const std::string& customer, const std::string& org, const std::string& name) override
    {
        customerNumber = customer;
        orgNo = org;
        companyName = name;
    }

    std::map<int, std::string> fields;
    std::map<int, std::string> parameterFields;
    std::vector<std::pair<std::string, std::string>> otherFields;
    std::string customerNumber;
    std::string orgNo;
    std::string companyName;
};

// A side file of the bin folder with a fixed content.
class CTestSideFile : public IClosingSideFile
{
public:
    explicit CTestSideFile(std::string name) : m_name(std::move(name)) {}
    std::string GetFileName() const override { return m_name; }
    void Clear() override {}
    bool Write(CPCacheFile& file) override
    {
        if (fail)
            return false;
        return file.WriteString(content);
    }
    bool Load(const std::string& path, int) override
    {
        CPReadFile file;
        if (!file.Open(path, CPCacheFile::modeRead))
            return !failMissing;
        loaded = file.ReadString();
        return file.IsOk();
    }

    std::string loaded;
    bool failMissing = false;

    std::string content = "side";
    bool fail = false;

private:
    std::string m_name;
};

// A closing object installed as the program's closing for one test.
class CScopedClosing
{
public:
    explicit CScopedClosing(CBokfData& closing) : m_previous(SetClosing(&closing)) {}
    ~CScopedClosing() { SetClosing(m_previous); }
    CScopedClosing(const CScopedClosing&) = delete;
    CScopedClosing& operator=(const CScopedClosing&) = delete;

private:
    CBokfData* m_previous;
};

// The bytes of a file.
inline std::string FileBytes(const std::string& path)
{
    std::string bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

// Leaves beside the closing folder's bin folder what a save killed after its
// new set was complete, before the swap, leaves: a staging folder holding
// the bin folder's files with `closing` saved over them, and its marker.
// `closing` is saved through a scratch folder; its environment is kept.
inline bool LeaveCompleteStagedSet(const std::string& closingFolder, CBokfData& closing)
{
    namespace fs = std::filesystem;
    const CBinFolderSet set(CStandardGetBin(closingFolder).GetBinFilePath(""));
    const CClosingEnvironment environment = closing.Environment();
    CTmpDirectory scratch;
    const std::string scratchFolder = scratch.Create() + "/";
    // A save goes only into the folder whose lock the closing holds: the
    // lock is let go for the save elsewhere and taken again.
    const bool locked = closing.IsLockHeld();
    closing.UnlockFolder();
    closing.Environment().closingFolder = scratchFolder;
    const bool saved = closing.Save(CStandardGetBin(scratchFolder));
    closing.Environment() = environment;
    if (locked && !closing.LockFolder())
        return false;
    if (!saved)
        return false;
    std::error_code error;
    fs::copy(set.BinFolder(), set.StagingFolder(), fs::copy_options::recursive, error);
    fs::copy(scratchFolder + "bin/", set.StagingFolder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error && WriteFileAtomically(set.StagedPath(kSetMarkerName), "");
}

