#pragma once

#include <string>

#include "print/print_data.h"
#include "transactions/actions/atgard_hanterare.h"

// The printout of one action list: each action's text, status, comment and
// reference in four bands, then the list's note.
class CResAtgardsPrint : public CPrintData
{
public:
    // filter 0 all, 1 not done, 2 done; kind 0 general, 1 annual report, 2
    // one main appendix's actions.
    CResAtgardsPrint(int filter, const CAtgardListBase& store, int kind) : m_filter(filter), m_store(store), m_kind(kind) {}

    void SetNote(const std::string& note) { m_note = note; }
    void SetRekoRex(const std::string& setting) { m_rekoRex = setting; }
    void SetBodyFont(const std::string& face, int size)
    {
        m_face = face;
        m_size = size;
    }

    int OnPageTop(int argument, int pageInGroup) override;
    int PrintContents(unsigned flags) override;

private:
    // "Kontroller", "Status", "Kommentar" and "Hänvisning" over their bands.
    void PrintColumnHeads();

    int m_filter;
    const CAtgardListBase& m_store;
    int m_kind;
    std::string m_note;
    std::string m_rekoRex;
    std::string m_face = "Arial";
    int m_size = 10;
    // While the actions print, each page they go on to heads their bands again.
    bool m_inTable = false;
};
