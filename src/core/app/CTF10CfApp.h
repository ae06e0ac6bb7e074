#pragma once

#include "CommandLine.h"
#include "ProfileSettings.h"
#include "ProfileStore.h"
#include "data/DocumentAccess.h"
#include "phonetype/EditionDefaults.h"
#include "phonetype/PhoneTypeProperties.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CData_All;
struct PabxSystemSettings;

// The application object without its windows: the edition strings, the start-up modes, the
// PABX settings, the settings profile and the phone-type properties. The gui's start-up drives
// it in this order: DerivatLoad, (PABX settings file), ProfileKeyPath, ProfileSettingsGet,
// SelectStoredPhoneType, ReadCommandLine.
//
// It owns the four data sets (m_pDataDoc, m_pDataSystel, m_pDataTrans, m_pDataRef) once
// CreateDataSets has run; DocumentHooks connects the property set-up to the document's one.
class CTF10CfApp : public ProfileSettings, public StartupModes {
public:
    // What the property set-up reads from and writes to the document's data set.
    struct DocumentHooks {
        // Stores the telephone type in the document's version record.
        std::function<void(int phoneType)> storePhoneType;
        // Module type of the document's module record 0 (2: answering-machine module).
        std::function<int()> firstModuleType;
    };

    // The properties are written into `properties` (the program-wide instance by default).
    explicit CTF10CfApp(PhoneTypeProperties& properties = Props());
    ~CTF10CfApp();

    // Reads the edition strings through the string source; also resets the firmware version
    // to the edition's and the default telephone type name.
    void DerivatLoad();

    // The profile key below the user's settings: {"orvex", "TF10Cf"} for the configuration
    // application ({"orvex", "TF10Pb"} for the phonebook application), or the PABX settings'
    // registry path followed by "Tavrel" or "Munsko".
    std::vector<std::string> ProfileKeyPath() const;

    // Reads and writes the settings profile (the phone name written is the document's type).
    void ProfileSettingsGet(const ProfileStore& store);
    void ProfileSettingsSet(ProfileStore& store);

    // Selects the stored telephone type, or the edition's default type when the stored one is
    // unknown or not enabled in this edition.
    void SelectStoredPhoneType();

    // Reads the start-up modes and recomputes the properties, which depend on PABX mode.
    void ReadCommandLine(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& processArguments);

    // Recomputes every phone-type property for a telephone type and firmware version (in
    // thousandths), stores the type in the document, sets the link kind outside PABX and QPX
    // mode, switches the help file extension and refreshes the status bar's link pane.
    void DerivatToProperties(int phoneType, int firmware);
    // The same for a telephone whose own module record 0 is known (a transfer has it): the
    // properties that depend on the module follow the telephone, not the document.
    void DerivatToProperties(int phoneType, int firmware, int firstModuleType);
    // The same with the current firmware version.
    void DerivatToProperties(int phoneType);

    // The text of the status bar's link pane; empty when the telephone has no link pane.
    std::string LinkPaneText() const;
    // The edition's firmware version, assumed until a telephone has been read.
    int EditionFirmwareVersion() const;
    // PABX or QPX link mode.
    bool IsPabxLink() const { return m_bSystel != 0 || m_bQPX != 0; }

    const PhoneTypeProperties& Properties() const { return m_properties; }
    // The telephone type last selected (the type of the document's data set).
    int PhoneType() const { return m_nPhoneType; }

    void SetDocumentHooks(DocumentHooks hooks) { m_documentHooks = std::move(hooks); }
    // Called with the new link pane text after every recomputation while the pane exists.
    void SetLinkPaneHandler(std::function<void(const std::string&)> handler) {
        m_linkPaneHandler = std::move(handler);
    }

    // Edition strings.
    std::string m_strOem;      // OEM name in upper case; selects the edition rules
    std::string m_strCountry;  // country code; "ITA" enables TX12
    std::string m_strVersion;  // the edition's firmware version text
    std::string m_strDispLang; // display language of the edition
    int m_nFrameMinDX = 0;     // minimum main window width
    int m_nFrameMinDY = 0;     // minimum main window height
    int m_bAppCfg = 1;         // configuration application
    int m_bAppDialName = 1;    // phonebook application

    // PABX settings file ("pabx.ini").
    std::string m_strRegistry;     // replaces the default profile key when not empty
    int m_nAuthenticationMode = 0; // AuthenticationMode

    // The four data sets: the document's, its saved copy, the transfer's and the reference (what
    // was last read from or written to a telephone). Created by CreateDataSets at start-up.
    std::unique_ptr<CData_All> m_pDataDoc;
    std::unique_ptr<CData_All> m_pDataSystel;
    std::unique_ptr<CData_All> m_pDataTrans;
    std::unique_ptr<CData_All> m_pDataRef;
    void CreateDataSets();

    // The parts of a document this program reads and writes (m_bAppCfg, m_bAppDialName).
    DocumentParts Parts() const;
    // How this program reads and writes whole documents: its parts, and the phone-type
    // properties recomputed for the document's telephone as it is read.
    DocumentAccess Documents();
    // What a new data set assumes: the stored telephone type, the edition strings and the
    // least-cost-routing property.
    EditionDefaults NewDataSetDefaults() const;
    // Takes the profile key and authentication mode of a PABX settings file.
    void TakePabxSettings(const PabxSystemSettings& settings);

    // m_nConnection before a PABX-mode run switched it to the PABX link.
    int m_nConnectionSaved = 0;
    // The reference data set holds what was last read from or written to a telephone.
    int m_bRefValid = 0;
    // Help file path; its extension follows the firmware (".hlp" below 3.01, ".chm" from it).
    std::string m_strHelpFilePath;

private:
    int DefaultPhoneType() const;

    PhoneTypeProperties& m_properties;
    int m_nPhoneType = 0;
    DocumentHooks m_documentHooks;
    std::function<void(const std::string&)> m_linkPaneHandler;
};

// The program-wide application object: the installed one, else a default instance.
CTF10CfApp& TheApp();
// Installs the program-wide application object (not owned); null restores the default.
void SetTheApp(CTF10CfApp* app);
