#pragma once

#include <string>
#include <utility>
#include <vector>

class UiTextLookup;

// The texts the editing pages show beside the document's settings, so that the configuration
// report names each setting as its page does, in the current language (a page's own text where
// the language file has one, else the built-in English one).
namespace ReportLabels {

// Document setting name and value.
using Setting = std::pair<std::string, std::string>;

// Takes out of settings those that the page dialogId shows, in the page's order, each named
// "Group: Label" as the page groups and labels them and with its value as the page shows it.
// Settings of other pages stay behind.
std::vector<Setting> TakePageSettings(unsigned dialogId, std::vector<Setting>& settings,
                                      const UiTextLookup& texts);

// A page's text for a control: the language file's, else builtIn; a trailing colon and the
// "&" of a shortcut letter are dropped.
std::string ControlLabel(unsigned dialogId, unsigned controlId, const char* builtIn,
                         const UiTextLookup& texts);

} // namespace ReportLabels
