/*
 * Turns short, readable test texts into parsed trees. Bytes makes file bytes of a text, and
 * CParsed runs one silent parse and keeps its result, messages and tree.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report/definition/rep_lex.h"
#include "report/definition/report_builder.h"
#include "report/definition/report_file.h"
#include "tests/report/report_test_support.h"
#include "util/value/codepage.h"

inline std::string ReadTestFile(const std::string& name)
{
    // Binary mode keeps line ends and code page bytes as stored. A file that cannot be opened
    // gives an empty string.
    std::ifstream in(std::string(TAMRELL_TEST_DATA_DIR) + "/report/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// UTF-8 test text with "|" for CR LF, as file bytes.
inline std::string Bytes(const std::string& utf8)
{
    std::string text;
    for (char c : utf8)
    {
        if (c == '|')
            text += "\r\n";
        else
            text += c;
    }
    return EncodeFromUtf8(text, ECodePage::Windows1252);
}

// One parse of a text into a tree, without message boxes.
struct CParsed
{
    explicit CParsed(const std::string& bytes, int builderOptions = 0)
    {
        // Options must be set before the read. The tree then moves to doc, so builder no longer
        // holds it once construction is done.
        builder.Reset(builderOptions);
        ok = ReadReportDefinition(bytes, "ArDok.bin", builder, false, &messages);
        doc = builder.TakeDocument();
    }
    bool MessageContains(const std::string& part) const
    {
        for (const std::string& message : messages)
        {
            if (message.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
    CReportBuilder builder;
    bool ok = false;
    std::vector<std::string> messages;
    std::unique_ptr<CReportDoc> doc;
};
