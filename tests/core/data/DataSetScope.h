#pragma once

#include "PropsGuard.h"
#include "app/CTF10CfApp.h"
#include "app/EditionStrings.h"
#include "data/CData_All.h"

#include <memory>
#include <string>
#include <vector>

// The program-wide application object on one edition's string file, for the data set tests;
// restores the properties, the string source and the application object at the end.
class DataSetScope {
public:
    // bothParts serves the configuration and the phonebook whatever the edition says.
    explicit DataSetScope(const std::string& edition, bool bothParts = false);
    ~DataSetScope();
    DataSetScope(const DataSetScope&) = delete;
    DataSetScope& operator=(const DataSetScope&) = delete;

    CTF10CfApp& App() { return m_app; }
    EditionStrings& Strings() { return m_strings; }
    // Properties for a telephone type at a firmware (the edition's when 0), as a new document
    // of that type gets them.
    void SelectPhone(int phoneType, int firmware = 0);
    // A new document as the program makes it: a fresh data set of the selected type, the
    // edition defaults, the properties for its type.
    std::unique_ptr<CData_All> NewDocument(int phoneType, int firmware = 0);

private:
    PropsGuard m_props;
    EditionStrings m_strings;
    CTF10CfApp m_app;
};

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
