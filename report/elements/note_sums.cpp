/*
 * Sums the detail rows of certain notes while their cells are computed, and puts the sums into the
 * cells of the total rows. One process-wide tracker holds the current note and a separate sum for
 * each of the two period columns. A note heading starts it, after which ProcessNoteSumCell decides
 * by element name whether a cell is added, overwritten with a sum or left alone. A written total
 * normally empties its sum, so detail rows have to be processed before their total row. The
 * version gate is asked in StartNoteSums, not again for each cell.
 */
#include "report/elements/note_sums.h"

#include <initializer_list>
#include <iterator>

#include "report/model/report_closing.h"
#include "util/value/char_case.h"
#include "util/value/num_types.h"

namespace
{
// State of the note being summed. While `active` is false, `note` is empty, because each function
// that changes the flag sets the id along with it.
struct CTracker
{
    bool active = false;
    std::string note;
    CNum0E current;
    CNum0E other;
    // The sums start empty rather than zero: WriteNoteSum shows an empty sum as a blank cell, so a
    // note without amounts gets no "0".
    CTracker()
    {
        current.SetEmpty();
        other.SetEmpty();
    }
    // Clears both period columns at once. A caller handling one column's cell also discards what
    // the other column has gathered.
    void EmptySums()
    {
        current.SetEmpty();
        other.SetEmpty();
    }
};

CTracker& Tracker()
{
    // Built on the first call, so callers do not depend on the initialization order of other
    // static objects.
    static CTracker tracker;
    return tracker;
}

// The one combination in which the tax note is not summed. Both IsTrackedNote and
// ProcessNoteSumCell ask it.
bool IsDigitalK3Version33()
{
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    return version.GetRegime() == 3 && version.IsDigital() && version.GetStoredVersion() == 33;
}

// Compares whole names without case, so "StalldaSakerheter" does not match the longer names that
// begin with it.
bool In(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
    {
        if (TextEqualsNoCase(name, candidate))
            return true;
    }
    return false;
}

// Note ids of the tracked notes.
constexpr const char* kTaxNote = "NotSkattPeriodensResultat";
constexpr const char* kAppropriationsNote = "NotBokslutsdispositioner";
constexpr const char* kDeferredTaxNote = "NotUppskjutenSkatt";
constexpr const char* kPledgedNote = "NotStalldaSakerheter";
constexpr const char* kPrepaidNote = "NotForutbetaldaKostnaderUpplupnaIntakter";
constexpr const char* kUntaxedNote = "NotObeskattadeReserverPeriodiseringsfonder";
constexpr const char* kProfitNote = "Resultatdisposition_Forvaltningsberattelse";
constexpr const char* kAccruedNote = "NotUpplupnaKostnaderForutbetaldaIntakter";
constexpr const char* kCashFlowNote = "NotJusteringPosterInteIngarKassaflode";
// Every element name that a tracked note acts on (ProcessNoteSumCell).
const CNoteSumElement kNoteSumElements[] = {
    {kTaxNote, "AvstamningEffktivSkattEnligtGallandeSkattesats"},
    {kTaxNote, "AvstamningEffktivSkattVasentligPostBelopp"},
    {kTaxNote, "AvstamningEffktivSkattVasentligPost"},
    {kTaxNote, "_AvstamningEffktivSkattVasentligPost"},
    {kAppropriationsNote, "ForandringErsattningsfondAbstract"},
    {kAppropriationsNote, "ForandringErsattningsfond"},
    {kAppropriationsNote, "OvrigaBokslutsdispositioner"},
    {kDeferredTaxNote, "UppskjutenSkattefordran"},
    {kDeferredTaxNote, "UppskjutenSkatteskuld"},
    {kDeferredTaxNote, "UppskjutenSkattSkillnaderSkattefodran"},
    {kDeferredTaxNote, "UppskjutenSkattSkillnaderKvittasUppskjutenSkattefordran"},
    {kDeferredTaxNote, "UppskjutenSkattSkillnaderSkatteskuld"},
    {kDeferredTaxNote, "UppskjutenSkattSkillnaderKvittasUppskjutenSkatteskuld"},
    {kPledgedNote, "StalldaSakerheter"},
    {kPledgedNote, "StalldaSakerheterEgnaSkulderAvsattningarBelopp"},
    {kPledgedNote, "OvrigaStalldaSakerheterEgnaSkulderAvsattningarBelopp"},
    {kPledgedNote, "StalldaSakerheterFormanKoncernIntresseGemensamtStyrdaForetagBelopp"},
    {kPledgedNote, "StalldaSakerheterFormanAndraBelopp"},
    {kPledgedNote, "StalldaSakerheterEgnaSkulderAvsattningar"},
    {kPledgedNote, "OvrigaStalldaSakerheterEgnaSkulderAvsattningar"},
    {kPledgedNote, "StalldaSakerheterFormanKoncernIntresseGemensamtStyrdaForetag"},
    {kPledgedNote, "StalldaSakerheterFormanAndra"},
    {kPrepaidNote, "ForutbetaldaKostnaderUpplupnaIntakter"},
    {kPrepaidNote, "ForutbetaldaKostnaderUpplupnaIntakterUpparbetadEjFaktureradIntakt"},
    {kPrepaidNote, "ForutbetaldaKostnaderUpplupnaIntakterForutbetaldHyreskostnad"},
    {kPrepaidNote, "UpparbetadEjFaktureradIntakt"},
    {kPrepaidNote, "ForutbetaldaKostnaderUpplupnaIntakterForutbetaldRantekostnad"},
    {kPrepaidNote, "ForutbetaldaKostnaderUpplupnaIntakterForutbetaldForsakringspremie"},
    {kPrepaidNote, "ForutbetaldaKostnaderUpplupnaIntakterUpplupnaIntakter"},
    {kPrepaidNote, "ForutbetaldaKostnaderUpplupnaIntakterUpplupnaRanteintakter"},
    {kPrepaidNote, "OvrigaForutbetaldaKostnaderUpplupnaIntakterInterimspost"},
    {kPrepaidNote, "OvrigaForutbetaldaKostnaderUpplupnaIntakterBelopp"},
    {kPrepaidNote, "OvrigaForutbetaldaKostnaderUpplupnaIntakter"},
    {kUntaxedNote, "ObeskattadeReserver"},
    {kUntaxedNote, "PerioderingsfonderSpecifikationBelopp"},
    {kUntaxedNote, "PerioderingsfonderSpecifikation"},
    {kUntaxedNote, "AckumuleradeOveravskrivningar"},
    {kUntaxedNote, "AndraObeskattadeReserverPerTyp"},
    {kUntaxedNote, "ErsattningsfonderPerTyp"},
    {kUntaxedNote, "ErsattningsfonderBelopp"},
    {kUntaxedNote, "Ersattningsfonder"},
    {kUntaxedNote, "AndraObeskattadeReserverBelopp"},
    {kUntaxedNote, "AndraObeskattadeReserver"},
    {kProfitNote, "FrittEgetKapitalEfterUtdelningBeslutadExtraBolagsstamma"},
    {kProfitNote, "Overkursfond"},
    {kProfitNote, "BalanseratResultat"},
    {kProfitNote, "AretsResultatEgetKapital"},
    {kProfitNote, "UtdelningBeslutadExtraBolagsstamma"},
    {kAccruedNote, "UpplupnaKostnaderForutbetaldaIntakter"},
    {kAccruedNote, "FaktureradEjUpparbetadIntakt"},
    {kAccruedNote, "UpplupnaKostnaderForutbetaldaIntakterUpplupnaLoner"},
    {kAccruedNote, "UpplupnaKostnaderForutbetaldaIntakterUpplupnaSemesterloner"},
    {kAccruedNote, "UpplupnaKostnaderForutbetaldaIntakterUpplupnaSocialaAvgifter"},
    {kAccruedNote, "UpplupnaKostnaderForutbetaldaIntakterUpplupnaRantekostnader"},
    {kAccruedNote, "UpplupnaKostnaderForutbetaldaIntakterForutbetaldaIntakter"},
    {kAccruedNote, "UpplupnaKostnaderForutbetaldaIntakterForutbetaldaHyresintakter"},
    {kAccruedNote, "OvrigaUpplupnaKostnaderForutbetaldaIntakterBelopp"},
    {kAccruedNote, "OvrigaUpplupnaKostnaderForutbetaldaIntakter"},
    {kCashFlowNote, "JusteringPosterSomInteIngarIKassaflodet"},
    {kCashFlowNote, "JusteringPosterInteIngarKassaflodeAvskrivningarNedskrivningar"},
    {kCashFlowNote, "RealisationsVinstForlustRorelseresultat"},
    {kCashFlowNote, "JusteringPosterInteIngarKassaflodeValutakursdifferenser"},
    {kCashFlowNote, "JusteringPosterInteIngarKassaflodeAvsattningPensioner"},
    {kCashFlowNote, "JusteringPosterInteIngarKassaflodeAvsattningGarantier"},
    {kCashFlowNote, "JusteringPosterInteIngarKassaflodeAvsattningOmstrukturering"},
    {kCashFlowNote, "OvrigaPosterInteIngarKassaflodetBelopp"},
    {kCashFlowNote, "OvrigaPosterInteIngarKassaflodet"},
};
} // namespace

// The table behind this copy repeats the names written in the branches of ProcessNoteSumCell, and
// nothing links the two. A name added to or renamed in a branch has to be changed in the table as
// well, or the name checks work on an outdated list.
std::vector<CNoteSumElement> NoteSumElements()
{
    return std::vector<CNoteSumElement>(std::begin(kNoteSumElements), std::end(kNoteSumElements));
}

// Not a pure query: under regime 0 it also switches the digital flag of the closing's template
// version off, so calling it can change what later code sees.
bool NoteSumsGateOpen()
{
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    if (version.GetRegime() == 0)
    {
        if (version.IsDigital())
            version.SetDigital(false);
        return false;
    }
    if (!version.IsDigital())
        return false;
    const int v = version.GetStoredVersion();
    // Regime 3 passes with any stored version, other regimes need 21 or 33. A digital regime 2
    // template thus passes with version 21 but not with 20.
    return version.GetRegime() == 3 || v == 21 || v == 33;
}

bool IsTrackedNote(const std::string& docId)
{
    // The tax note is decided first because it depends on the template version, while the ids in
    // the list below are tracked under every version.
    if (TextEqualsNoCase(docId, kTaxNote))
        return !IsDigitalK3Version33();
    return In(docId, {kPledgedNote, kPrepaidNote, kUntaxedNote, kAccruedNote, kCashFlowNote, kDeferredTaxNote,
                      kAppropriationsNote, kProfitNote});
}

// Levels other than 1 and 2 change nothing, so deeper headings inside a note keep its sums
// running.
void StartNoteSumsUngated(const std::string& docId, int level)
{
    CTracker& t = Tracker();
    if (level == 2)
    {
        // The heading of an untracked note switches tracking off, which keeps its cells from being
        // added to the note before it.
        t.active = IsTrackedNote(docId);
        t.EmptySums();
        t.note = t.active ? docId : std::string();
    }
    else if (level == 1)
    {
        t.active = false;
        t.note.clear();
        t.EmptySums();
    }
}

// With the gate shut the tracker keeps its present state; it is not reset here.
void StartNoteSums(const std::string& docId, int level)
{
    if (NoteSumsGateOpen())
        StartNoteSumsUngated(docId, level);
}

// Sets the state directly, without asking the gate or IsTrackedNote. An id that ProcessNoteSumCell
// has no branch for becomes active but has no effect on cells.
void SetNoteSumsActive(const std::string& docId, bool active)
{
    CTracker& t = Tracker();
    t.active = active;
    t.EmptySums();
    t.note = active ? docId : std::string();
}

bool IsNoteSumActive() { return Tracker().active; }

// The reference points into the tracker, so its text changes with the next start or reset. Copy it
// if it has to outlive that.
const std::string& CurrentNoteSumNote() { return Tracker().note; }

void ResetNoteSums() { SetNoteSumsActive(std::string(), false); }

// Does not look at the active flag; ProcessNoteSumCell has checked it before calling.
void AddToNoteSum(const std::string& valueText, bool currentPeriod, bool negate)
{
    // "#SUM#" is a marker in place of an amount, so it has to be dropped before the text is parsed
    // as a number.
    if (TextEqualsNoCase(valueText, "#SUM#"))
        return;
    CNum value;
    value.Parse(valueText, kNumSepLocale, kNumSepLocale);
    // Returning here leaves an empty sum empty, so a note whose details are all blank also gets a
    // blank total.
    if (value.IsEmpty())
        return;
    // Each amount is rounded before it is added, so the total agrees with the whole numbers of the
    // rows: 1.4 and 1.4 give 1 + 1 = 2, whereas rounding their sum 2.8 would give 3.
    value.Round(0);
    if (negate)
        CNum::Negate(value, value);
    CNum0E& sum = currentPeriod ? Tracker().current : Tracker().other;
    // The first amount replaces the empty state and later ones are added to it. A first amount of
    // 0 therefore makes the total a real zero instead of a blank.
    if (sum.IsEmpty())
        sum = value;
    else
        sum += value;
}

// Always overwrites `cellValue`, even with a blank when nothing was added.
void WriteNoteSum(bool currentPeriod, std::string& cellValue, bool reset)
{
    CNum0E& sum = currentPeriod ? Tracker().current : Tracker().other;
    if (sum.IsInvalid())
        cellValue = "#";
    else if (sum.IsEmpty())
        cellValue.clear();
    else
        cellValue = sum.FormatText(3, kNumSepLocale, kNumSepLocale);
    // Empties the chosen column alone; the other period's sum stays until its own cell of the
    // total row is processed.
    if (reset)
        sum.SetEmpty();
}

// Works on one column per call. `valueText` is what gets added, while `cellValue` changes just on
// rows that show a sum, so detail rows keep their own text.
void ProcessNoteSumCell(const std::string& elementName, const std::string& valueText, bool currentPeriod,
                        std::string& cellValue)
{
    CTracker& t = Tracker();
    if (!t.active)
        return;
    const std::string& note = t.note;
    auto add = [&](bool negate = false) { AddToNoteSum(valueText, currentPeriod, negate); };
    // `total` ends a group by emptying the column's sum, `running` shows the sum so far and lets
    // it grow on.
    auto total = [&] { WriteNoteSum(currentPeriod, cellValue, true); };
    auto running = [&] { WriteNoteSum(currentPeriod, cellValue, false); };
    const std::string& e = elementName;

    if (TextEqualsNoCase(note, kTaxNote))
    {
        // IsTrackedNote already refuses this case, but SetNoteSumsActive can make the note active
        // without asking it.
        if (IsDigitalK3Version33())
            return;
        if (In(e, {"AvstamningEffktivSkattEnligtGallandeSkattesats", "AvstamningEffktivSkattVasentligPostBelopp",
                   "AvstamningEffktivSkattVasentligPost"}))
            add();
        else if (In(e, {"_AvstamningEffktivSkattVasentligPost"}))
            running();
    }
    else if (TextEqualsNoCase(note, kAppropriationsNote))
    {
        // The start of a new group clears both columns, and does so on the current-period cell
        // alone. Clearing on the other column's cell too would wipe a current amount that was
        // added before it.
        if (In(e, {"ForandringErsattningsfondAbstract"}) && currentPeriod)
            t.EmptySums();
        // Unlike in the other notes, every row counts here whatever its element name, except for
        // subtotal markers.
        if (!TextEqualsNoCase(valueText, "#DELSUM#"))
            add();
        if (In(e, {"ForandringErsattningsfond"}))
            running();
        // Runs after the add above, so the row's own amount is included: with 100 and 50 gathered
        // and 30 in this row, the cell becomes 180 and the sum is emptied.
        if (In(e, {"OvrigaBokslutsdispositioner"}))
            total();
    }
    else if (TextEqualsNoCase(note, kDeferredTaxNote))
    {
        // Two totals share the same sums. The first one reached empties its column, so the second
        // starts afresh: details 40 and -10 give 30, and a following 25 gives 25 for the next
        // total, not 55.
        if (In(e, {"UppskjutenSkattefordran", "UppskjutenSkatteskuld"}))
            total();
        else if (In(e, {"UppskjutenSkattSkillnaderSkattefodran", "UppskjutenSkattSkillnaderKvittasUppskjutenSkattefordran",
                        "UppskjutenSkattSkillnaderSkatteskuld",
                        "UppskjutenSkattSkillnaderKvittasUppskjutenSkatteskuld"}))
            add();
    }
    else if (TextEqualsNoCase(note, kPledgedNote))
    {
        if (In(e, {"StalldaSakerheter"}))
        {
            // Under other regimes the cell keeps its own value, and the gathered sum stays until
            // the next heading or reset.
            if (GetReportClosing().TemplateVersion().GetRegime() == 3)
                total();
        }
        else if (In(e, {"StalldaSakerheterEgnaSkulderAvsattningarBelopp",
                        "OvrigaStalldaSakerheterEgnaSkulderAvsattningarBelopp",
                        "StalldaSakerheterFormanKoncernIntresseGemensamtStyrdaForetagBelopp",
                        "StalldaSakerheterFormanAndraBelopp", "StalldaSakerheterEgnaSkulderAvsattningar",
                        "OvrigaStalldaSakerheterEgnaSkulderAvsattningar",
                        "StalldaSakerheterFormanKoncernIntresseGemensamtStyrdaForetag",
                        "StalldaSakerheterFormanAndra"}))
            add();
    }
    else if (TextEqualsNoCase(note, kPrepaidNote))
    {
        // The total's name is tested apart from the detail names, so a total row never adds its
        // own value to the sum.
        if (In(e, {"ForutbetaldaKostnaderUpplupnaIntakter"}))
            total();
        else if (In(e, {"ForutbetaldaKostnaderUpplupnaIntakterUpparbetadEjFaktureradIntakt",
                        "ForutbetaldaKostnaderUpplupnaIntakterForutbetaldHyreskostnad", "UpparbetadEjFaktureradIntakt",
                        "ForutbetaldaKostnaderUpplupnaIntakterForutbetaldRantekostnad",
                        "ForutbetaldaKostnaderUpplupnaIntakterForutbetaldForsakringspremie",
                        "ForutbetaldaKostnaderUpplupnaIntakterUpplupnaIntakter",
                        "ForutbetaldaKostnaderUpplupnaIntakterUpplupnaRanteintakter",
                        "OvrigaForutbetaldaKostnaderUpplupnaIntakterInterimspost",
                        "OvrigaForutbetaldaKostnaderUpplupnaIntakterBelopp",
                        "OvrigaForutbetaldaKostnaderUpplupnaIntakter"}))
            add();
    }
    else if (TextEqualsNoCase(note, kUntaxedNote))
    {
        if (In(e, {"ObeskattadeReserver"}))
            total();
        else if (In(e, {"PerioderingsfonderSpecifikationBelopp", "PerioderingsfonderSpecifikation",
                        "AckumuleradeOveravskrivningar", "AndraObeskattadeReserverPerTyp", "ErsattningsfonderPerTyp",
                        "ErsattningsfonderBelopp", "Ersattningsfonder", "AndraObeskattadeReserverBelopp",
                        "AndraObeskattadeReserver"}))
            add();
    }
    else if (TextEqualsNoCase(note, kProfitNote))
    {
        // The dividend row is subtracted, the other three are added: 100, 250 and 60 less a
        // dividend of 80 give 330.
        if (In(e, {"FrittEgetKapitalEfterUtdelningBeslutadExtraBolagsstamma"}))
            total();
        else if (In(e, {"Overkursfond", "BalanseratResultat", "AretsResultatEgetKapital"}))
            add();
        else if (In(e, {"UtdelningBeslutadExtraBolagsstamma"}))
            add(true);
    }
    else if (TextEqualsNoCase(note, kAccruedNote))
    {
        if (In(e, {"UpplupnaKostnaderForutbetaldaIntakter"}))
            total();
        else if (In(e, {"FaktureradEjUpparbetadIntakt", "UpplupnaKostnaderForutbetaldaIntakterUpplupnaLoner",
                        "UpplupnaKostnaderForutbetaldaIntakterUpplupnaSemesterloner",
                        "UpplupnaKostnaderForutbetaldaIntakterUpplupnaSocialaAvgifter",
                        "UpplupnaKostnaderForutbetaldaIntakterUpplupnaRantekostnader",
                        "UpplupnaKostnaderForutbetaldaIntakterForutbetaldaIntakter",
                        "UpplupnaKostnaderForutbetaldaIntakterForutbetaldaHyresintakter",
                        "OvrigaUpplupnaKostnaderForutbetaldaIntakterBelopp",
                        "OvrigaUpplupnaKostnaderForutbetaldaIntakter"}))
            add();
    }
    else if (TextEqualsNoCase(note, kCashFlowNote))
    {
        // Details are added with the sign they carry, so negative adjustments lower the total.
        if (In(e, {"JusteringPosterSomInteIngarIKassaflodet"}))
            total();
        else if (In(e, {"JusteringPosterInteIngarKassaflodeAvskrivningarNedskrivningar",
                        "RealisationsVinstForlustRorelseresultat",
                        "JusteringPosterInteIngarKassaflodeValutakursdifferenser",
                        "JusteringPosterInteIngarKassaflodeAvsattningPensioner",
                        "JusteringPosterInteIngarKassaflodeAvsattningGarantier",
                        "JusteringPosterInteIngarKassaflodeAvsattningOmstrukturering",
                        "OvrigaPosterInteIngarKassaflodetBelopp", "OvrigaPosterInteIngarKassaflodet"}))
            add();
    }
}
