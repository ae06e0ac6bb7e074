#pragma once

#include <QString>

class CTF10CfGuiApp;

// Pictures of the main window (with its title and the editing pages), its opened Help menu, the
// about box, the transfer dialog while it runs and after a failed open, and the PIN dialog, in
// every installed language, for the manual and for reviewing texts: <dir>/mainwindow_<LANG>.png,
// mainwindow_comm_ (the communication page), page_<template id>_ (every page of the sheet, for
// the help topics), helpwindow_, helpmenu_, about_, transfer_, transfer_error_ and pin_<LANG>.png.
namespace Screenshots {

// The program must have started. Returns false when a picture could not be written.
bool Write(CTF10CfGuiApp& app, const QString& directory);

} // namespace Screenshots
