/*
 * Builds the about dialog from the edition's logo and version values. The text label is filled
 * only after the stored UI texts have been applied. A left double click is turned into
 * versionRequested, and the event is still passed on to QDialog.
 */
#include "AboutBox.h"

#include "common_files/ResourceIds.h"
#include "common_files/UiTextApply.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// "4, 0, 0, 9" -> version "4.00", build "9".
void SplitProductVersion(QString text, QString& version, QString& build) {
    // Trace for "4, 0, 0, 9": removing the commas gives "4 0 0 9". The last blank splits off build
    // "9" and leaves version "4 0 0". A dot goes in before the first blank, giving "4. 0 0", and
    // removing the blanks gives "4.00". Text with no blank becomes the whole build, and the
    // version stays empty.
    text.remove(QLatin1Char(','));
    const qsizetype lastBlank = text.lastIndexOf(QLatin1Char(' '));
    build = text.mid(lastBlank + 1);
    version = lastBlank < 0 ? QString() : text.left(lastBlank);
    const qsizetype firstBlank = version.indexOf(QLatin1Char(' '));
    if (firstBlank >= 0)
        version.insert(firstBlank, QLatin1Char('.'));
    version.remove(QLatin1Char(' '));
    build.remove(QLatin1Char(' '));
}

} // namespace

AboutBox::AboutBox(const EditionResources& edition, QWidget* parent) : QDialog(parent) {
    setProperty(UiTextApply::kDialogIdProperty, IDD_ABOUTBOX);
    const EditionResources::Version& values = edition.VersionValues();
    setWindowTitle(tr("About %1").arg(values.productName));

    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(edition.FilePath(QStringLiteral("logo.png"))));
    picture->setAlignment(Qt::AlignTop);
    m_text = new QLabel(this);
    UiTextApply::SetId(m_text, IDC_ABOUT_STATIC);
    m_text->setTextFormat(Qt::PlainText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    UiTextApply::SetId(buttons->button(QDialogButtonBox::Ok), IDOK);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(m_text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    // The texts are applied before the label is filled, so the composed text below is the label's
    // final content.
    UiTextApply::ApplyToDialog(this, IDD_ABOUTBOX);
    // __DATE__ and __TIME__ hold the date and time at which this source file was built.
    m_text->setText(AboutText(values, QStringLiteral(__DATE__), QStringLiteral(__TIME__)));
}

QString AboutBox::AboutText(const EditionResources::Version& values, const QString& buildDate,
                            const QString& buildTime) {
    QString version;
    QString build;
    SplitProductVersion(values.productVersion, version, build);
    // Each part is joined as it stands; an empty version or build still leaves "V " and ", Build "
    // in the text.
    return values.productName + QStringLiteral("\n\nV ") + version + QStringLiteral(", Build ") +
           build + QStringLiteral(",  ") + buildDate + QLatin1Char(' ') + buildTime +
           QStringLiteral("\n\n") + values.companyName + QLatin1Char('\n') + values.legalCopyright;
}

void AboutBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit versionRequested();
    // The event is passed on so QDialog's own handling still runs; nothing here closes the box.
    QDialog::mouseDoubleClickEvent(event);
}
