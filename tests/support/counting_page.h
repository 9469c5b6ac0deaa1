#pragma once

#include <string>

#include "ui/frame/page_table.h"

// An open page in a free slot of the page table, counting the updates it is
// told of (the page-table broadcast after a change shown on many pages).
class CCountingPage : public IPageView
{
public:
    explicit CCountingPage(unsigned slot = 61) : m_slot(slot) { GetPageTable().SetWindow(this, m_slot); }
    ~CCountingPage() override { GetPageTable().ClearWindow(m_slot); }
    CCountingPage(const CCountingPage&) = delete;
    CCountingPage& operator=(const CCountingPage&) = delete;
    std::string GetTitle() const override { return "Räknare"; }
    void ActivateFrame() override {}
    long OnUpdatePages() override { return ++updates; }
    int updates = 0;

private:
    unsigned m_slot;
};
