#pragma once

#include <span>
#include <string>
#include <string_view>

class UiTextLookup;

// The texts the editing pages show for the values of their lists, radio groups and check
// boxes, kept once: the pages fill their lists from here, and the configuration report prints
// each value as its page shows it. A text comes from the current language by its id, else
// from the built-in English text.
namespace SettingTexts {

struct Choice {
    int code;            // the value the record holds
    unsigned textId;     // a string id, or for a radio group the id of the button
    const char* builtIn; // English, for when neither the language nor the edition has a text
};

struct Choices {
    std::string_view setting; // the name the document gives the setting
    unsigned dialogId;        // non-zero: the text ids are controls of this page (radio buttons)
    std::span<const Choice> entries;          // in the order of the page
    int (*read)(int& code, const char* text); // the document's reader of a word; null: a number
};

// The choices of a setting; null for a setting that has no list of its own.
const Choices* Find(std::string_view setting);

std::string Text(const Choices& choices, const Choice& choice, const UiTextLookup& texts);
// The text of the choice with this code; empty when the setting has no such choice.
std::string CodeText(std::string_view setting, int code, const UiTextLookup& texts);

// An entry of the PABX type list: "0:  Standard", "n:  PABX type n"; the MARTIX edition names
// its type 1.
std::string PabxTypeText(int code, bool martixEdition, const UiTextLookup& texts);

// The highest step of a loudness setting's slider (0 for any other setting); those that can
// ring with crescendo reach one step more where the telephone has it.
int LoudnessMaximum(std::string_view setting, bool crescendo);

// The text of a check box's state.
std::string SwitchText(bool on, const UiTextLookup& texts);

// A setting's value as its page shows it, from the value the document writes: list, radio
// and country texts, check-box states, loudness levels against their scale ("3 / 6"). A value
// the page shows as written (numbers, texts) is returned unchanged.
std::string ValueText(std::string_view setting, const std::string& stored,
                      const UiTextLookup& texts);

} // namespace SettingTexts
