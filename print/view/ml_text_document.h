#pragma once

#include "print/print_data.h"

#include <string>

// Builds a long "@"-marked text from the sections of a text resource:
// "[Name]" sections, "Tabell:" sections whose tab-separated rows become
// columns, and "%name%" fields filled with values. Printable as it stands.
class CMLTextDocument : public CPrintData
{
public:
    // Where the program's text resources come from (name and type); false
    // when there is no such resource.
    static inline bool (*s_loadResource)(const std::string& name, int type, std::string& bytes) = nullptr;

    // Empties the output and reads the source; false when it cannot be read.
    bool LoadSource(const std::string& name, int type);
    // The source as the resource would give it (its last two bytes, the
    // closing line end, are dropped).
    void SetSource(const std::string& bytes);

    bool AppendSection(const std::string& name);
    bool ClearAndAppendSection(const std::string& name);
    void AppendText(const std::string& text) { m_output += text; }
    // Fills "%name%" and "%name " with the value; '@' in the value stays a
    // plain character. True when something was replaced.
    bool ReplaceField(const std::string& name, const std::string& value);

    void ResetColumns();
    bool SetColumn(int index, int position, int alignment);
    bool ConvertTable(std::string& text);
    void AppendRowTemplate();
    static std::string CellName(int row, int column);
    std::string CurrentCellName(int column) const { return CellName(m_row, column); }
    // False while a "%" placeholder is left unfilled.
    bool IsComplete() const;

    // Shows the output in the long-text dialog; returns its result.
    int ShowInDialog(int width = -1, int height = -1);

    const std::string& GetOutput() const { return m_output; }
    void SetDocumentTitle(const std::string& title) { m_title = title; }

    int PrintContents(unsigned flags) override;
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }

private:
    static constexpr int kMaxColumns = 20;
    std::string m_title = "#";
    std::string m_output;
    std::string m_source;
    int m_columnCount = 0;
    int m_alignment[kMaxColumns] = {};
    int m_position[kMaxColumns] = {};
    int m_row = -1;
};
