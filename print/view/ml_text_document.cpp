/*
 * Cuts named sections out of a text resource and joins them into one marked-up output text, which
 * can then be shown in a dialog or printed. The source has to be set first, sections are then
 * appended, and fields are filled last, since ReplaceField works on the output gathered so far. A
 * section whose name starts with "Tabell:" is turned into column rows on its way in. That
 * conversion borrows the output member as its work area and uses the same row template and field
 * filling that callers can use by hand.
 */
#include "print/view/ml_text_document.h"

#include "print/ml_dc.h"
#include "print/view/ml_text_dlg.h"

#include <cctype>
#include <vector>

namespace
{
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}
}

bool CMLTextDocument::LoadSource(const std::string& name, int type)
{
    // The output is emptied even when loading fails, while the earlier source then stays in place.
    m_output.clear();
    std::string bytes;
    if (!s_loadResource || !s_loadResource(name, type, bytes))
        return false;
    SetSource(bytes);
    return true;
}

void CMLTextDocument::SetSource(const std::string& bytes)
{
    m_output.clear();
    // The line end put in front lets AppendSection find a heading on the very first line with the
    // same search as the later ones. Fewer than two bytes leave just that line end.
    m_source = "\r\n" + bytes.substr(0, bytes.size() >= 2 ? bytes.size() - 2 : 0);
}

bool CMLTextDocument::AppendSection(const std::string& name)
{
    const std::string key = "\r\n[" + name + "]";
    const std::size_t at = m_source.find(key);
    if (at == std::string::npos)
        return false;
    std::size_t start = m_source.find("\r\n", at + key.size());
    if (start == std::string::npos)
        return true; // the section is empty
    start += 2;
    // The search starts at the heading's own line end, so that a heading following directly is
    // seen. In "\r\n[A]\r\n[B]" the text of A would start at 7 and next is 5; next + 2 == start
    // then marks the section as empty.
    const std::size_t next = m_source.find("\r\n[", start - 2);
    std::string section = m_source.substr(start, next == std::string::npos || next < start ? std::string::npos
                                                                                            : next - start);
    if (next != std::string::npos && next + 2 == start)
        section.clear();
    if (name.rfind("Tabell:", 0) == 0)
        ConvertTable(section);
    m_output += section;
    return true;
}

bool CMLTextDocument::ClearAndAppendSection(const std::string& name)
{
    m_output.clear();
    return AppendSection(name);
}

bool CMLTextDocument::ReplaceField(const std::string& name, const std::string& value)
{
    const std::string closed = "%" + name + "%";
    const std::string open = "%" + name + " ";
    const std::string escaped = EscapeMLText(value);
    bool replaced = false;
    // The search resumes behind the inserted text, so a value that contains its own placeholder is
    // not expanded again and the loop ends.
    std::size_t pos = 0;
    for (;;)
    {
        std::size_t at = m_output.find(closed, pos);
        if (at != std::string::npos)
        {
            m_output.replace(at, closed.size(), escaped);
            pos = at + escaped.size();
            replaced = true;
            continue;
        }
        at = m_output.find(open, pos);
        if (at == std::string::npos)
            break;
        // The space that ends this form belongs to the surrounding text and is put back.
        m_output.replace(at, open.size(), escaped + " ");
        pos = at + escaped.size() + 1;
        replaced = true;
    }
    return replaced;
}

void CMLTextDocument::ResetColumns()
{
    m_columnCount = 0;
    m_row = -1;
}

bool CMLTextDocument::SetColumn(int index, int position, int alignment)
{
    if (index < 0 || index >= kMaxColumns)
        return false;
    m_position[index] = position;
    m_alignment[index] = alignment;
    // The count is the highest index set plus one. ResetColumns leaves old positions and
    // alignments in the arrays, so each column below the count has to be set again.
    if (m_columnCount < index + 1)
        m_columnCount = index + 1;
    return true;
}

std::string CMLTextDocument::CellName(int row, int column)
{
    return "r" + std::to_string(row) + "k" + std::to_string(column);
}

void CMLTextDocument::AppendRowTemplate()
{
    // The row moves on before anything is written, so CurrentCellName names the cells of the row
    // just added.
    ++m_row;
    std::string line;
    for (int j = 0; j < m_columnCount; ++j)
    {
        const std::string placeholder = "%" + CellName(m_row, j) + "%";
        if (m_position[j] == 0)
        {
            line += placeholder;
            continue;
        }
        // Two digits are written: 7 gives "07", and 12 gives "012" cut to "12". Cell 1 of row 0 at
        // position 45 becomes "@h%r0k1%@45" with alignment 2, otherwise "@v45%r0k1%".
        std::string digits = "0" + std::to_string(m_position[j]);
        digits = digits.substr(digits.size() - 2);
        if (m_alignment[j] == 2)
            line += "@h" + placeholder + "@" + digits;
        else
            line += "@v" + digits + placeholder;
    }
    m_output += line + "\r\n";
}

bool CMLTextDocument::ConvertTable(std::string& text)
{
    const std::size_t cr = text.find('\r');
    const std::string header = text.substr(0, cr);
    std::string rows;
    // The limit keeps substr in range when the text ends right after the '\r'.
    if (cr != std::string::npos)
        rows = text.substr(std::min(text.size(), cr + 2));

    ResetColumns();
    const std::vector<std::string> fields = SplitTabs(header);
    for (std::size_t j = 0; j < fields.size() && j < static_cast<std::size_t>(kMaxColumns); ++j)
    {
        const std::string& f = fields[j];
        // A field such as " H45" gives alignment 2 and position 45. The first character after the
        // spaces is skipped whatever it is, and at most two digits are read. A blank field gives
        // position 0, which AppendRowTemplate writes without a mark.
        std::size_t i = f.find_first_not_of(' ');
        int alignment = 0;
        if (i != std::string::npos && (f[i] == 'H' || f[i] == 'h'))
            alignment = 2;
        int position = 0;
        if (i != std::string::npos)
        {
            ++i;
            for (int d = 0; d < 2 && i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])); ++d, ++i)
                position = position * 10 + (f[i] - '0');
        }
        SetColumn(static_cast<int>(j), position, alignment);
    }

    // AppendRowTemplate and ReplaceField write to m_output, so the text gathered so far is set
    // aside here and swapped back at the end.
    std::string saved;
    saved.swap(m_output);
    m_row = -1;
    std::size_t start = 0;
    while (start < rows.size())
    {
        std::size_t end = rows.find("\r\n", start);
        const std::string line = rows.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? rows.size() : end + 2;
        // A line without tabs is copied as it is and takes no row number.
        if (line.find('\t') == std::string::npos)
        {
            m_output += line + "\r\n";
            continue;
        }
        AppendRowTemplate();
        // Missing cells are filled with an empty text, so that their placeholders do not stay in
        // the row; cells beyond the column count are dropped.
        const std::vector<std::string> cells = SplitTabs(line);
        for (int j = 0; j < m_columnCount; ++j)
            ReplaceField(CellName(m_row, j), j < static_cast<int>(cells.size()) ? cells[j] : std::string());
    }
    text.swap(m_output);
    m_output.swap(saved);
    return true;
}

bool CMLTextDocument::IsComplete() const
{
    const std::size_t at = m_output.find('%');
    if (at == std::string::npos || at + 1 >= m_output.size())
        return true;
    const char next = m_output[at + 1];
    return !(next >= 'A' && next <= 'z');
}

int CMLTextDocument::ShowInDialog(int width, int height)
{
    return CMLTextDlg::RunModal(nullptr, [&] {
        auto* dialog = new CMLTextDlg(true, 903, width);
        dialog->SetTitleText(m_title);
        dialog->SetFont("Arial", 11);
        dialog->SetText(m_output);
        if (height != -1)
            dialog->SetHeight(height);
        return dialog;
    });
}

int CMLTextDocument::PrintContents(unsigned)
{
    // Empty output prints nothing but still returns 1.
    if (!m_output.empty())
        PrintWrappedText(m_output, "Arial", 11, 0, 100);
    return 1;
}
