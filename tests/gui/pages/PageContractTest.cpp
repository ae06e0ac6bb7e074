/*
 * Checks the contract between the property sheet and its pages, using a test page registered for
 * the basic template. A page whose StoreToData fails blocks the tab change, reports its error and
 * leaves the document unchanged. Loading from the document calls LoadFromData again.
 */
#include "MessageRecorder.h"
#include "ProgramScope.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "docview/PageSet.h"
#include "pages/CPropertyPageBase.h"
#include "pages/CPropertySheetView.h"
#include "pages/PageFactory.h"
#include "platform/Cp1252.h"
#include "platform/QtMd5Digest.h"

#include <QLineEdit>
#include <QTest>

namespace {

// A page with one field, the unit name, that must not be empty.
class UnitNamePage : public CPropertyPageBase {
public:
    UnitNamePage(CData_All& data, CTF10CfApp& app)
        : CPropertyPageBase(IDD_DLGE_BASIC, data, app), m_edit(new QLineEdit(this)) {
        UiTextApply::SetId(m_edit, 1);
    }
    QLineEdit* m_edit;
    int loads = 0;

protected:
    // Counts loads so a test can see whether a reload happened.
    void LoadFromData() override {
        ++loads;
        m_edit->setText(Cp1252::ToQString(Data().m_Cfg.m_Basic.m_strUnitName));
    }
    // Refuses an empty name and hands back the message the sheet shows; otherwise writes the text
    // into the configuration.
    bool StoreToData(QString& error) override {
        if (m_edit->text().isEmpty()) {
            error = "The unit name is missing.";
            return false;
        }
        Data().m_Cfg.m_Basic.m_strUnitName = Cp1252::FromQString(m_edit->text());
        return true;
    }
};

// Set by the factory each time the view builds the page, so tests reach the page the view owns.
UnitNamePage* RegisteredPage = nullptr;

} // namespace

class PageContractTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // QtTest runs init before each test, so each view built in a test gets a UnitNamePage for
        // the basic template.
        PageFactory::Register(IDD_DLGE_BASIC,
                              [](const PageSet::Entry&, CData_All& data, CTF10CfApp& app) {
                                  auto page = std::make_unique<UnitNamePage>(data, app);
                                  RegisteredPage = page.get();
                                  return std::unique_ptr<CPropertyPageBase>(std::move(page));
                              });
    }

    void invalidInputKeepsThePageActive() {
        MessageRecorder messages;
        ProgramScope scope;
        scope.PlainProperties();
        scope.UseConfiguration();
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "Office";
        CTF10CfView view(scope.App());
        view.OnInitialUpdate();
        UnitNamePage* page = RegisteredPage;
        QCOMPARE(view.Sheet()->ActivePage(), page);
        QCOMPARE(page->m_edit->text(), QString("Office"));

        page->m_edit->clear();
        // Leaving with an empty name fails: the sheet stays on tab 0 and one message is shown.
        // Moving data to the document then returns 0, and the old name stays.
        view.Sheet()->setCurrentIndex(3);
        QCOMPARE(view.Sheet()->currentIndex(), 0);
        QCOMPARE(view.Sheet()->ActivePage(), page);
        QCOMPARE(messages.texts, QStringList{"The unit name is missing."});
        QCOMPARE(view.MoveDataViewToDoc(), 0);
        QCOMPARE(scope.Data().m_Cfg.m_Basic.m_strUnitName, std::string("Office"));

        page->m_edit->setText("Lab");
        // Once the field is valid, the page change succeeds and stores the new name.
        QVERIFY(view.Sheet()->SetActivePage(3));
        QCOMPARE(scope.Data().m_Cfg.m_Basic.m_strUnitName, std::string("Lab"));
    }

    void activationReloadsAndAppliesTexts() {
        QtMd5Digest digest;
        // The text store supplies the basic page's caption, which must appear on the first tab.
        InstallUiTextStore(std::make_unique<CUiTextStore>(
            "__resText_DLG_CAPTION:IDD_DLGE_BASIC = Apparat\n", digest, nullptr));
        ProgramScope scope;
        scope.PlainProperties();
        scope.UseConfiguration();
        CTF10CfView view(scope.App());
        view.OnInitialUpdate();
        QCOMPARE(view.Sheet()->tabText(0), QString("Apparat"));
        UnitNamePage* page = RegisteredPage;
        const int loads = page->loads;
        scope.Data().m_Cfg.m_Basic.m_strUnitName = "From telephone";
        // Moving data from the document to the view reloads the page once and shows the new name.
        view.MoveDataDocToView();
        QCOMPARE(page->loads, loads + 1);
        QCOMPARE(page->m_edit->text(), QString("From telephone"));
        InstallUiTextStore(nullptr);
    }
};

QTEST_MAIN(PageContractTest)
#include "PageContractTest.moc"
