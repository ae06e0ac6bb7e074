/*
 * Shows one key module as a header row of type, version, release and serial number above
 * KeyListPage's key list. The slot, clamped to 1 to 3, picks both the module record and the slot's
 * block of keys in the module key array, so list row n maps to key FirstKey() + n. LoadFromData
 * fills the header and resizes it, then lets KeyListPage load the keys, and ListTop puts the list
 * below the header.
 */
#include "pages/CPpS_Module.h"

#include "common_files/KeyResourceIds.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "pages/CDlge_Key.h"
#include "platform/Cp1252.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>

namespace {

constexpr int kHeaderGap = 12;

QLabel* Value(QWidget* parent, unsigned id, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::StyledPanel);
    // The label is wide enough for ten digits even before a value is set.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10);
    UiTextApply::SetId(label, id);
    return label;
}

QLabel* NewCaption(QWidget* parent, unsigned id, const QString& text) {
    auto* label = new QLabel(text, parent);
    UiTextApply::SetId(label, id);
    return label;
}

QString ModuleTypeText(int type) {
    switch (type) {
    case CData_VersionModule::kKM2:
        return QStringLiteral("KM2");
    case CData_VersionModule::kAnswerMachine:
        return QStringLiteral("AB");
    default:
        // Any other type shows as its number.
        return QString::number(type);
    }
}

} // namespace

CPpS_Module::CPpS_Module(int slot, CData_All& data, CTF10CfApp& app, QWidget* parent)
    : KeyListPage(IDD_DLGS_MODULE, IDC_MODULE_LST, data, app, parent),
      m_nSlot(std::clamp(slot, 1, 3)), m_pHeader(new QWidget(this)),
      m_pType(Value(m_pHeader, IDC_MODULE_TYPE, "moduleType")),
      m_pVersion(Value(m_pHeader, IDC_MODULE_VERSION, "moduleVersion")),
      m_pRelease(Value(m_pHeader, IDC_MODULE_RELEASE, "moduleRelease")),
      m_pSerialNo(Value(m_pHeader, IDC_MODULE_SERIALNO, "moduleSerialNo")) {
    // The slot in the object name tells the module pages apart.
    setObjectName(QStringLiteral("page%1_%2").arg(IDD_DLGS_MODULE).arg(m_nSlot));
    auto* grid = new QGridLayout(m_pHeader);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->addWidget(NewCaption(m_pHeader, IDC_MODULE_TYPE_STATIC, tr("Module:")), 0, 0);
    grid->addWidget(m_pType, 0, 1);
    grid->addWidget(NewCaption(m_pHeader, IDC_MODULE_VERSION_STATIC, tr("Version:")), 0, 2);
    grid->addWidget(m_pVersion, 0, 3);
    grid->addWidget(NewCaption(m_pHeader, IDC_MODULE_RELEASE_STATIC, tr("Release:")), 0, 4);
    grid->addWidget(m_pRelease, 0, 5);
    grid->addWidget(NewCaption(m_pHeader, IDC_MODULE_SERIALNO_STATIC, tr("Serial number:")), 0, 6);
    grid->addWidget(m_pSerialNo, 0, 7);
    m_pHeader->move(kMargin, kMargin);
    m_pHeader->resize(m_pHeader->sizeHint());
}

int CPpS_Module::FirstKey() const {
    // Example: slot 1 starts at key 0, slot 2 at kKeysPerModule and slot 3 at twice that.
    return (m_nSlot - 1) * static_cast<int>(CData_KeyKM2::kKeysPerModule);
}

int CPpS_Module::KeyCount() {
    return Data().GetModuleKeyCount();
}

KeyRecord& CPpS_Module::KeyAt(int row) {
    return Data().m_Cfg.m_KeyKM2[static_cast<std::size_t>(FirstKey() + row)];
}

void CPpS_Module::DescribeKey(int row, KeyDialogContext& context) {
    context.keyIndex = FirstKey() + row;
    context.position = KeyAt(row).GetInfo(0);
    // The dialog gets the key's index in the whole module key array, not its list row.
    context.moduleKey = true;
}

int CPpS_Module::ListTop() const {
    // The list starts below the header's height plus a 12-pixel gap.
    return kMargin + m_pHeader->sizeHint().height() + kHeaderGap;
}

void CPpS_Module::LoadFromData() {
    const CData_VersionModule& module =
        Data().m_Cfg.m_VersionModule[static_cast<std::size_t>(m_nSlot)];
    m_pType->setText(ModuleTypeText(module.m_nModuleType));
    m_pVersion->setText(Cp1252::ToQString(module.m_strVersion));
    m_pRelease->setText(Cp1252::ToQString(module.m_strRelease));
    m_pSerialNo->setText(Cp1252::ToQString(module.m_strSerialNo));
    // New texts change the header's size hint, so it is resized before the base class places the
    // list.
    m_pHeader->resize(m_pHeader->sizeHint());
    KeyListPage::LoadFromData();
}
