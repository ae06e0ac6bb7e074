/*
 * Binds the three SMS centre number fields and the two user-to-user checkboxes to the basic
 * settings through m_fields, and keeps the default-centre list in step with which numbers are
 * filled. Loading reads the data, rebuilds the list and takes a snapshot. Leaving the page
 * validates and stores the numbers, and only when something changed does it settle the default
 * onto a centre with a number and reload. The default index lives in m_nDefaultServer, while
 * m_nShownDefaultServer holds the value last loaded, so the two differ only after the user picked
 * another centre.
 */
#include "pages/CPpS_Messaging.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "pages/PageControls.h"
#include "types/FieldFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace PageControls;

namespace {

constexpr unsigned kNumberIds[] = {IDC_MESSAGING_SMSSERVICENO, IDC_MESSAGING_SMSSERVICENO2,
                                   IDC_MESSAGING_SMSSERVICENO3};
constexpr unsigned kServerNames[] = {IDS_STR_MESSAGING_SMSSERVER1, IDS_STR_MESSAGING_SMSSERVER2,
                                     IDS_STR_MESSAGING_SMSSERVER3};

} // namespace

CPpS_Messaging::CPpS_Messaging(CData_All& data, CTF10CfApp& app, QWidget* parent)
    : CPropertyPageBase(IDD_DLGS_MESSAGING, data, app, parent) {
    // The edits must exist before m_fields binds them to the data strings below.
    BuildControls();
    CData_Basic& basic = Data().m_Cfg.m_Basic;
    std::string* numbers[] = {&basic.m_strSmsServiceNo, &basic.m_strSmsServiceNo2,
                              &basic.m_strSmsServiceNo3};
    for (int server = 0; server < kServers; ++server)
        m_fields.AddText(m_pNumbers[server], *numbers[server]);
    m_fields.AddCheck(m_pUusInternal, basic.m_bUusFilterInternal);
    m_fields.AddCheck(m_pUusExternal, basic.m_bUusFilterExternal);
    ApplyTexts();
}

void CPpS_Messaging::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    QGroupBox* servers = NewGroup(this, IDC_MESSAGING_SERVERS_FRAME, tr("SMS service centres"));
    auto* grid = new QGridLayout(servers);
    // The first number has the room of its block; the further two carry ten digits each.
    const FieldFormat* formats[] = {&FieldFormats::kSmsServiceNo, &FieldFormats::kSmsServiceNoExt,
                                    &FieldFormats::kSmsServiceNoExt};
    for (int server = 0; server < kServers; ++server) {
        m_pNumbers[server] = NewFieldEdit(servers, kNumberIds[server], *formats[server]);
        const QString name = UiString(kServerNames[server], tr("SMS centre %1").arg(server + 1));
        AddRow(grid, NewLabel(servers, 0, name + QLatin1Char(':')), m_pNumbers[server]);
        // Typing in a number adds or removes its centre in the default list at once.
        connect(m_pNumbers[server], &QLineEdit::textEdited, this,
                &CPpS_Messaging::RebuildServerList);
    }
    m_pDefaultServer = NewList(servers, IDC_MESSAGING_DEFAULTSMSSERVER);
    AddRow(grid, NewLabel(servers, IDC_MESSAGING_DEFAULTSERVER_STATIC, tr("Default centre:")),
           m_pDefaultServer);
    connect(m_pDefaultServer, &QComboBox::activated, this,
            [this] { m_nDefaultServer = m_pDefaultServer->currentData().toInt(); });
    layout->addWidget(servers);
    m_pUusFrame = NewGroup(this, IDC_MESSAGING_UUS_STATIC, tr("User-to-user information"));
    auto* uus = new QVBoxLayout(m_pUusFrame);
    m_pUusInternal = NewCheck(m_pUusFrame, IDC_MESSAGING_UUSFILTERINTERNAL, tr("Internal calls"));
    m_pUusExternal = NewCheck(m_pUusFrame, IDC_MESSAGING_UUSFILTEREXTERNAL, tr("External calls"));
    uus->addWidget(m_pUusInternal);
    uus->addWidget(m_pUusExternal);
    layout->addWidget(m_pUusFrame);
    layout->addStretch(1);
}

void CPpS_Messaging::LoadFromData() {
    const PhoneTypeProperties& props = App().Properties();
    // The user-to-user filters show only when the telephone type has both the group and the
    // extended tone block.
    m_pUusFrame->setVisible(props.m_bUusGroup != 0 && props.m_bToneBlockExt != 0);
    m_fields.Load();
    m_nDefaultServer = Data().m_Cfg.m_Basic.m_nDefaultSMSServer;
    m_nShownDefaultServer = m_nDefaultServer;
    RebuildServerList();
    m_fields.Snapshot();
}

// The servers that have a number; the default stays selected while it has one.
void CPpS_Messaging::RebuildServerList() {
    m_pDefaultServer->clear();
    for (int server = 0; server < kServers; ++server) {
        if (!m_pNumbers[server]->text().isEmpty())
            m_pDefaultServer->addItem(UiString(kServerNames[server], QString::number(server + 1)),
                                      server);
    }
    // findData gives -1 when the default centre has no number, which leaves no selection while
    // m_nDefaultServer keeps its value.
    m_pDefaultServer->setCurrentIndex(m_pDefaultServer->findData(m_nDefaultServer));
}

bool CPpS_Messaging::StoreToData(QString& error) {
    for (QLineEdit* edit : m_pNumbers) {
        if (!edit->hasAcceptableInput()) {
            error = tr("Invalid input: %1").arg(edit->text());
            return false;
        }
    }
    // This is checked before Store, which writes the fields into the data.
    const bool edited = m_fields.Changed() || m_nDefaultServer != m_nShownDefaultServer;
    m_fields.Store();
    if (!edited)
        return true;
    SettleDefaultServer();
    return true;
}

// The default must name a server with a number: the first one that has one, or the standard
// centre when none has.
void CPpS_Messaging::SettleDefaultServer() {
    CData_Basic& basic = Data().m_Cfg.m_Basic;
    const std::string* numbers[] = {&basic.m_strSmsServiceNo, &basic.m_strSmsServiceNo2,
                                    &basic.m_strSmsServiceNo3};
    int server = m_nDefaultServer;
    // Example: with default 1 and numbers "", "" and a filled third, centre 1 is empty, so the
    // search settles on centre 2.
    if (server < 0 || server >= kServers || numbers[server]->empty()) {
        server = -1;
        for (int candidate = 0; candidate < kServers && server < 0; ++candidate) {
            if (!numbers[candidate]->empty())
                server = candidate;
        }
    }
    if (server < 0) {
        // With no number at all, the first centre gets the standard number and becomes the
        // default.
        basic.m_strSmsServiceNo = kDefaultServiceNo;
        server = 0;
    }
    basic.m_nDefaultSMSServer = server;
    m_nDefaultServer = server;
    m_nShownDefaultServer = server;
    // Reloading shows the settled default and any standard number written, and takes a new
    // snapshot so they don't count as edits.
    LoadFromData();
}
