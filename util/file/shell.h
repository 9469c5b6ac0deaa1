#pragma once

// Opening web pages and documents with the user's programs, and starting
// programs. Opening goes through the desktop's opener (xdg-open) and only for
// what is safe to hand it: http, https and mailto addresses, folders, and
// documents of known kinds. A text from outside therefore never starts a
// program. Programs are started with an argument vector, never a shell line.

#include <cstdint>
#include <string>
#include <vector>

// Results of ShellOpenFile: above 32 is success, as callers test it.
constexpr int SE_ERR_FNF = 2;           // the file does not exist
constexpr int SE_ERR_ACCESSDENIED = 5;  // refused: not a kind we open
constexpr int SE_ERR_NOASSOC = 31;      // no program could open it
constexpr int kShellOpenOk = 42;

// Results of RunProgramAndWait.
constexpr uint32_t WAIT_OBJECT_0 = 0;
constexpr uint32_t WAIT_ABANDONED = 128; // also: the program could not be started
constexpr uint32_t WAIT_TIMEOUT = 258;
constexpr uint32_t WAIT_FAILED = 0xFFFFFFFF;

// Whether the address may be opened: http://, https:// or mailto: only.
bool IsAllowedUrl(const std::string& url);
// Whether the path is an existing folder or a document of a known kind
// (by extension) that is neither executable nor a script or program image.
bool IsOpenableDocument(const std::string& path);

// Opens the address in the default browser (or mail program for mailto:).
// False for other schemes; when no browser can be started the user is told so.
bool OpenUrlInBrowser(const std::string& url);

// Whether web pages can be opened at all (an opener is installed); computed once.
bool HasHtmAssociation();

// Opens a document, folder or allowed address with its program. `parameters`
// must be empty (documents take none; programs go through RunProgramAndWait).
// Returns kShellOpenOk or one of the SE_ERR_ codes; shows nothing.
int ShellOpenFile(const std::string& file, const std::string& parameters = {},
                  const std::string& directory = {});

// Starts the program with the arguments in `directory` and waits up to
// timeoutMs: 0 when it ended in time, WAIT_TIMEOUT when it still runs (it is
// left running), WAIT_ABANDONED (128) when it cannot be started, WAIT_FAILED
// when the wait failed. `exitCode`, when given, receives the code of an ended program.
uint32_t RunProgramAndWait(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& directory, uint32_t timeoutMs, int* exitCode = nullptr);

// The full path of an installed program (found on PATH), or the empty text.
std::string GetAppPathFromRegistry(const std::string& program);

// The opener program (default "xdg-open"); tests put a recorder in its place.
void SetShellOpenProgram(const std::string& program);
