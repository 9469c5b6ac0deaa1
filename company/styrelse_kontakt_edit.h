#pragma once

#include <map>
#include <string>

#include "company/styrelse_kontakt.h"

// The role rules of the board-member dialog over a working copy of one
// person. Taking a marker or role from another person (after the user said
// yes) is staged: the list changes only when the edit is committed, so a
// cancelled dialog leaves every person as it was.
class CStyrelseKontaktEdit
{
public:
    struct CSettings
    {
        bool hasAuditor = false;
        bool auditorIsFirm = false; // AuditorElection 1
        bool digitalFiling = false;
    };

    // `edited` is the listed person (or a new one not yet in the list).
    CStyrelseKontaktEdit(CStyrelseKontaktLista& list, const CStyrelseKontakt& edited, CSettings settings);

    CStyrelseKontakt& Working() { return m_working; }
    const CStyrelseKontakt& Working() const { return m_working; }

    bool MaySignCertificate(const CStyrelseKontakt& person) const;
    bool MayBePrincipalAuditor(const CStyrelseKontakt& person) const;

    // Ticking marker 9, 13, 14 or 15: false when refused (the box stays
    // unticked); a yes to taking it over from another person stages that.
    bool TickMarker(int roll);
    // A new choice in the meeting-role or report-role list; false when the
    // user kept the old value.
    bool ChooseMeetingRole(int role);
    bool ChooseArRole(int role);
    // The rules run after every change (arRoleChanged: the report role was
    // just chosen).
    void ApplyRules(bool arRoleChanged);

    // The OK checks: empty when the edit may be committed, else the first
    // control to get the focus (and the message was shown).
    int CheckForOk(const std::string& storedEmail);
    // Copies the working copy into `target` and applies the staged changes
    // to the other persons.
    void Commit(CStyrelseKontakt& target);

    // The staged state of a person of the list (the person itself when
    // nothing is staged).
    const CStyrelseKontakt& View(const CStyrelseKontakt& person) const;

private:
    CStyrelseKontakt& Stage(const CStyrelseKontakt& person);
    const CStyrelseKontakt* FindHolder(int roll) const;
    static void ApplySigningRule(CStyrelseKontakt& person);

    CStyrelseKontaktLista& m_list;
    CStyrelseKontakt m_working;
    CSettings m_settings;
    std::map<int, CStyrelseKontakt> m_staged; // by id
};
