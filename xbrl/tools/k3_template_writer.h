#pragma once

#include <set>
#include <string>
#include <vector>

#include "xbrl/template_files.h"
#include "xbrl/tools/digital_ar_meta.h"
#include "xbrl/tools/k3_group_codes.h"
#include "xbrl/tools/k3_headings.h"
#include "xbrl/tools/k3_reference_plan.h"
#include "xbrl/tools/k3_template_xml.h"

// The digital K3 annual-report template (and the K2 2021 one, which is
// described by an XML file of the same shape) written as report-definition
// text from the template XML and the hand-written sections of the template
// folder.
namespace xbrl::tools {

// Everything one run carries; one per run, so two runs give equal bytes.
struct K3TemplateContext
{
    CTemplateRunContext run;
    CK3AccountPlan plan;
    DigitalArMetaFile meta;
    CK3GroupCodes groupCodes;
    K3GenerationState state;
    std::set<std::string> elementListKeys;
    std::vector<std::string> elementList;
    std::string rememberedHeader;
    std::string currentHeadingId;
    bool afterTable = false;
    // The first section that could not be read; the run fails with it.
    std::string error;

    // Reads the plan, the meta file and the group codes of the folder.
    bool Init(std::string& message);
    // One line "parent TAB element TAB heading TAB description" per pair of
    // the first two fields; the first heading and description win.
    void AddElementListEntry(const std::string& parent, const std::string& element, const std::string& heading,
                             const std::string& description);
    // A section of the version's section file; records the failure.
    std::string Section(const std::string& name);
};

// "Template-K2(2021-10-31)-1.0.xml", "Template-K3(2021-10-31)-2.0.xml" or "Template-K3.xml".
std::string K3TemplateXmlFileName(bool k3Version2021, bool k2Version2021);

// The document heading block; true when the heading carries fixed
// alternatives (the document's text parts then write no body).
bool WriteK3Heading(K3TemplateContext& context, std::string& text, const std::string& id, const std::string& title,
                    int level, const std::string& kind, const std::string& description);
std::string GetK3DefaultCommand(const K3TemplateContext& context, const std::string& id);
std::string WriteK3Document(K3TemplateContext& context, CK3Dokument& document);
// One table part, appended to `text`.
void WriteK3Table(K3TemplateContext& context, std::string& text, CK3Dokument& document, CK3DokumentPart& part,
                  bool suppressHeadings, int level);

// The template text, or with `elementList` the element list gathered while
// it was written. `date` is the format line's date (YYYY-MM-DD). False with
// `error` naming the file (and line) of a missing or damaged source.
bool BuildK3DigitalTemplate(const std::string& folder, const std::string& date, bool k3Version2021,
                            bool k2Version2021, bool elementList, std::string& text, std::string& error);

} // namespace xbrl::tools
