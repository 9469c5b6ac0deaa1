#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// File-level keywords of a template file, in the order of their list.
enum ETemplateKeyword : int
{
    kwRubrik, kwSumma, kwLinje, kwTomrad, kwFilslut, kwSidbryt, kwBr, kwBrSlut, kwRr, kwRrSlut, kwBfl, kwArl,
    kwPart, kwVersion, kwK2, kwK2hb, kwK2Arstamrell, kwK3, kwK3_21, kwVersionTaxonomi
};

// Row attributes, in the order of their list.
enum ETemplateAttribute : int
{
    atRadId, atNiva, atIngar, atNotref, atIntervall, atSlut, atAvrundning, atFontStorlek, atFontFet, atFontKursiv,
    atTillgangsida, atId, atDelrubrik, atFetsumma, atRadhojd, atGomsaldo, atRubrikrad, atIdXbrl, atInstant,
    atCredit, atElementName
};

// One line of a template file, as the row reader takes it: its keyword in
// either list (below 0 when it is none of them) and the fields those
// keywords use, converted as the reader converts them. Nothing here depends
// on the closing the template is read for.
struct CTemplateRecord
{
    std::int8_t keyword = -1;
    std::int8_t attribute = -1;
    // The first field as a number: as an unsigned number for the id
    // attribute (so "4294967295" reads as -1), else as a signed one.
    long number = 0;
    // RUBRIK and SUMMA: the Swedish and English texts unescaped. INTERVALL:
    // the intervals normalised. NOTREF and ELEMENTNAME: the field itself.
    std::string first;
    std::string second;
};

// A template file's lines up to its end or up to a line that could not be
// read, and what stopped the reading.
struct CTemplateRecords
{
    std::vector<CTemplateRecord> lines;
    bool ok = true;
    long errorLine = 0;
    std::string errorText;
};

// The records of the file at `path`; null when it cannot be opened. The
// program reads the same templates at every load, so a file read whole is
// kept, by path, and given again while its identity (inode, size and times)
// stays as it was and it has not just been written; any change reads it
// again.
std::shared_ptr<const CTemplateRecords> ReadTemplateRecords(const std::string& path);
// Drops every kept file.
void ForgetTemplateRecords();
