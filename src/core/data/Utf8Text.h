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

// Whether a document value is text from a UTF-8 editor, and then its code page 1252 form in
// converted: well-formed UTF-8 with non-ASCII characters that code page 1252 all has, whose code
// page 1252 form is not UTF-8 again. Anything else is taken as code page 1252 as it stands, so
// that a saved document reads back unchanged and no value changes by being read again.
bool FromUtf8Editor(std::string_view value, std::string& converted);

} // namespace Utf8Text
