#pragma once

#include <string>
#include <vector>

#include "report/ctrl/ar_rub_man.h"
#include "report/editor/ar_ctrl.h"

// What the "Ändra dokument" dialog shows and the user changes.
struct CModifyDocForm
{
    std::string headingText;
    int placeEntry = -1; // index into the places, -1 none chosen
    bool newPage = false, pageHeader = false, pageNumber = false, newNumbering = false;
    bool textBefore = false, table = false, textAfter = false, headingLine = false;
    std::vector<CArPartColumn> columns;
};

// The rules of the dialog that creates or changes a document, over the
// structure control's heading manager and parts buffer.
class CModifyDocModel
{
public:
    static constexpr int kIdHeadingText = 1261;
    static constexpr int kIdPlace = 9712;
    static constexpr int kIdColumns = 1164;
    static constexpr int kIdNewPage = 9716;

    // The caller has prepared the manager (CArCtrl::PrepareHeadingManager)
    // and set its source for creating or changing.
    CModifyDocModel(CArCtrl& ctrl, CArRubMan& manager, bool create, bool note);

    CModifyDocForm Load();
    const std::vector<CArPlaceEntry>& GetPlaces() const { return m_places; }
    bool IsCreate() const { return m_create; }
    // An own note is made or changed (the link dialog opens it numbered).
    bool IsNote() const { return m_note; }
    // The heading being edited (the heading manager's working copy).
    CReportRub& GetWorkingHeading() { return m_manager.GetWorkingHeading(); }
    CArRubMan& GetHeadingManager() { return m_manager; }
    // The report itself is edited: heading text, place and print settings are off.
    bool IsRootEdit() const { return m_rootEdit; }
    // Page header, page number and new numbering apply to top-level documents.
    bool PrintSettingsApply() const { return m_printSettings; }

    // The signature table's columns are fixed.
    bool IsSignatureDocument() const;
    // The structure control the dialog works on.
    CArCtrl& GetCtrl() { return m_ctrl; }

    static int ClampColumnCount(int count);
    // The message a change of control `ctrlId` is refused with (empty:
    // allowed). `notice` is what must be said first of an allowed change.
    std::string ChangeRefusal(int ctrlId, bool digitalFiling, std::string& notice) const;
    // OK pressed: empty when the manager and the parts buffer took the form;
    // else the refusal, with the control to focus.
    std::string Confirm(const CModifyDocForm& form, int& focusCtrl);
    // The document's columns as Load found them.
    const std::vector<CArPartColumn>& LoadedColumns() const { return m_loadedColumns; }

private:
    // No other heading of that name under the parent (without case); one
    // is the document itself when it is changed.
    bool IsNameUnique(const std::string& text, int parentNode) const;
    CArCtrl& m_ctrl;
    CArRubMan& m_manager;
    bool m_create;
    bool m_note;
    bool m_rootEdit = false;
    bool m_printSettings = false;
    std::string m_docId;
    std::vector<CArPlaceEntry> m_places;
    std::vector<CArPartColumn> m_loadedColumns;
    bool m_loaded[4] = {false, false, false, false};
};
