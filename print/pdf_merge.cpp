/*
 * Collects PDF files and bookmark titles as a flat list of parts with levels and has qpdf join
 * them into one PDF with a matching outline. AddFile and AddBookmark append parts at the current
 * level, which IncLevel and DecLevel move, and the level checks ensure that a nested part has a
 * parent before it. DoMerge reads page lists from qpdf's JSON, joins the files, adds the outline
 * as a JSON update and counts the pages again before it writes the target. The parts stay in the
 * list until Reset, which also removes the temporary part files.
 */
#include "print/pdf_merge.h"

#include "platform/spawn.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "util/file/shell.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

namespace fs = std::filesystem;
using nlohmann::json;

namespace
{
// Used both to name the part files and to find them for deletion, so the two must keep matching.
constexpr const char* kTempPrefix = "_#TMP#_Pdf";

void Log(const std::string& text) { WriteAppLog("CPPdfMerge::" + text); }

// The objects and page order of a PDF as qpdf describes it in JSON.
struct CPdfDescription
{
    json header;
    json objects;
    std::string root;
    std::vector<std::string> pages;
};

bool ReadDescription(const fs::path& jsonPath, CPdfDescription& out)
{
    std::ifstream in(jsonPath);
    // Parsing without exceptions: bad or empty input gives a discarded value, which the next check
    // turns into false.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("qpdf") || !j["qpdf"].is_array() || j["qpdf"].size() < 2)
        return false;
    // The array holds a header, with the highest object number, and then the objects, keyed like
    // "obj:5 0 R", plus the trailer.
    out.header = j["qpdf"][0];
    out.objects = j["qpdf"][1];
    // Indexing a missing key here adds a null, on which contains is false, so an absent trailer
    // ends in false and not in an exception.
    const json& trailer = out.objects["trailer"]["value"];
    if (!trailer.contains("/Root") || !trailer["/Root"].is_string())
        return false;
    out.root = trailer["/Root"].get<std::string>();
    const json& root = out.objects["obj:" + out.root]["value"];
    if (!root.contains("/Pages"))
        return false;
    int depth = 0;
    // Goes through the page tree depth first, which gives reading order. With kids 4 and 7, where
    // 7 has kids 8 and 9, the pages are 4, 8, 9. A node without /Kids is taken as a page.
    std::function<bool(const std::string&)> walk = [&](const std::string& ref) {
        // Limits nesting to 64 levels, so a tree that refers back to itself ends in failure and
        // not in endless recursion.
        if (++depth > 64)
            return false;
        const json& node = out.objects["obj:" + ref]["value"];
        const bool isTree = node.contains("/Kids");
        if (isTree)
        {
            for (const json& kid : node["/Kids"])
                if (!kid.is_string() || !walk(kid.get<std::string>()))
                    return false;
        }
        else
            out.pages.push_back(ref);
        --depth;
        return true;
    };
    return root["/Pages"].is_string() && walk(root["/Pages"].get<std::string>());
}

std::string Ref(int id) { return std::to_string(id) + " 0 R"; }
}

CPPdfMerge::CPPdfMerge(const std::string& workFolder) : m_workFolder(workFolder)
{
    std::error_code ec;
    fs::create_directories(m_workFolder, ec);
    // Removes parts left in the folder by an earlier run. The name pattern is the same for each
    // object, so two live objects must not share a folder.
    DeleteTempParts();
}

CPPdfMerge::~CPPdfMerge() { Reset(); }

void CPPdfMerge::DeleteTempParts()
{
    DeleteFilesInFolder(m_workFolder, std::string(kTempPrefix) + "*.pdf", false);
}

std::string CPPdfMerge::NextTempFileName()
{
    // Only builds a name and moves the number on; no file is created.
    return (fs::path(m_workFolder) / (kTempPrefix + std::to_string(m_nextNumber++) + ".pdf")).string();
}

std::string CPPdfMerge::CleanTitle(const std::string& title)
{
    std::string out;
    for (char c : title)
    {
        // The semicolon separates the fields of the control text, so it may not occur in a title.
        if (c == ';')
            c = ',';
        else if (c == '\t' || c == '\n')
            c = ' ';
        const unsigned char u = static_cast<unsigned char>(c);
        // Other control characters are dropped, while bytes above 127 pass, which keeps UTF-8 text
        // whole. "a;b", a tab and "c" become "a,b c".
        if ((u >= 1 && u <= 31) || u == 127)
            continue;
        out += c;
    }
    return out;
}

bool CPPdfMerge::CheckLevel(int level, const char* operation)
{
    if (!m_parts.empty())
    {
        // A part may go at most one level deeper than the one before it: after level 1, level 2 is
        // accepted and 3 is not. Going back up by several levels is allowed. DoMerge relies on
        // this to find parents.
        if (level > m_parts.back().level + 1)
        {
            Log(std::string(operation) + ": Error in level. Current level " + std::to_string(m_parts.back().level) +
                " trying to add level " + std::to_string(level) + ".");
            return false;
        }
    }
    else if (level != 0)
    {
        Log(std::string(operation) + ": First level must be 0.");
        return false;
    }
    return true;
}

bool CPPdfMerge::AddFile(const std::string& path, const std::string& title, int level)
{
    // Zero, the default, means the current level, so an explicit level has to be 1 or more.
    if (level < 1)
        level = m_level;
    if (!CheckLevel(level, "AddFile"))
        return false;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
    {
        Log("AddFile: File not found '" + path + "'.");
        return false;
    }
    m_parts.push_back({path, CleanTitle(title), level});
    return true;
}

bool CPPdfMerge::AddBookmark(const std::string& title)
{
    if (!CheckLevel(m_level, "AddBookmark"))
        return false;
    // An empty path is what marks a part as a bookmark.
    m_parts.push_back({std::string(), CleanTitle(title), m_level});
    return true;
}

bool CPPdfMerge::IncLevel()
{
    if (m_parts.empty())
    {
        Log("IncLevel: No entry at level 0.");
        return false;
    }
    // The last part must stand at the current level to become the parent of what follows. Two
    // calls in a row without a part between them fail on the second.
    if (m_parts.back().level != m_level)
    {
        Log("IncLevel: Missing entry att level " + std::to_string(m_level) + ".");
        return false;
    }
    ++m_level;
    return true;
}

bool CPPdfMerge::DecLevel()
{
    if (m_level <= 0)
    {
        Log("DecLevel: Level < 0");
        return false;
    }
    --m_level;
    return true;
}

void CPPdfMerge::Reset()
{
    m_parts.clear();
    m_level = 0;
    // Numbering restarts, so names handed out before are given again. The files are deleted here,
    // which is why a merge has to come before Reset.
    m_nextNumber = 1;
    DeleteTempParts();
}

std::string CPPdfMerge::BuildControlText() const
{
    std::string text;
    // The path is cleaned too, to keep five fields per line; a bookmark has an empty first field,
    // as in ";all;Noinclude;Title;0".
    for (const CPfdFilePart& part : m_parts)
        text += CleanTitle(part.path) + ";all;Noinclude;" + part.title + ";" + std::to_string(part.level) + "\r\n";
    return text;
}

std::string CPPdfMerge::FindQpdf() const { return FindProgramOnPath(m_program.empty() ? "qpdf" : m_program); }

bool CPPdfMerge::IsAvailable() const { return !FindQpdf().empty(); }

bool CPPdfMerge::DoMerge(const std::string& target)
{
    m_failed.clear();
    const std::string qpdf = FindQpdf();
    if (qpdf.empty())
    {
        Log("DoMerge: Can't execute 'qpdf'.");
        return false;
    }
    // Holds the JSON files and intermediate PDFs of this one merge.
    CTmpDirectory work;
    if (work.Create(CTextOrId(std::string("pdfmerge"))).empty())
        return false;
    const fs::path dir = work.GetPath();
    // qpdf: 0 success, 3 success with warnings.
    auto run = [&](const std::vector<std::string>& args) {
        int code = -1;
        // The time limit applies to each qpdf run, not to the merge as a whole. The code starts at
        // -1, so a run that reports none counts as failed.
        const uint32_t waited = RunProgramAndWait(qpdf, args, dir.string(), m_timeoutMs, &code);
        return waited == WAIT_OBJECT_0 && (code == 0 || code == 3);
    };

    // Every part must be a readable PDF; each one that is not is reported.
    std::vector<int> pageCounts;
    std::vector<std::string> inputs;
    for (const CPfdFilePart& part : m_parts)
    {
        if (part.path.empty())
        {
            // One count per part, zero for bookmarks and failed files, so that the index matches
            // m_parts further down.
            pageCounts.push_back(0);
            continue;
        }
        const fs::path described = dir / ("part" + std::to_string(inputs.size()) + ".json");
        CPdfDescription description;
        if (!run({"--json-output=2", "--json-stream-data=none", part.path, described.string()}) ||
            !ReadDescription(described, description) || description.pages.empty())
        {
            Log("DoMerge: Part '" + part.path + "' is not a readable PDF.");
            m_failed.push_back(part.path);
            pageCounts.push_back(0);
            continue;
        }
        pageCounts.push_back(static_cast<int>(description.pages.size()));
        inputs.push_back(part.path);
    }
    // A list of bookmarks alone fails as well, since there would be no page to point at. Past this
    // point there is at least one part and one page.
    if (!m_failed.empty() || inputs.empty())
    {
        if (inputs.empty() && m_failed.empty())
            Log("DoMerge: No files to merge.");
        return false;
    }

    const fs::path merged = dir / "merged.pdf";
    std::vector<std::string> args = {"--empty", "--pages"};
    // The files go in list order, which the page offsets computed later depend on.
    args.insert(args.end(), inputs.begin(), inputs.end());
    args.insert(args.end(), {"--", merged.string()});
    const fs::path mergedJson = dir / "merged.json";
    CPdfDescription description;
    // The merged file is described afresh because its objects have their own numbers; page
    // references from the single parts would not fit.
    if (!run(args) || !run({"--json-output=2", "--json-stream-data=none", merged.string(), mergedJson.string()}) ||
        !ReadDescription(mergedJson, description))
    {
        Log("DoMerge: Can't execute '" + qpdf + "'.");
        return false;
    }

    // Bookmarks: one outline item per part, nested by level, each pointing at
    // the first page of its file (a bookmark at the next file's first page).
    fs::path result = merged;
    if (!m_parts.empty())
    {
        std::vector<int> firstPage(m_parts.size(), 0);
        int page = 0;
        for (std::size_t i = 0; i < m_parts.size(); ++i)
        {
            // With a bookmark, a file of 3 pages and a file of 2 pages, the first pages are 0, 0
            // and 3.
            firstPage[i] = page;
            page += pageCounts[i];
        }
        const int total = static_cast<int>(description.pages.size());
        // New objects get numbers above the highest one used: with 20 and three parts, the outline
        // root is 21 and the items are 22 to 24.
        int nextId = description.header.value("maxobjectid", 0) + 1;
        const int outlinesId = nextId++;
        std::vector<int> ids, parents(m_parts.size(), -1);
        // Shifted by one: entry 0 lists the top-level parts, entry i + 1 the children of part i.
        std::vector<std::vector<int>> children(m_parts.size() + 1);
        std::vector<int> stack; // indexes of the open parents by level
        for (std::size_t i = 0; i < m_parts.size(); ++i)
        {
            ids.push_back(nextId++);
            const int level = m_parts[i].level;
            // Cutting the stack to the part's level leaves its parent on top. Levels 0, 1, 1, 2, 0
            // give the parents -1, 0, 0, 2, -1.
            stack.resize(std::min<std::size_t>(stack.size(), level));
            parents[i] = stack.empty() ? -1 : stack.back();
            children[parents[i] + 1].push_back(static_cast<int>(i));
            stack.push_back(static_cast<int>(i));
        }
        json objects = json::object();
        // The catalog is copied whole and then extended, because the update replaces the object's
        // value; entries left out, such as /Pages, would be lost.
        json root = description.objects["obj:" + description.root]["value"];
        root["/Outlines"] = Ref(outlinesId);
        root["/PageMode"] = "/UseOutlines";
        objects["obj:" + description.root] = {{"value", root}};
        const std::vector<int>& top = children[0];
        objects["obj:" + Ref(outlinesId)] = {{"value",
                                              {{"/Type", "/Outlines"},
                                               {"/First", Ref(ids[top.front()])},
                                               {"/Last", Ref(ids[top.back()])},
                                               {"/Count", static_cast<int>(m_parts.size())}}}};
        for (std::size_t i = 0; i < m_parts.size(); ++i)
        {
            const std::vector<int>& siblings = children[parents[i] + 1];
            const auto at = std::find(siblings.begin(), siblings.end(), static_cast<int>(i)) - siblings.begin();
            // A bookmark after the last file would point one past the end, so it goes to the last
            // page.
            const int pageIndex = std::min(firstPage[i], total - 1);
            // "u:" marks a Unicode text string in qpdf's JSON. The destination names the page
            // object and fits the page in the window.
            json item = {{"/Title", "u:" + m_parts[i].title},
                         {"/Parent", parents[i] < 0 ? Ref(outlinesId) : Ref(ids[parents[i]])},
                         {"/Dest", json::array({description.pages[pageIndex], "/Fit"})}};
            if (at > 0)
                item["/Prev"] = Ref(ids[siblings[at - 1]]);
            if (at + 1 < static_cast<long>(siblings.size()))
                item["/Next"] = Ref(ids[siblings[at + 1]]);
            // Parts without children get no /First or /Last, so they show as plain entries.
            const std::vector<int>& own = children[i + 1];
            if (!own.empty())
            {
                item["/First"] = Ref(ids[own.front()]);
                item["/Last"] = Ref(ids[own.back()]);
                item["/Count"] = static_cast<int>(own.size());
            }
            objects["obj:" + Ref(ids[i])] = {{"value", item}};
        }
        json header = description.header;
        // nextId is already one past the last number given out.
        header["maxobjectid"] = nextId - 1;
        const json update = {{"qpdf", json::array({header, objects})}};
        const fs::path updateFile = dir / "outline.json";
        const fs::path outlined = dir / "outlined.pdf";
        // The update changes only the objects it names and writes to a new file, as qpdf reads the
        // merged one meanwhile.
        if (!WriteFileAtomically(updateFile.string(), update.dump()) ||
            !run({merged.string(), "--update-from-json=" + updateFile.string(), outlined.string()}))
        {
            Log("DoMerge: Can't execute '" + qpdf + "'.");
            return false;
        }
        result = outlined;
    }

    // The result must hold every page before it replaces the target.
    const fs::path checkJson = dir / "check.json";
    CPdfDescription check;
    int expected = 0;
    // Bookmarks add zero, so this is the page total of the input files.
    for (int n : pageCounts)
        expected += n;
    if (!run({"--json-output=2", "--json-stream-data=none", result.string(), checkJson.string()}) ||
        !ReadDescription(checkJson, check) || static_cast<int>(check.pages.size()) != expected)
    {
        Log("DoMerge: The merged file is incomplete.");
        return false;
    }
    std::string bytes;
    // The target is first touched here, so a failure in an earlier step leaves an existing file as
    // it was.
    if (!ReadWholeFile(result.string(), bytes) || !WriteFileAtomically(target, bytes))
    {
        Log("DoMerge: Can't write '" + target + "'.");
        return false;
    }
    return true;
}
