#pragma once

#include <string>

// Texts of the program's string table, by id. The table is compiled from
// resources/strings/<area>.tsv; texts are UTF-8.

// The text with the given id, or the empty text when there is none.
std::string LoadResString(int id);

// True when the table holds a text with the given id (also an empty one).
bool HasResString(int id);

// Copies the text into `buffer` when its length is less than `size`, else
// leaves the buffer empty. Returns `buffer`.
char* LoadResStringToBuffer(char* buffer, int id, int size);
