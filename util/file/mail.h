#pragma once

// Handing a mail to the user's mail program, always through its compose
// window so that the user checks and sends it there (the desktop's
// xdg-email, started with an argument vector). The program never sends mail
// by itself.

#include <string>
#include <vector>

// Result codes, as callers test them.
constexpr int SUCCESS_SUCCESS = 0;
constexpr int MAPI_USER_ABORT = 1;
constexpr int MAPI_E_FAILURE = 2; // no mail program could be started
constexpr int MAPI_E_TOO_MANY_SESSIONS = 8; // a send is already running

constexpr int MAPI_TO = 1;
constexpr int MAPI_CC = 2;
constexpr int MAPI_BCC = 3;

struct MapiRecipDesc
{
    int recipClass = MAPI_TO;
    std::string name;
    std::string address; // may carry a type prefix such as "SMTP:"
};

struct MapiFileDesc
{
    std::string pathName;
};

struct MapiMessage
{
    std::string subject;
    std::string noteText;
    std::vector<MapiRecipDesc> recips;
    std::vector<MapiFileDesc> files;
};

// The compose window's arguments (without the program) for a message.
std::vector<std::string> BuildMailArguments(const MapiMessage& message);

int SendMail(const MapiMessage& message);
// Six fields separated by 0x01: To, Cc, Bcc (each ','-separated), subject,
// note text, attachment paths (separated by 0x02). Missing files are left out.
int SendMailWithDescriptor(const std::string& descriptor);
// One To recipient ("SMTP:" is put before an address without a type).
int SendMailTo(const std::string& address, const std::string& noteText);

// The mail program (default "xdg-email"); tests put a recorder in its place.
void SetMailProgram(const std::string& program);
