#pragma once

#include <string>

// The names of the editing pages as their tabs show them.
namespace PageCaptions {

// The caption of a page template in the current language: the language file's caption, else
// the built-in one. Code page 1252.
std::string Caption(unsigned templateId);
// The built-in (English) caption of a page template; the number when it has none.
std::string BuiltIn(unsigned templateId);

} // namespace PageCaptions
