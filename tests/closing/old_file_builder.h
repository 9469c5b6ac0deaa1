/*
 * Puts together the bytes of a record file as a given version would have stored it, so that reader
 * tests have input that does not come from the program's own writer. A test names the version,
 * sets the fields it cares about through the chained setters and calls Build. Build writes the
 * header and then walks one ordered field list, leaving out the fields that are newer than the
 * version. A field that was not set is still written, as an empty text or 0, because the format
 * has no field markers and a gap would shift everything after it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Builds record files of any version byte by byte, from the list of fields
// and the versions that brought them, independently of the writer.
class COldFileBuilder
{
public:
    // Chooses how Build writes a field. Text and number take the value set by the test, while the
    // function table and the history have fixed contents.
    enum EKind
    {
        kText,
        kNumber,
        kFunctionTable,
        kClassification,
        kHistory,
        kSigning,
    };
    struct CField
    {
        int number;
        EKind kind;
        // The first version that stores the field. Build skips the field when the file's version
        // is lower.
        int from;
    };

    explicit COldFileBuilder(int version) : m_version(version) {}

    COldFileBuilder& Text(int field, const std::string& text)
    {
        // The kind is not checked here. A text set for a number field, or for a field newer than
        // the version, is kept in the map but does not reach the file.
        m_texts[field] = text;
        return *this;
    }
    // The signing record F104 (document 0) or F105 (1): id, sent at, sent by.
    COldFileBuilder& Signing(int document, const std::string& id, const std::string& sentAt,
                             const std::string& sentBy)
    {
        // Any document other than 0 goes to the second record.
        std::string* record = m_signing[document == 0 ? 0 : 1];
        record[0] = id;
        record[1] = sentAt;
        record[2] = sentBy;
        return *this;
    }
    COldFileBuilder& Number(int field, int value)
    {
        m_numbers[field] = value;
        return *this;
    }

    // The flag standAlone ends up in the file only from version 51 on; for version 50 both values
    // give the same bytes.
    std::string Build(bool standAlone = true) const
    {
        std::string out;
        PutText(out, m_signature);
        PutInt(out, m_version);
        if (m_version >= 51)
            PutInt(out, standAlone ? 1 : 0);
        for (const CField& field : Fields())
        {
            // The lowest entry in the list is 4, so a file of version 3 consists of the header
            // alone.
            if (m_version < field.from)
                continue;
            // Version 280 as this program wrote it lacks the signing records.
            if (field.kind == kSigning && m_version == 280)
                continue;
            switch (field.kind)
            {
            case kText: PutText(out, TextOf(field.number)); break;
            case kNumber: PutInt(out, NumberOf(field.number)); break;
            case kFunctionTable: PutFunctionTable(out); break;
            case kClassification:
                if (m_version >= 11)
                    PutInt(out, 1);
                // The three flags have no field numbers of their own. A test sets them under 550,
                // 551 and 552, which lie beyond the real field numbers and so cannot collide with
                // them.
                for (int i = 0; i < 3; ++i)
                    PutInt(out, NumberOf(550 + i));
                break;
            case kHistory:
                // Ten times -1 makes five empty pairs of type and index.
                for (int i = 0; i < 10; ++i)
                    PutInt(out, -1);
                break;
            case kSigning:
                // F104 gives index 0 and F105 index 1, the same order as in Signing.
                for (const std::string& text : m_signing[field.number - 104])
                    PutText(out, text);
                break;
            }
            // Files before version 40 hold three more texts straight after F1. They are not in the
            // field list, so they are written here, before the loop goes on to the next field.
            if (field.number == 1 && m_version < 40)
            {
                PutText(out, "K-1");
                PutText(out, "5566778899");
                PutText(out, "Gamla AB");
            }
        }
        return out;
    }

    std::string m_signature = "SBD";

private:
    // The order of this list is the order in the file, so a new field must go in at its stored
    // place and not by its version. F2, for example, came with 162 but stands before F5 from
    // version 4.
    static std::vector<CField> Fields()
    {
        std::vector<CField> fields = {
            {1, kText, 4},     {2, kText, 162},   {3, kText, 176},   {4, kText, 178},   {5, kText, 4},
            {6, kText, 4},     {7, kText, 7},     {8, kText, 7},     {9, kText, 161},   {10, kText, 161},
            {11, kText, 161},  {12, kText, 161},  {13, kNumber, 92}, {14, kNumber, 94}, {15, kText, 54},
            {16, kText, 54},   {17, kNumber, 99}, {18, kNumber, 99}, {19, kNumber, 132}, {20, kNumber, 144},
            {21, kText, 20},   {22, kText, 20},   {23, kText, 161},  {24, kText, 161},  {25, kNumber, 4},
            {26, kNumber, 4},  {27, kNumber, 4},  {28, kText, 4},    {29, kText, 4},    {30, kNumber, 4},
            {31, kNumber, 59}, {32, kText, 59},   {33, kNumber, 59}, {34, kNumber, 4},  {35, kNumber, 4},
            {36, kNumber, 115}, {37, kNumber, 4}, {38, kNumber, 5},  {39, kNumber, 4},  {40, kNumber, 50},
            {41, kNumber, 8},  {42, kNumber, 35}, {43, kNumber, 35}, {44, kNumber, 50}, {45, kNumber, 4},
            {46, kNumber, 4},  {47, kNumber, 49}, {48, kNumber, 81}, {49, kNumber, 137}, {50, kNumber, 141},
            {51, kNumber, 192}, {52, kFunctionTable, 6}, {53, kText, 56}, {54, kNumber, 56},
            {55, kClassification, 10}, {56, kNumber, 53}, {57, kNumber, 177}, {58, kNumber, 177},
            {59, kText, 177},  {60, kNumber, 19}, {61, kNumber, 19}, {62, kText, 19},   {63, kText, 19},
            {64, kText, 29},   {65, kText, 109},  {66, kText, 42},   {67, kText, 42},   {68, kNumber, 65},
            {69, kNumber, 66}, {70, kNumber, 71}, {71, kText, 73},   {72, kNumber, 76}, {73, kNumber, 102},
            {74, kNumber, 119}, {75, kNumber, 84}};
        // F76 to F89 are fourteen texts that came together with version 86.
        for (int f = 76; f <= 89; ++f)
            fields.push_back({f, kText, 86});
        const CField rest[] = {
            {90, kText, 87},    {91, kText, 88},    {92, kText, 91},    {93, kText, 95},    {94, kText, 95},
            {95, kText, 96},    {96, kText, 96},    {97, kNumber, 136}, {98, kNumber, 156}, {99, kNumber, 164},
            {100, kText, 165},  {101, kText, 165},  {102, kText, 165},  {103, kText, 212},  {104, kSigning, 218}, {105, kSigning, 218}, {106, kNumber, 219},
            {107, kNumber, 219}, {108, kNumber, 219}, {109, kText, 219}, {110, kNumber, 219}, {111, kNumber, 219},
            {112, kNumber, 219}, {113, kText, 219}, {114, kHistory, 78}};
        fields.insert(fields.end(), std::begin(rest), std::end(rest));
        return fields;
    }

    void PutFunctionTable(std::string& out) const
    {
        // Before version 100 the table is 30 empty texts without rows or flags.
        if (m_version < 100)
        {
            for (int i = 0; i < 10; ++i)
                PutText(out, "");
            for (int i = 0; i < 20; ++i)
                PutText(out, "");
            return;
        }
        int rows = 23;
        if (m_version >= 191)
        {
            rows = 24;
            PutInt(out, rows);
        }
        // Versions 100 to 142 store 22 rows, 143 to 190 store 23, and from 191 on the count 24 is
        // written ahead of 24 rows.
        const int stored = m_version < 143 ? rows - 1 : rows;
        for (int i = 0; i < stored; ++i)
        {
            PutText(out, "1.50");
            PutText(out, "");
            if (m_version >= 174)
                PutInt(out, 1);
        }
        // The intervals follow in a second pass after the amounts of all rows, not row by row.
        for (int i = 0; i < stored; ++i)
            PutText(out, "3000-3999");
    }

    std::string TextOf(int field) const
    {
        const auto it = m_texts.find(field);
        return it == m_texts.end() ? std::string() : it->second;
    }
    int NumberOf(int field) const
    {
        const auto it = m_numbers.find(field);
        return it == m_numbers.end() ? 0 : it->second;
    }
    static void PutInt(std::string& out, int value)
    {
        // Going through an unsigned value keeps the shifts well defined for negative numbers. The
        // low byte comes first: 281 becomes 19 01 00 00 in hex, and -1 becomes four bytes of ff.
        const auto u = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    static void PutText(std::string& out, const std::string& text)
    {
        // The length takes two bytes, low byte first, so a text may have at most 65535 bytes. The
        // closing NUL is not counted: "SBD" is stored as 03 00, the three letters and 00.
        out += static_cast<char>(text.size() & 0xFF);
        out += static_cast<char>((text.size() >> 8) & 0xFF);
        out += text;
        out += '\0';
    }

    int m_version;
    std::map<int, std::string> m_texts;
    std::map<int, int> m_numbers;
    std::string m_signing[2][3];
};
