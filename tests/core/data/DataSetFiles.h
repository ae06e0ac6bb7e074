#pragma once

#include "ProgramScope.h"
#include "data/CData_All.h"

#include <memory>
#include <string>
#include <vector>

// The edition folders and the telephone type numbers.
const std::vector<std::string>& EditionNames();
const std::vector<int>& PhoneTypes();
// The fixtures folder of the documents.
std::string DocumentFixture(const std::string& name);

// Writes the data set to path; returns the document text ("" when the save failed).
std::string SaveDocument(CData_All& data, const std::string& path);
// Reads a data set from path.
std::unique_ptr<CData_All> LoadDocument(const std::string& path);
// The section names of a document text, in order.
std::vector<std::string> SectionNames(const std::string& text);
std::string ReadText(const std::string& path);
