#pragma once

#include <string>
#include <string_view>
#include <vector>

// File names of documents: what the save dialog proposes, which extension it adds, the default
// title of a new document and the file dialog's filter. Texts are code page 1252.
namespace DocumentNames {

// The proposed file name: cut at the last "." and with every character that a file name cannot
// hold ("\\", "/", ":", "*", "?", '"', "<", ">", "|" and control characters) replaced by "_".
// A name that would be empty or only dots (no file name of its own) is replaced by fallback.
std::string ProposeFileName(std::string_view name, std::string_view fallback);

// The save dialog's default extension, without a leading dot. The KAVLAN edition names
// configuration documents after the model: "721" for TX10, "722" for TX20 and none for the
// others; every other edition uses its document extension (string 196).
std::string DefaultExtension(std::string_view oem, bool configuration, int phoneType,
                             std::string_view editionExtension);

// The default title of a new document: the second line of the document template text.
std::string DefaultTitle(std::string_view documentTemplate);

// The file name of a path without its folders.
std::string FileNameOf(std::string_view path);

// One entry of a file dialog's filter: what the user reads and the patterns it selects.
struct FilterEntry {
    std::string description;
    std::string patterns;
};
// The entries of a "description|patterns|description|patterns||" filter text.
std::vector<FilterEntry> FilterEntries(std::string_view filter);

} // namespace DocumentNames
