/*
 * Checks which pages the configuration view builds, and in what order, from the application
 * variant, the phonebook switch, the optional feature properties and the module slots.
 * ShownTemplates lists the template id of each tab, so a test compares the whole sheet in one
 * step. Other tests check that adding an optional page keeps the existing page objects and the
 * active page. They also check that captions come from strings and texts, and that a second
 * OnInitialUpdate rebuilds the sheet.
 */
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "pages/CPropertyPageBase.h"
#include "pages/CPropertySheetView.h"

#include <QTest>

using Templates = QList<unsigned>;

namespace {

// The eight pages of the configuration variant, first and in this order in every configuration
// row.
const Templates kFixed{IDD_DLGE_BASIC,      IDD_DLGE_BASICSIGNAL, IDD_DLGE_BASICDIAL,
                       IDD_DLGS_MSNPARA,    IDD_DLGS_DIALVIP,     IDD_DLGS_KEY,
                       IDD_DLGS_DIALFILTER, IDD_DLGS_PAYCOUNTER};

Templates ShownTemplates(const CTF10CfView& view) {
    Templates shown;
    for (int i = 0; i < view.Sheet()->count(); ++i)
        shown << view.Sheet()->Page(i)->TemplateId();
    return shown;
}

} // namespace

// Which pages the sheet holds for the application variant and the telephone.
class PageSetTest : public QObject {
    Q_OBJECT
private slots:
    void pagesFollowVariantAndTelephone_data() {
        QTest::addColumn<int>("cfg");
        QTest::addColumn<int>("phonebook");
        QTest::addColumn<int>("features"); // 1 alarm, 2 answering machine, 4 messaging
        QTest::addColumn<int>("modules");  // bit n: a module in slot n
        QTest::addColumn<Templates>("expected");
        // Phonebook variant: only the phonebook and communication pages, whatever features and
        // modules are set.
        QTest::newRow("phonebook application")
            << 0 << 1 << 7 << 0xE << Templates{IDD_DLGS_DIALNAME, IDD_DLGS_COMM};
        QTest::newRow("no optional feature")
            << 1 << 0 << 0 << 0 << kFixed + Templates{IDD_DLGS_COMM};
        // Modules 0xE fill slots 1 to 3 and give three module pages after the feature pages;
        // communication stays last.
        QTest::newRow("every optional page")
            << 1 << 0 << 7 << 0xE
            << kFixed + Templates{IDD_DLGS_ALARMCALL, IDD_DLGS_ANSWERMACHINE, IDD_DLGS_MESSAGING,
                                  IDD_DLGS_MODULE,    IDD_DLGS_MODULE,        IDD_DLGS_MODULE,
                                  IDD_DLGS_COMM};
        // A module in slot 0 adds no page.
        QTest::newRow("module slot 0 makes no page")
            << 1 << 0 << 0 << 0x1 << kFixed + Templates{IDD_DLGS_COMM};
        QTest::newRow("both variants keep the phonebook page")
            << 1 << 1 << 1 << 0
            << kFixed + Templates{IDD_DLGS_DIALNAME, IDD_DLGS_ALARMCALL, IDD_DLGS_COMM};
    }

    void pagesFollowVariantAndTelephone() {
        QFETCH(int, cfg);
        QFETCH(int, phonebook);
        QFETCH(int, features);
        QFETCH(int, modules);
        QFETCH(Templates, expected);
        ProgramScope scope;
        // Properties of the document's type, as at start-up; the basic page keeps them.
        scope.App().DerivatToProperties(scope.Data().m_Version.m_nPhoneType);
        scope.PlainProperties();
        scope.App().m_bAppCfg = cfg;
        scope.App().m_bAppDialName = phonebook;
        // Each feature bit becomes a 0 or 1 switch in the properties.
        Props().m_bAlarmCall = features & 1 ? 1 : 0;
        Props().m_bAnswerMachine = features & 2 ? 1 : 0;
        Props().m_bMessaging = features & 4 ? 1 : 0;
        // Slot n gets module type 1 when bit n of modules is set, otherwise 0.
        for (int slot = 0; slot < 4; ++slot)
            scope.Data().m_Cfg.m_VersionModule[slot].m_nModuleType = (modules >> slot) & 1;
        CTF10CfView view(scope.App());
        view.OnInitialUpdate();
        QCOMPARE(ShownTemplates(view), expected);
        QCOMPARE(view.PageCount(), int(expected.size()));
        QCOMPARE(view.PagePosition(IDD_DLGS_COMM), int(expected.size()) - 1);
    }

    void alarmPageJoinsBeforeCommunicationKeepingTheFixedPages() {
        ProgramScope scope;
        scope.PlainProperties();
        scope.UseConfiguration();
        CTF10CfView view(scope.App());
        view.OnInitialUpdate();
        QList<CPropertyPageBase*> fixed;
        // Keeps the eight fixed page objects, to check that the update does not replace them.
        for (int i = 0; i < 8; ++i)
            fixed << view.Page(i);
        view.Sheet()->SetActivePage(0);

        Props().m_bAlarmCall = 1;
        view.UpdateOptionalPages();
        QCOMPARE(ShownTemplates(view), kFixed + (Templates{IDD_DLGS_ALARMCALL, IDD_DLGS_COMM}));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(view.Page(i), fixed[i]);
        QCOMPARE(view.Sheet()->ActivePage(), fixed[0]);
        // The alarm page is inserted at position 8, right after the fixed pages and before
        // communication.
        QCOMPARE(view.PagePosition(IDD_DLGS_ALARMCALL), 8);
    }

    void captionsFromStringsAndTexts() {
        ProgramScope scope;
        scope.PlainProperties();
        scope.UseConfiguration();
        // These switches change the captions of tabs 4 and 6.
        Props().m_bDialVipDialInd = 1;
        Props().m_bCallFilterUse = 1;
        scope.Data().m_Cfg.m_VersionModule[2].m_nModuleType = 1;
        CTF10CfView view(scope.App());
        view.OnInitialUpdate();
        CPropertySheetView* sheet = view.Sheet();
        QCOMPARE(sheet->tabText(0), QString("Telephone"));
        QCOMPARE(sheet->tabText(4), QString("Dial indicator"));
        QCOMPARE(sheet->tabText(6), QString("Dial and call filter"));
        // The module page caption carries its slot number.
        QCOMPARE(sheet->tabText(view.PagePosition(IDD_DLGS_MODULE, 2)), QString("Module 2"));
        QCOMPARE(sheet->tabText(sheet->count() - 1), QString("Communication"));
    }

    void rebuildReplacesEveryPage() {
        ProgramScope scope;
        scope.PlainProperties();
        scope.UseConfiguration();
        CTF10CfView view(scope.App());
        view.OnInitialUpdate();
        // Switching to the phonebook variant and initialising again replaces all pages.
        scope.UsePhonebook();
        view.OnInitialUpdate();
        QCOMPARE(ShownTemplates(view), (Templates{IDD_DLGS_DIALNAME, IDD_DLGS_COMM}));
    }
};

QTEST_MAIN(PageSetTest)
#include "PageSetTest.moc"
