#pragma once

#include <functional>
#include <memory>

#include "ui/grid/grid_combo2.h"
#include "ui/grid/grid_data2_view.h"
#include "ui/grid/grid_window.h"

// The grid of the second family: a CPGrid bound to a CPGridData2. The data
// is seen through a CGridData2View, so editing, sorting, the search box,
// menus and row commands are the CPGrid's own; the arrow keys wrap column by
// column, and a combo cell passes Up and Down to the grid while its list is
// closed.
class CPGrid2 : public CPGrid
{
public:
    static constexpr int kPrintCentreCommand = 33056;

    CPGrid2(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize);
    ~CPGrid2() override;

    // Binds the data (none: false); a previous data object is let go.
    bool AttachData(CPGridData2* data);
    void SetData(CPGridData2* data);
    CPGridData2* GetData2() const { return m_data2; }

    // The height of the title row and every data row.
    int GetContentHeight() const;
    // Asks the owner to open the print centre.
    void OpenPrintCentre();

    void MoveByKey(int direction, int key) override;
    void AdjustCellAttr(wxGridCellAttr& attr, int row, int col) override;
    void DataDestroyed() override;

    // Called with true after every store the data accepted (the closing's
    // modified mark); never for a refused store.
    std::function<void(bool)> m_setModified;

private:
    void Unbind2();

    CPGridData2* m_data2 = nullptr;
    std::unique_ptr<CGridData2View> m_view;
    wxGridCellEditor* m_combo = nullptr;
    wxGridCellEditor* m_list = nullptr;
};
