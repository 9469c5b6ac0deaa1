#pragma once

// Scaffolding shared by the report editor's window tests: a change lock that
// answers as the test tells it, a page dialog shown alone in a frame, the
// test report loaded for the annual-report page and that page opened on it.

#include <vector>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "ui/frame/base_dialog.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/ar_ctrl.h"
#include "report/editor/ar_doc_tree.h"
#include "report/editor/modify_doc_model.h"
#include "report/editor/view/ar_dlg.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/file_ops.h"

namespace ardlgtest
{
// A change lock that answers the unlock question with `answer` and counts
// the questions. While it lives it is the lock the page dialogs ask.
class CScriptedLock : public IChangeLock
{
public:
    explicit CScriptedLock(bool isLocked = true, bool answers = false) : locked(isLocked), answer(answers)
    {
        CTamrellBaseDialog::SetChangeLock(this);
    }
    ~CScriptedLock() override { CTamrellBaseDialog::SetChangeLock(nullptr); }
    CScriptedLock(const CScriptedLock&) = delete;
    CScriptedLock& operator=(const CScriptedLock&) = delete;

    bool IsLocked() const override { return locked; }
    bool WasUnlocked(bool) const override { return false; }
    bool ConfirmUnlockForChange(bool) override
    {
        ++questions;
        return answer;
    }

    bool locked;
    bool answer;
    int questions = 0;
};

// Creates `dialog` in `frame`, fills the frame with it and shows it.
template <class Dialog>
void ShowAlone(Dialog* dialog, wxFrame* frame)
{
    EXPECT_TRUE(dialog->Create(frame));
    windowtest::ShowAlone(dialog, frame);
}

// Puts a page dialog alone in a new frame of `size` and shows it.
template <class Dialog>
wxFrame* ShowInFrame(Dialog* dialog, const wxSize& size, const char* title = "Tamrell")
{
    // `size` is the room inside the frame: a window manager's title bar and
    // borders come on top of it, as on the user's desktop.
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8(title));
    frame->SetClientSize(size);
    ShowAlone(dialog, frame);
    windowtest::WaitFramed(*frame);
    return frame;
}

inline void CloseFrame(wxFrame* frame)
{
    frame->Destroy();
    windowtest::ProcessEvents();
}

// The first document line followed by a sub-document, -1 for none.
inline int FirstDocumentWithSubDocument(const std::vector<CArTreeLine>& lines)
{
    for (int i = 0; i + 1 < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].depth == 0 && lines[static_cast<std::size_t>(i) + 1].depth == 1)
            return i;
    return -1;
}

// The first document line other than `except`, -1 for none.
inline int OtherDocument(const std::vector<CArTreeLine>& lines, int except)
{
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (i != except && lines[static_cast<std::size_t>(i)].depth == 0)
            return i;
    return -1;
}

// The first window of type T in `window` or below it.
template <class T>
T* FindWindowOfType(wxWindow* window)
{
    if (auto* found = dynamic_cast<T*>(window))
        return found;
    for (wxWindow* child : window->GetChildren())
    {
        if (T* found = FindWindowOfType<T>(child))
            return found;
    }
    return nullptr;
}

// The first window of type T in any open top-level window.
template <class T>
T* FindOpenWindow()
{
    for (wxWindow* top : wxTopLevelWindows)
    {
        if (T* found = FindWindowOfType<T>(top))
            return found;
    }
    return nullptr;
}

// The closing the test report was written for: K2, digital, version 21.
class CK2Closing : public CNeutralReportClosing
{
public:
    CK2Closing()
    {
        m_version.SetRegime(2);
        m_digital = true;
        m_version.SetVersion(21);
    }
};

// Loads the test report. The file marks a document ready; with
// `clearReadyMarks` the documents change without the ready-mark question.
inline bool LoadTestReport(CReportCtrl& report, bool clearReadyMarks)
{
    if (!report.LoadDataFile(TAMRELL_TEST_DATA_DIR "/report/data_k2.txt"))
        return false;
    if (!clearReadyMarks)
        return true;
    CReportDoc* data = report.GetDataDoc();
    if (!data)
        return false;
    for (const CArTreeLine& line : BuildDocumentTree(*data))
        line.heading->m_status = 0;
    return true;
}

// Writes the template of two headings, "Förvaltningsberättelse" and
// "Balansräkning", a new report is made from.
inline void WriteTwoHeadingTemplate(const CTestLocations& where)
{
    WriteFileAtomically(where.GetTemplateFilePath(where.templateName),
                        DefinitionText("\\MALLFIL", "\\K2TAMRELL",
                                       Heading("Förvaltningsberättelse", "Std", "Text A", "\\K2ALT") +
                                           Heading("Balansräkning", "Std", "Text B", "\\K2ALT")));
}

// The document dialog's model on the report's first document, with the
// controller and heading manager prepared as the page prepares them.
struct CFirstDocumentModel
{
    explicit CFirstDocumentModel(CReportCtrl& report) : prepared(Prepare(report)) {}
    bool Prepare(CReportCtrl& report)
    {
        ctrl.Attach(&report);
        ctrl.SelectNode(0);
        ctrl.PrepareHeadingManager(manager);
        manager.SetSource(false);
        return true;
    }

    // In this order: the model is made from the prepared two.
    CArCtrl ctrl;
    CArRubMan manager;
    bool prepared;
    CModifyDocModel model{ctrl, manager, false, false};
};

// The annual-report page on the test report under a closing of type
// `Closing`, with its message boxes scripted. OpenPage shows it.
template <class Closing>
class CArPageTest : public ::testing::Test
{
protected:
    ~CArPageTest() override
    {
        CTamrellBaseDialog::SetChangeLock(nullptr);
        if (frame)
            CloseFrame(frame);
    }
    void OpenPage(const wxSize& size)
    {
        dialog = new CArDlg(&report);
        frame = ShowInFrame(dialog, size);
    }
    // Creates `page` in the frame and shows it where the page dialog was.
    template <class Page>
    bool ShowInPlaceOfPage(Page* page)
    {
        if (!page->Create(frame))
            return false;
        frame->GetSizer()->Replace(dialog, page);
        dialog->Hide();
        frame->Layout();
        windowtest::ProcessEvents();
        return true;
    }

    Closing closing;
    CScopedReportClosing scopeClosing{&closing};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CReportCtrl report;
    wxFrame* frame = nullptr;
    CArDlg* dialog = nullptr;
};
} // namespace ardlgtest
