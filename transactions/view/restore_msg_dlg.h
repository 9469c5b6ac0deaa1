#pragma once

#include <string>

#include <wx/dialog.h>

struct CMessageBoxRequest;

// "Återställ säkerhetskopia": whether one closing of one company is to be
// restored. Ends with 10 (yes), 11 (yes to the remaining files), 12 (no), 13
// (on to the next company) or wxID_CANCEL (stop restoring).
class CRestoreMsgDlg : public wxDialog
{
public:
    static constexpr int kYes = 10;
    static constexpr int kYesToAll = 11;
    static constexpr int kNo = 12;
    static constexpr int kNextCompany = 13;

    // `question`: the restore's question, naming the closing and the company.
    CRestoreMsgDlg(wxWindow* parent, const std::string& question);
    std::string GetQuestion() const { return m_question; }
    // As a click on the answer's button.
    void Answer(int result);

private:
    std::string m_question;
};

// Shows the restore's question (template 208) in the dialog: the answer's
// position among the request's five buttons (5: stop).
int RunRestoreQuestion(CMessageBoxRequest& request);
// Makes the program's window presenter show the restore's question in the dialog.
void InstallRestoreQuestion();
