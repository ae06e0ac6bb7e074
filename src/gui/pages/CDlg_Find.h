#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The modeless find dialog of the phonebook page: a search text, a direction and two options.
// The find-again button asks the page to search on; the cancel button ends the search.
class CDlg_Find : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDirectionUp = 0;
    static constexpr int kDirectionDown = 1;

    explicit CDlg_Find(QWidget* parent = nullptr);

    QString SearchText() const { return m_strText; }
    int Direction() const { return m_nDirection; }

signals:
    void findAgain();
    void findEnd();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetIds();
    void TakeControls();
    void OnFindAgain();
    void OnCancel();

    QLineEdit* m_pText;
    QRadioButton* m_pUp;
    QRadioButton* m_pDown;
    QCheckBox* m_pMatchCase;
    QCheckBox* m_pWholeWord;
    QPushButton* m_pAgain;
    QPushButton* m_pCancel;
    QString m_strText;
    int m_nDirection = kDirectionDown;
};
