#pragma once

#include <string>
#include <vector>

#include "closing/settings/start_data.h"

class CAppSettings;

// Reading the start data that the client-manager program hands over.
//
// The client-manager program starts this program with
//     -k <start key> <client data folder>
// and leaves "@Param.ini" (or the older line file "@Param.dat") in that
// folder. The reader takes the "-k" part off the arguments, reads the file,
// deletes the parameter files and decides between stand-alone and client-
// manager mode.
//
// Trust boundary: the start key and the parameter file come from the same
// local caller, so matching "StartParam" against the key only tells that
// the file belongs to this start; it proves nothing about who wrote it.
// Likewise the MD5 value that a parameter file may carry (key "MD5" of
// section "Signatur": the hex digest of every byte of the file except the
// line that holds it) only detects a damaged or mismatched file. Anyone who
// may write the client's data folder and start the program can hand over
// any start data, the write access ("LasSkriv") included: the protection
// of that folder is the boundary, not anything checked here.

// What the reader decides besides the start data.
struct CStartParameterFlags
{
    bool standAlone = false;
    bool pemraLink = false;  // started by the advisory-connection product
    bool automation = false; // set when the start is refused with a message of its own
};

// The arguments from the first one that begins with "-k" or "-K" to the
// end; false (nothing changed) when there is none. A "-k" inside a path or
// any other argument is not an option.
bool SplitKOption(std::vector<std::string>& args, std::vector<std::string>& option);

// Reads the start data into `data` (see above). `args` are the program's
// arguments without the program name and lose their "-k" part. True on
// success. A damaged parameter file is reported with a message naming it;
// then `data` is left as it was and no file is deleted.
bool ReadStartParameters(CKHAppData& data, std::vector<std::string>& args, CStartParameterFlags& flags,
                         const CAppSettings& settings);

// The hex MD5 over the parameter file text without its signature line, and
// whether a signature line was found; `signature` gets its value.
std::string ComputeParameterFileDigest(const std::string& text, bool& hasSignature, std::string& signature);

// Writes the whole parameter text back to the parameter-file path (through
// a temporary file); false when that fails or there is nothing to restore.
bool RestoreParameterFile(const CKHAppData& data);

// Writes the start data as the line file of older versions beside the
// parameter file (its name with ".Dat" as the last four characters).
bool WriteLineFile(const CKHAppData& data, const std::string& firstLine);
