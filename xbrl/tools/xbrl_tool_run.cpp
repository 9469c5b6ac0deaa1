/*
 * Runs one developer subcommand from a list of argument strings and returns its exit code. The
 * first argument selects a row of the command table, whose option list steers the parsing of the
 * rest, and the row's function then checks its operands, calls the library and hands its text on.
 * Output and messages are gathered in separate buffers, and the output reaches the caller only
 * when the code is 0. Argument mistakes are mostly caught before any file is opened. Templates
 * written as report-definition files are converted from UTF-8 to Windows-1252 as the last step.
 */
#include "xbrl/tools/xbrl_tool_run.h"

#include <algorithm>
#include <functional>
#include <map>

#include "util/file/file_ops.h"
#include "xbrl/ixbrl_facts.h"
#include "xbrl/ixbrl_writer.h"
#include "xbrl/taxonomy_versions.h"
#include "util/value/codepage.h"
#include "xbrl/tools/brrr_template_generator.h"
#include "xbrl/tools/doublet_marker.h"
#include "xbrl/tools/ixbrl_import.h"
#include "xbrl/tools/ixbrl_records.h"
#include "xbrl/tools/k2_opening_balance.h"
#include "xbrl/tools/k2_template_writer.h"
#include "xbrl/tools/k3_group_codes.h"
#include "xbrl/tools/k3_reference_plan.h"
#include "xbrl/tools/k3_template_writer.h"
#include "xbrl/tools/note_links.h"
#include "xbrl/tools/server_template_source.h"
#include "xbrl/tools/template_doublets.h"

namespace xbrl::tools {

namespace {

// Arguments of one subcommand: options "-x value" and plain operands.
struct SArgs
{
    // Keyed by the option with its dash, as "-o". An option given twice keeps its last value.
    std::map<std::string, std::string> options;
    // In the order given; several subcommands tell their files apart by position alone.
    std::vector<std::string> operands;
};

// Starts at `from` so that the caller can skip the subcommand name. Options and operands may be
// mixed in any order, and a failure leaves `parsed` partly filled, so the caller must not use it
// then.
bool ParseArgs(const std::vector<std::string>& args, std::size_t from, const std::vector<std::string>& known,
               SArgs& parsed, std::string& err)
{
    for (std::size_t i = from; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        // A lone "-" is too short to be an option and becomes an operand.
        if (arg.size() > 1 && arg[0] == '-')
        {
            if (std::find(known.begin(), known.end(), arg) == known.end())
            {
                err += "Okänt val: " + arg + "\n";
                return false;
            }
            if (i + 1 >= args.size())
            {
                err += "Värde saknas efter " + arg + "\n";
                return false;
            }
            // The next argument is taken whatever it looks like, which is what lets "-s -1" pass a
            // negative selector. The increment keeps the value from being read again as an
            // argument of its own.
            parsed.options[arg] = args[++i];
        }
        else
            parsed.operands.push_back(arg);
    }
    return true;
}

// The output to the -o file, or to `out` without one.
int Emit(const SArgs& args, const std::string& text, std::string& out, std::string& err)
{
    // A subcommand whose option list lacks "-o" could not get here with one, since the parsing
    // refuses unknown options.
    auto it = args.options.find("-o");
    if (it == args.options.end())
    {
        out += text;
        return 0;
    }
    if (!WriteFileAtomically(it->second, text))
    {
        err += "Kan inte skriva '" + it->second + "'.\n";
        return 1;
    }
    return 0;
}

// Both tables are added to the same `names` object, and the first one that fails ends the loading,
// with its error passed on to `err`.
bool LoadNames(const SArgs& args, CTaxonomyNames& names, std::string& err)
{
    auto it = args.options.find("-t");
    if (it == args.options.end())
    {
        err += "Mappen med namntabellerna saknas (-t).\n";
        return false;
    }
    std::string error;
    for (const char* file : {"/taxonomy-names.tsv", "/taxonomy-names-k3.tsv"})
        if (!names.AddFile(it->second + file, error))
        {
            err += error + "\n";
            return false;
        }
    return true;
}

// Puts the path in the message, so a caller only has to return its exit code.
bool ReadInput(const std::string& path, std::string& text, std::string& err)
{
    if (!ReadWholeFile(path, text))
    {
        err += "Kan inte läsa '" + path + "'.\n";
        return false;
    }
    return true;
}

int RunIxbrl(const SArgs& args, std::string& out, std::string& err)
{
    if (args.operands.size() != 1)
    {
        err += "Ange en fil med poster.\n";
        return 2;
    }
    CTaxonomyNames names;
    std::string text, error;
    // The names are loaded first; if that fails the record file is not read, and only one message
    // is given.
    if (!LoadNames(args, names, err) || !ReadInput(args.operands[0], text, err))
        return 1;
    CIxbrlReport report;
    CIxbrlResult result;
    // The records must be parsed into the report before it can be written. The two calls share
    // `error`, which works because the second runs only when the first has succeeded.
    if (!ReadIxbrlRecords(text, args.operands[0], report, error) || !WriteIxbrl(report, names, result, error))
    {
        err += error + "\n";
        return 1;
    }
    // A record left out of the document is a notice and not a failure: it is named in `err`, and
    // the exit code still depends on the output alone.
    for (const std::string& line : result.notWritten)
        err += "Skrivs inte: " + line + "\n";
    return Emit(args, result.text, out, err);
}

// The facts of an iXBRL file, one a line: kind, name, context, unit,
// decimals, value (amounts with scale and sign applied).
int RunFacts(const SArgs& args, std::string& out, std::string& err)
{
    if (args.operands.size() != 1)
    {
        err += "Ange en iXBRL-fil.\n";
        return 2;
    }
    CXBRLFacts facts;
    std::string error;
    if (!facts.ReadIxbrlFile(args.operands[0], error))
    {
        err += error + "\n";
        return 1;
    }
    std::string text = "kind\tname\tcontext\tunit\tdecimals\tvalue\n";
    // Amounts come first and texts after them, so the listing does not keep the order the two
    // kinds have between them in the document.
    for (const CXBRLNumeric& fact : facts.numerics)
        text += "nonFraction\t" + fact.name + "\t" + fact.context + "\t" + fact.unit + "\t" + fact.decimals + "\t" +
                fact.amount.ToPlainText() + "\n";
    for (const CXBRLNonNumeric& fact : facts.nonNumerics)
    {
        std::string value;
        // A fact must stay on one line with six columns, so a line break becomes a backslash and
        // an n, and a tab becomes a space.
        for (char c : fact.value)
            value += c == '\n' ? std::string("\\n") : c == '\t' ? std::string(" ") : std::string(1, c);
        // The three tabs leave unit and decimals empty, which puts the value in the same sixth
        // column as for amounts.
        text += "nonNumeric\t" + fact.name + "\t" + fact.context + "\t\t\t" + value + "\n";
    }
    return Emit(args, text, out, err);
}

// The taxonomy decisions of every template version, for a look at them.
int RunVersions(const SArgs& args, std::string& out, std::string& err)
{
    std::string text = "version\ttaxonomy\ttemplate\n";
    for (int version : {20, 21, 31, 33})
    {
        // The first value follows from the version: 20 and 21 give 2, while 31 and 33 give 3.
        CTaxonomyFacts facts{version >= 30 ? 3 : 2, version, true, true};
        text += std::to_string(version) + "\t" + GetTaxonomyVersionName(version) + "\t" +
                GetTemplateVersionText(facts) + "\n";
    }
    return Emit(args, text, out, err);
}

// The element names a finished template repeats, one a line.
int RunDoublets(const SArgs& args, std::string& out, std::string& err)
{
    if (args.operands.size() != 1)
    {
        err += "Ange en mallfil.\n";
        return 2;
    }
    std::string doublets, error;
    // K2 mode is always on here, so the two note texts excluded in that mode are not reported for
    // any template.
    if (!FindTemplateDoublets(args.operands[0], true, doublets, error))
    {
        err += error + "\n";
        return 1;
    }
    std::string text;
    // The list starts with a tab, which is dropped, and the other tabs become line breaks: TAB A
    // TAB B turns into A and B on separate lines. The test for empty is needed because substr(1)
    // throws on an empty string.
    for (char c : doublets.empty() ? doublets : doublets.substr(1))
        text += c == '\t' ? '\n' : c;
    // Without repetitions the output is completely empty, not a blank line.
    if (!text.empty())
        text += '\n';
    return Emit(args, text, out, err);
}

// Whether every row of an element table has a row number of 1 or more.
int RunRowIds(const SArgs& args, std::string& out, std::string& err)
{
    if (args.operands.size() != 1)
    {
        err += "Ange en elementtabell.\n";
        return 2;
    }
    bool allNumbered = false;
    std::string firstBad, error;
    if (!CheckTemplateRowIds(args.operands[0], allNumbered, firstBad, error))
    {
        err += error + "\n";
        return 1;
    }
    // A row without a number makes the run fail with 1, unlike repeated names in the doublets
    // command, which are ordinary output.
    if (!allNumbered)
    {
        err += "Raden saknar radnummer: " + firstBad + "\n";
        return 1;
    }
    return Emit(args, "Alla rader har radnummer.\n", out, err);
}

// The digital K2 template text from a template folder, in Windows-1252 as
// every report-definition file.
int RunK2(const SArgs& args, std::string& out, std::string& err)
{
    if (args.operands.size() != 1)
    {
        err += "Ange mallmappen.\n";
        return 2;
    }
    CK2WriterOptions options;
    options.run.folder = args.operands[0];
    // The date may be left out and is then passed on as an empty string.
    options.date = args.options.count("-d") ? args.options.at("-d") : std::string();
    const std::string version = args.options.count("-v") ? args.options.at("-v") : "20";
    const std::string regime = args.options.count("-r") ? args.options.at("-r") : "2";
    // Both values are checked as text here, so the comparisons below need only tell two cases
    // apart: anything that is not "21" is 20, and anything that is not "3" is 2.
    if ((version != "20" && version != "21") || (regime != "2" && regime != "3"))
    {
        err += "Mallversionen ska vara 20 eller 21 och regelverket 2 eller 3.\n";
        return 2;
    }
    options.run.k2Template2021 = version == "21";
    options.regime = regime == "3" ? 3 : 2;
    std::string text, error;
    if (!WriteK2DigitalTemplate(options, text, error))
    {
        err += error + "\n";
        return 1;
    }
    // The text is UTF-8 up to this point. Testing it before the conversion turns a character
    // outside the code page into a failed run instead of a file with altered text.
    if (!CanEncode(text, ECodePage::Windows1252))
    {
        err += "Mallen har tecken som inte finns i Windows-1252.\n";
        return 1;
    }
    return Emit(args, EncodeFromUtf8(text, ECodePage::Windows1252), out, err);
}

// The digital balance-sheet and income-statement templates from their
// element tables ("br", "rr"), or the texts they lack in English ("c").
int RunBrRr(const SArgs& args, std::string& out, std::string& err)
{
    const std::string kind = args.options.count("-k") ? args.options.at("-k") : std::string();
    if (args.operands.size() != 1 || (kind != "br" && kind != "rr" && kind != "c"))
    {
        err += "Ange -k br, rr eller c och mappen med elementtabellerna.\n";
        return 2;
    }
    CTranslations translations;
    std::string error;
    // Without -e the translations stay empty, and the templates are generated all the same.
    if (args.options.count("-e") && !LoadTranslations(args.options.at("-e"), translations, error))
    {
        err += error + "\n";
        return 1;
    }
    const std::string folder = args.operands[0] + "/";
    CBrRrResult br, rr;
    // Kind "c" sets both flags, because its output joins the untranslated texts of both
    // statements.
    const bool wantBr = kind != "rr", wantRr = kind != "br";
    // Each flag guards its own generation, so "br" needs only the balance-sheet table in the
    // folder and "rr" only the income-statement one.
    if ((wantBr && !GenerateBrRrTemplate(folder + "DigitalMall_br_komp.txt", false, translations, br, error)) ||
        (wantRr && !GenerateBrRrTemplate(folder + "DigitalMall_rr_komp.txt", true, translations, rr, error)))
    {
        err += error + "\n";
        return 1;
    }
    // Accounts claimed by two rows are reported as notices and do not stop the run. The result of
    // a statement that was not asked for is still as constructed.
    for (const CBrRrResult* result : {&br, &rr})
        for (const std::string& overlap : result->overlaps)
            err += "Konton i två rader: " + overlap + "\n";
    std::string text;
    // When both lists are empty the text is empty. Otherwise both end markers are written, even if
    // one list has nothing: texts missing only in the balance sheet still give #BRSLUT followed by
    // #RRSLUT.
    if (kind == "c")
        text = br.untranslated.empty() && rr.untranslated.empty()
                   ? std::string()
                   : br.untranslated + "\r\n\r\n#BRSLUT\r\n" + rr.untranslated + "\r\n\r\n#RRSLUT\r\n";
    else
        text = kind == "br" ? br.text : rr.text;
    if (!CanEncode(text, ECodePage::Windows1252))
    {
        err += "Mallen har tecken som inte finns i Windows-1252.\n";
        return 1;
    }
    return Emit(args, EncodeFromUtf8(text, ECodePage::Windows1252), out, err);
}

// Row texts and English texts of finished statement templates, the
// content of a translation file.
int RunTranslations(const SArgs& args, std::string& out, std::string& err)
{
    if (args.operands.empty())
    {
        err += "Ange en eller flera mallfiler (brk2.mal rrk2.mal).\n";
        return 2;
    }
    std::string text;
    for (const std::string& path : args.operands)
    {
        // The reading call below returns only text and has no error parameter, so a missing file
        // has to be caught here.
        if (!FileExists(path))
        {
            err += "Kan inte läsa '" + path + "'.\n";
            return 1;
        }
        // The line break goes between the texts of two files. It is left out as long as nothing
        // has been gathered, so the output does not start with an empty line.
        text += (text.empty() ? "" : "\r\n") + ReadTemplateTranslationPairs(path);
    }
    return Emit(args, text, out, err);
}

// The statement rows whose note documents the annual-report template has.
int RunNoteLinks(const SArgs& args, std::string& out, std::string& err)
{
    // The order of the three files matters: annual report, balance sheet, income statement. Only
    // their number is checked here.
    if (args.operands.size() != 3)
    {
        err += "Ange årsredovisningsmallen, balansräkningsmallen och resultaträkningsmallen.\n";
        return 2;
    }
    std::string text, error;
    if (!GetNoteLinkListing(args.operands[0], args.operands[1], args.operands[2], text, error))
    {
        err += error + "\n";
        return 1;
    }
    return Emit(args, text, out, err);
}

// The K3 (or K2 2021) digital template from the folder's template XML and
// sections, or with -l the element list gathered while writing it.
int RunK3(const SArgs& args, std::string& out, std::string& err)
{
    // The date is required here, whereas the k2 command accepts a run without one.
    if (args.operands.size() != 1 || !args.options.count("-d"))
    {
        err += "Ange datumet (-d ÅÅÅÅ-MM-DD) och mallmappen.\n";
        return 2;
    }
    const std::string version = args.options.count("-v") ? args.options.at("-v") : "2018";
    if (version != "2018" && version != "2021" && version != "k2-2021")
    {
        err += "Okänd version: " + version + " (2018, 2021 eller k2-2021).\n";
        return 2;
    }
    // Only the exact value "ja" asks for the list; with any other value the template is written.
    const bool list = args.options.count("-l") && args.options.at("-l") == "ja";
    std::string text, error;
    // The two version flags exclude each other, and version 2018 is the case where both are false.
    if (!BuildK3DigitalTemplate(args.operands[0], args.options.at("-d"), version == "2021", version == "k2-2021", list,
                                text, error))
    {
        err += error + "\n";
        return 1;
    }
    // The element list is passed on as it is. Only the template goes through the Windows-1252
    // check and conversion below.
    if (list)
        return Emit(args, text, out, err);
    if (!CanEncode(text, ECodePage::Windows1252))
    {
        err += "Mallen har tecken som inte finns i Windows-1252.\n";
        return 1;
    }
    return Emit(args, EncodeFromUtf8(text, ECodePage::Windows1252), out, err);
}

// Takes the template folder as its one operand and passes the finished list on without changing
// its encoding.
int RunK2Opening(const SArgs& args, std::string& out, std::string& err)
{
    if (args.operands.size() != 1)
    {
        err += "Ange mallmappen.\n";
        return 2;
    }
    std::string text, error;
    if (!BuildK2OpeningBalanceRowList(args.operands[0], text, error))
    {
        err += error + "\n";
        return 1;
    }
    return Emit(args, text, out, err);
}

// An annual-report template filled with the facts of an iXBRL file, saved
// as a new report file; the template itself is not changed.
int RunImport(const SArgs& args, std::string& out, std::string& err)
{
    // The -o option is required since the import itself saves the report to that path; Emit is not
    // used here.
    if (args.operands.size() != 1 || !args.options.count("-m") || !args.options.count("-o"))
    {
        err += "Ange -m MALLFIL, iXBRL-filen och -o UTFIL.\n";
        return 2;
    }
    const std::string scaleText = args.options.count("-s") ? args.options.at("-s") : "0";
    // Admitting just these three texts also means that the std::stoi call below cannot throw.
    if (scaleText != "0" && scaleText != "3" && scaleText != "6")
    {
        err += "Skalan ska vara 0 (kr), 3 (tkr) eller 6 (mkr).\n";
        return 2;
    }
    // Refused before the import starts, so a run with the same path for both options leaves the
    // template as it was.
    if (args.options.at("-o") == args.options.at("-m"))
    {
        err += "Utfilen får inte vara mallen.\n";
        return 2;
    }
    CImportResult result;
    std::string error;
    if (!ImportIxbrlIntoTemplate(args.options.at("-m"), args.operands[0], std::stoi(scaleText), args.options.at("-o"),
                                 result, error))
    {
        err += error + "\n";
        return 1;
    }
    std::string text = "Antal värden: " + std::to_string(result.valuesWritten) + "\n";
    for (const std::string& document : result.documents)
        text += "Dokument: " + document + "\n";
    // The summary goes to `out` because -o already names the report file.
    out += text;
    return 0;
}

// The accounts of every element by the K3 reference account plan of a
// template folder, and those of the note criteria.
int RunK3Plan(const SArgs& args, std::string& out, std::string& err)
{
    const std::string version = args.options.count("-v") ? args.options.at("-v") : "2018";
    if (args.operands.size() != 1 || (version != "2018" && version != "2021"))
    {
        err += "Ange mallmappen (och -v 2018 eller 2021).\n";
        return 2;
    }
    CK3AccountPlan plan;
    std::string error;
    // The file name in the folder depends on the version, so -v 2021 reads another plan than the
    // default 2018.
    const std::string path = args.operands[0] + "/" + K3ReferencePlanFileName(version == "2021");
    if (!ReadK3ReferenceAccountPlan(path, plan, error))
    {
        err += error + "\n";
        return 1;
    }
    std::string text = "element\tkonton\n";
    for (const auto& [element, ranges] : plan.elementAccounts)
    {
        // GetElementAccounts needs a variable for this flag, but its value is not part of the
        // listing. It starts as false for each element.
        bool opening = false;
        text += element + "\t" + GetElementAccounts(plan, element, opening) + "\n";
    }
    // A second heading line separates the two blocks of the same output. The accounts of the note
    // criteria are formatted straight from their ranges, without the lookup used for the elements.
    text += "notkriterium\tkonton\n";
    for (const auto& [element, ranges] : plan.noteCriterionAccounts)
        text += element + "\t" + FormatRanges(ranges) + "\n";
    return Emit(args, text, out, err);
}

// The group link codes of elements within a document of the K3 template.
int RunK3Codes(const SArgs& args, std::string& out, std::string& err)
{
    // Here -d names a document, not a date as in the k2 and k3 commands. At least two operands are
    // needed: the folder and one element.
    if (args.operands.size() < 2 || !args.options.count("-d"))
    {
        err += "Ange -d DOKUMENT, mallmappen och ett eller flera elementnamn.\n";
        return 2;
    }
    CK3GroupCodes codes;
    std::string error;
    if (!codes.Load(args.operands[0] + "/" + CK3GroupCodes::kFileName, error))
    {
        err += error + "\n";
        return 1;
    }
    std::string text;
    // Operand 0 is the folder, so the elements start at 1. Each gives one line in the order given,
    // and an element named twice is listed twice.
    for (std::size_t i = 1; i < args.operands.size(); ++i)
        text += args.operands[i] + "\t" + codes.GetRowCode(args.options.at("-d"), args.operands[i]) + "\n";
    return Emit(args, text, out, err);
}

// The source of the submission service's template generator, or one of
// its parts: -s 3 the whole source, 1 the documents, 2 the methods, 4 the
// listing, -1 the English and -2 the Swedish labels.
int RunServerTemplate(const SArgs& args, std::string& out, std::string& err)
{
    // The template version is not set from any option, so it keeps the default of 20 from the
    // struct.
    CServerTemplateInput input;
    // One missing option is enough for the message, which names all four, and the loop returns at
    // the first. In this command -r is a file, not the regime number of the k2 command.
    for (const char* needed : {"-m", "-b", "-r", "-s"})
        if (!args.options.count(needed))
        {
            err += "Ange -m ARMALL, -b BRMALL, -r RRMALL och -s DEL.\n";
            return 2;
        }
    input.reportTemplate = args.options.at("-m");
    input.balanceSheet = args.options.at("-b");
    input.incomeStatement = args.options.at("-r");
    input.date = args.options.count("-d") ? args.options.at("-d") : "";
    input.programVersion = args.options.count("-p") ? args.options.at("-p") : "";
    const std::string selector = args.options.at("-s");
    // The selector is matched as text, so "0" or "03" is refused, and the later lookup with at()
    // cannot fail.
    const std::map<std::string, EServerTemplatePart> parts = {
        {"-1", EServerTemplatePart::EnglishLabels}, {"-2", EServerTemplatePart::SwedishLabels},
        {"1", EServerTemplatePart::Documents},      {"2", EServerTemplatePart::Methods},
        {"3", EServerTemplatePart::Source},         {"4", EServerTemplatePart::Listing}};
    if (!parts.count(selector))
    {
        err += "Felvärde på inparam: " + selector + "\n";
        return 2;
    }
    std::string error, text;
    // The translations have to be in `input` before the source is generated from it.
    if (args.options.count("-e") && !LoadTranslations(args.options.at("-e"), input.translations, error))
    {
        err += error + "\n";
        return 1;
    }
    if (!GenerateServerTemplate(input, parts.at(selector), text, error))
    {
        err += error + "\n";
        return 1;
    }
    return Emit(args, text, out, err);
}

// A copy of the template with its duplicate element names numbered; the
// statement rows that are duplicates are listed.
int RunMarkDoublets(const SArgs& args, std::string& out, std::string& err)
{
    for (const char* needed : {"-m", "-b", "-r", "-o"})
        if (!args.options.count(needed))
        {
            err += "Ange -m ARMALL, -b BRMALL, -r RRMALL och -o UTFIL.\n";
            return 2;
        }
    const std::string mode = args.options.count("-l") ? args.options.at("-l") : "0";
    // Value 1 is refused along with everything else outside 0, 2 and 3, so the cast to the mode
    // below only sees these numbers.
    if (mode != "0" && mode != "2" && mode != "3")
    {
        err += "Läget ska vara 0, 2 eller 3.\n";
        return 2;
    }
    if (args.options.at("-o") == args.options.at("-m"))
    {
        err += "Utfilen får inte vara mallen.\n";
        return 2;
    }
    // The values are given by position: annual report, balance sheet, income statement, then the
    // mode.
    CDoubletMarkerInput input{args.options.at("-m"), args.options.at("-b"), args.options.at("-r"),
                              static_cast<EDoubletMode>(std::stoi(mode)), 21};
    std::string listing, error;
    // The marked copy goes to the -o path from inside this call, which is why the listing below is
    // added to `out` directly.
    if (!MarkTemplateDoublets(input, args.options.at("-o"), listing, error))
    {
        err += error + "\n";
        return 1;
    }
    // The line end is added only to a listing with content; with nothing to list, `out` gets
    // nothing.
    out += listing.empty() ? listing : listing + "\r\n";
    return 0;
}

// One row of the command table. `options` must hold every option that `run` reads, or the parsing
// refuses it as unknown, and `run` returns the exit code of the whole tool.
struct SCommand
{
    const char* name;
    const char* usage;
    std::vector<std::string> options;
    std::function<int(const SArgs&, std::string&, std::string&)> run;
};

// The table is built at the first call and then shared, so references to its rows stay valid. A
// new subcommand needs only a row here: both the usage text and the dispatch go through this
// table, and the usage lines follow its order.
const std::vector<SCommand>& Commands()
{
    static const std::vector<SCommand> commands = {
        {"ixbrl", "ixbrl -t TABELLMAPP POSTER [-o UT]    skriver posterna som iXBRL (XHTML)", {"-t", "-o"}, RunIxbrl},
        {"facts", "facts IXBRL [-o UT]                  listar faktauppgifterna i en iXBRL-fil", {"-o"}, RunFacts},
        {"k2", "k2 -d ÅÅÅÅ-MM-DD [-v 20|21] [-r 2|3] MALLMAPP [-o UT]  skriver den digitala K2-mallen", {"-d", "-v", "-r", "-o"}, RunK2},
        {"brrr", "brrr -k br|rr|c [-e ÖVERSÄTTNINGAR] TABELLMAPP [-o UT]  balans- och resultaträkningsmallar", {"-k", "-e", "-o"}, RunBrRr},
        {"translations", "translations MALLFIL... [-o UT]      radtexter med engelsk text ur mallar", {"-o"}, RunTranslations},
        {"notelinks", "notelinks ARMALL BRMALL RRMALL [-o UT]  raderna vars notdokument finns i mallen", {"-o"}, RunNoteLinks},
        {"k3", "k3 -d ÅÅÅÅ-MM-DD [-v 2018|2021|k2-2021] [-l ja] MALLMAPP [-o UT]  skriver den digitala K3-mallen (-l ja: elementlistan)", {"-d", "-v", "-l", "-o"}, RunK3},
        {"k2opening", "k2opening MALLMAPP [-o UT]           ingående balanser i notertabellerna i K2-mallen", {"-o"}, RunK2Opening},
        {"import", "import -m MALLFIL [-s 0|3|6] IXBRL -o UTFIL  fyller mallen med faktauppgifterna", {"-m", "-s", "-o"}, RunImport},
        {"k3plan", "k3plan [-v 2018|2021] MALLMAPP [-o UT]  kontona för varje element enligt K3-referenskontoplanen", {"-v", "-o"}, RunK3Plan},
        {"k3codes", "k3codes -d DOKUMENT MALLMAPP ELEMENT... [-o UT]  koncernkoderna för elementen i dokumentet", {"-d", "-o"}, RunK3Codes},
        {"servertemplate", "servertemplate -m ARMALL -b BRMALL -r RRMALL -s 3|1|2|4|-1|-2 [-e ÖVERSÄTTNINGAR] [-d DATUM] [-p VERSION] [-o UT]  källtexten för tjänstens mallgenerator", {"-m", "-b", "-r", "-s", "-e", "-d", "-p", "-o"}, RunServerTemplate},
        {"markdoublets", "markdoublets -m ARMALL -b BRMALL -r RRMALL [-l 0|2|3] -o UTFIL  numrerar upprepade elementnamn", {"-m", "-b", "-r", "-l", "-o"}, RunMarkDoublets},
        {"doublets", "doublets MALLFIL [-o UT]              elementnamn som mallen använder mer än en gång", {"-o"}, RunDoublets},
        {"row-ids", "row-ids ELEMENTTABELL [-o UT]        att varje rad i en elementtabell har radnummer", {"-o"}, RunRowIds},
        {"versions", "versions [-o UT]                     taxonomi- och mallversioner", {"-o"}, RunVersions},
    };
    return commands;
}

} // namespace

// Ends every line with a line break, so the text can be appended to a message without further
// formatting.
std::string XbrlToolUsage()
{
    std::string text = "Användning: xbrl_tool KOMMANDO ...\n";
    for (const SCommand& command : Commands())
        text += "  xbrl_tool " + std::string(command.usage) + "\n";
    return text;
}

// Adds to `out` and `err` without clearing them, so what the caller already has there is kept.
int RunXbrlTool(const std::vector<std::string>& args, std::string& out, std::string& err)
{
    if (args.empty())
    {
        err += XbrlToolUsage();
        return 2;
    }
    for (const SCommand& command : Commands())
    {
        // The name must match exactly, including case.
        if (args[0] != command.name)
            continue;
        SArgs parsed;
        // A parsing error has already put its message in `err`; the subcommand is not started.
        if (!ParseArgs(args, 1, command.options, parsed, err))
            return 2;
        // Local buffers let a subcommand fail late without leaving half its output with the
        // caller. The messages are passed on in either case, since a successful run may also have
        // notices.
        std::string output, messages;
        const int code = command.run(parsed, output, messages);
        err += messages;
        if (code == 0)
            out += output;
        return code;
    }
    // Reached only when no row had the name, because a match returns from inside the loop.
    err += "Okänt kommando: " + args[0] + "\n" + XbrlToolUsage();
    return 2;
}

} // namespace xbrl::tools
