#pragma once

#include <string>

// Whether a windowing platform can be reached before Qt tries one and aborts. Returns an empty
// text when the program can start, else a message that tells how to start it without a display.
std::string MissingDisplayMessage();
