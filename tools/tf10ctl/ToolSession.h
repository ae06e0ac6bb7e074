#pragma once

#include "app/CTF10CfApp.h"
#include "app/EditionStrings.h"

#include <string>

// The program-wide state one command works in: the edition's strings as the string source and
// an application object on the program-wide phone-type properties.
class ToolSession {
public:
    ToolSession();
    ~ToolSession();
    ToolSession(const ToolSession&) = delete;
    ToolSession& operator=(const ToolSession&) = delete;

    // Loads an edition folder (holding strings.txt) and reads its edition strings. Returns
    // false with a message when the edition cannot be used.
    bool LoadEdition(const std::string& folder, std::string& error);
    // Serve the configuration and the phonebook whatever the edition's application is, so
    // that no part of a document is dropped.
    void ServeBothParts();

    CTF10CfApp& App() { return m_app; }

    // The folder of an edition beside the program: <program folder>/editions/<name>.
    static std::string EditionFolder(const std::string& name);
    static constexpr const char* kDefaultEdition = "ORVEX";
    // The edition folder beside the program named after a document's OEM, so that the edition's
    // own fields are read; the default edition when there is none.
    static std::string EditionFolderOf(const std::string& document);

private:
    EditionStrings m_strings;
    CTF10CfApp m_app;
};
