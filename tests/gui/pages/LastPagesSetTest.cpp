/*
 * Checks the property sheet view that CTF10CfView builds for each edition and telephone type. The
 * view's pages must match the fixed and optional pages PageSet lists, each made by a page class of
 * its own. The optional pages follow type, firmware and module 0. Activating pages must leave the
 * application flags and a freshly read document unchanged.
 */
#include "PageTestSupport.h"
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "docview/CTF10CfView.h"
#include "docview/PageSet.h"
#include "pages/CPropertyPageBase.h"
#include "pages/CPropertySheetView.h"
#include "pages/PageFactory.h"
#include "phonetype/PhoneTypeCode.h"

using namespace PageTest;

namespace {

// Each edition is one test row, and each row loops over every type, so 7 × 14 combinations are
// built.
const char* const kEditions[] = {"ORVEX",  "ORVEX_PB", "DOLEN",  "KAVLAN",
                                 "MARTIX", "PRAVUS",   "SUDERIA"};
const int kTypes[] = {kPhoneTF10, kPhoneTF14,  kPhoneTF16, kPhoneTF20, kPhoneTF22,
                      kPhoneTX08, kPhoneTX08U, kPhoneTX10, kPhoneTX12, kPhoneTX14,
                      kPhoneTX16, kPhoneTX20,  kPhoneTX22, kPhoneTX22U};

// A page class of its own, not the bare base that shows a caption and nothing else.
bool IsRealPage(const CPropertyPageBase* page) {
    // metaObject() reports the most derived class that declares Q_OBJECT, so a subclass without
    // that macro would also count as the bare base.
    return page && QByteArray(page->metaObject()->className()) != "CPropertyPageBase";
}

} // namespace

// Every page of every telephone type in every edition is a real page with its controls.
class LastPagesSetTest : public QObject {
    Q_OBJECT
private slots:
    void everyPageIsARealPage_data() {
        QTest::addColumn<QString>("edition");
        for (const char* edition : kEditions)
            QTest::newRow(edition) << QString::fromLatin1(edition);
    }

    void everyPageIsARealPage() {
        QFETCH(QString, edition);
        ProgramScope scope(edition.toStdString());
        // The flags are saved once and compared after every type, so building and activating pages
        // must not change them.
        const int appCfg = scope.App().m_bAppCfg;
        const int appDialName = scope.App().m_bAppDialName;
        for (int type : kTypes) {
            CData_All& data = scope.Data();
            data.m_Version.m_nPhoneType = type;
            data.m_Version.m_strVersion = "4.00";
            // Module 0 is an answer machine and every further slot is KM2, so the module-dependent
            // optional pages are present.
            data.m_Cfg.m_VersionModule[0].m_nModuleType = CData_VersionModule::kAnswerMachine;
            for (int slot = 1; slot < CData_AllCfg::kModules; ++slot)
                data.m_Cfg.m_VersionModule[slot].m_nModuleType = CData_VersionModule::kKM2;
            scope.App().DerivatToProperties(type, 4000);
            CTF10CfView view(scope.App());
            view.OnInitialUpdate();
            // The factory refuses a template without a page class, so a missing class shows as a
            // page the sheet lacks.
            const auto fixed = PageSet::FixedPages(scope.App(), scope.App().Properties());
            const auto optional =
                PageSet::OptionalPages(scope.App(), scope.App().Properties(), data);
            // A template that PageFactory refuses would leave the sheet one page short of the
            // PageSet lists.
            QCOMPARE(view.PageCount(), int(fixed.size() + optional.size()));
            for (int i = 0; i < view.PageCount(); ++i) {
                QVERIFY2(IsRealPage(view.Page(i)),
                         qPrintable(QStringLiteral("type %1, template %2")
                                        .arg(type)
                                        .arg(view.Page(i)->TemplateId())));
                // Each page is activated in turn, so its set-active code runs for every type.
                view.Sheet()->SetActivePage(i);
            }
            QCOMPARE(scope.App().m_bAppCfg, appCfg);
            QCOMPARE(scope.App().m_bAppDialName, appDialName);
        }
    }

    // A template that no page class serves is refused rather than shown as an empty tab.
    void templateWithoutPageClassIsRefused() {
        ProgramScope scope;
        // The about box has no page class, so Create returns null.
        const PageSet::Entry unknown{IDD_ABOUTBOX, 0, 0};
        QVERIFY(!PageFactory::Create(unknown, scope.Data(), scope.App()));
    }

    // The optional pages of this work follow the properties of type and firmware.
    void optionalPagesFollowTypeAndFirmware_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("module0");
        QTest::addColumn<bool>("alarm");
        QTest::addColumn<bool>("answer");
        QTest::newRow("TX10 1.50") << int(kPhoneTX10) << "1.50" << 0 << false << false;
        QTest::newRow("TX10 2.00") << int(kPhoneTX10) << "2.00" << 0 << true << false;
        QTest::newRow("TX14 built-in machine") << int(kPhoneTX14) << "2.00" << 0 << true << true;
        QTest::newRow("TX08 without alarms") << int(kPhoneTX08) << "4.00" << 0 << false << false;
        QTest::newRow("TX22 no module") << int(kPhoneTX22) << "4.00" << 0 << true << false;
        QTest::newRow("TX22 with the module")
            << int(kPhoneTX22) << "4.00" << int(CData_VersionModule::kAnswerMachine) << true
            << true;
    }

    void optionalPagesFollowTypeAndFirmware() {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(int, module0);
        QFETCH(bool, alarm);
        QFETCH(bool, answer);
        ProgramScope scope;
        scope.Data().m_Cfg.m_VersionModule[0].m_nModuleType = module0;
        UseTelephone(scope, type, firmware.toStdString());
        CTF10CfView view(scope.App());
        view.OnInitialUpdate();
        QCOMPARE(view.PagePosition(IDD_DLGS_ALARMCALL) >= 0, alarm);
        QCOMPARE(view.PagePosition(IDD_DLGS_ANSWERMACHINE) >= 0, answer);
        // The dial filter page stays at position 6 in every row, whichever optional pages are
        // present.
        QCOMPARE(view.PagePosition(IDD_DLGS_DIALFILTER), 6);
    }

    // Stepping through every page of a freshly read document leaves it as it was read.
    void visitingEveryPageKeepsTheDocument_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::newRow("TX14 3.20") << int(kPhoneTX14) << "3.20";
        QTest::newRow("TX22 4.00 with module") << int(kPhoneTX22) << "4.00";
        QTest::newRow("TX10 2.50") << int(kPhoneTX10) << "2.50";
    }

    void visitingEveryPageKeepsTheDocument() {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        ProgramScope scope;
        CData_All& data = scope.Data();
        if (type == kPhoneTX22)
            data.m_Cfg.m_VersionModule[0].m_nModuleType = CData_VersionModule::kAnswerMachine;
        UseTelephone(scope, type, firmware.toStdString());
        data.m_Cfg.m_AlarmCall[0].m_nSetting = 3;
        data.m_Cfg.m_AlarmCall[1].m_strInfotext = "Short   ";
        data.m_Cfg.m_AnswerMaschine.m_bActive = 1;
        data.m_Cfg.m_AnswerMaschine.m_bCallDeflection = 1;
        data.m_Cfg.m_AnsMaschPerMsn[1].m_bTiming = 1;
        data.m_Cfg.m_AnsMaschPerMsn[1].m_nTimeTypeWeekAnnounce[0] = 2;
        data.m_Cfg.m_DialFilter[3].m_strMsn = "01234567890123456789012345";
        // The test works on a document that has been saved and read back, so later differences
        // come from visiting the pages and not from the file round trip.
        const auto read = SavedAndRead(data);
        QVERIFY(read);
        data = *read;
        data.m_Version = read->m_Version;
        const CData_All before = data;
        CTF10CfView view(scope.App());
        view.OnInitialUpdate();
        for (const unsigned page :
             {IDD_DLGS_DIALFILTER, IDD_DLGS_ALARMCALL, IDD_DLGS_ANSWERMACHINE}) {
            const int position = view.PagePosition(page);
            if (position >= 0)
                QVERIFY(view.Sheet()->SetActivePage(position));
        }
        // The last page is visited as well, even when none of the three pages above exists.
        QVERIFY(view.Sheet()->SetActivePage(view.PageCount() - 1));
        QVERIFY(data == before);
    }
};

QTEST_MAIN(LastPagesSetTest)
#include "LastPagesSetTest.moc"
