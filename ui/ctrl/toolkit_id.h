#pragma once

// Menu items and windows of wxWidgets take ids below 0x7FFF only, while the
// program's commands and many of its controls are numbered from 0x8000 up.
// Such a number's window id is the number less 0x8000, so the numbers stay
// as they are everywhere else.
constexpr int WxCommandId(int command)
{
    return command >= 0x8000 ? command - 0x8000 : command;
}
constexpr int CommandFromWxId(int id)
{
    return id >= 0 && id < 0x8000 ? id + 0x8000 : id;
}
