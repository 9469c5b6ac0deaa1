#pragma once

#include <string>
#include <utility>
#include <vector>

// The group program's documents, alternatives and rows that the tables of
// the annual report are connected to, read from one of its two template
// files. The records live while the connection dialog is open; nothing of
// them is written anywhere.

// A column of the connection grid in cell mode.
struct CKopplingRef2Tabell
{
    bool IsNameColumn = false; // shows the group row's name; else holds the reference
    int TableColumn = 0;       // the report table's column it belongs to
    int IsCurrentYear = 0;     // that column's period is the current year
};

// A document (heading) of a group template.
struct CRubrikRadInfo
{
    int UnikID = 0; // note-reference form only
    std::string RadNamn;
    int Pos = 0;   // first alternative (group form) or first row (note form)
    int Level = 0; // note-reference form only
    std::string DocID;
};

struct CAlternativRadInfo
{
    std::string Namn;
    int FirstRow = 0;
    bool Default = false;
};

struct CNotRadInfo
{
    int UnikID = 0; // note-reference form only
    std::string RadNamn;
    std::string KopplingsRef;
};

struct CRefTemplate
{
    std::vector<CRubrikRadInfo> documents;
    std::vector<CAlternativRadInfo> alternatives;
    std::vector<CNotRadInfo> rows;

    // [first, end) index ranges. Group form: a document's alternatives and
    // an alternative's rows; note form: a document's rows (up to the next
    // document that is not nested deeper).
    std::pair<int, int> AlternativesOf(int document) const;
    std::pair<int, int> RowsOfAlternative(int alternative) const;
    std::pair<int, int> RowsOfNoteDocument(int document) const;
};

// The group template ("Export"/"RubrikRader"): documents with their
// alternatives and rows, sub-documents ("RubrikRad") to any depth; an
// alternative without rows is left out, and so is a document without one.
// On failure `error` is "Felaktigheter i mallfilen." and `out` is unchanged.
bool ReadGroupTemplate(const std::string& xml, CRefTemplate& out, std::string& error);

// The note-reference file ("Export"/"ArsRedovisningKopplingsRefNot"): a
// flat document list and a flat row list; the alternatives are kept. On
// failure `error` is "Felaktig Larnex Vadrik mallfil" and `out` is unchanged.
bool ReadNoteReferenceFile(const std::string& xml, CRefTemplate& out, std::string& error);

// Reads `path` in the given form; a file that cannot be read gives
// "Hittar inte filen '<path>'.".
bool LoadTemplateFile(const std::string& path, bool groupForm, CRefTemplate& out, std::string& error);

// The pairs of a report heading's group document id and a template
// document id that stand for the same document (letter case ignored).
bool AreDocIdsEquivalent(const std::string& reportId, const std::string& templateId);

// Whether template document `document` is the heading with text `heading`
// and group document id `groupDocId`: the same name, "Not <name>", an
// equivalent id, or one name the start of the other (a long name at most
// two characters short; with the same id, six characters suffice).
bool IsSameHeading(const CRubrikRadInfo& document, const std::string& heading, const std::string& groupDocId);

// Letter case folded, the Swedish letters too; compares period names and
// headings.
std::string FoldCase(const std::string& text);
bool SameIgnoringCase(const std::string& a, const std::string& b);
