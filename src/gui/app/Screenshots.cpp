#include "Screenshots.h"

#include "AboutBox.h"
#include "CDlgE_Pin.h"
#include "CMainFrame.h"
#include "CTF10CfGuiApp.h"
#include "HelpWindow.h"
#include "PhonebookFile.h"
#include "ScreenTexts.h"
#include "common_files/CLanguageInfo.h"
#include "common_files/ResourceIds.h"
#include "common_files/UiString.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "docview/CDlg_Changes.h"
#include "docview/CTF10CfView.h"
#include "docview/DocumentDiff.h"
#include "docview/PhonebookPrintLayout.h"
#include "docview/PrintLayout.h"
#include "import/CDlg_ImportReport.h"
#include "import/CDlg_Import_NameMsn_Ex.h"
#include "import/CDlg_Import_vCard.h"
#include "import/CDlg_Location.h"
#include "import/CDlg_Prefix.h"
#include "import/ImportReport.h"
#include "link/CDlg_Trans.h"
#include "link/TransferSession.h"
#include "pages/CDlg_KeyMacro.h"
#include "pages/CDlg_Version.h"
#include "pages/CDlge_AnswerMachinePerMsn.h"
#include "pages/CDlge_DialFilter.h"
#include "pages/CDlge_Key.h"
#include "pages/CDlge_MsnPara.h"
#include "pages/CPpS_Key.h"
#include "pages/CPpS_Module.h"
#include "pages/CPropertyPageBase.h"
#include "pages/CPropertySheetView.h"
#include "pages/KeyMacroModel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace Screenshots {
namespace {

// The texts of the window last drawn with its caption; written beside its picture by Save.
QStringList& PendingTexts() {
    static QStringList texts;
    return texts;
}

// <dir>/texts/<picture name>.txt, for reviewing what each language shows.
bool SaveTexts(const QString& picturePath) {
    const QFileInfo picture(picturePath);
    const QDir folder(picture.dir().filePath(QStringLiteral("texts")));
    QFile file(folder.filePath(picture.completeBaseName() + QStringLiteral(".txt")));
    const QByteArray content = PendingTexts().join(QLatin1Char('\n')).toUtf8() + '\n';
    PendingTexts().clear();
    if (!QDir().mkpath(folder.path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

bool Save(const QPixmap& picture, const QString& path) {
    if (!PendingTexts().isEmpty() && !SaveTexts(path))
        return false;
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A window's picture under a strip with its title, which a grab leaves out.
QPixmap WithCaption(QWidget& window) {
    PendingTexts() = ScreenTexts::Collect(window);
    const QPixmap content = window.grab();
    const int strip = window.fontMetrics().height() + 12;
    QPixmap picture(content.width(), content.height() + strip);
    picture.fill(QColor(60, 64, 72));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.setFont(window.font());
    painter.drawText(QRect(8, 0, content.width() - 16, strip), Qt::AlignVCenter,
                     window.windowTitle());
    painter.drawPixmap(0, strip, content);
    return picture;
}

// An import file beside the pictures, so that the import dialogs show a preview and cards.
QString WriteSample(const QString& folder, const char* name, const QByteArray& bytes) {
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

// The import, prefix, location and report dialogs on a copy of the document's data, so that
// taking the pictures changes nothing.
template <typename PathOf>
bool SaveImportDialogs(const CData_All& document, QWidget* parent, const PathOf& path) {
    CData_All data(document);
    QTemporaryDir samples;
    const QString csv = WriteSample(samples.path(), "contacts.csv",
                                    "First Name;Last Name;Company;Business Phone;Mobile Phone\n"
                                    "Hans;M\xC3\xBCller;ACME;+49 911 123456;+49 171 555\n"
                                    "Eva;Lang;;0911 22 33;\n"
                                    ";;Pizza Roma;0911 7788;\n");
    const QString vcf = WriteSample(samples.path(), "contacts.vcf",
                                    "BEGIN:VCARD\nVERSION:3.0\nN:M\xC3\xBCller;J\xC3\xB6rg;;;\n"
                                    "TEL;TYPE=CELL,PREF:+49 171 5556667\nTEL;TYPE=HOME:0911 5566"
                                    "\nEND:VCARD\nBEGIN:VCARD\nVERSION:3.0\nN:Smith;Jane;;;\n"
                                    "TEL:+1 202 555 0143\nEND:VCARD\n");
    bool written = true;
    CDlg_Import_NameMsn simple(data, nullptr, parent);
    simple.SetFile(csv);
    written &= Save(WithCaption(simple), path("import"));
    CDlg_Import_NameMsn_Ex extended(data, nullptr, parent);
    extended.SetFile(csv);
    written &= Save(WithCaption(extended), path("import_ex"));
    CDlg_Import_vCard vCard(data, nullptr, parent);
    vCard.SetFile(vcf);
    written &= Save(WithCaption(vCard), path("import_vcard"));
    CDlg_Prefix prefix(data.m_DialNames, QString(), parent, 0, 26);
    prefix.adjustSize();
    written &= Save(WithCaption(prefix), path("prefix"));
    CDlg_Location location(LocationSettings{"49", "0"}, parent);
    location.adjustSize();
    written &= Save(WithCaption(location), path("location"));
    ImportReport report;
    for (int i = 0; i < 3; ++i)
        report.CountImported();
    report.Add(5, ImportReport::Reason::NoNumber, "Nur Name");
    report.Add(7, ImportReport::Reason::LettersInNumber, "1-800-FLOWERS");
    report.Add(9, ImportReport::Reason::NameShortened, "Maximilian Alexander Mustermann");
    CDlg_ImportReport reportDialog(report, parent);
    written &= Save(WithCaption(reportDialog), path("import_report"));
    return written;
}

// The Help pop-up as it opens, with its texts applied.
QPixmap OpenedMenu(QMenu& menu) {
    menu.popup(QPoint(0, 0));
    QApplication::processEvents();
    const QPixmap picture = menu.grab();
    menu.hide();
    return picture;
}

// The transfer dialog of a configuration read while it runs: the status text of the kind, the
// progress bar and the running pattern as a transfer shows them part way through.
QPixmap TransferInProgress(CTF10CfGuiApp& app, QWidget* parent) {
    CDlg_Trans dialog(app.App(), TransferKind::ReadConfig, std::nullopt, parent);
    dialog.Progress()->setValue(40);
    const std::string pattern = TransferSession::kDefaultPattern;
    dialog.Pattern()->setText(QString::fromStdString(pattern.substr(12) + pattern.substr(0, 12)));
    dialog.adjustSize();
    return WithCaption(dialog);
}

// The transfer dialog after the link could not be opened: the error text and "again".
QPixmap TransferFailed(CTF10CfGuiApp& app, QWidget* parent) {
    CDlg_Trans dialog(app.App(), TransferKind::ReadConfig, std::nullopt, parent);
    dialog.show();
    QElapsedTimer clock;
    clock.start();
    while (dialog.Session().Result() == TransferResult::Running && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    dialog.adjustSize();
    QPixmap picture = WithCaption(dialog);
    dialog.hide();
    return picture;
}

// The change list a write shows first, or a comparison: the document against a telephone with
// other values.
QPixmap ChangesList(CTF10CfGuiApp& app, CDlg_Changes::Use use, QWidget* parent) {
    CData_All& doc = *app.App().m_pDataDoc;
    CData_All telephone(doc);
    telephone.m_Cfg.m_Basic.m_strUnitName = "Reception";
    telephone.m_Cfg.m_Key[6].m_strKeyName = "Sales";
    telephone.m_Cfg.m_MsnPara[1].m_strMsn = "4711";
    DocumentDiff diff;
    std::string error;
    DocumentCompare::Compare(app.App(), telephone, doc, {true, true, false}, diff, error);
    const QString heading =
        use == CDlg_Changes::Use::Compare
            ? UiString(IDS_STR_COMPARE_HEADING,
                       CDlg_Changes::tr("How the open document differs from %1:"))
                  .arg(QStringLiteral("Reception.Qvl"))
            : UiString(IDS_STR_CHANGES_WRITE_HEADING,
                       CDlg_Changes::tr("The write changes these settings on the "
                                        "telephone:"));
    CDlg_Changes dialog(diff, use, heading, parent);
    return WithCaption(dialog);
}

// The general settings pages of the sheet at the window's size, and the MSN dialog.
bool GeneralPages(CTF10CfGuiApp& app, QWidget& window,
                  const std::function<QString(const char*)>& path) {
    CTF10CfView* view = app.View();
    if (!view || !view->Sheet())
        return true;
    struct Shot {
        unsigned templateId;
        const char* name;
    };
    static constexpr Shot kShots[] = {
        {IDD_DLGE_BASIC, "page_basic"},        {IDD_DLGE_BASICSIGNAL, "page_signal"},
        {IDD_DLGE_BASICDIAL, "page_dial"},     {IDD_DLGS_MSNPARA, "page_msn"},
        {IDD_DLGS_PAYCOUNTER, "page_charges"}, {IDD_DLGS_MESSAGING, "page_messaging"},
    };
    bool written = true;
    for (const Shot& shot : kShots) {
        const int position = view->PagePosition(shot.templateId);
        if (position < 0 || !view->Sheet()->SetActivePage(position))
            continue;
        QApplication::processEvents();
        written &= Save(WithCaption(window), path(shot.name));
    }
    view->Sheet()->SetActivePage(0);
    if (app.App().m_pDataDoc) {
        CDlge_MsnPara dialog(*app.App().m_pDataDoc, app.App(), 9, &window);
        dialog.adjustSize();
        written &= Save(WithCaption(dialog), path("msn_dialog"));
    }
    return written;
}

// The print preview of a phonebook filled with test entries; the document stays as it was.
QPixmap PhonebookPreview(const CData_All& data, QWidget* parent) {
    CData_All filled(data);
    PhonebookFile::FillWithTestEntries(filled.m_DialNames);
    auto layout = PhonebookPrintLayout::ForPhonebook(filled.m_DialNames);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&layout](QPrinter* target) { PrintLayout::PaintPages(layout, *target); });
    preview.resize(800, 600);
    preview.show();
    QApplication::processEvents();
    QPixmap picture = WithCaption(preview);
    preview.hide();
    return picture;
}

// The sheet showing the first page of a template (a module page by its slot).
bool ShowPage(CTF10CfView& view, unsigned templateId, int slot = 0) {
    const int position = view.PagePosition(templateId, slot);
    if (position < 0)
        return false;
    view.Sheet()->SetActivePage(position);
    QApplication::processEvents();
    return true;
}

// The key edit dialog for one use, on a copy of the first key, so the document stays as it is.
QPixmap KeyDialog(CPpS_Key& page, int keyUse, QWidget* parent) {
    std::unique_ptr<CData> copy = page.Key(0).NewDeepCopy();
    auto& key = static_cast<KeyRecord&>(*copy);
    key.m_nKeyUse = keyUse;
    if (keyUse == KeyUse::Macro)
        key.SetMacro("Conference", {0x12, 0xA9, 0xA3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                    0xFF, 0xFF, 0xFF});
    CDlge_Key dialog(key, page.DialogContext(0), parent);
    dialog.adjustSize();
    return WithCaption(dialog);
}

// A dialog of a page, on a copy of its record so that the document stays as it is.
QPixmap DialogPicture(QDialog& dialog) {
    dialog.adjustSize();
    return WithCaption(dialog);
}

// The filter, alarm call and answering machine pages at the window's size, and their dialogs.
bool SaveLastPages(CTF10CfGuiApp& app, CMainFrame& window,
                   const std::function<QString(const char*)>& path) {
    CTF10CfView* view = app.View();
    CData_All* data = app.App().m_pDataDoc.get();
    if (!view || !view->Sheet() || !data)
        return true;
    bool written = true;
    const std::pair<unsigned, const char*> pages[] = {
        {IDD_DLGS_DIALFILTER, "page_dialfilter"},
        {IDD_DLGS_ALARMCALL, "page_alarmcall"},
        {IDD_DLGS_ANSWERMACHINE, "page_answermachine"},
    };
    for (const auto& [templateId, name] : pages) {
        const int position = view->PagePosition(templateId);
        if (position < 0)
            continue;
        view->Sheet()->SetActivePage(position);
        QApplication::processEvents();
        written &= Save(WithCaption(window), path(name));
    }
    view->Sheet()->SetActivePage(0);
    CData_CallFilter callFilter = data->m_Cfg.m_CallFilter[1];
    CDlge_DialFilter filter(callFilter, true, &window);
    written &= Save(DialogPicture(filter), path("dialog_callfilter"));
    CData_AnsMaschPerMsn perMsn = data->m_Cfg.m_AnsMaschPerMsn[0];
    perMsn.m_bActive = 1;
    perMsn.m_bTimingWeek = 1;
    CDlge_AnswerMachinePerMsn machine(perMsn, data->m_Cfg, QStringLiteral("4711"), &window);
    written &= Save(DialogPicture(machine), path("dialog_answermachine_permsn"));
    CData_Version version = data->m_Version;
    CDlg_Version versionDialog(&version, app.App().Properties(), &window);
    written &= Save(DialogPicture(versionDialog), path("dialog_version"));
    return written;
}

// The key page, the key edit dialog for four uses, the key macro dialog and a module page.
bool WriteKeyScreens(CTF10CfGuiApp& app, CMainFrame& window,
                     const std::function<QString(const char*)>& path) {
    CTF10CfView* view = app.View();
    CData_All* data = app.App().m_pDataDoc.get();
    if (!view || !view->Sheet() || !data || !ShowPage(*view, IDD_DLGS_KEY))
        return true;
    bool written = Save(WithCaption(window), path("mainwindow_keys"));
    auto* page = window.findChild<CPpS_Key*>();
    if (!page)
        return false;
    const std::pair<int, const char*> uses[] = {{KeyUse::Dial, "keydialog_dial"},
                                                {KeyUse::Line, "keydialog_line"},
                                                {KeyUse::Msn, "keydialog_msn"},
                                                {KeyUse::Macro, "keydialog_macro"}};
    for (const auto& [use, name] : uses)
        written &= Save(KeyDialog(*page, use, &window), path(name));
    const KeyDialogContext context = page->DialogContext(0);
    CDlg_KeyMacro macro(
        KeyMacroModel::For(context.phoneType, context.firmware, false, "1"), "Conference",
        {0x12, 0xA9, 0xA3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 20,
        &window);
    macro.adjustSize();
    written &= Save(WithCaption(macro), path("keymacro"));
    // A module page needs a module: shown for the picture, then taken away again.
    CData_VersionModule& module = data->m_Cfg.m_VersionModule[1];
    const CData_VersionModule saved = module;
    module.m_nModuleType = CData_VersionModule::kKM2;
    view->UpdateOptionalPages();
    if (ShowPage(*view, IDD_DLGS_MODULE, 1))
        written &= Save(WithCaption(window), path("mainwindow_module"));
    module = saved;
    view->UpdateOptionalPages();
    view->Sheet()->SetActivePage(0);
    return written;
}

// Every page of the sheet, named by its template id, for the help topics: page_<id>_<LANG>.png.
bool WritePages(CTF10CfView& view, CMainFrame& window, const QDir& target, const QString& code) {
    bool written = true;
    for (int i = 0; i < view.PageCount(); ++i) {
        view.Sheet()->SetActivePage(i);
        QApplication::processEvents();
        const unsigned id = view.Page(i)->TemplateId();
        written &= Save(WithCaption(window),
                        target.filePath(QStringLiteral("page_%1_%2.png").arg(id).arg(code)));
    }
    view.Sheet()->SetActivePage(0);
    return written;
}

// The help file of one language: the current language's file with the other language code.
QString HelpFileOf(const CTF10CfGuiApp& app, const QString& code) {
    const QFileInfo current(app.HelpFilePath());
    const QString stem = current.completeBaseName().section(QLatin1Char('_'), 0, -2);
    const QString path =
        current.dir().filePath(QStringLiteral("%1_%2.%3").arg(stem, code, current.suffix()));
    return QFileInfo::exists(path) ? path : current.filePath();
}

// The help window open at the function key topic, as F1 on that page shows it. Taken last, when
// the pictures the topics show are all there.
bool WriteHelpWindow(CTF10CfGuiApp& app, const QString& code, const QString& path) {
    HelpWindow help(app.MainFrame());
    help.setWindowTitle(app.MainFrame()->HelpMenu()->title().remove(QLatin1Char('&')));
    if (!help.ShowTopic(HelpFileOf(app, code), IDD_DLGS_KEY)) {
        std::fprintf(stderr, "no help file for %s\n", qPrintable(code));
        return false;
    }
    help.show();
    QApplication::processEvents();
    const bool written = Save(WithCaption(help), path);
    help.hide();
    return written;
}

} // namespace

bool Write(CTF10CfGuiApp& app, const QString& directory) {
    if (!app.LanguageInfo() || !app.MainFrame() || !QDir().mkpath(directory))
        return false;
    const QDir target(directory);
    CMainFrame& window = *app.MainFrame();
    // The size a new profile opens with, whatever size this profile keeps.
    window.resize(window.DefaultSize());
    // A TX22 shows the answering machine page with its module, which the pictures include.
    CTF10CfApp& core = app.App();
    if (core.m_pDataDoc && core.m_pDataSystel) {
        core.m_pDataDoc->m_Cfg.m_VersionModule[0].m_nModuleType =
            CData_VersionModule::kAnswerMachine;
        core.m_pDataSystel->m_Cfg.m_VersionModule[0] = core.m_pDataDoc->m_Cfg.m_VersionModule[0];
    }
    bool written = true;
    int languages = 0;
    for (const CLanguageInfo::Slot& slot : app.LanguageInfo()->Slots()) {
        if (!slot.present)
            continue;
        ++languages;
        const QString code = QString::fromStdString(slot.code);
        app.UseLanguageTexts(code);
        // The pages take their texts when they are built.
        if (app.View())
            app.View()->OnInitialUpdate();
        QApplication::processEvents(); // the layout shows the new sheet by a queued call
        const auto path = [&](const char* name) {
            return target.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(name), code));
        };
        written &= Save(WithCaption(window), path("mainwindow"));
        if (CTF10CfView* view = app.View(); view && view->Sheet() && view->PageCount() > 0) {
            // The communication page, last in the sheet, with the transfer buttons.
            view->Sheet()->SetActivePage(view->PageCount() - 1);
            QApplication::processEvents();
            written &= Save(WithCaption(window), path("mainwindow_comm"));
            // Every page at the window's default size, by its place in the sheet.
            for (int page = 0; page < view->PageCount(); ++page) {
                view->Sheet()->SetActivePage(page);
                QApplication::processEvents();
                const QString name =
                    QStringLiteral("page%1_%2.png").arg(page, 2, 10, QLatin1Char('0')).arg(code);
                written &= Save(WithCaption(window), target.filePath(name));
            }
            view->Sheet()->SetActivePage(0);
            written &= WritePages(*view, window, target, code);
        }
        written &= GeneralPages(app, window, path);
        written &= SaveLastPages(app, window, path);
        written &= WriteKeyScreens(app, window, path);
        written &= Save(OpenedMenu(*window.HelpMenu()), path("helpmenu"));
        AboutBox about(app.Edition(), &window);
        about.adjustSize();
        written &= Save(WithCaption(about), path("about"));
        written &= Save(TransferInProgress(app, &window), path("transfer"));
        written &= Save(TransferFailed(app, &window), path("transfer_error"));
        if (app.App().m_pDataDoc) {
            CDlgE_Pin pin(*app.App().m_pDataDoc, &window);
            pin.adjustSize();
            written &= Save(WithCaption(pin), path("pin"));
            written &= Save(ChangesList(app, CDlg_Changes::Use::ConfirmWrite, &window),
                            path("changes_before_write"));
            written &= Save(ChangesList(app, CDlg_Changes::Use::Compare, &window), path("compare"));
            // Also in a configuration-only edition: the printout's layout is the same.
            written &=
                Save(PhonebookPreview(*app.App().m_pDataDoc, &window), path("print_preview"));
            written &= SaveImportDialogs(*app.App().m_pDataDoc, &window, path);
        }
        written &= WriteHelpWindow(app, code, path("helpwindow"));
    }
    if (languages == 0) {
        // Without a language file there is nothing to draw: an empty folder is no success.
        std::fprintf(stderr, "TF10Cf: no language files installed (lang/ beside the program); "
                             "no screenshots written\n");
        return false;
    }
    return written;
}

} // namespace Screenshots
