/*
 * Finds a picture for a caption name, a command number or a finding kind. The first two look their
 * key up in a fixed table and pass the entry to Load, which takes it from wxArtProvider or from
 * the embedded SVG icons. A key missing from its table gives an empty bundle, so a caller can tell
 * that there is no picture.
 */
#include "ui/frame/program_icons.h"

#include <algorithm>
#include <cstring>

#include <wx/artprov.h>

namespace
{
// A picture from the desktop's theme or one of our own.
struct SPicture
{
    const char* art;  // a wxArtProvider id, or nullptr
    const char* own;  // one of our icons, or nullptr
};

wxBitmapBundle Load(const SPicture& picture, const wxSize& size, const wxArtClient& client)
{
    // The art id goes first. The client matters to the art provider alone; one of our own icons
    // depends on name and size, and an entry with neither pointer gives an empty bundle.
    if (picture.art)
        return wxArtProvider::GetBitmapBundle(picture.art, client, size);
    return picture.own ? OwnIcon(picture.own, size) : wxBitmapBundle();
}
} // namespace

namespace programicons
{
std::vector<std::string> OwnIconNames()
{
    std::vector<std::string> names;
    for (unsigned n = 0; n < kEmbeddedIconCount; ++n)
        names.emplace_back(kEmbeddedIcons[n].name);
    // Sorting works on the copied names; the embedded array keeps its own order.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace programicons

wxBitmapBundle OwnIcon(const std::string& name, const wxSize& size)
{
    using namespace programicons;
    // A linear search with an exact, case-sensitive match; the bundle is made anew from the SVG
    // text at each call.
    for (unsigned n = 0; n < kEmbeddedIconCount; ++n)
        if (name == kEmbeddedIcons[n].name)
            return wxBitmapBundle::FromSVG(kEmbeddedIcons[n].svg, size);
    return wxBitmapBundle();
}

wxBitmapBundle CaptionPicture(const std::string& pictureName, const wxSize& size)
{
    static const std::pair<const char*, SPicture> kPictures[] = {
        {"BTNNEWTAMRELL", {wxART_NEW, nullptr}},    {"BTNCHANGE", {wxART_EDIT, nullptr}},
        {"KLARUTANTEXT", {nullptr, "ready"}},       {"BOLD_TEXT_BTN", {nullptr, "bold"}},
        {"ITALIC_TEXT_BTN", {nullptr, "italic"}},   {"UNDERLINE_TEXT_BTN", {nullptr, "underline"}},
        {"ATGARDER", {nullptr, "actions"}},
    };
    // Without a '|' find returns npos and substr keeps the whole text; "BOLD_TEXT_BTN|x" is cut to
    // "BOLD_TEXT_BTN".
    const std::string name = pictureName.substr(0, pictureName.find('|'));
    for (const auto& [caption, picture] : kPictures)
        if (name == caption)
            return Load(picture, size, wxART_BUTTON);
    return wxBitmapBundle();
}

wxBitmapBundle ToolBarPicture(int command, const wxSize& size)
{
    static const std::pair<int, SPicture> kPictures[] = {
        {32803, {wxART_GO_HOME, nullptr}},          // Startsida
        {40803, {wxART_DELETE, nullptr}},           // Radera
        {40806, {wxART_GOTO_FIRST, nullptr}},       // Visa första
        {40807, {wxART_GO_BACK, nullptr}},          // Visa föregående
        {40808, {wxART_GO_FORWARD, nullptr}},       // Visa nästa
        {40809, {wxART_GOTO_LAST, nullptr}},        // Visa sista
        {33141, {wxART_PRINT, nullptr}},            // the print centre
        {33018, {nullptr, "account-analysis"}},     // Visa kontoanalys
        {33046, {nullptr, "closing-check"}},        // the closing check
        {32860, {nullptr, "balance-report"}},       // Visa balansrapport
        {32861, {nullptr, "income-report"}},        // Visa resultatrapport
        {32867, {nullptr, "result"}},               // Visa resultat
        {57670, {wxART_HELP, nullptr}},             // Hjälp
        {40772, {nullptr, "calculator"}},           // Miniräknare
        {33094, {nullptr, "my-page"}},              // Min sida
    };
    // Each command stands in the table once, so the order of the entries does not affect the
    // result.
    for (const auto& [id, picture] : kPictures)
        if (id == command)
            return Load(picture, size, wxART_TOOLBAR);
    return wxBitmapBundle();
}

wxBitmapBundle FindingPicture(EFindingPicture kind, const wxSize& size)
{
    switch (kind)
    {
    case EFindingPicture::kError: return wxArtProvider::GetBitmapBundle(wxART_ERROR, wxART_LIST, size);
    case EFindingPicture::kWarning: return wxArtProvider::GetBitmapBundle(wxART_WARNING, wxART_LIST, size);
    case EFindingPicture::kInformation: break;
    }
    // Information leaves the switch and shares this return with a value outside the enumerators,
    // so a picture is asked for in every case.
    return wxArtProvider::GetBitmapBundle(wxART_INFORMATION, wxART_LIST, size);
}
