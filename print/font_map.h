#pragma once

#include <string>
#include <vector>

// The font faces printouts name (the Windows faces of the stored layouts) and
// the installed fonts with the same metrics that draw them. Kept in one place
// so that screen, paper and PDF all measure the same font.
namespace print_fonts
{
// The installed family that draws `face`; unknown faces pass through and
// fontconfig picks its own substitute.
std::string MapFontFace(const std::string& face);
// The faces MapFontFace maps, as printouts spell them ("Arial" first).
const std::vector<std::string>& MappedFontFaces();
}
