#pragma once

#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "platform/EditionResources.h"

#include <memory>
#include <string>

// The program-wide state one command works in: the edition's strings as the string source and
// an application object on the program-wide phone-type properties.
class ToolSession {
public:
    ToolSession();
    ~ToolSession();
    ToolSession(const ToolSession&) = delete;
    ToolSession& operator=(const ToolSession&) = delete;

    // Loads an edition, from its resource file (Res_Pb.rcc) or its folder (holding strings.txt),
    // and reads its edition strings. Returns false with a message when it cannot be used.
    bool LoadEdition(const std::string& folder, std::string& error);
    // Loads the edition a command on an existing document uses: the given folder, else the
    // folder beside the program named after the document's OEM (so that the edition's own
    // fields are read), else the default edition. Serves every part the document holds besides
    // the edition's own, so that nothing of the document is dropped.
    bool LoadEditionFor(const std::string& document, const std::string& folder, std::string& error);

    // An existing document, read with the edition LoadEditionFor chooses; null with a message
    // when the file cannot be read, the edition cannot be loaded or the file is no document.
    std::unique_ptr<CData_All> OpenDocument(const std::string& path,
                                            const std::string& editionFolder, std::string& error);

    CTF10CfApp& App() { return m_app; }

    // Installs the user-interface texts of a language (its code, e.g. "GER"; empty: the
    // language of the settings profile) from the lang folder beside the program, so that
    // what a command prints names pages and settings as the program shows them. A missing file
    // leaves the edition's own texts.
    void LoadLanguage(const std::string& language);

    // The folder of an edition beside the program: <program folder>/editions/<name>.
    static std::string EditionFolder(const std::string& name);
    static constexpr const char* kDefaultEdition = "ORVEX";

private:
    EditionResources m_edition;
    CTF10CfApp m_app;
};
