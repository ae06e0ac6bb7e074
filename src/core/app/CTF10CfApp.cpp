/*
 * Keeps the application's edition and phone type state and derives the phone type properties from
 * it. DerivatLoad reads the edition texts from UI resources. DerivatToProperties records the
 * chosen phone type, passes it to the document hooks and fills a PhoneTypeContext for
 * DerivePhoneTypeProperties, which updates the shared PhoneTypeProperties; the connection kind,
 * help file extension and link pane text follow from the result. The profile key path comes from
 * the PABX registry setting when every part passes IsSafeKeyPart, else from a default. TheApp
 * returns the instance given to SetTheApp, or a local static when none was given.
 */
#include "CTF10CfApp.h"

#include "ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "data/CData_All.h"
#include "data/PabxSystemSettings.h"
#include "phonetype/PhoneTypeCode.h"
#include "phonetype/PhoneTypeRules.h"
#include "types/CData_Types.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr std::string_view kClass = "CTF10CfApp";
// Firmware numbers of 3010 and above select .chm help; lower ones select .hlp.
constexpr int kChmFirmware = 3010;

// A dotted version text in thousandths ("2.31" is 2310).
int VersionNumber(const std::string& text) {
    // Starts at 0, so the result is 0 if the conversion leaves it untouched.
    int number = 0;
    CData_Types::StrToVersionNumber(number, text.c_str());
    return number;
}

// Atoi-like: the leading number of a text, 0 when there is none.
int LeadingNumber(const std::string& text) {
    // For example, "12px" gives 12, and "" or "px" gives 0.
    return std::atoi(text.c_str());
}

// A registry path from the PABX settings file becomes folder names below the user's settings:
// it must not climb out of them.
bool IsSafeKeyPart(const std::string& part) {
    // Separators are already gone after SplitKeyPath, so refusing ".", "..", control characters
    // and ':' keeps each part a plain name.
    if (part == "." || part == "..")
        return false;
    for (const char c : part)
        if (static_cast<unsigned char>(c) < 0x20 || c == ':')
            return false;
    return true;
}

std::vector<std::string> SplitKeyPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : path) {
        if (c == '\\' || c == '/') {
            // Empty pieces are dropped, so "a\\\\b/" splits into {"a", "b"}.
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

std::string WithHelpExtension(const std::string& path, int firmware) {
    const bool known = path.ends_with(".hlp") || path.ends_with(".chm");
    if (!known)
        return path;
    // Only .hlp or .chm paths change. For example, "x.hlp" becomes "x.chm" at firmware 3010, and
    // "x.chm" becomes "x.hlp" at 2310.
    return path.substr(0, path.size() - 4) + (firmware >= kChmFirmware ? ".chm" : ".hlp");
}

CTF10CfApp* g_app = nullptr;

} // namespace

CTF10CfApp::CTF10CfApp(PhoneTypeProperties& properties) : m_properties(properties) {}

CTF10CfApp::~CTF10CfApp() = default;

void CTF10CfApp::CreateDataSets() {
    // All four data sets start from the same edition defaults. The reference set is marked invalid
    // until it is filled.
    const EditionDefaults defaults = NewDataSetDefaults();
    m_pDataDoc = std::make_unique<CData_All>(defaults);
    m_pDataSystel = std::make_unique<CData_All>(defaults);
    m_pDataTrans = std::make_unique<CData_All>(defaults);
    m_pDataRef = std::make_unique<CData_All>(defaults);
    m_bRefValid = 0;
}

DocumentParts CTF10CfApp::Parts() const {
    return {m_bAppCfg != 0, m_bAppDialName != 0};
}

DocumentAccess CTF10CfApp::Documents() {
    return {Parts(),
            [this](int phoneType, int firmware) { DerivatToProperties(phoneType, firmware); }};
}

EditionDefaults CTF10CfApp::NewDataSetDefaults() const {
    return {m_strPhone, m_strOem, m_strCountry, m_strVersion, m_properties.m_bLcrSupport};
}

void CTF10CfApp::TakePabxSettings(const PabxSystemSettings& settings) {
    m_strRegistry = settings.registry;
    m_nAuthenticationMode = settings.authenticationMode;
}

void CTF10CfApp::DerivatLoad() {
    Trace::Line(kClass, "DerivatLoad()");
    m_strOem = LoadUiString(IDS_DER_OEM);
    m_strCountry = LoadUiString(IDS_DER_COUNTRY);
    m_strVersion = LoadUiString(IDS_DER_VERSION);
    m_properties.m_nFirmwareVersion = VersionNumber(m_strVersion);
    m_properties.m_strPhoneDefault = LoadUiString(IDS_DER_PHONETYPE_DEFAULT);
    m_strDispLang = LoadUiString(IDS_DER_DISPLANG);
    m_nFrameMinDX = LeadingNumber(LoadUiString(IDS_DER_FRAME_MINDX));
    m_nFrameMinDY = LeadingNumber(LoadUiString(IDS_DER_FRAME_MINDY));
    // Any text except "0", empty text included, enables the part.
    m_bAppCfg = LoadUiString(IDS_DER_APPCFG) == "0" ? 0 : 1;
    m_bAppDialName = LoadUiString(IDS_DER_APPDIALNAME) == "0" ? 0 : 1;
}

int CTF10CfApp::EditionFirmwareVersion() const {
    return VersionNumber(m_strVersion);
}

std::vector<std::string> CTF10CfApp::ProfileKeyPath() const {
    const std::vector<std::string> defaultKey{"orvex", m_bAppCfg ? "TF10Cf" : "TF10Pb"};
    // The default key is used when the registry text is empty, when any part is refused, or when
    // nothing is left after splitting, as with "\\\\".
    if (m_strRegistry.empty())
        return defaultKey;
    std::vector<std::string> key = SplitKeyPath(m_strRegistry);
    for (const std::string& part : key) {
        if (!IsSafeKeyPart(part)) {
            Trace::Line(kClass, "ProfileKeyPath() Registry value refused: " + m_strRegistry);
            return defaultKey;
        }
    }
    if (key.empty())
        return defaultKey;
    key.push_back(m_bAppCfg ? "Tavrel" : "Munsko");
    return key;
}

void CTF10CfApp::ProfileSettingsGet(const ProfileStore& store) {
    Trace::Line(kClass, "ProfileSettingsGet()");
    Read(store, m_nFrameMinDX, m_nFrameMinDY);
}

void CTF10CfApp::ProfileSettingsSet(ProfileStore& store) {
    Trace::Line(kClass, "ProfileSettingsSet()");
    Write(store, PhoneTypeName(m_nPhoneType));
}

int CTF10CfApp::DefaultPhoneType() const {
    const int type = PhoneTypeFromName(m_properties.m_strPhoneDefault);
    // A negative type means the name is unknown, so TF10 is used.
    return type < 0 ? kPhoneTF10 : type;
}

void CTF10CfApp::SelectStoredPhoneType() {
    int type = PhoneTypeFromName(m_strPhone);
    if (type < 0)
        type = DefaultPhoneType();
    // Properties are derived for the stored type before PhoneTypeEnabled is asked. A disabled type
    // is then replaced by the default.
    DerivatToProperties(type);
    if (!m_properties.PhoneTypeEnabled(type))
        DerivatToProperties(DefaultPhoneType());
}

void CTF10CfApp::ReadCommandLine(const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& processArguments) {
    // Replaces the whole StartupModes part of this object. The phone type is then applied again,
    // because the command line may have changed it.
    static_cast<StartupModes&>(*this) =
        ::ReadCommandLine(arguments, processArguments, m_nAuthenticationMode);
    DerivatToProperties(m_nPhoneType);
}

void CTF10CfApp::DerivatToProperties(int phoneType) {
    DerivatToProperties(phoneType, m_properties.m_nFirmwareVersion);
}

void CTF10CfApp::DerivatToProperties(int phoneType, int firmware) {
    // The first module type comes from the document hook, or 0 when no hook is set.
    DerivatToProperties(phoneType, firmware,
                        m_documentHooks.firstModuleType ? m_documentHooks.firstModuleType() : 0);
}

void CTF10CfApp::DerivatToProperties(int phoneType, int firmware, int firstModuleType) {
    Trace::Line(kClass, "DerivatToProperties() " + PhoneTypeName(phoneType) + " " +
                            std::to_string(firmware));
    m_nPhoneType = phoneType;
    // The document hook receives the type before any properties are derived.
    if (m_documentHooks.storePhoneType)
        m_documentHooks.storePhoneType(phoneType);
    PhoneTypeContext context;
    context.phoneType = phoneType;
    context.firmware = firmware;
    context.oem = m_strOem;
    context.country = m_strCountry;
    context.setTX12 = m_bSetTX12;
    context.setTX20 = m_bSetTX20;
    context.pabxMode = m_bSystel;
    context.firstModuleType = firstModuleType;
    DerivePhoneTypeProperties(context, m_properties);

    if (!IsPabxLink())
        m_nConnection = m_properties.m_bUsbPhone ? 0 : 1;
    // Runs on every change, so switching firmware across 3010 swaps the help extension back and
    // forth.
    m_strHelpFilePath = WithHelpExtension(m_strHelpFilePath, firmware);
    if (m_linkPaneHandler && m_properties.m_bLinkPane)
        m_linkPaneHandler(LinkPaneText());
}

std::string CTF10CfApp::LinkPaneText() const {
    if (!m_properties.m_bLinkPane)
        return {};
    if (IsPabxLink())
        return LoadUiString(ID_INDICATOR_PORT);
    switch (m_nConnection) {
    case 0:
        return " USB";
    case 1:
        return " COM" + std::to_string(m_nComPort);
    // Any connection value other than 0 or 1 shows the port indicator text.
    default:
        return LoadUiString(ID_INDICATOR_PORT);
    }
}

CTF10CfApp& TheApp() {
    static CTF10CfApp fallback;
    // Callers always get an instance, even before SetTheApp; the fallback is built on first use.
    return g_app ? *g_app : fallback;
}

void SetTheApp(CTF10CfApp* app) {
    g_app = app;
}
