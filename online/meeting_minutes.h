#pragma once

class CBokfData;

// The general meeting's minutes are the annual report's document
// "Årsstämmoprotokoll" (id "_Arsstammoprotokoll"), which ends with its
// signatures, "Underskrifter årsstämmoprotokoll" (id "s1880Stem"): the part
// that prints the meeting's signers. The templates offer it under
// "Årsredovisning"; the report holds the minutes once it holds that part.
inline constexpr const char* kMeetingMinutesId = "_Arsstammoprotokoll";
inline constexpr const char* kMeetingMinutesSignaturesId = "s1880Stem";

// Whether the closing's annual report exists and holds the minutes.
bool HasMeetingMinutesDocument(CBokfData& closing);
