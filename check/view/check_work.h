#pragma once

class CStyrelseKontaktLista;

// Registers the closing-check page (14002) with its command (33046) and the
// control balance sheet page (14500) with the main frame's work registry;
// the program calls it once at start-up.
void RegisterCheckWork();

// The board list of the open closing, which the control balance sheet takes
// its signers from (null: no board).
void SetCheckBoardList(const CStyrelseKontaktLista* board);
