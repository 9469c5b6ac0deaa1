#pragma once

#include <map>
#include <string>
#include <vector>

#include "closing/closing_hooks.h"
#include "util/value/date.h"
#include "util/value/num_types.h"

// A note of the control balance sheet: number, heading and text (lines
// separated by CR LF).
struct CNot
{
    std::string number;
    std::string heading;
    std::string text;
};

// A person who signs the control balance sheet: name and role.
struct CKontrollBalansStyrelseKontakt
{
    std::string name;
    std::string role;
};

// What the user enters on the control balance sheet of the open closing:
// its date, the note references and adjustments per balance-sheet row, the
// notes, the signers and the auditor's statement. The amounts themselves
// are computed from the templates each time (CKBBRHandler).
class CKontrollBalansData
{
public:
    // 2 K2, 3 K3, 0 none: note 1 names the framework of the ordinary accounts.
    explicit CKontrollBalansData(int regime = 2);

    // Clears the dates, maps, place and statement; without `keepLists` also
    // the notes, signers and firm name, and then, unless `noDefaultNotes`,
    // makes the 15 default notes.
    void Clear(bool keepLists, bool noDefaultNotes);
    void CreateDefaultNotes();
    void SetRegime(int regime) { m_regime = regime; }

    // The file "Kb.bin": item lines in Windows-1252 (see the source).
    std::string MakeFileBytes() const;
    // Reads a file's lines; no note read gives the default notes. False (and
    // `error` set) when the file exists but cannot be read; a missing file
    // leaves the record empty without notes.
    bool ReadFile(const std::string& path, std::string* error = nullptr);

    bool HasNoteTexts() const;
    std::string GetNoteNumber(int rowId) const;
    void SetNoteNumber(const std::string& text, int rowId);
    // False (amount unchanged) when the row has no stored adjustment.
    bool GetAdjustment(int rowId, CNum2& amount) const;
    // Stores the amount rounded half away from zero to whole units.
    void StoreAdjustment(const CNum2& amount, int rowId);

    CPDateEx m_date{};
    std::map<std::string, std::string> m_noteNumbers;
    std::map<std::string, std::string> m_adjustments;
    std::vector<CNot> m_notes;
    std::vector<CKontrollBalansStyrelseKontakt> m_boardSigners;
    CPDateEx m_signatureDate{};
    std::string m_signaturePlace;
    std::vector<CKontrollBalansStyrelseKontakt> m_auditorSigners;
    std::string m_statement;
    std::string m_firmName;

private:
    int m_regime;
};

// The control balance sheet as the closing's side file "Kb.bin" (read for
// record files of version 184 and later).
class CKbSideFile : public IClosingSideFile
{
public:
    // `regime` is the closing's rules (0 none, 2 K2, 3 K3) that note 1 of
    // the default notes names; null keeps the data's own.
    explicit CKbSideFile(CKontrollBalansData& data, const int* regime = nullptr) : m_data(data), m_regime(regime) {}
    std::string GetFileName() const override { return "Kb.bin"; }
    void Clear() override { m_data.Clear(false, false); }
    bool Write(CPCacheFile& file) override;
    bool Load(const std::string& path, int fileVersion) override;
    // A new closing starts without the earlier date, references and
    // adjustments; one not copied from an earlier closing also gets the
    // default notes of the rules chosen for it.
    void StartNewClosing(bool basedOnEarlier);

private:
    void TakeRegime();

    CKontrollBalansData& m_data;
    const int* m_regime;
};

// The program's control balance sheet (one closing is open at a time).
CKontrollBalansData& GetKontrollBalansData();
