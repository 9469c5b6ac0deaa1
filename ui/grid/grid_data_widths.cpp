// Column widths of grid data: the width modes, user-dragged widths and their
// saved form in the settings file.
#include <cmath>
#include <limits>

#include "ui/grid/grid_data.h"
#include "util/file/ini_file.h"
#include "util/value/app_support.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
// Rounded a * b / c as the classic MulDiv computes it; -1 when c is 0.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product is formed in 64 bits so that large widths can't overflow before the division.
    const long long p = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    // Half the divisor is added in the direction of the sign, so halves round away from zero: 7 *
    // 1 / 2 gives 4 and -7 * 1 / 2 gives -4.
    const long long q = ((p < 0) != (c < 0)) ? (p - (p < 0 ? half : -half)) / c : (p + (p < 0 ? -half : half)) / c;
    return static_cast<int>(q);
}

// Settings file and section that column widths live in.
bool WidthSettings(std::string& file, std::string& section)
{
    // Works without an application object too: the section name then comes from the default
    // resource string and the file is the default one. Fails only when no section name is found.
    const CAppSupport* app = GetAppSupport();
    const int sectionId = app ? app->GetSettingsSectionId() : CAppSupport::kSettingsSectionId;
    section = (app && !app->m_settingsSectionName.empty()) ? app->m_settingsSectionName : LoadResString(sectionId);
    file = (app && !app->m_settingsFilePath.empty()) ? app->m_settingsFilePath : std::string("tamrell.ini");
    return !section.empty();
}
} // namespace

int CPGridData::GetColumnPercent(int) { return 0; }
int CPGridData::GetColumnMinWidth(int) { return std::numeric_limits<int>::min() + 1; }
int CPGridData::GetColumnMaxWidth(int) { return std::numeric_limits<int>::max(); }
// For both stored limits -1 means no limit, and GetColumnWidth then leaves the width alone.
int CPGridData::GetStoredWidthMin(int) { return -1; }
int CPGridData::GetStoredWidthMax(int) { return -1; }

int CPGridData::GetAvailableWidth()
{
    int width = m_grid ? m_grid->GetClientWidth() : 0;
    if (HasRowTitles())
        width -= GetRowTitleWidth();
    // Never below 1, because CaptureColumnWidths keeps this value as m_referenceWidth, where 0
    // means that no widths are stored.
    return std::max(width, 1);
}

// Gives the width in pixels for modes 3 and 4. The answer is -1 for a column out of range, for
// every other mode, and in mode 4 while nothing is stored.
int CPGridData::GetColumnWidth(int c)
{
    const int cols = GetColCount();
    if (c < 0 || c >= cols)
        return -1;
    const int stored = static_cast<int>(m_storedWidths.size());
    switch (GetColumnWidthMode())
    {
    case 3:
    {
        if (m_referenceWidth != 0 && c < stored)
        {
            int w = m_storedWidths[c].width;
            const int lo = GetStoredWidthMin(c + 1), hi = GetStoredWidthMax(c + 1);
            if (lo != -1)
                w = std::max(w, lo);
            if (hi != -1)
                w = std::min(w, hi);
            return w;
        }
        const int avail = GetAvailableWidth();
        const int w = MulDiv(GetColumnPercent(c), avail, 100);
        // The last column takes up the rounding error of the others when it is within 2 pixels,
        // ending one pixel short of the edge. With 33, 33 and 34 percent of 950, the first two get
        // 314 each, 322 remain and the last returns 321 instead of 323.
        if (c == cols - 1)
        {
            int others = 0;
            for (int i = 0; i < c; ++i)
                others += GetColumnWidth(i);
            const int remaining = avail - others;
            if (others < avail && std::abs(w - remaining) < 3)
                return remaining - 1;
        }
        return w;
    }
    case 4:
    {
        if (m_referenceWidth == 0 || c >= stored)
            return -1;
        int sum = 0;
        for (const CColumnWidth& w : m_storedWidths)
            sum += w.width;
        const int avail = GetAvailableWidth();
        // Once the grid has become narrower than its columns, the reference drops below their sum,
        // which lets later growth be shared out. With a sum of 600 and a reference of 800, an
        // available width of 500 sets it to 599; at 700 the extra 100 is then distributed.
        if (avail < sum && sum < m_referenceWidth)
            m_referenceWidth = sum - 1;
        if (sum >= avail || m_referenceWidth >= sum)
            return m_storedWidths[c].width;
        const int share = MulDiv(avail - sum, 1, stored);
        if (c < stored - 1)
            return m_storedWidths[c].width + share;
        // The last column gets what integer division left over. For 1000 available, a sum of 900
        // and three columns, the first two grow by 33 and the last by 34.
        return m_storedWidths[c].width + avail - share * (stored - 1) - sum;
    }
    default:
        return -1;
    }
}

// Takes the widths now on screen as the stored ones, dropping earlier values and their setByUser
// marks. Grid columns count from 1, hence the shift; without a grid all widths are 0.
void CPGridData::CaptureColumnWidths()
{
    m_storedWidths.assign(std::max(GetColCount(), 0), CColumnWidth());
    for (size_t i = 0; i < m_storedWidths.size(); ++i)
        m_storedWidths[i].width = m_grid ? m_grid->GetKitColumnWidth(static_cast<int>(i) + 1) : 0;
    m_referenceWidth = GetAvailableWidth();
}

void CPGridData::SetColumnWidth(int c, int width)
{
    if (c < 0 || c >= GetColCount())
        return;
    // The first change captures all columns, since the stored widths are only used as a complete
    // set.
    if (m_referenceWidth == 0 || m_storedWidths.empty())
        CaptureColumnWidths();
    // The list may date from a time when there were fewer columns.
    if (c >= static_cast<int>(m_storedWidths.size()))
        return;
    // In mode 2 the right neighbour pays for the change, down to a minimum of 3. With widths 100
    // and 80, dragging the first to 120 leaves 60, and dragging it to 200 leaves 3. This must run
    // before the old width is overwritten below.
    if (GetColumnWidthMode() == 2 && c + 1 < static_cast<int>(m_storedWidths.size()))
    {
        CColumnWidth& next = m_storedWidths[c + 1];
        next.width = std::max(m_storedWidths[c].width + next.width - width, 3);
    }
    m_storedWidths[c].width = width;
    m_storedWidths[c].setByUser = true;
    if (m_grid)
        m_grid->PostToOwner(UM_GRIDCOLUMNSLAIDOUT, c, c);
}

// Percentage of the stored total, such as 25 for 200 out of 800; falls back to the declared
// percentage when nothing usable is stored.
int CPGridData::GetStoredShare(int c)
{
    if (m_referenceWidth != 0 && c >= 0 && c < static_cast<int>(m_storedWidths.size()))
    {
        int sum = 0;
        for (const CColumnWidth& w : m_storedWidths)
            sum += w.width;
        if (sum > 0)
            return MulDiv(m_storedWidths[c].width, 100, sum);
    }
    return GetColumnPercent(c);
}

int CPGridData::GetColumnPrintWidth(int c)
{
    int w = GetColumnWidth(c);
    // Modes without a computed width fall back to the percentage of the client width, or of 1000
    // when the grid has none.
    if (w == -1)
    {
        int width = m_grid ? m_grid->GetClientWidth() : 0;
        if (width < 1)
            width = 1000;
        w = GetColumnPercent(c) * width / 100;
        const int lo = GetStoredWidthMin(c);
        if (lo > w)
            w = lo;
        if (w == -1)
            w = 40;
    }
    // Converts pixels to twips, 1440 to the inch, rounded to the nearest: 100 pixels at 96 per
    // inch give 1500. Negative widths are rounded by their absolute value.
    const int d = GetGridSettings().logPixelsX;
    if (d == 0)
        return 0;
    if (w < 0)
        return -((-w * 1440 + d / 2) / d);
    return (w * 1440 + d / 2) / d;
}

void CPGridData::FormatColumnWidths(std::string& out)
{
    out.clear();
    if (m_referenceWidth == 0)
        return;
    // The layout is the column count, two zeros, the widths and the reference width: widths 100
    // and 150 with reference 400 give "2;0;0;100;150;400". ParseColumnWidths relies on these
    // positions.
    out = std::to_string(m_storedWidths.size()) + ";0;0";
    for (const CColumnWidth& w : m_storedWidths)
        out += ";" + std::to_string(w.width);
    out += ";" + std::to_string(m_referenceWidth);
}

void CPGridData::ParseColumnWidths(const std::string& text)
{
    if (text.empty())
        return;
    std::vector<int> fields;
    size_t start = 0;
    // The <= lets an empty part after a final semicolon count as a field, read as 0. After the
    // last part start passes the end and the loop stops.
    while (start <= text.size())
    {
        const size_t end = std::min(text.find(';', start), text.size());
        fields.push_back(std::atoi(text.substr(start, end - start).c_str()));
        start = end + 1;
    }
    const int n = GetColCount();
    // Widths saved for another number of columns are ignored as a whole. All checks come before
    // the first assignment, so a rejected text leaves the current widths untouched.
    if (fields.empty() || fields[0] != n || static_cast<int>(fields.size()) < n + 4)
        return;
    const int reference = fields[n + 3];
    if (reference == 0)
        return;
    if (static_cast<int>(m_storedWidths.size()) != n)
        m_storedWidths.assign(n, CColumnWidth());
    for (int i = 0; i < n; ++i)
        m_storedWidths[i].width = fields[i + 3];
    m_referenceWidth = reference;
}

bool CPGridData::SaveColumnWidths()
{
    if (!KeepsOwnWidths() || m_widthKey.empty())
        return false;
    std::string file, section;
    if (!WidthSettings(file, section))
        return false;
    std::string text;
    FormatColumnWidths(text);
    // Nothing stored means the key is removed, so old widths don't return at the next load.
    if (text.empty())
        return IniDeleteKey(section.c_str(), m_widthKey.c_str(), file.c_str());
    return IniWriteString(section.c_str(), m_widthKey.c_str(), text.c_str(), file.c_str());
}

bool CPGridData::LoadColumnWidths()
{
    // Cleared before any early return, so a failed load leaves the grid on the widths its mode
    // computes.
    m_storedWidths.clear();
    m_referenceWidth = 0;
    if (!KeepsOwnWidths() || m_widthKey.empty())
        return false;
    std::string file, section;
    if (!WidthSettings(file, section))
        return false;
    std::string text = GetIniString(section.c_str(), m_widthKey.c_str(), "", file.c_str());
    if (text.size() > 400)
        text.resize(400);
    ParseColumnWidths(text);
    if (m_grid)
    {
        m_grid->LayoutColumns();
        m_grid->FitRowHeights();
    }
    // True means the settings were looked up, even when the text was empty or rejected.
    return true;
}
