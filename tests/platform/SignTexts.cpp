// Writes the signature line of language text files: sign_texts FILE...
#include "platform/UiTextFile.h"

#include <cstdio>

int main(int argc, char** argv) {
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        if (!UiTextFile::Sign(argv[i])) {
            std::fprintf(stderr, "cannot sign %s\n", argv[i]);
            ++failures;
        }
    }
    return argc < 2 || failures ? 1 : 0;
}
