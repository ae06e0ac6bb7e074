#pragma once

#include "pages/KeyLayoutFile.h"

#include <QPixmap>
#include <functional>
#include <string>

// Where the key macro dialog gets its key layouts and telephone pictures: the layout files are
// found per language beside the program (the language information's map file path); the
// pictures are built into the program.
namespace KeyLayoutSource {

// Turns a layout file name ("TX10.map") into the path to read.
using Resolver = std::function<std::string(const std::string& fileName)>;
void SetResolver(Resolver resolver);

// The layout of a file; empty when there is no resolver or no file.
KeyLayoutFile Load(const std::string& fileName);
// The telephone picture with a bitmap id (120 to 127); null when there is none.
QPixmap Picture(unsigned bitmapId);

} // namespace KeyLayoutSource
