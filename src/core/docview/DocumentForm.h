#pragma once

#include <string>
#include <utility>
#include <vector>

class CData_All;
class CTF10CfApp;

// A data set in its document form: the sections and "Key=Value" lines that saving it writes,
// in document order. Comparing two data sets through this form covers every field of every
// record, because every field that a telephone keeps is written to the document.
struct DocumentSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
};

namespace DocumentForm {

// Which sections and keys a document holds follows the telephone's properties: makes the
// program-wide properties those of data's own telephone type and firmware (the caller puts the
// old ones back).
void TakePropertiesOf(CTF10CfApp& app, const CData_All& data);

// Saves a copy of data (the original is not touched, not even sorted) to a temporary file with
// the phone-type properties of the data set's own telephone, reads the lines back and removes
// the file. The application's properties, telephone type and link setting are as before when it
// returns. False with a reason when the temporary file could not be written.
bool Of(CTF10CfApp& app, const CData_All& data, std::vector<DocumentSection>& sections,
        std::string& error);

// Reads a document file into `into` as opening it does (its own telephone's properties, key
// functions repaired), then puts the application's properties, telephone type and link setting
// back: for comparing with a file, not for opening it. False with a reason when the file cannot
// be read.
bool Load(CTF10CfApp& app, const std::string& path, CData_All& into, std::string& error);

// The sections of a document text (lines "[Name]" and "Key=Value"; CR LF or LF).
std::vector<DocumentSection> Parse(const std::string& text);

} // namespace DocumentForm
