/*
 * Turns the user's entries for the control balance sheet into "#KEYWORD field field" lines and
 * back, and owns the record that the whole program shares. Saving runs from CKbSideFile::Write
 * through MakeFileBytes, which builds UTF-8 text and encodes it last. Loading runs from
 * CKbSideFile::Load through ReadFile, which clears the record and then fills it line by line. The
 * rules (K2, K3 or none) must be set before default notes are made, since the text of note 1
 * depends on them; for that reason Load and StartNewClosing take the regime first.
 */
#include "check/kontroll_balans_data.h"

#include "util/file/cache_file.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/sie_file.h"
#include "util/value/codepage.h"
#include "check/check_dates.h"
#include "util/value/format.h"

namespace
{
// Clear puts all three wordings into the statement, separated by empty lines, with the date
// pattern left as text.
constexpr const char* kDefaultStatements[3] = {
    "Mitt(Vårt) yttrande avseende denna kontrollbalansräkning har lämnats ÅÅÅÅ - MM - DD.",
    ("Mitt(Vårt) yttrande avseende denna kontrollbalansräkning har lämnats ÅÅÅÅ - MM - DD med ett modifierat "
     "uttalande."),
    "Mitt(Vårt) yttrande avseende denna kontrollbalansräkning har lämnats ÅÅÅÅ - MM - DD med avvikande mening.",
};

// ReadFile switches on the position GetItemIndex finds in this list, so the order here and in
// EKeyword must stay the same: NOTNR stands at position 2, as kNoteNumber does.
constexpr const char kKeywords[] = "VERSION\tKBDATUM\tNOTNR\tJUSTERINGAR\tNOTTEXT\tUNDERSKRIFTERSTYRELSE\t"
                                   "UNDERSKRIFTDATUM\tUNDERSKRIFTERREVISOR\tUNDERSKRIFTORT\tYTTRANDE\tBYRÅNAMN\t"
                                   "FILSLUT";
// kVersion and kFileEnd have no case in ReadFile; their lines fall to the default branch and are
// passed over like an unknown keyword.
enum EKeyword
{
    kVersion,
    kDate,
    kNoteNumber,
    kAdjustment,
    kNoteText,
    kBoardSigner,
    kSignatureDate,
    kAuditorSigner,
    kSignaturePlace,
    kStatement,
    kFirmName,
    kFileEnd,
};

// Quoted when it holds a quote, a blank or a tab, each quote inside then
// preceded by a backslash; any other text (the empty one too) as it stands.
// Inside quotes the reader also takes "\\" as one backslash, so a backslash
// before a quote, before another backslash or at the end is doubled (else
// it could not be read back); the others, "\n" of a line break among them,
// stay single.
std::string Field(const std::string& text)
{
    if (text.find_first_of("\" \t") == std::string::npos)
        return text;
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        const bool ambiguous = c == '\\' && (i + 1 == text.size() || text[i + 1] == '"' || text[i + 1] == '\\');
        if (c == '"' || ambiguous)
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// A multi-line text on one line: CR becomes "\n", LF is dropped.
std::string EncodeLines(const std::string& text)
{
    // Expects line breaks as CR LF, the form the record keeps: the CR carries the break and the LF
    // adds nothing.
    std::string out;
    for (char c : text)
    {
        if (c == '\r')
            out += "\\n";
        else if (c != '\n')
            out += c;
    }
    return out;
}

// The reverse of EncodeLines. A backslash that is not followed by n is copied as it stands, and
// the length test keeps a final backslash from looking past the end.
std::string DecodeLines(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n')
        {
            out += "\r\n";
            ++i;
        }
        else
            out += text[i];
    }
    return out;
}

// The fields follow the keyword in the order ReadFile numbers them from 1: NOTNR with 12 and 3
// gives "#NOTNR 12 3" and CR LF.
std::string Line(const char* keyword, std::initializer_list<std::string> fields)
{
    std::string line = std::string("#") + keyword;
    for (const std::string& field : fields)
        line += " " + Field(field);
    return line + "\r\n";
}

void ParseDate(const std::string& text, CPDateEx& date)
{
    // Reset first, so that an empty field gives an empty date and not the one held before.
    date = CPDateEx();
    if (!text.empty())
        date = CPDateEx(text.c_str());
}
} // namespace

CKontrollBalansData::CKontrollBalansData(int regime) : m_regime(regime)
{
    // m_regime is already set by the initializer, which matters because this call makes the
    // default notes.
    Clear(false, false);
}

// Leaves m_regime alone. The statement is not emptied but set back to the standard wordings.
void CKontrollBalansData::Clear(bool keepLists, bool noDefaultNotes)
{
    m_date = CPDateEx();
    m_noteNumbers.clear();
    m_adjustments.clear();
    m_signatureDate = CPDateEx();
    m_signaturePlace.clear();
    m_statement = FormatArgs("%s\r\n\r\n%s\r\n\r\n%s", kDefaultStatements[0], kDefaultStatements[1],
                             kDefaultStatements[2]);
    // With the lists kept, `noDefaultNotes` has no effect.
    if (keepLists)
        return;
    m_notes.clear();
    m_boardSigners.clear();
    m_auditorSigners.clear();
    m_firmName.clear();
    if (!noDefaultNotes)
        CreateDefaultNotes();
}

// Replaces whatever notes there are by numbers 1 to 15. Note 1 also gets a heading, and a text
// when the regime is 0, 2 or 3; regime 0 shares the K2 text.
void CKontrollBalansData::CreateDefaultNotes()
{
    m_notes.clear();
    for (int i = 1; i <= 15; ++i)
        m_notes.push_back({std::to_string(i), "", ""});
    m_notes[0].heading = "Redovisningsprinciper";
    if (m_regime == 3)
        m_notes[0].text = "Den ordinarie redovisningen upprättas enligt BFNAR 2012:1 (K3) och i enlighet med de "
                          "redovisningsprinciper som anges i den senast upprättade årsredovisningen.";
    else if (m_regime == 0 || m_regime == 2)
        m_notes[0].text = "Den ordinarie redovisningen upprättas enligt BFNAR 2016:10 (K2) och i enlighet med de "
                          "redovisningsprinciper som anges i den senast upprättade årsredovisningen.";
}

std::string CKontrollBalansData::MakeFileBytes() const
{
    std::string text = Line("VERSION", {"0"});
    text += Line("KBDATUM", {IsoDateText(m_date)});
    // The map is sorted by text, so row 10 is written before row 9; reading does not depend on the
    // order.
    for (const auto& [key, value] : m_noteNumbers)
        text += Line("NOTNR", {key, value});
    for (const auto& [key, value] : m_adjustments)
        text += Line("JUSTERINGAR", {key, value});
    for (const CNot& note : m_notes)
    {
        // If every note is dropped here, the file holds no NOTTEXT line and the next ReadFile
        // makes the default notes.
        if (note.number.empty() && note.heading.empty() && note.text.empty())
            continue;
        std::string heading = EncodeLines(note.heading);
        const std::string body = EncodeLines(note.text);
        // A blank heading keeps the text in its place on the line.
        if (heading.empty() && !body.empty())
            heading = " ";
        text += Line("NOTTEXT", {note.number, heading, body});
    }
    for (const CKontrollBalansStyrelseKontakt& signer : m_boardSigners)
        text += Line("UNDERSKRIFTERSTYRELSE", {signer.name, signer.role});
    text += Line("UNDERSKRIFTDATUM", {IsoDateText(m_signatureDate)});
    text += Line("UNDERSKRIFTORT", {m_signaturePlace});
    for (const CKontrollBalansStyrelseKontakt& signer : m_auditorSigners)
        text += Line("UNDERSKRIFTERREVISOR", {signer.name, signer.role});
    text += Line("YTTRANDE", {EncodeLines(m_statement)});
    text += Line("BYRÅNAMN", {m_firmName});
    text += "#FILSLUT\r\n";
    // Encoded as a whole at the end, so that keywords with Swedish letters, such as BYRÅNAMN, are
    // converted along with the values.
    return EncodeFromUtf8(text, ECodePage::Windows1252);
}

bool CKontrollBalansData::ReadFile(const std::string& path, std::string* error)
{
    // Default notes are held back here, as the NOTTEXT lines append to the list and would
    // otherwise follow the 15 standard ones.
    Clear(false, true);
    if (!FileExists(path))
        return true;
    CSieFile file(true);
    if (!file.OpenRead(path))
    {
        if (error)
            *error = FormatArgs("Kan inte läsa '%s'.", path);
        return false;
    }
    std::string line;
    while (file.ReadLine(line))
    {
        const auto field = [&](int index) { return CSieFile::GetField(line, index); };
        switch (CSieFile::GetItemIndex(line, kKeywords))
        {
        case kDate:
            ParseDate(field(1), m_date);
            break;
        case kNoteNumber:
            // A row id that occurs twice keeps its last value, while notes and signers are
            // appended for each line.
            m_noteNumbers[field(1)] = field(2);
            break;
        case kAdjustment:
            m_adjustments[field(1)] = field(2);
            break;
        case kNoteText:
        {
            CNot note{field(1), DecodeLines(field(2)), DecodeLines(field(3))};
            // Undoes the single blank that MakeFileBytes writes for a missing heading.
            if (note.heading == " ")
                note.heading.clear();
            m_notes.push_back(std::move(note));
            break;
        }
        case kBoardSigner:
            m_boardSigners.push_back({field(1), field(2)});
            break;
        case kSignatureDate:
            ParseDate(field(1), m_signatureDate);
            break;
        case kAuditorSigner:
            m_auditorSigners.push_back({field(1), field(2)});
            break;
        case kSignaturePlace:
            m_signaturePlace = field(1);
            break;
        case kStatement:
            m_statement = DecodeLines(field(1));
            break;
        case kFirmName:
            m_firmName = field(1);
            break;
        default:
            break;
        }
    }
    // An error met while reading drops the lines already taken, so that half a record is never
    // passed on as the whole one.
    if (!file.IsOk())
    {
        if (error)
            *error = FormatArgs("Kan inte läsa '%s'.", path);
        Clear(false, true);
        return false;
    }
    if (m_notes.empty())
        CreateDefaultNotes();
    return true;
}

// Numbers alone do not count: default notes 2 to 15 have no text, but the heading of note 1 gives
// true.
bool CKontrollBalansData::HasNoteTexts() const
{
    for (const CNot& note : m_notes)
        if (!note.heading.empty() || !note.text.empty())
            return true;
    return false;
}

// The maps are keyed by the row id in decimal text; a lookup of an unknown row adds no entry.
std::string CKontrollBalansData::GetNoteNumber(int rowId) const
{
    const auto found = m_noteNumbers.find(std::to_string(rowId));
    return found == m_noteNumbers.end() ? std::string() : found->second;
}

void CKontrollBalansData::SetNoteNumber(const std::string& text, int rowId)
{
    m_noteNumbers[std::to_string(rowId)] = text;
}

bool CKontrollBalansData::GetAdjustment(int rowId, CNum2& amount) const
{
    const auto found = m_adjustments.find(std::to_string(rowId));
    if (found == m_adjustments.end())
        return false;
    amount.Parse(found->second, kNumSepLocale, kNumSepLocale);
    return true;
}

// Rounds a copy, so the caller's amount keeps its decimals: -2.50 is stored as -3. An empty amount
// is stored as an empty text, and the row then still counts as found in GetAdjustment.
void CKontrollBalansData::StoreAdjustment(const CNum2& amount, int rowId)
{
    std::string text;
    if (!amount.IsEmpty())
    {
        CNum2 whole = amount;
        whole.Round(0);
        text = FormatArgs("%hE", whole);
    }
    m_adjustments[std::to_string(rowId)] = text;
}

bool CKbSideFile::Write(CPCacheFile& file)
{
    const std::string bytes = m_data.MakeFileBytes();
    return file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) && file.IsOk();
}

// The pointer is read at each call, not at construction, so a later change of the closing's rules
// is seen. What it points to must outlive this object.
void CKbSideFile::TakeRegime()
{
    if (m_regime)
        m_data.SetRegime(*m_regime);
}

// Clear with kept lists leaves the earlier notes in place, so they are replaced here unless the
// closing builds on an earlier one.
void CKbSideFile::StartNewClosing(bool basedOnEarlier)
{
    TakeRegime();
    m_data.Clear(true, false);
    if (!basedOnEarlier)
        m_data.CreateDefaultNotes();
}

bool CKbSideFile::Load(const std::string& path, int fileVersion)
{
    TakeRegime();
    // Record files before version 184 have no side file to read; they get a fresh record and
    // `path` is not looked at.
    if (fileVersion < 184)
    {
        m_data.Clear(false, false);
        return true;
    }
    std::string error;
    if (m_data.ReadFile(path, &error))
        return true;
    // The open fails rather than let the next save replace the file with an empty one.
    ShowWarningBox(error);
    return false;
}

// Built on the first call, with the default regime 2; later calls return the same object.
CKontrollBalansData& GetKontrollBalansData()
{
    static CKontrollBalansData data;
    return data;
}
