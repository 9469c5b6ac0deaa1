#pragma once

// Registers the main frame's own commands that have no work area: the
// client-manager program's commands (33023, 33088, 33045; its link says it
// is not installed), the remote support (40821: the program the setting
// names, else a message) and the download of the template files (33096).
void RegisterFrameWorkCommands();

// The setting that names the HTTPS address the templates are fetched from
// (command 33096); empty, the default, leaves the download off.
inline constexpr char kTemplatesAddressKey[] = "LarnexTemplatesAddress";

// The setting that names the remote-support program (an absolute path); empty: none.
inline constexpr char kRemoteSupportKey[] = "RemoteSupportProgram";
