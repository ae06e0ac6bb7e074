#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>

class CData_All;
class CTF10CfApp;
class TransferCommands;

// What every editing page shares. A page works on the document's data set: it loads its
// controls from the data set when it becomes active and validates and stores them when it is
// left; a page whose input is invalid says so and stays active. Its template id selects its
// texts in the user-interface text store.
class CPropertyPageBase : public QWidget {
    Q_OBJECT
public:
    // How a page tells the user something (invalid input, notices); replaceable for tests.
    using MessageHandler =
        std::function<void(QWidget* page, QMessageBox::Icon icon, const QString& text)>;
    // How a page or its dialog asks a Yes/No question; true for Yes. Replaceable for tests.
    using QuestionHandler = std::function<bool(QWidget* window, const QString& text)>;

    CPropertyPageBase(unsigned templateId, CData_All& data, CTF10CfApp& app,
                      QWidget* parent = nullptr);

    unsigned TemplateId() const { return m_nTemplateId; }
    // The tab caption: the caption string when the page has one, else the template's caption
    // from the text store, else the built-in caption.
    QString Caption() const;
    void SetCaptionStringId(unsigned stringId) { m_nCaptionStringId = stringId; }

    // Activation: reload the controls from the data set and apply the language texts.
    virtual bool OnSetActive();
    // Leaving: validate and store; false (with a message) keeps the page active.
    virtual bool OnKillActive();

    void SetTransferCommands(TransferCommands* commands) { m_pTransfer = commands; }

    static void SetMessageHandler(MessageHandler handler);
    static void SetQuestionHandler(QuestionHandler handler);
    // A message or a question of a page's dialog, through the same handlers as the pages'.
    static void ShowMessageFor(QWidget* window, QMessageBox::Icon icon, const QString& text);
    static bool AskYesNo(QWidget* window, const QString& text);
    // The caption of a template when the text store has none.
    static QString BuiltInCaption(unsigned templateId);

protected:
    // Data set into controls.
    virtual void LoadFromData() {}
    // Controls into the data set; false with the reason when an input is invalid (nothing is
    // then stored).
    virtual bool StoreToData(QString& error) {
        (void)error;
        return true;
    }
    // The language texts of the page's template onto its controls.
    void ApplyTexts();
    void ShowMessage(QMessageBox::Icon icon, const QString& text);
    // For a page whose list edits its selected row: Enter on the list runs `edit`, and Escape on
    // the list or the page is kept from the sheet's window, which it would otherwise close.
    void EditListOnEnter(QWidget* list, std::function<void()> edit);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    CData_All& Data() { return m_data; }
    CTF10CfApp& App() { return m_app; }
    TransferCommands* Transfer() const { return m_pTransfer; }

private:
    unsigned m_nTemplateId;
    unsigned m_nCaptionStringId = 0;
    CData_All& m_data;
    CTF10CfApp& m_app;
    TransferCommands* m_pTransfer = nullptr;
    QWidget* m_pEditList = nullptr;
    std::function<void()> m_editListRow;
};
