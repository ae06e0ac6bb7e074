#pragma once

#include "common_files/CUiTextStore.h"

#include <memory>
#include <optional>
#include <string>

// The language text file on disk: read as code page 1252 bytes, turned into the program's text
// store, and signed.
namespace UiTextFile {

// The file's bytes; nullopt when it cannot be opened.
std::optional<std::string> Read(const std::string& path);

// A text store over the file (an empty one when the file is missing), checked with MD5.
// edition gives the strings the file does not replace; not owned.
std::unique_ptr<CUiTextStore> Load(const std::string& path, const StringSource* edition);

// Computes the file's signature and writes it into its "__md5Signature" line, adding the line
// at the top when there is none. Returns 1 on success, 0 when the file cannot be read or written.
int Sign(const std::string& path);

} // namespace UiTextFile
