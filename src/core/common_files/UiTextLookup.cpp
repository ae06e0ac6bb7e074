/*
 * Connects the text-lookup interface to the program's own sources. Numbered strings go through
 * LoadUiString, and captions and control texts go through the UiTexts store. ProgramTexts returns
 * one instance, built on its first call.
 */
#include "UiTextLookup.h"

#include "common_files/CUiTextStore.h"
#include "common_files/StringSource.h"

namespace {

class ProgramTextLookup : public UiTextLookup {
public:
    std::string String(unsigned id) const override { return LoadUiString(id); }
    std::string Caption(unsigned dialogId) const override {
        return UiTexts().DialogCaption(dialogId);
    }
    std::string Control(unsigned dialogId, unsigned controlId) const override {
        return UiTexts().ControlText(dialogId, controlId);
    }
};

} // namespace

const UiTextLookup& ProgramTexts() {
    static const ProgramTextLookup lookup;
    return lookup;
}
