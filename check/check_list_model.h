#pragma once

#include <string>
#include <vector>

#include "print/print_data.h"

class CCheck;
class CCheckList;
class CPDate;

// One row of the findings list: four tab-separated fields (section title
// on the section's first shown row, kind marker, description, text).
struct SCheckListRow
{
    std::string text;
    CCheck* finding = nullptr;
    int lines = 1; // 1 plus the CR LF pairs of the row text
};

// The advice text and the state of the two buttons for a selection.
struct SCheckSelectionState
{
    std::string advice;
    std::string readyCaption;
    bool readyEnabled = false;
    bool goToEnabled = false;
};

// What a ready toggle did.
enum class EReadyToggle
{
    kNothingSelected,
    kRefused,      // the closing may not be changed
    kErrorRefused, // errors cannot be marked ready (the caller says so)
    kToggled,
};

// The rules of the findings list of the closing-check page, without windows.
class CCheckListModel
{
public:
    // Filter values.
    static constexpr int kShowAll = 0;
    static constexpr int kShowActive = 1;
    static constexpr int kShowReady = 2;

    explicit CCheckListModel(CCheckList& list) : m_list(list) {}

    std::vector<SCheckListRow> BuildRows() const;
    SCheckSelectionState DescribeSelection(const CCheck* selected) const;
    // Inverts the ready mark of a warning; a new mark gets today's date and
    // the signature. Clearing a mark keeps its date and signature.
    EReadyToggle ToggleReady(CCheck* selected, bool mayChange, const CPDate& today, const std::string& signature);
    // Every finding as one tab-separated text (the template check shows it).
    std::string GetFindingsText() const;

    int m_filter = kShowAll;
    bool m_showErrors = true;
    bool m_showWarnings = true;

private:
    CCheckList& m_list;
};

// The printout of a check list: a heading line per section, then each
// finding with its kind, description and text; a chained finding of the
// same kind and description as the one above adds only its text.
class CCheckListPrint : public CPrintData
{
public:
    CCheckListPrint(const CCheckList& list, std::string face = "Arial", int sizePt = 10)
        : m_list(list), m_face(std::move(face)), m_size(sizePt)
    {
    }
    int OnPageTop(int argument, int pageInGroup) override;
    int PrintContents(unsigned flags) override;

private:
    void PrintKindAndDescription(const CCheck& finding);
    void PrintTextLines(const std::string& text);

    const CCheckList& m_list;
    std::string m_face;
    int m_size;
};
