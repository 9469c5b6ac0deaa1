#pragma once

// The entry point of the web engine module (libtamrell_web_engine.so), which
// the program loads when it first shows a web page (kel_web_browser.cpp):
// the engine's libraries stay out of the program's start.

class IKelWebBrowser;
class wxWindow;

// The module's one exported name.
inline constexpr const char* kWebEngineEntryName = "TamrellCreateWebBrowser";

// A new browser on `parent`, or null when the platform has no web engine.
// `openOutside` receives the address of a new window a page asks for, when
// no hook took it; the caller owns the browser.
using WebEngineEntry = IKelWebBrowser* (*)(wxWindow* parent, void (*openOutside)(const char* url));
