#pragma once

#include "PropsGuard.h"
#include "app/CTF10CfApp.h"
#include "app/EditionStrings.h"
#include "data/CData_All.h"

#include <string>

// The program-wide application object on one edition with its four data sets, and the document
// template and extension strings that the language text file gives; restores the properties,
// the string source and the application object at the end.
class DocumentScope {
public:
    explicit DocumentScope(const std::string& edition);
    ~DocumentScope();
    DocumentScope(const DocumentScope&) = delete;
    DocumentScope& operator=(const DocumentScope&) = delete;

    CTF10CfApp& App() { return m_app; }
    // Properties for a telephone type at the edition's firmware, stored in the document.
    void SelectPhone(int phoneType);

private:
    PropsGuard m_props;
    EditionStrings m_strings;
    CTF10CfApp m_app;
};
