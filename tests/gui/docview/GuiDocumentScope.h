#pragma once

#include "app/CTF10CfApp.h"
#include "app/EditionStrings.h"
#include "data/CData_All.h"
#include "phonetype/PhoneTypeProperties.h"

#include <string>

// The program-wide application object on one edition, with its four data sets and the strings
// of the language text file that the document and the pages use. Restores the properties, the
// string source and the application object at the end.
class GuiDocumentScope {
public:
    explicit GuiDocumentScope(const std::string& edition = "ORVEX");
    ~GuiDocumentScope();
    GuiDocumentScope(const GuiDocumentScope&) = delete;
    GuiDocumentScope& operator=(const GuiDocumentScope&) = delete;

    CTF10CfApp& App() { return m_app; }
    CData_All& Data() { return *m_app.m_pDataDoc; }
    EditionStrings& Strings() { return m_strings; }
    // Only the configuration application, or only the phonebook application.
    void UseConfiguration();
    void UsePhonebook();
    // Properties with no optional feature at all.
    void PlainProperties() { Props() = PhoneTypeProperties(); }

private:
    PhoneTypeProperties m_savedProps;
    EditionStrings m_strings;
    CTF10CfApp m_app;
};
