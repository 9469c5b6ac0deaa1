#pragma once

// Starting other programs without a shell: always an argument vector, so no
// text is ever interpreted as a command line.

#include <sys/types.h>

#include <string>
#include <vector>

// The full path of a program: a name with a '/' is taken as it is (when it is
// an executable file); a bare name is looked up on PATH. Empty when none.
std::string FindProgramOnPath(const std::string& name);

// Starts argv[0] (a path, or a name looked up on PATH) with the arguments in
// `directory` (empty: the current one). False when it cannot be started;
// `error` then holds the errno.
bool SpawnProgram(const std::vector<std::string>& argv, const std::string& directory, pid_t& pid,
                  int* error = nullptr);

enum class EWaitResult
{
    Exited,   // ended; exitStatus holds the exit code (128 + signal when killed)
    TimedOut, // still running
    Failed,   // not a child of ours, or the wait failed
};

// Waits up to timeoutMs (0: just look) for the program to end.
EWaitResult WaitForProgram(pid_t pid, unsigned timeoutMs, int* exitStatus = nullptr);

// Leaves the program running; its end is collected in the background so that
// it does not linger as a zombie.
void ReapInBackground(pid_t pid);
