#pragma once

#include <string>
#include <vector>

// Collects PDF files and bookmark titles into an outline (parts with
// levels) and merges them into one PDF whose bookmarks follow the outline,
// through the qpdf program. All intermediate files live in a private
// temporary folder; the target is replaced only by a checked result.
class CPPdfMerge
{
public:
    struct CPfdFilePart
    {
        std::string path; // empty for a bookmark
        std::string title;
        int level = 0;
    };

    // The folder of the temporary part files (created; old parts removed).
    explicit CPPdfMerge(const std::string& workFolder);
    ~CPPdfMerge();
    CPPdfMerge(const CPPdfMerge&) = delete;
    CPPdfMerge& operator=(const CPPdfMerge&) = delete;

    // The next temporary part file name: work folder + "_#TMP#_Pdf<n>.pdf".
    std::string NextTempFileName();
    bool AddFile(const std::string& path, const std::string& title, int level = 0);
    bool AddBookmark(const std::string& title);
    bool IncLevel();
    bool DecLevel();
    // Merges into `target`; false (with every failed part in
    // GetFailedParts and the log) when anything went wrong.
    bool DoMerge(const std::string& target);
    void Reset();

    const std::vector<CPfdFilePart>& GetParts() const { return m_parts; }
    const std::vector<std::string>& GetFailedParts() const { return m_failed; }
    int GetCurrentLevel() const { return m_level; }

    // The outline as control lines "path;all;Noinclude;title;level\r\n".
    std::string BuildControlText() const;
    static std::string CleanTitle(const std::string& title);

    void SetProgram(const std::string& program) { m_program = program; }
    void SetTimeoutMs(unsigned ms) { m_timeoutMs = ms; }
    bool IsAvailable() const;

private:
    std::string FindQpdf() const;
    bool CheckLevel(int level, const char* operation);
    void DeleteTempParts();

    int m_level = 0;
    std::vector<CPfdFilePart> m_parts;
    int m_nextNumber = 1;
    std::string m_workFolder;
    std::vector<std::string> m_failed;
    std::string m_program;
    unsigned m_timeoutMs = 180000;
};
