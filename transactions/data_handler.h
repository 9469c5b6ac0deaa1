#pragma once

// The common base of the program's record stores (the voucher stores and the
// action lists): something that holds a counted list of items.
class CDataHandler
{
public:
    virtual ~CDataHandler() = default;
    // The number of items in the store.
    virtual int GetCount() const = 0;
};
