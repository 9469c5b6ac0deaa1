/*
 * Turns the start arguments into a filled CKHAppData. ReadStartParameters works on a copy of the
 * caller's record: without a "-k" option it sets the data folder from the settings, with one it
 * looks for "@Param.ini" in the given folder. That file passes the digest check on its raw bytes,
 * then decoding, CParameterIni and FillFromIni, before its start key is compared with the
 * argument. RestoreParameterFile and WriteLineFile depend on the path and values that this reading
 * left in the record, and return false when the path is empty.
 */
#include "closing/settings/start_parameters.h"

#include <algorithm>
#include <cctype>

#include "closing/settings/app_settings.h"
#include "util/file/file_ops.h"
#include "util/file/md5.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/codepage.h"
#include "util/value/format.h"
#include "util/value/locale_settings.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"
#include "util/value/utf8.h"

namespace
{
constexpr int kTextPrivatePerson = 20320;
constexpr int kTextDamagedParameterFile = 20321;
constexpr int kTextDigestMismatch = 20322;
constexpr int kTextCannotRead = 20323;
constexpr int kTextNoEqualsSign = 20325;
constexpr int kTextBadDigest = 20326;
constexpr int kTextInvalidCharacters = 20327;
constexpr int kTextNoClosingBracket = 20328;
constexpr int kTextRefusedValues = 20329;
constexpr int kTextRefusedValueLine = 20330;
constexpr int kTextMissingValue = 20331;

constexpr const char* kIniName = "@Param.ini";
constexpr const char* kDatName = "@Param.dat";
constexpr const char* kSignatureSection = "Signatur";
constexpr const char* kSignatureKey = "MD5";
// Values are read as the client-manager program writes them: at most 199
// characters.
constexpr size_t kMaxValueChars = 199;

// The sections of a parameter file, names compared without case, the first
// section and key of a name counting.
class CParameterIni
{
public:
    // False and a reason (in Swedish) for a line that is not a comment, a
    // section or "key=value".
    bool Parse(const std::string& text, std::string& reason)
    {
        // Points to the last element of m_sections. push_back may move the elements, so it is set
        // anew after each push. While it is null, before the first section, key lines are checked
        // for '=' but not stored.
        Section* current = nullptr;
        size_t start = 0;
        int number = 0;
        while (start <= text.size())
        {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            const std::string line = TrimWhite(std::string_view(text).substr(start, end - start));
            start = end + 1;
            ++number;
            if (line.empty() || line[0] == ';' || line[0] == '#')
                continue;
            if (line[0] == '[')
            {
                const size_t close = line.find(']');
                if (close == std::string::npos)
                {
                    reason = FormatResArgs(kTextNoClosingBracket, std::to_string(number));
                    return false;
                }
                m_sections.push_back({TrimWhite(line.substr(1, close - 1)), {}, number});
                current = &m_sections.back();
                continue;
            }
            const size_t equals = line.find('=');
            if (equals == std::string::npos)
            {
                reason = FormatResArgs(kTextNoEqualsSign, std::to_string(number));
                return false;
            }
            std::string value = TrimWhite(line.substr(equals + 1));
            // One pair of equal quotes is taken off after trimming, so blanks inside the quotes
            // survive. The size test leaves a value that is a single quote character as it is.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            if (current)
                current->keys.push_back({TrimWhite(line.substr(0, equals)), value, number});
        }
        return true;
    }

    // A missing key and an empty value both give an empty string; LineOf tells them apart. The cut
    // to kMaxValueChars is made here and not in Parse, so the stored value stays whole.
    std::string Get(const std::string& section, const char* key) const
    {
        const Key* found = Find(section, key);
        return found ? std::string(utf8::LeftChars(found->value, kMaxValueChars)) : std::string();
    }

    // The line of the key, 0 when it is not there.
    int LineOf(const std::string& section, const char* key) const
    {
        const Key* found = Find(section, key);
        return found ? found->line : 0;
    }

    // The line of the first section of that name, 0 when there is none.
    int SectionLine(const std::string& section) const
    {
        for (const Section& s : m_sections)
            if (TextEqualsNoCase(s.name, section))
                return s.line;
        return 0;
    }

    // The numbers n from 1 to `last` for which a section "<prefix><n>"
    // exists, in increasing order.
    std::vector<int> NumberedSections(const std::string& prefix, int last) const
    {
        std::vector<int> numbers;
        for (const Section& s : m_sections)
        {
            // At most 10 characters may follow the prefix, which keeps std::stoll within range;
            // `last` then bounds n before it is narrowed to int.
            if (s.name.size() <= prefix.size() || s.name.size() > prefix.size() + 10 ||
                !TextEqualsNoCase(s.name.substr(0, prefix.size()), prefix))
                continue;
            const std::string digits = s.name.substr(prefix.size());
            // A leading zero is refused because ReadBoard builds the section name again from the
            // number: 1 gives "Styrelse 1", which would not find "Styrelse 01".
            if (digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
                continue;
            const long long n = std::stoll(digits);
            if (n >= 1 && n <= last)
                numbers.push_back(static_cast<int>(n));
        }
        std::sort(numbers.begin(), numbers.end());
        // unique drops neighbours only, hence the sort before it. Without this, a section name
        // that occurs twice would give its member twice, since Get reads the first section both
        // times.
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        return numbers;
    }

    // The sections "<prefix><n>" whose number is above `last`, with their
    // lines.
    std::vector<std::pair<std::string, int>> SectionsBeyond(const std::string& prefix, int last) const
    {
        std::vector<std::pair<std::string, int>> beyond;
        for (const Section& s : m_sections)
        {
            if (s.name.size() <= prefix.size() || !TextEqualsNoCase(s.name.substr(0, prefix.size()), prefix))
                continue;
            const std::string digits = s.name.substr(prefix.size());
            if (digits.find_first_not_of("0123456789") != std::string::npos)
                continue;
            // The length is tested first, so that std::stoll does not meet a number too long for
            // it. With `last` 3, "Styrelse 4" and "Styrelse 0" are listed and "Styrelse 2" is not.
            if (digits.size() > 9 || std::stoll(digits) > last || std::stoll(digits) < 1)
                beyond.push_back({s.name, s.line});
        }
        return beyond;
    }

private:
    struct Key
    {
        std::string name;
        std::string value;
        int line = 0;
    };
    struct Section
    {
        std::string name;
        std::vector<Key> keys;
        int line = 0;
    };

    // Stops at the first section of the name: when the key is absent there, a later section of the
    // same name is not searched. The pointer goes into m_sections and may dangle once Parse adds
    // to it.
    const Key* Find(const std::string& section, const char* key) const
    {
        for (const Section& s : m_sections)
        {
            if (!TextEqualsNoCase(s.name, section))
                continue;
            for (const Key& entry : s.keys)
            {
                if (TextEqualsNoCase(entry.name, key))
                    return &entry;
            }
            return nullptr;
        }
        return nullptr;
    }

    std::vector<Section> m_sections;
};

// ---- Values the fields can hold -------------------------------------------
// The most board members a parameter file may name.
constexpr int kMaxBoardMembers = 99;

// True for 1 to 18 digits with a value up to `most`. Eighteen digits fit a long long, so
// std::stoll cannot overflow; a sign, a blank or an empty text is refused.
bool IsCount(const std::string& text, long long most)
{
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return std::stoll(text) <= most;
}

// A decimal number with '.' (or ','): at most 13 digits before the sign and
// 4 after it, as the amount fields hold them.
bool IsAmount(const std::string& text)
{
    // Skips a leading minus, so that it does not count as a digit. For "-12,50" `from` is 1 and
    // `sign` is 3, which gives whole "12" and part "50".
    const size_t from = !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t sign = text.find_first_of(".,", from);
    const std::string whole = text.substr(from, sign == std::string::npos ? std::string::npos : sign - from);
    const std::string part = sign == std::string::npos ? std::string() : text.substr(sign + 1);
    const auto digits = [](const std::string& t) { return t.find_first_not_of("0123456789") == std::string::npos; };
    return !whole.empty() && whole.size() <= 13 && digits(whole) && part.size() <= 4 && digits(part) &&
           (sign == std::string::npos || !part.empty());
}

// "MMDD-MMDD": the first and last day of the fiscal year.
bool IsFiscalYearText(const std::string& text)
{
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto isDay = [](const std::string& t) {
        if (t.size() != 4 || t.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const int month = std::stoi(t.substr(0, 2));
        const int day = std::stoi(t.substr(2));
        return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
    };
    // The length and the dash are tested before the halves are cut out. The two days are checked
    // one by one and not against each other, so "0701-0630", which crosses New Year, passes.
    return text.size() == 9 && text[4] == '-' && isDay(text.substr(0, 4)) && isDay(text.substr(5));
}

// A value of the file that no field can hold: its key and line.
struct CRefusedValue
{
    // A key of "Klient", or a whole section name in brackets, such as "[Styrelse 12]", for a board
    // section beyond the count.
    std::string key;
    int line = 0;
};

// Leaves out the value (the field is emptied) when `holds` says no.
void Keep(const CParameterIni& ini, const char* key, std::string& field, bool holds,
          std::vector<CRefusedValue>& refused)
{
    // An empty field is no refusal: a key that is missing or has no value passes without a
    // message.
    if (field.empty() || holds)
        return;
    refused.push_back({key, ini.LineOf("Klient", key)});
    field.clear();
}

// Shows one box for the whole file instead of one per value. The list is taken by value so that it
// can be sorted by line here; the checks add to it in another order.
void ShowRefusedValues(const std::string& path, std::vector<CRefusedValue> refused)
{
    if (refused.empty())
        return;
    std::sort(refused.begin(), refused.end(),
              [](const CRefusedValue& a, const CRefusedValue& b) { return a.line < b.line; });
    std::string lines;
    for (const CRefusedValue& value : refused)
        lines += FormatResArgs(kTextRefusedValueLine, std::to_string(value.line), value.key) + "\n";
    ShowWarningBox(FormatResArgs(kTextRefusedValues, path, lines));
}

// Files from the client-manager program are Windows-1252 unless they are
// already UTF-8.
std::string DecodeParameterText(const std::string& bytes)
{
    // Plain ASCII is valid UTF-8 and goes through unchanged. The digest must be checked before
    // this step, as decoding may change the bytes.
    return utf8::IsValid(bytes) ? bytes : DecodeToUtf8(bytes, ECodePage::Windows1252);
}

bool IsHexDigest(const std::string& text)
{
    if (text.size() != 32)
        return false;
    for (char c : text)
    {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// A number text with '.' as decimal sign in the user's form.
std::string LocaliseNumberText(std::string text)
{
    const std::string& sign = GetLocaleSettings().decimalSign;
    const size_t dot = text.find('.');
    // Only the first '.' is replaced: with ',' as decimal sign "12.5" becomes "12,5". A text
    // without '.' comes back unchanged.
    if (dot != std::string::npos)
        text.replace(dot, 1, sign);
    return text;
}

std::string FormatOrgNo(const std::string& text)
{
    CPOrgNo number;
    number.Parse(text, true);
    return number.IsValid() ? number.ToText(0) : text;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Lines end at "\r\n"; a lone '\n' stays inside its line. Empty lines are kept, since
    // FillFromLines goes by position, but a final line end adds no extra one: "a\r\n\r\nb\r\n"
    // gives "a", "" and "b".
    while (start < text.size())
    {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

void ShowDamaged(const std::string& path, const std::string& reason)
{
    ShowWarningBox(FormatResArgs(kTextDamagedParameterFile, path, reason));
}

// Checks a parameter file as a whole before anything of it is used.
bool CheckParameterFile(const std::string& path, const std::string& bytes)
{
    if (bytes.find('\0') != std::string::npos)
    {
        ShowDamaged(path, LoadResString(kTextInvalidCharacters));
        return false;
    }
    bool hasSignature = false;
    std::string signature;
    const std::string digest = ComputeParameterFileDigest(bytes, hasSignature, signature);
    if (!hasSignature)
        return true;
    if (!IsHexDigest(signature))
    {
        ShowDamaged(path, LoadResString(kTextBadDigest));
        return false;
    }
    if (digest.empty() || !TextEqualsNoCase(digest, signature))
    {
        ShowDamaged(path, LoadResString(kTextDigestMismatch));
        return false;
    }
    return true;
}

void ReadBoard(const CParameterIni& ini, CKHAppData& work, int count)
{
    // The copy of the caller's record may already hold a board; it is emptied so that the members
    // read here are not added to old ones.
    work.m_oldBoardTexts.assign(8, std::string());
    work.m_board.clear();
    // Only members whose section exists can be read: the count alone may
    // promise far more than the file holds.
    for (int i : ini.NumberedSections("Styrelse ", count))
    {
        const std::string section = "Styrelse " + std::to_string(i);
        CStartBoardMember member;
        member.firstName = ini.Get(section, "Fornamn");
        // A section without a first name is passed over, so m_board may hold fewer members than
        // the count, and an index in it is not the section number.
        if (member.firstName.empty())
            continue;
        member.lastName = ini.Get(section, "Efternamn");
        member.email = ini.Get(section, "EPost");
        member.personalNumber = ini.Get(section, "PersonNr");
        // The value 1 alone sets a flag; a missing key or other text leaves it off.
        member.SetFlag(9, TextEqualsNoCase(ini.Get(section, "VD"), "1"));
        member.SetFlag(11, TextEqualsNoCase(ini.Get(section, "vVD"), "1"));
        member.SetFlag(12, TextEqualsNoCase(ini.Get(section, "Ekonomiansvarig"), "1"));
        member.SetFlag(10, TextEqualsNoCase(ini.Get(section, "Firmatecknare"), "1"));
        member.role = GetBoardRoleFromText(ini.Get(section, "Styrelseuppdrag"));
        // The flags must be set before this test: a person without a known role is kept when at
        // least one flag is on, such as a VD with no Styrelseuppdrag.
        if (member.role == 0 && !member.HasAnyFlag())
            continue;
        work.m_board.push_back(member);
    }
}

// Fills the record from "@Param.ini". False when the company form is the
// refused private person (the message is shown here).
bool FillFromIni(const CParameterIni& ini, const std::string& path, CKHAppData& work, std::string& startParam,
                 CStartParameterFlags& flags)
{
    const std::string k = "Klient";
    startParam = ini.Get(k, "StartParam");
    work.m_clientProgramPath = ini.Get(k, "KlientExe");
    work.m_productName = ini.Get(k, "Produktnamn");
    if (work.m_productName.empty())
        work.m_productName = "TRVX Klient";
    work.m_clientName = ini.Get(k, "Klient");
    flags.pemraLink = TextEqualsNoCase(work.m_clientName, "PemraLink");
    work.m_clientVersion = ini.Get(k, "PemraLinkVer");
    work.m_customerNumber = ini.Get(k, "KundNr");
    work.m_clientData = ini.Get(k, "KlientData");
    work.m_bureauVersion = ini.Get(k, "BureauVer");
    work.m_comServer = ini.Get(k, "ComServer");
    work.m_comDatabaseInfo = ini.Get(k, "ComDatabaseInfo");
    work.m_baseFolder = ini.Get(k, "BasDir");
    work.m_signature = ini.Get(k, "Signatur");
    work.m_orgNo.Parse(ini.Get(k, "OrgNr"), true);
    work.m_fiscalYear = ini.Get(k, "Rakar");
    work.m_fiscalYearLong = ini.Get(k, "NuvRakarLong");
    if (work.m_fiscalYearLong.empty())
        work.m_fiscalYearLong = ini.Get(k, "RakarLong");
    work.m_companyName = ini.Get(k, "FtgNamn");
    if (work.m_companyName.empty())
        work.m_companyName = ini.Get(k, "Namn");
    work.m_streetAddress = ini.Get(k, "Adress");
    work.m_postalAddress = ini.Get(k, "Postadress");
    work.m_postCode = ini.Get(k, "Postnummer");
    work.m_town = ini.Get(k, "Ort");
    work.m_companyFormText = ini.Get(k, "FtgTyp");
    work.m_contact = ini.Get(k, "Kontakt");
    work.m_visitingAddress = ini.Get(k, "Besoksadress");
    work.m_telephone = ini.Get(k, "Telefon");
    work.m_fax = ini.Get(k, "Fax");
    work.m_email = ini.Get(k, "EPost");
    work.m_category = ini.Get(k, "Kategori");
    work.m_responsible = ini.Get(k, "Ansvarig");
    work.m_userName = ini.Get(k, "AnvandarNamn");
    work.m_userEmail = ini.Get(k, "AnvandarEpost");
    work.m_sharesA = ini.Get(k, "AntalA");
    work.m_sharesB = ini.Get(k, "AntalB");
    // Put in the user's form here, so the amount checks further down read the file's text again
    // instead of these fields.
    work.m_nominalA = LocaliseNumberText(ini.Get(k, "NominelltA"));
    work.m_nominalB = LocaliseNumberText(ini.Get(k, "NominelltB"));
    work.m_votesA = ini.Get(k, "RosterA");
    work.m_votesB = ini.Get(k, "RosterB");
    work.m_womenNow = LocaliseNumberText(ini.Get(k, "KvinnorNuv"));
    work.m_womenPrevious = LocaliseNumberText(ini.Get(k, "KvinnorFg"));
    work.m_menNow = LocaliseNumberText(ini.Get(k, "ManNuv"));
    work.m_menPrevious = LocaliseNumberText(ini.Get(k, "ManFg"));
    work.m_boardTown = ini.Get(k, "StyrelseOrt");
    work.m_boardCount = ini.Get(k, "AntalStyrelse");

    // A value that its field cannot hold is left out and named by its line.
    std::vector<CRefusedValue> refused;
    Keep(ini, "AntalStyrelse", work.m_boardCount, IsCount(work.m_boardCount, kMaxBoardMembers), refused);
    // Tested on the text of the file: LocaliseNumberText may have put in a decimal sign other than
    // the two that IsAmount knows.
    Keep(ini, "NominelltA", work.m_nominalA, IsAmount(ini.Get(k, "NominelltA")), refused);
    Keep(ini, "NominelltB", work.m_nominalB, IsAmount(ini.Get(k, "NominelltB")), refused);
    for (const auto& [key, field] : {std::pair<const char*, std::string*>{"AntalA", &work.m_sharesA},
                                     {"AntalB", &work.m_sharesB},
                                     {"RosterA", &work.m_votesA},
                                     {"RosterB", &work.m_votesB}})
        Keep(ini, key, *field, IsCount(*field, 999999999999999LL), refused);
    Keep(ini, "Rakar", work.m_fiscalYear, IsFiscalYearText(work.m_fiscalYear), refused);
    const std::string orgNo = ini.Get(k, "OrgNr");
    if (!orgNo.empty() && !work.m_orgNo.IsValid())
    {
        refused.push_back({"OrgNr", ini.LineOf(k, "OrgNr")});
        work.m_orgNo.Parse("", true);
    }
    // Without a count that can be used, the sections a board can have are
    // read; one numbered beyond them (or beyond a usable count) is named.
    const bool countRefused = !ini.Get(k, "AntalStyrelse").empty() && work.m_boardCount.empty();
    // A count of "3" gives 3, and sections from 4 up are named. "abc" was emptied by Keep and
    // gives 99. No count at all gives 0, so no member is read and the numbered sections are named.
    // std::stoi stays in range because IsCount has bounded the value to 99.
    const int members = countRefused ? kMaxBoardMembers
                        : work.m_boardCount.empty() ? 0
                                                    : std::stoi(work.m_boardCount);
    for (const auto& [section, line] : ini.SectionsBeyond("Styrelse ", members))
        refused.push_back({"[" + section + "]", line});
    ShowRefusedValues(path, refused);

    const std::string form = ini.Get(k, "KundTyp");
    if (TextEqualsNoCase(form, "P"))
    {
        PMessageBoxWarning(FormatResArgs(kTextPrivatePerson, work.m_productName, work.m_productName), "OK");
        flags.automation = true;
        return false;
    }
    // Any other text, also an empty one, counts as form 1.
    work.m_companyForm = TextEqualsNoCase(form, "S") ? 2 : TextEqualsNoCase(form, "H") ? 3
                                                     : TextEqualsNoCase(form, "E") ? 4
                                                                                    : 1;
    ReadBoard(ini, work, members);

    work.m_accountingProgramPath = ini.Get(k, "BokforingExe");
    work.m_accountingProgramFolder = ini.Get(k, "BokforingDir");
    work.m_accountingConnectInfo = ini.Get(k, "BokforingConnectInfo");
    work.m_databaseType = ini.Get(k, "DatabasTyp") == "S";
    // Compared with case, unlike KundTyp: an exact "W" gives 1, and a missing LasSkriv gives 0.
    work.m_readWrite = ini.Get(k, "LasSkriv") == "W" ? 1 : 0;
    work.m_reportCompanyName = work.m_companyName;
    work.m_bureauId = ini.Get("Byra", "GUID");
    work.m_bureauOrgNo = ini.Get("Byra", "OrgNr");
    return true;
}

void FillFromLines(const std::vector<std::string>& lines, CKHAppData& work)
{
    auto line = [&](size_t n) { return n < lines.size() ? lines[n] : std::string(); };
    work.m_clientProgramPath = line(1);
    work.m_productName = "TRVX Klienthanterare";
    work.m_baseFolder = line(2);
    work.m_customerNumber = line(3);
    work.m_orgNo.Parse(line(4), true);
    work.m_fiscalYear = line(5);
    work.m_companyName = line(6);
    work.m_streetAddress = line(7);
    work.m_postalAddress = line(8);
    work.m_signature = line(9);
    work.m_userName = line(10);
    work.m_companyFormText = line(11);
    work.m_secondOrgNo = FormatOrgNo(line(12));
    std::string* fields[] = {&work.m_contact,   &work.m_visitingAddress, &work.m_telephone,   &work.m_fax,
                             &work.m_email,     &work.m_category,        &work.m_responsible, &work.m_sharesA,
                             &work.m_sharesB,   &work.m_nominalA,        &work.m_nominalB,    &work.m_votesA,
                             &work.m_votesB,    &work.m_womenNow,        &work.m_womenPrevious,
                             &work.m_menNow,    &work.m_menPrevious,     &work.m_boardCount};
    size_t n = 13;
    for (std::string* field : fields)
        *field = line(n++);
    work.m_readWrite = 1;
    work.m_accountingProgramPath = "c:\\PROGRAM FILES\\TRVX\\TRVXFND\\TRVXFND.exe";
    work.m_accountingProgramFolder = "c:\\PROGRAM FILES\\TRVX\\TRVXFND\\ftg1\\";
    work.m_reportCompanyName = work.m_companyName;
}

std::string JoinWords(const std::vector<std::string>& words, size_t from)
{
    std::string text;
    for (size_t i = from; i < words.size(); ++i)
    {
        if (i > from)
            text += ' ';
        text += words[i];
    }
    return text;
}
} // namespace

// Moves the first argument that starts with "-k" or "-K", and all after it, from args to option:
// of "a", "-k", "7", "Data" just "a" stays in args. Without such an argument both lists stay as
// they are.
bool SplitKOption(std::vector<std::string>& args, std::vector<std::string>& option)
{
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (arg.size() >= 2 && arg[0] == '-' && (arg[1] == 'k' || arg[1] == 'K'))
        {
            option.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            args.resize(i);
            return true;
        }
    }
    return false;
}

// Hashes the raw bytes with the first MD5 line of [Signatur] left out, line end included. A file
// of the four lines [Klient], KundNr=7, [Signatur] and MD5=... is hashed as its first three. A
// second MD5 line in that section would be hashed like other text.
std::string ComputeParameterFileDigest(const std::string& text, bool& hasSignature, std::string& signature)
{
    hasSignature = false;
    signature.clear();
    std::string signed_;
    std::string section;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view raw = std::string_view(text).substr(start, end - start);
        const std::string line = TrimWhite(raw);
        start = end;
        if (!line.empty() && line[0] == '[' && line.find(']') != std::string::npos)
            section = TrimWhite(line.substr(1, line.find(']') - 1));
        const size_t equals = line.find('=');
        if (!hasSignature && equals != std::string::npos && TextEqualsNoCase(section, kSignatureSection) &&
            TextEqualsNoCase(TrimWhite(line.substr(0, equals)), kSignatureKey))
        {
            hasSignature = true;
            signature = TrimWhite(line.substr(equals + 1));
            continue;
        }
        // The raw line is added, not the trimmed one: blanks and line ends count in the digest.
        signed_.append(raw);
    }
    return CPMd5::HexDigestOf(signed_);
}

bool ReadStartParameters(CKHAppData& data, std::vector<std::string>& args, CStartParameterFlags& flags,
                         const CAppSettings& settings)
{
    // All reading goes into this copy, and data is assigned just before a true return, so a failed
    // start leaves the caller's record as it was. args and flags are changed directly, also when
    // the result is false.
    CKHAppData work = data;
    work.m_parameterFilePath.clear();
    work.m_rawParameterText.clear();

    std::vector<std::string> option;
    if (!SplitKOption(args, option))
    {
        // Without the option the folder comes from the settings; no parameter file is read, and
        // the other values stay those of the caller's record.
        work.m_dataFolder = settings.GetDataFilesFolder();
        CreateFolder(work.m_dataFolder);
        flags.standAlone = true;
        data = work;
        return true;
    }
    flags.standAlone = false;
    work.m_kOption = JoinWords(option, 0);
    const std::string startKey = option.size() > 1 ? option[1] : std::string();
    // A folder given in several arguments (blanks not quoted) is joined.
    std::string folder = JoinWords(option, 2);
    // Quotes are removed after joining: a folder split at its blanks has the opening quote in its
    // first part and the closing one in its last.
    if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"')
        folder = folder.substr(1, folder.size() - 2);
    work.m_dataFolder = folder;
    // SplitKOption also takes "-K" and longer words such as "-kx"; they are refused here, when
    // args has already lost them.
    if (option[0] != "-k" || startKey.empty() || folder.empty())
        return false;

    // The folder is taken as given: a folder without its final '/' does
    // not find the files.
    const std::string iniPath = folder + kIniName;
    const std::string datPath = folder + kDatName;
    std::string startParam;
    std::string bytes;
    if (ReadWholeFile(iniPath, bytes))
    {
        if (!CheckParameterFile(iniPath, bytes))
            return false;
        CParameterIni ini;
        std::string reason;
        if (!ini.Parse(DecodeParameterText(bytes), reason))
        {
            ShowDamaged(iniPath, reason);
            return false;
        }
        // Kept as bytes, before decoding, so that RestoreParameterFile can write back the same
        // file after it is deleted below.
        work.m_parameterFilePath = iniPath;
        work.m_rawParameterText = bytes;
        if (!FillFromIni(ini, iniPath, work, startParam, flags))
            return false;
        // The files go only once they have started the program: a refused
        // file stays for the client-manager program (or the user) to see.
        const char* missing = startParam.empty()                 ? "StartParam"
                              : work.m_clientProgramPath.empty() ? "KlientExe"
                              : work.m_customerNumber.empty()    ? "KundNr"
                                                                 : nullptr;
        if (missing)
        {
            ShowWarningBox(FormatResArgs(kTextMissingValue, iniPath, std::string(missing)));
            return false;
        }
        // Compared with case. A file written for another start key is left in place, and no
        // message is shown.
        if (startParam != startKey)
            return false;
        // The last test has passed, so both files can go. A "@Param.dat" left behind could be
        // picked up by a later start that finds no ini file.
        DeleteFileNotify(iniPath, false);
        DeleteFileNotify(datPath, false);
        data = work;
        return true;
    }
    else if (FileExists(iniPath))
    {
        // There, but not readable: never fall back to an older file.
        ShowDamaged(iniPath, LoadResString(kTextCannotRead));
        return false;
    }

    std::string lineBytes;
    if (ReadWholeFile(datPath, lineBytes))
    {
        if (!CheckParameterFile(datPath, lineBytes))
            return false;
        DeleteFileNotify(datPath, false);
        if (!lineBytes.empty())
            FillFromLines(SplitLines(DecodeParameterText(lineBytes)), work);
    }
    else
    {
        return false;
    }

    if (startParam == startKey && !work.m_clientProgramPath.empty() && !work.m_customerNumber.empty())
    {
        data = work;
        return true;
    }
    return false;
}

// Puts back the file that a successful start deleted, byte for byte. After a stand-alone start the
// path is empty, so nothing is written and the result is false.
bool RestoreParameterFile(const CKHAppData& data)
{
    if (data.m_parameterFilePath.empty())
        return false;
    return WriteFileAtomically(data.m_parameterFilePath, data.m_rawParameterText);
}

bool WriteLineFile(const CKHAppData& data, const std::string& firstLine)
{
    if (data.m_parameterFilePath.size() < 4)
        return false;
    // The last four characters are taken as the extension: a path ending in "@Param.ini" gives one
    // ending in "@Param.Dat".
    const std::string path = data.m_parameterFilePath.substr(0, data.m_parameterFilePath.size() - 4) + ".Dat";
    // Element n becomes line n of the file, and FillFromLines reads 1 to 30 in the same order. An
    // empty value still takes its line, so that those after it keep their places.
    const std::string lines[] = {
        firstLine,           data.m_clientProgramPath, data.m_baseFolder,     data.m_customerNumber,
        data.m_orgNo.ToText(0), data.m_fiscalYear,     data.m_companyName,    data.m_streetAddress,
        data.m_postalAddress, data.m_signature,        data.m_userName,       data.m_companyFormText,
        data.m_secondOrgNo,  data.m_contact,           data.m_visitingAddress, data.m_telephone,
        data.m_fax,          data.m_email,             data.m_category,       data.m_responsible,
        data.m_sharesA,      data.m_sharesB,           data.m_nominalA,       data.m_nominalB,
        data.m_votesA,       data.m_votesB,            data.m_womenNow,       data.m_womenPrevious,
        data.m_menNow,       data.m_menPrevious,       data.m_boardCount,
    };
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    int members = 0;
    // std::stoi throws on an empty or non-numeric count, as after a refused AntalStyrelse; the
    // file then has no member lines. A negative number is raised to 0.
    try
    {
        members = std::max(0, std::stoi(data.m_boardCount));
    }
    catch (...)
    {
        members = 0;
    }
    for (int i = 0; i < members * 13; ++i)
        text += "\r\n";
    text += (data.m_readWrite == 1 ? "W" : "R");
    text += "\r\n" + data.m_accountingProgramPath + "\r\n" + data.m_accountingProgramFolder + "\r\n";
    return WriteFileAtomically(path, EncodeFromUtf8(text, ECodePage::Windows1252));
}
