#include "Screenshots.h"

#include "AboutBox.h"
#include "CMainFrame.h"
#include "CTF10CfGuiApp.h"
#include "common_files/CLanguageInfo.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <cstdio>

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
        const auto path = [&](const char* name) {
            return target.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(name), code));
        };
        written &= Save(WithCaption(window), path("mainwindow"));
        written &= Save(OpenedMenu(*window.HelpMenu()), path("helpmenu"));
        AboutBox about(app.Edition(), &window);
        about.adjustSize();
        written &= Save(WithCaption(about), path("about"));
    }
    return written;
}

} // namespace Screenshots
