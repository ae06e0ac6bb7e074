/*
 * Sets up the application object for one edition: it loads the edition's strings, adds the
 * document template and extension strings, installs both as program-wide globals, then loads the
 * edition's derivative data and creates the data sets. The destructor clears both globals.
 */
#include "DocumentScope.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "data/CData_All.h"

#include <gtest/gtest.h>

DocumentScope::DocumentScope(const std::string& edition) {
    // As the program does: the strings every edition shares, then the edition's own.
    const std::string folder = std::string(TF10_RESOURCES_DIR) + "/editions/" + edition;
    EXPECT_EQ(m_strings.LoadEdition(folder), 1) << folder;
    m_strings.Insert(IDR_MAINFRAME, "TF10 Configurator\nUntitled\nTF10Cf");
    m_strings.Insert(IDS_STR_DOC_EXT, "Qvl");
    SetStringSource(&m_strings);
    SetTheApp(&m_app);
    m_app.DerivatLoad();
    m_app.CreateDataSets();
}

DocumentScope::~DocumentScope() {
    SetTheApp(nullptr);
    SetStringSource(nullptr);
}

void DocumentScope::SelectPhone(int phoneType) {
    m_app.m_pDataDoc->m_Version.m_nPhoneType = phoneType;
    m_app.DerivatToProperties(phoneType, m_app.EditionFirmwareVersion());
}
