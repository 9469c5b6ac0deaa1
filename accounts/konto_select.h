#pragma once

#include <string>
#include <vector>

class CKontoHanterare;

// The select-account list and its two fields, apart from the window: typing
// a number selects the first line that begins with it, typing part of a name
// the first line that contains it; a chosen line fills both fields.
class CKontoSelectModel
{
public:
    // "<number> <name>" lines.
    void SetLines(std::vector<std::string> lines) { m_lines = std::move(lines); }
    void FillFromStore(const CKontoHanterare& store);
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    void TypeNumber(const std::string& text);
    void TypeName(const std::string& text);
    void ChooseLine(int index);

    const std::vector<std::string>& GetLines() const { return m_lines; }
    int GetSelected() const { return m_selected; }
    const std::string& GetNumberText() const { return m_number; }
    const std::string& GetNameText() const { return m_name; }
    // Whether the confirm button is enabled.
    bool CanConfirm() const { return m_confirm; }

private:
    std::vector<std::string> m_lines;
    int m_selected = -1;
    std::string m_number;
    std::string m_name;
    bool m_readOnly = false;
    bool m_confirm = false;
};
