#include "data/PabxLinkSettings.h"

// Returns the single program-wide instance, created empty on first use.
PabxLinkSettings& PabxLink() {
    static PabxLinkSettings settings;
    return settings;
}
