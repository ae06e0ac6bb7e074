#pragma once

#include <string>
#include <string_view>

// Documents are code page 1252, but a document edited in a UTF-8 editor holds UTF-8. These tell
// such text apart and turn it into code page 1252, so that "Müller" is not stored as "MÃ¼ller"
// or mangled further by the field filters.
namespace Utf8Text {

// Whether text holds a byte above 0x7F and is well-formed UTF-8 as a whole (no overlong forms,
// no surrogates, nothing above U+10FFFF).
bool IsNonAsciiUtf8(std::string_view text);
// The code page 1252 form of well-formed UTF-8 text; a character that code page 1252 lacks
// becomes "?". Returns the number of such characters.
int ToCp1252(std::string_view text, std::string& out);

} // namespace Utf8Text
