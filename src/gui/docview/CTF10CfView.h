#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class CPropertyPageBase;
class CPropertySheetView;
class CTF10CfApp;
class TransferCommands;

// The document's single view: it hosts the property sheet with the editing pages of the
// current edition and telephone, and exchanges the active page's data with the document's data
// set on request. The view owns the pages; the sheet only shows them.
class CTF10CfView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxPages = 20;

    explicit CTF10CfView(CTF10CfApp& app, QWidget* parent = nullptr);
    ~CTF10CfView() override;

    // Builds the sheet and its pages anew (after a new or opened document).
    void OnInitialUpdate();
    // Replaces the pages that follow the telephone (after the fixed ones), for example after
    // the telephone type changed; the fixed pages stay as they are.
    void UpdateOptionalPages();

    // The active page reloads its controls from the data set.
    void MoveDataDocToView();
    // The active page validates its controls and stores them; 0 when its input is invalid.
    int MoveDataViewToDoc();
    void ActivateFirstPage();
    // The telephone version dialog on the document's version record; after OK the telephone's
    // properties and the pages follow the record as after a type change on the basic page.
    // False when the active page's input is invalid or the dialog was cancelled.
    bool EditTelephoneVersion(QWidget* parent);
    void TakeVersionRecord();

    void SetTransferCommands(TransferCommands* commands);
    // Every page, now and after every rebuild, is at least this large, so that the sheet keeps
    // room for the largest page the telephone may bring.
    void ReservePageSpace(const QSize& minimum);

    CPropertySheetView* Sheet() const { return m_pSheet.get(); }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPageBase* Page(int index) const;
    // Position of the first page of a template (a module page by its slot); -1 when absent.
    int PagePosition(unsigned templateId, int moduleSlot = 0) const;

signals:
    // Passed on from the communication page: the status bar's link pane text.
    void linkPaneTextChanged(const QString& text);
    // F1 on the sheet: the template id of the active page.
    void helpRequested(unsigned templateId);

private:
    void DestroySheet();
    void AddOptionalPages();
    void AddPage(std::unique_ptr<CPropertyPageBase> page, int moduleSlot);

    CTF10CfApp& m_app;
    TransferCommands* m_pTransfer = nullptr;
    // Declared before the pages: the pages go first, while the sheet still holds them.
    std::unique_ptr<CPropertySheetView> m_pSheet;
    std::vector<std::unique_ptr<CPropertyPageBase>> m_pages;
    std::vector<int> m_moduleSlots;
    int m_nFixedPages = 0;
    QSize m_pageMinimum;
};
