/*
 * Drives the messaging property page against a TX22 document and checks how the three SMS
 * service-centre numbers, the default-server list and the user-to-user filters are loaded, edited
 * and stored. Each test sets the telephone, fills the basic configuration and builds Page, which
 * activates the page so its controls show the data. Edits go through the controls or the signals a
 * user edit emits. OnKillActive then stores them into the configuration that the test reads back.
 */
#include "PageControlLookup.h"
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "pages/CPpS_Messaging.h"
#include "phonetype/PhoneTypeCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Owns the page under test and activates it on construction, so every control already holds the
// configuration when a test looks at it.
struct Page {
    explicit Page(ProgramScope& scope) : page(scope.Data(), scope.App()) { page.OnSetActive(); }
    // server must be 0, 1 or 2, one per id in the array.
    QLineEdit* Number(int server) {
        const unsigned ids[] = {IDC_MESSAGING_SMSSERVICENO, IDC_MESSAGING_SMSSERVICENO2,
                                IDC_MESSAGING_SMSSERVICENO3};
        return Control<QLineEdit>(page, ids[server]);
    }
    QComboBox* Servers() { return Control<QComboBox>(page, IDC_MESSAGING_DEFAULTSMSSERVER); }
    CPpS_Messaging page;
};

// Both steps are needed: the page reads the type from the document and its switches from the
// properties derived for that type and firmware.
void UseTx22(ProgramScope& scope) {
    scope.Data().m_Version.m_nPhoneType = kPhoneTX22;
    scope.App().DerivatToProperties(kPhoneTX22, 4000);
}

} // namespace

class MessagingPageTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheThirdServerIsListedAndKept() {
        ProgramScope scope;
        UseTx22(scope);
        CData_Basic& basic = scope.Data().m_Cfg.m_Basic;
        basic.m_strSmsServiceNo.clear();
        basic.m_strSmsServiceNo3 = "0191";
        basic.m_nDefaultSMSServer = 2;
        Page page(scope);
        // Only the third server has a number, so the list holds one entry whose data is its index
        // 2.
        QCOMPARE(page.Servers()->count(), 1);
        QCOMPARE(page.Servers()->currentData().toInt(), 2);
        // Leaving keeps server 2 as the default and leaves the first number empty, since another
        // server has one.
        QVERIFY(page.page.OnKillActive());
        QCOMPARE(basic.m_nDefaultSMSServer, 2);
        QVERIFY(basic.m_strSmsServiceNo.empty());
    }

    // Typing never puts the standard centre back; leaving without any number does.
    void theDefaultIsSettledWhenThePageIsLeft() {
        ProgramScope scope;
        UseTx22(scope);
        CData_Basic& basic = scope.Data().m_Cfg.m_Basic;
        basic.m_strSmsServiceNo = "12";
        Page page(scope);
        QTest::keyClick(page.Number(0), Qt::Key_End);
        QTest::keyClick(page.Number(0), Qt::Key_Backspace);
        QTest::keyClick(page.Number(0), Qt::Key_Backspace);
        QCOMPARE(page.Number(0)->text(), QString());
        // With the only number cleared the list is empty; typing "3" brings server 0 back as its
        // one entry.
        QCOMPARE(page.Servers()->count(), 0);
        QTest::keyClicks(page.Number(0), "3");
        QCOMPARE(page.Number(0)->text(), QString("3"));
        QCOMPARE(page.Servers()->currentData().toInt(), 0);
        // clear() does not emit textEdited, so the signal is sent by hand to run the page's edit
        // handling.
        page.Number(0)->clear();
        emit page.Number(0)->textEdited(QString());
        QVERIFY(page.page.OnKillActive());
        QCOMPARE(basic.m_strSmsServiceNo, std::string(CPpS_Messaging::kDefaultServiceNo));
        QCOMPARE(basic.m_nDefaultSMSServer, 0);
    }

    void anEmptyDefaultMovesToAServerWithANumber() {
        ProgramScope scope;
        UseTx22(scope);
        CData_Basic& basic = scope.Data().m_Cfg.m_Basic;
        basic.m_strSmsServiceNo.clear();
        basic.m_strSmsServiceNo2 = "22";
        basic.m_nDefaultSMSServer = 1;
        Page page(scope);
        page.Number(1)->clear();
        emit page.Number(1)->textEdited(QString());
        // Thirteen digits are typed and ten are expected back; the default moves from the emptied
        // server 1 to server 2.
        QTest::keyClicks(page.Number(2), "0123456789012");
        QVERIFY(page.page.OnKillActive());
        QCOMPARE(basic.m_strSmsServiceNo3, std::string("0123456789")); // ten digits
        QCOMPARE(basic.m_nDefaultSMSServer, 2);
        QVERIFY(basic.m_strSmsServiceNo.empty());
    }

    void choosingAServerMakesItTheDefault() {
        ProgramScope scope;
        UseTx22(scope);
        CData_Basic& basic = scope.Data().m_Cfg.m_Basic;
        basic.m_strSmsServiceNo2 = "22";
        Page page(scope);
        QCOMPARE(page.Servers()->count(), 2);
        // Choose sets the index and emits activated, as a user pick would, so the page records the
        // new default.
        Choose(page.Servers(), 1);
        QVERIFY(page.page.OnKillActive());
        QCOMPARE(basic.m_nDefaultSMSServer, 1);
    }

    void userToUserFiltersFollowTheToneBlock_data() {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("shown");
        QTest::newRow("4000") << 4000 << true;
        QTest::newRow("3300") << 3300 << false;
    }

    void userToUserFiltersFollowTheToneBlock() {
        QFETCH(int, firmware);
        QFETCH(bool, shown);
        ProgramScope scope;
        scope.Data().m_Version.m_nPhoneType = kPhoneTX22;
        scope.App().DerivatToProperties(kPhoneTX22, firmware);
        Page page(scope);
        // The group is expected at firmware 4000 and not at 3300; when it is hidden, the filter
        // setting is not checked.
        QCOMPARE(!Control<QGroupBox>(page.page, IDC_MESSAGING_UUS_STATIC)->isHidden(), shown);
        if (!shown)
            return;
        Control<QCheckBox>(page.page, IDC_MESSAGING_UUSFILTERINTERNAL)->setChecked(true);
        QVERIFY(page.page.OnKillActive());
        QCOMPARE(scope.Data().m_Cfg.m_Basic.m_bUusFilterInternal, 1);
    }
};

QTEST_MAIN(MessagingPageTest)
#include "MessagingPageTest.moc"
