/*
 * Hosts the property sheet in a margin-less layout and keeps three records in step: the owned
 * pages, their module slots and the sheet's tabs. OnInitialUpdate rebuilds everything, adding the
 * fixed pages first and then the optional pages, which depend on the data document.
 * UpdateOptionalPages later retitles the fixed pages and rebuilds only the optional ones past
 * m_nFixedPages. Data moves between the document and the pages only through the active page's
 * OnSetActive and OnKillActive. Transfer commands and a minimum page size are remembered, so pages
 * created later receive them as well.
 */
#include "docview/CTF10CfView.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/Trace.h"
#include "data/CData_All.h"
#include "docview/PageSet.h"
#include "pages/CDlg_Version.h"
#include "pages/CPpE_Basic.h"
#include "pages/CPpS_Comm.h"
#include "pages/CPpS_DialName.h"
#include "pages/CPropertySheetView.h"
#include "pages/PageFactory.h"
#include "types/CData_Types.h"

#include <QVBoxLayout>

namespace {
constexpr char kClass[] = "View";
}

// Zero margins let the sheet fill the view; the sheet itself is added to the layout in
// OnInitialUpdate.
CTF10CfView::CTF10CfView(CTF10CfApp& app, QWidget* parent) : QWidget(parent), m_app(app) {
    Trace::Line(kClass, "Constructor()");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

CTF10CfView::~CTF10CfView() {
    Trace::Line(kClass, "Destructor()");
    DestroySheet();
}

void CTF10CfView::DestroySheet() {
    // Taken out of the sheet first and quietly: no page is activated while the pages go.
    if (m_pSheet) {
        m_pSheet->blockSignals(true);
        m_pSheet->RemovePagesFrom(0);
    }
    // m_pages owns the pages, so clearing it destroys them; this comes after their removal from
    // the sheet so that the sheet never holds a destroyed page.
    m_pages.clear();
    m_moduleSlots.clear();
    m_pSheet.reset();
}

void CTF10CfView::OnInitialUpdate() {
    Trace::Line(kClass, "OnInitialUpdate()");
    DestroySheet();
    // Without a data document the view stays empty, and later calls that check m_pSheet do
    // nothing.
    if (!m_app.m_pDataDoc)
        return;
    m_pSheet = std::make_unique<CPropertySheetView>();
    connect(m_pSheet.get(), &CPropertySheetView::helpRequested, this, &CTF10CfView::helpRequested);
    for (const PageSet::Entry& entry : PageSet::FixedPages(m_app, m_app.Properties()))
        AddPage(PageFactory::Create(entry, *m_app.m_pDataDoc, m_app), entry.moduleSlot);
    // The count covers the pages AddPage actually accepted and marks where optional pages begin;
    // AddOptionalPages cuts back to it.
    m_nFixedPages = PageCount();
    AddOptionalPages();
    layout()->addWidget(m_pSheet.get());
    // Shown now rather than by the layout's queued call, so that the view's size hints count
    // the sheet at once.
    m_pSheet->show();
    // The page shown first holds the data set it was built on, not whatever it read while the
    // sheet was filled.
    MoveDataDocToView();
}

void CTF10CfView::UpdateOptionalPages() {
    if (!m_pSheet || !m_app.m_pDataDoc)
        return;
    // Captions of fixed pages follow the telephone too (the dial filter page with call filters).
    const auto fixed = PageSet::FixedPages(m_app, m_app.Properties());
    // The loop is bounded by both counts because the fixed set may now differ in size from the one
    // the pages were built from; surplus entries on either side are left alone.
    for (int i = 0; i < m_nFixedPages && i < static_cast<int>(fixed.size()); ++i) {
        m_pages[i]->SetCaptionStringId(fixed[i].captionStringId);
        m_pSheet->setTabText(i, m_pages[i]->Caption());
    }
    AddOptionalPages();
}

void CTF10CfView::AddOptionalPages() {
    // The sheet and both vectors are cut back to the fixed pages together, so index i names the
    // same page in each.
    m_pSheet->RemovePagesFrom(m_nFixedPages);
    m_pages.resize(m_nFixedPages);
    m_moduleSlots.resize(m_nFixedPages);
    const auto entries = PageSet::OptionalPages(m_app, m_app.Properties(), *m_app.m_pDataDoc);
    for (const PageSet::Entry& entry : entries)
        AddPage(PageFactory::Create(entry, *m_app.m_pDataDoc, m_app), entry.moduleSlot);
}

void CTF10CfView::AddPage(std::unique_ptr<CPropertyPageBase> page, int moduleSlot) {
    if (!page)
        return;
    // Beyond kMaxPages the page is dropped, destroyed with its unique_ptr and only traced; the
    // caller sees no failure.
    if (PageCount() >= kMaxPages) {
        Trace::Line(kClass, "AddPage() too many pages");
        return;
    }
    // Values stored by earlier SetTransferCommands and ReservePageSpace calls are applied here, so
    // a page added later matches the others.
    page->SetTransferCommands(m_pTransfer);
    // expandedTo keeps the larger width and the larger height: a 300x200 page with a 400x150
    // reserve becomes 400x200.
    page->setMinimumSize(page->minimumSize().expandedTo(m_pageMinimum));
    if (auto* comm = qobject_cast<CPpS_Comm*>(page.get()))
        connect(comm, &CPpS_Comm::linkPaneTextChanged, this, &CTF10CfView::linkPaneTextChanged);
    // The sheet gets a raw pointer, while ownership moves into m_pages just below.
    m_pSheet->AddPage(page.get());
    m_pages.push_back(std::move(page));
    m_moduleSlots.push_back(moduleSlot);
}

void CTF10CfView::MoveDataDocToView() {
    Trace::Line(kClass, "MoveDataDocToView()");
    // Reloads the active page from the document by running its activation again; without a sheet
    // or an active page nothing happens.
    if (CPropertyPageBase* page = m_pSheet ? m_pSheet->ActivePage() : nullptr)
        page->OnSetActive();
}

int CTF10CfView::MoveDataViewToDoc() {
    Trace::Line(kClass, "MoveDataViewToDoc()");
    CPropertyPageBase* page = m_pSheet ? m_pSheet->ActivePage() : nullptr;
    // Returns 1 when there is no page to store or the page accepted its values, and 0 when
    // OnKillActive refused them.
    return !page || page->OnKillActive() ? 1 : 0;
}

void CTF10CfView::ActivateFirstPage() {
    if (m_pSheet)
        m_pSheet->SetActivePage(0);
}

bool CTF10CfView::EditTelephoneVersion(QWidget* parent) {
    // The active page's edits are stored first; if the page refuses them, the version dialog does
    // not open.
    if (!m_app.m_pDataDoc || !MoveDataViewToDoc())
        return false;
    CDlg_Version dialog(&m_app.m_pDataDoc->m_Version, m_app.Properties(), parent);
    // Only an accepted dialog goes on to apply the version; any other result returns false.
    if (CPpS_DialName::RunDialog(dialog) != QDialog::Accepted)
        return false;
    TakeVersionRecord();
    return true;
}

void CTF10CfView::TakeVersionRecord() {
    if (!m_app.m_pDataDoc)
        return;
    // When the basic page exists, it applies the version itself; otherwise the view derives the
    // properties from the phone type and firmware, then rebuilds the optional pages.
    auto* basic = qobject_cast<CPpE_Basic*>(Page(PagePosition(IDD_DLGE_BASIC)));
    if (basic) {
        basic->TakeVersionRecord();
    } else {
        const CData_Version& version = m_app.m_pDataDoc->m_Version;
        int firmware = 0;
        CData_Types::StrToVersionNumber(firmware, version.m_strVersion.c_str());
        m_app.DerivatToProperties(version.m_nPhoneType, firmware);
        UpdateOptionalPages();
    }
    // In both cases the active page is reloaded afterwards so that it shows the new version.
    MoveDataDocToView();
}

// Kept for pages added later and passed on to every existing page.
void CTF10CfView::SetTransferCommands(TransferCommands* commands) {
    m_pTransfer = commands;
    for (const auto& page : m_pages)
        page->SetTransferCommands(commands);
}

// This only ever grows a page's minimum; a smaller reserve set later does not shrink pages that
// were already sized.
void CTF10CfView::ReservePageSpace(const QSize& minimum) {
    m_pageMinimum = minimum;
    for (const auto& page : m_pages)
        page->setMinimumSize(page->minimumSize().expandedTo(minimum));
}

// Out-of-range indexes, including the -1 from PagePosition, give nullptr.
CPropertyPageBase* CTF10CfView::Page(int index) const {
    return index >= 0 && index < PageCount() ? m_pages[index].get() : nullptr;
}

// Both the template id and the module slot must match; the first match in sheet order wins, and -1
// means no page matched.
int CTF10CfView::PagePosition(unsigned templateId, int moduleSlot) const {
    for (int i = 0; i < PageCount(); ++i) {
        if (m_pages[i]->TemplateId() == templateId && m_moduleSlots[i] == moduleSlot)
            return i;
    }
    return -1;
}
