#pragma once

#include <string>
#include <vector>

#include "closing/closing_hooks.h"
#include "util/value/date.h"

class CCheckList;

// A ready mark the user set on a warning, kept with the closing: it marks
// the findings of later runs with the same check code and text.
struct CKlarCheckDekl
{
    int checkCode = 0;
    CPDateEx date{};
    std::string signature;
    std::string text;
};

// The ready marks of the open closing.
class CReadyMarks
{
public:
    const std::vector<CKlarCheckDekl>& GetMarks() const { return m_marks; }
    void Clear() { m_marks.clear(); }

    // Replaces the marks by the ready warnings of grouped findings in `list`;
    // a list of headings only leaves no marks.
    void StoreFrom(const CCheckList& list);
    // Marks, for every stored mark, the first matching finding of each group.
    void ApplyTo(CCheckList& list) const;

    bool Write(CPCacheFile& file) const;
    // Replaces the marks by those read; false on a short or damaged read.
    bool Read(CPCacheFile& file);

private:
    std::vector<CKlarCheckDekl> m_marks;
};

// The program's ready marks (one closing is open at a time).
CReadyMarks& GetReadyMarks();

// The ready marks as the closing's check-list section (files from version 84).
class CReadyMarkSection : public IClosingSection
{
public:
    explicit CReadyMarkSection(CReadyMarks& marks) : m_marks(marks) {}
    void Clear() override { m_marks.Clear(); }
    bool Save(CPCacheFile& file) override { return m_marks.Write(file); }
    bool Load(CPCacheFile& file) override;

private:
    CReadyMarks& m_marks;
};
