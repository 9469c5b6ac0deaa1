#pragma once

#include <vector>

struct CStartBoardMember;
class CKHAppData;
class CStyrelseKontaktLista;

// The board the client-manager program hands over in the start data, taken
// into the closing's board list.

// The list becomes the members as they came, in their order (a new closing
// copies the start data's board).
void CopyStartBoard(const std::vector<CStartBoardMember>& members, CStyrelseKontaktLista& board);

// The list is read again from a record the start-data reader filled: its
// members replace the persons. Unless the record is being filled, the
// markers the program sets itself go over from the old list: for markers
// 15, 13 and 14 the first old holder gives the marker to the new person
// with the same twelve-digit personal number (an empty or shorter number
// finds nobody): 15 only to report role 1-3, 13 only to 5 or 6, 14 always.
void RebuildBoardFromStartData(const CKHAppData& record, CStyrelseKontaktLista& board);
