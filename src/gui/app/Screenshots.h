#pragma once

#include <QString>

class CTF10CfGuiApp;

// Pictures of the main window (with its title), its opened Help menu and the about box in every
// installed language, for the manual and for reviewing texts: <dir>/mainwindow_<LANG>.png,
// <dir>/helpmenu_<LANG>.png and <dir>/about_<LANG>.png.
namespace Screenshots {

// The program must have started. Returns false when a picture could not be written.
bool Write(CTF10CfGuiApp& app, const QString& directory);

} // namespace Screenshots
