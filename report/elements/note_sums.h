#pragma once

#include <string>
#include <vector>

// The note-sum tracker of digital reports: while the table values of a note
// are computed, the totals of the tracked notes become the sums of their own
// detail rows (by element name). One process-wide tracker.

// Whether the tracker works now: digital submission on under a regime, and
// regime K3 or template version 21 or 33. Regime 0 clears the flag.
bool NoteSumsGateOpen();

// Level 2 (a note heading) starts the note of that id, level 1 ends
// tracking; both empty the sums. Gated; the second form is not.
void StartNoteSums(const std::string& docId, int level);
void StartNoteSumsUngated(const std::string& docId, int level);
void SetNoteSumsActive(const std::string& docId, bool active);
bool IsNoteSumActive();
bool IsTrackedNote(const std::string& docId);
void ResetNoteSums();
const std::string& CurrentNoteSumNote();

// Adds a whole-number value text ("#SUM#" and empty texts are left out).
void AddToNoteSum(const std::string& valueText, bool currentPeriod, bool negate);
// The chosen sum as the cell value: "#" invalid, "" empty, else its digits
// with the locale's separators; `reset` empties the sum afterwards.
void WriteNoteSum(bool currentPeriod, std::string& cellValue, bool reset);
// Acts on one cell of the current note by its row's element name.
void ProcessNoteSumCell(const std::string& elementName, const std::string& valueText, bool currentPeriod,
                        std::string& cellValue);

// The note ids and element names the tracker acts on, for checks of the names.
struct CNoteSumElement
{
    const char* note;
    const char* elementName;
};
std::vector<CNoteSumElement> NoteSumElements();
