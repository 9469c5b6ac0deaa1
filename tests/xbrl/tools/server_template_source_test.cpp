/*
 * Runs the servertemplate command in-process and checks the C# source it generates, first against
 * checked-in output and then by compiling it. The selector argument decides what a run returns:
 * the source, a label list or another part. For the compile test the source and the label list
 * come from two runs with otherwise equal arguments, and the list is turned into a C# class so
 * that the label references in the source resolve.
 */
#include "xbrl/tools/server_template_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "util/file/file_ops.h"
#include "xbrl/text_lines.h"
#include "xbrl/tools/xbrl_tool_run.h"

namespace {

using xbrl::tools::RunXbrlTool;

const std::string kData = TAMRELL_TEST_DATA_DIR "/xbrl/";

// The selector stands fifth from the end, and the compile test relies on that place to replace it.
std::vector<std::string> Args(const std::string& selector)
{
    return {"servertemplate", "-m", kData + "golden/k2_template.mal", "-b", kData + "golden/brrr_br.mal", "-r",
            kData + "golden/brrr_rr.mal", "-e", kData + "brrr/translations.txt", "-s", selector, "-d", "2026-12-28",
            "-p", "2025.1.0"};
}

// EXPECT is used because ASSERT needs a function that returns void; a file that cannot be read
// fails the test and the caller still goes on.
std::string Golden(const std::string& name)
{
    std::string text;
    EXPECT_TRUE(ReadWholeFile(kData + "golden/" + name, text)) << name;
    return text;
}

// The labels as the class of constants the generated source refers to.
std::string LabelsClass(const std::string& labels)
{
    std::string out = "namespace Taxation.Diar.Resources { public static class TemplateK2 {\n";
    for (const std::string& line : xbrl::SplitLines(labels))
    {
        // Each line must be an id, a tab and a text; the id becomes the constant's name.
        const std::size_t tab = line.find('\t');
        std::string text;
        // Quotes and backslashes are escaped for the C# literal: a"b becomes a\"b.
        for (char c : line.substr(tab + 1))
            text += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
        out += "public const string " + line.substr(0, tab) + " = \"" + text + "\";\n";
    }
    return out + "} }\n";
}

// Compiles the source with its labels against the stand-in of the service's
// classes; the compiler's messages in `log`.
bool CompilesWithMcs(const std::string& source, const std::string& labels, std::string& log)
{
    const std::string dir = testing::TempDir();
    EXPECT_TRUE(WriteFileAtomically(dir + "xbrl_generated.cs", source));
    EXPECT_TRUE(WriteFileAtomically(dir + "xbrl_labels.cs", LabelsClass(labels)));
    // Both output streams of the compiler go to the log file, so its errors can be shown in the
    // test's failure message.
    const std::string command = "mcs -target:library -out:" + dir + "xbrl_generated.dll " + kData +
                                "servertemplate/Stub.cs " + dir + "xbrl_labels.cs " + dir + "xbrl_generated.cs > " +
                                dir + "xbrl_mcs.log 2>&1";
    const int code = std::system(command.c_str());
    ReadWholeFile(dir + "xbrl_mcs.log", log);
    // The log has been read by now, so it can go too. The result of remove is ignored, since a
    // failed compilation may leave no library to delete.
    for (const char* file : {"xbrl_generated.cs", "xbrl_labels.cs", "xbrl_generated.dll", "xbrl_mcs.log"})
        std::remove((dir + file).c_str());
    return code == 0;
}

TEST(ServerTemplateSource, GoldenSourceAndLabels)
{
    std::string out, err;
    ASSERT_EQ(RunXbrlTool(Args("3"), out, err), 0) << err;
    EXPECT_EQ(out, Golden("servertemplate.cs"));
    std::string english;
    ASSERT_EQ(RunXbrlTool(Args("-1"), english, err), 0) << err;
    EXPECT_EQ(english, Golden("servertemplate_english.txt"));
    // Every item of a list but its last ends with a comma; two tables of one
    // document get two methods.
    EXPECT_NE(out.find("\"SummaX\"),\r\nnew BSISRowHelper(TableRowType.Data, TemplateK2.Diar_lbl_Kassa, \"Kassa\")\r\n};"),
              std::string::npos);
    std::string documents;
    ASSERT_EQ(RunXbrlTool(Args("1"), documents, err), 0);
    EXPECT_NE(documents.find("this.GetTableBalansrakningAbstract()"), std::string::npos);
    // An unknown selector is a usage error with exit code 2, not an empty result.
    EXPECT_EQ(RunXbrlTool(Args("7"), out, err), 2);
    EXPECT_NE(err.find("Felvärde på inparam"), std::string::npos);
}

// The source of the fixture and of the template the program ships compile.
TEST(ServerTemplateSource, CompiledByMcs)
{
    // A machine without the compiler fails here instead of passing with nothing compiled.
    ASSERT_EQ(std::system("mcs --version > /dev/null 2>&1"), 0) << "mcs (Debian package mono-mcs) is needed";
    const std::string mall = TAMRELL_MALL_DIR "/";
    // The second input has no -e, so it also covers a run without a translation file.
    const std::vector<std::vector<std::string>> inputs = {
        Args("3"),
        {"servertemplate", "-m", mall + "ardokk2digital.mal", "-b", mall + "brk2digital.mal", "-r",
         mall + "rrk2digital.mal", "-s", "3", "-d", "2026-12-28", "-p", "2025.1.0"},
    };
    // The arguments are copied, because the selector is changed between the two runs.
    for (std::vector<std::string> args : inputs)
    {
        std::string source, labels, err, log;
        ASSERT_EQ(RunXbrlTool(args, source, err), 0) << err;
        // With 15 arguments this is index 10, with 13 it is index 8; both hold the "3" after -s. A
        // new argument after the selector would shift it.
        args[args.size() - 5] = "-2";
        ASSERT_EQ(RunXbrlTool(args, labels, err), 0) << err;
        EXPECT_TRUE(CompilesWithMcs(source, labels, log)) << args[2] << "\n" << log;
    }
}

} // namespace
