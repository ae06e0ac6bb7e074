#pragma once

#include <string>

// The texts of the current language by id: numbered strings, dialog captions and the texts of
// dialog controls. Whoever prints or shows words of the user interface takes them through
// this seam, so that a test or another caller can hand in texts of its own.
class UiTextLookup {
public:
    virtual ~UiTextLookup() = default;
    // Empty when there is no text for the id; texts are code page 1252.
    virtual std::string String(unsigned id) const = 0;
    virtual std::string Caption(unsigned dialogId) const = 0;
    virtual std::string Control(unsigned dialogId, unsigned controlId) const = 0;
};

// The program's texts: the installed string source and user-interface text store.
const UiTextLookup& ProgramTexts();
