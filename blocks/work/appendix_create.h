#pragma once

#include <string>
#include <vector>

class CAppendixWork;
class CBilageNodeInfo;
class CNodeInfo;

// The kinds of appendix the create-appendix dialog offers (its radio ids).
enum EAppendixCreateKind : int
{
    kCreateMainBalance = 2087,
    kCreateMainIncome = 2088,
    kCreateSub = 1833,
    kCreatePaper = 1836,
    kCreateExternal = 1838,
};

inline constexpr int kMaxMergedRows = 10;

// What the user asked of the create-appendix dialog.
struct CAppendixCreateRequest
{
    bool create = true;
    int kind = kCreateSub;
    std::string heading;
    // Change mode: the entry to change.
    CBilageNodeInfo* entry = nullptr;
    // The parent chosen under "Koppla till" (create mode of the other kinds).
    CNodeInfo* parent = nullptr;
    // The ticked template rows (main kinds), in list order, with their line texts.
    std::vector<int> rows;
    std::vector<std::string> rowTexts;
    // The block type of a sub-appendix (from the standard list's code), and
    // the code itself: its text after "." goes to the new block
    // (SetCreateParameter), e.g. the kind of "019.A".
    int subBlockType = -1;
    std::string subCode;
    // Several lines ticked in the standard list: one sub-appendix each, in
    // list order, named as its line and nested under the nearest earlier
    // one of a smaller level (else under the parent); the code and type
    // above are then not used.
    struct SubLine
    {
        std::string code;
        std::string name;
        int level = 3;
    };
    std::vector<SubLine> subLines;
    // The document of an external-document appendix.
    std::string externalPath;
    bool reservedNumber = false;
    std::string number;
};

// Everything that could make the request fail, checked before anything
// changes: "" when it can be carried out, else the message for the user.
std::string ValidateAppendixRequest(const CAppendixWork& work, const CAppendixCreateRequest& request);

// Carries out a validated request and answers the entries made or changed.
// Of several standard-list lines, one that only one appendix of its kind may
// be made of and that exists already is skipped and named in `error`; the
// others are made.
// Create mode makes one main appendix per ticked row (each placed first
// under its group heading), or one sub-appendix, paper appendix or external
// document under the parent (as its last child; the document is copied into
// the closing's "LinkedDoc" folder under a free name). Rows taken from
// another main appendix leave it; one left with no row and no sub-appendix
// is deleted. Change mode renames the entry and links a main appendix to
// exactly the ticked rows. Nothing is changed when validation fails.
std::vector<CBilageNodeInfo*> ApplyAppendixRequest(CAppendixWork& work, const CAppendixCreateRequest& request,
                                                   const std::string& linkedDocFolder, std::string* error = nullptr);

// The main-appendix heading of a row line when several rows are ticked: the
// disambiguation " (X)" of four balance-sheet groups is dropped.
std::string MainAppendixHeadingOfLine(const std::string& lineText);
// The free name of a copied document in the folder: the name, else
// "<title>_<n><extension>" with n from 1.
std::string FreeDocumentName(const std::string& folder, const std::string& fileName);
