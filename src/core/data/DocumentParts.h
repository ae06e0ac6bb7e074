#pragma once

// Which parts of a data set reading or writing a whole document touches: the configuration
// program moves the configuration, the phonebook program the phonebook, the full program both.
struct DocumentParts {
    bool config = true;
    bool phonebook = true;
};
