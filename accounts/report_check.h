#pragma once

#include <vector>

// What the ready-mark check needs of a heading of the annual report: its id
// and ready mark, the tables and texts of its active alternative (each able
// to say whether its value comes from one of a list of accounts) and its
// sub-headings. The report model implements it.
class IKontoReportHeading
{
public:
    virtual ~IKontoReportHeading() = default;
    virtual bool HasId() const = 0;
    virtual int GetStatus() const = 0;
    virtual void SetStatus(int status) = 0;
    // False when the heading has no active alternative.
    virtual bool HasActiveAlternative() const = 0;
    virtual int GetTableCount() const = 0;
    virtual bool TableRefersToKonton(int table, const std::vector<int>& numbers) const = 0;
    virtual int GetTextCount() const = 0;
    virtual bool TextRefersToKonton(int text, const std::vector<int>& numbers) const = 0;
    virtual int GetSubHeadingCount() const = 0;
    virtual IKontoReportHeading* GetSubHeading(int index) const = 0;
};

// Walks the headings: a ready heading whose active alternative takes an
// amount from one of the accounts (in any of its tables or texts) becomes
// "Ändrad" and is not descended into; every other heading is descended into.
class CRepVisitorCheckKonto
{
public:
    explicit CRepVisitorCheckKonto(const std::vector<int>* numbers) : m_numbers(numbers) {}
    void VisitRub(IKontoReportHeading& heading);

private:
    const std::vector<int>* m_numbers;
};
