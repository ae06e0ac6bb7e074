#include "Screenshots.h"

#include "AboutBox.h"
#include "CDlgE_Pin.h"
#include "CMainFrame.h"
#include "CTF10CfGuiApp.h"
#include "common_files/CLanguageInfo.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "docview/CTF10CfView.h"
#include "link/CDlg_Trans.h"
#include "link/TransferSession.h"
#include "pages/CDlge_MsnPara.h"
#include "pages/CPropertyPageBase.h"
#include "pages/CPropertySheetView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <cstdio>
#include <functional>

namespace Screenshots {
namespace {

bool Save(const QPixmap& picture, const QString& path) {
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A window's picture under a strip with its title, which a grab leaves out.
QPixmap WithCaption(QWidget& window) {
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
    CDlg_Trans dialog(app.App(), 0, std::nullopt, parent);
    dialog.Progress()->setValue(40);
    const std::string pattern = TransferSession::kDefaultPattern;
    dialog.Pattern()->setText(QString::fromStdString(pattern.substr(12) + pattern.substr(0, 12)));
    dialog.adjustSize();
    return WithCaption(dialog);
}

// The transfer dialog after the link could not be opened: the error text and "again".
QPixmap TransferFailed(CTF10CfGuiApp& app, QWidget* parent) {
    CDlg_Trans dialog(app.App(), 0, std::nullopt, parent);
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

} // namespace

bool Write(CTF10CfGuiApp& app, const QString& directory) {
    if (!app.LanguageInfo() || !app.MainFrame() || !QDir().mkpath(directory))
        return false;
    const QDir target(directory);
    CMainFrame& window = *app.MainFrame();
    window.resize(800, 600);
    bool written = true;
    for (const CLanguageInfo::Slot& slot : app.LanguageInfo()->Slots()) {
        if (!slot.present)
            continue;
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
            view->Sheet()->SetActivePage(0);
        }
        written &= GeneralPages(app, window, path);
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
        }
    }
    return written;
}

} // namespace Screenshots
