/*
 * Copies the program-wide properties and three application values at construction, and Restore
 * writes them all back.
 */
#include "TransferRollback.h"

#include "app/CTF10CfApp.h"

TransferRollback::TransferRollback(CTF10CfApp& app)
    : m_app(app), m_properties(Props()), m_nPhoneType(app.PhoneType()),
      m_nConnection(app.m_nConnection), m_strHelpFilePath(app.m_strHelpFilePath) {}

void TransferRollback::Restore() {
    // Recomputing from the saved type first lets the document hooks get their type back before the
    // exact copy.
    m_app.DerivatToProperties(m_nPhoneType, m_properties.m_nFirmwareVersion);
    Props() = m_properties;
    m_app.m_nConnection = m_nConnection;
    m_app.m_strHelpFilePath = m_strHelpFilePath;
}
