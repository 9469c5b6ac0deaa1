#pragma once

#include <functional>
#include <string>

#include "blocks/blk_data2.h"

class CPPdfMerge;

inline constexpr int kOwnAppendixType = 59;
inline constexpr int kLinkAppendixType = 134;

// An appendix of the common header cells only, filled in and printed by the
// user.
class CBlkEgenBilaga : public CBlkData2
{
public:
    CBlkEgenBilaga() { SetType(kOwnAppendixType); }
    void Recalculate(int /*calcKey*/, int /*cellId*/) override {}
};

// Makes the registry create these classes for block types 59 and 134.
void RegisterLinkDocClasses();

// The folder that holds the open closing's "bin" folder content; the closing
// installs it. Without one no document path can be formed.
using BinFolderFunc = std::function<std::string()>;
void SetLinkedDocBinFolder(BinFolderFunc func);

// Converts a document to a PDF file: true when the PDF was written.
using DocumentConverter = std::function<bool(const std::string& document, const std::string& pdf)>;

class COfficePdfConverter;
// The office-suite conversion (run headless, macros off, with a time-out)
// as a document converter; the converter must outlive the result.
DocumentConverter OfficeDocumentConverter(COfficePdfConverter& converter);

// An appendix that carries a document file (PDF, word-processor text or
// spreadsheet) kept in the closing's folder "LinkedDoc", converted into a
// PDF copy in "PdfLager" for printing.
class CBlkLinkBilaga : public CBlkData2
{
public:
    CBlkLinkBilaga();

    const std::string& GetFileName() const { return m_fileName; }
    void SetFileName(const std::string& name)
    {
        m_fileName = name;
        m_kind = -2;
    }

    // A stored name may be used only when it is a bare file name: no folder
    // separators, no drive, not "." or "..", no control characters.
    static bool IsPlainFileName(const std::string& name);
    // 0 PDF, 1 word-processor text, 2 spreadsheet, -1 anything else (by the
    // extension, without regard to case).
    static int KindOfFileName(const std::string& name);
    int GetDocumentKind();

    // The document in "LinkedDoc" and the PDF copy in "PdfLager" (the
    // folder is created). Empty when the name is not a plain file name or the
    // path would leave its folder.
    std::string GetDocumentPath() const;
    std::string GetPdfPath() const;
    // The document as the window layer may hand it to its program: an
    // existing regular file under a plain name inside "LinkedDoc", of a kind
    // the appendix may carry (PDF, word-processor text, spreadsheet); empty
    // otherwise.
    std::string GetDocumentPathForOpening() const;

    // Makes the PDF copy current and adds it to the merge (when given) with
    // the bookmark "<number> <heading>". False after a warning when the
    // document is missing, cannot be copied or converted, or is of a kind
    // that cannot be printed.
    bool SaveToPdf(const DocumentConverter& word, const DocumentConverter& excel, CPPdfMerge* merge,
                   int bookmarkLevel);

    // Before the block goes: its document is deleted (a file of a kind the
    // appendix may carry, under a plain name, inside "LinkedDoc" only).
    void OnBeforeDelete();
    void Recalculate(int /*calcKey*/, int /*cellId*/) override {}
    bool WriteExtraData(CBlkWriter& out) override;
    bool ReadExtraData(CBlkReader& in, int version) override;

private:
    std::string m_fileName;
    int m_kind = -2; // -2: not derived yet
};
