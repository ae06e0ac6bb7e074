/*
 * Sets up the program-wide application object and string source for GUI tests, and takes them down
 * again. The constructor loads the edition's strings.txt, overrides a fixed set of resource
 * strings, installs both globals, and then loads the app and creates its data sets. The destructor
 * clears the globals and puts back the properties it saved.
 */
#include "GuiDocumentScope.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"

// The member initializer copies Props() before any loading runs, so the copy holds the properties
// as they were before this scope existed.
GuiDocumentScope::GuiDocumentScope(const std::string& edition) : m_savedProps(Props()) {
    m_strings.LoadFile(std::string(TF10_RESOURCES_DIR) + "/editions/" + edition + "/strings.txt");
    m_strings.Insert(IDR_MAINFRAME, "TF10 Configurator\nUntitled\nTF10Cf");
    m_strings.Insert(IDS_STR_DOC_EXT, "Qvl");
    m_strings.Insert(IDS_STR_DOC_FILTER, "Configuration files (*.Qvl)|*.Qvl|All files|*.*||");
    m_strings.Insert(IDS_STR_DIALVIP_DIALIND, "Dial indicator");
    m_strings.Insert(IDS_STR_DIALFILTER_CALLFILTER_CAPTION, "Dial and call filter");
    m_strings.Insert(IDS_STR_MODULE_PAGE1, "Module 1");
    m_strings.Insert(IDS_STR_MODULE_PAGE2, "Module 2");
    m_strings.Insert(IDS_STR_MODULE_PAGE3, "Module 3");
    m_strings.Insert(IDS_STR_COMM_INFO, "Notice");
    m_strings.Insert(ID_INDICATOR_PORT, " PABX");
    SetStringSource(&m_strings);
    SetTheApp(&m_app);
    m_app.DerivatLoad();
    m_app.CreateDataSets();
}

GuiDocumentScope::~GuiDocumentScope() {
    // The globals are cleared in the destructor body, which runs before the members m_app and
    // m_strings are destroyed, so neither global pointer outlives the object it names.
    SetTheApp(nullptr);
    SetStringSource(nullptr);
    Props() = m_savedProps;
}

void GuiDocumentScope::UseConfiguration() {
    m_app.m_bAppCfg = 1;
    m_app.m_bAppDialName = 0;
}

void GuiDocumentScope::UsePhonebook() {
    m_app.m_bAppCfg = 0;
    m_app.m_bAppDialName = 1;
}
