/*
 * Runs the document's life cycle on two data sets of the application: m_pDataDoc, which the pages
 * edit, and m_pDataSystel, the state last created, read or written. The document counts as
 * modified while the two differ. New, open and save each end by copying the edited set into the
 * saved copy, and open and save do so only on success. Every entry point checks first that both
 * data sets exist. Open and save point the program-wide file store at the path with CData::SetFile
 * before MoveFile. The view hooks move data between the active page and the data set.
 */
#include "docview/CTF10CfDoc.h"

#include "app/CTF10CfApp.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "data/CData_All.h"
#include "data/CData_FileExRam.h"
#include "docview/DocumentNames.h"
#include "types/CData_Types.h"

#include <memory>

namespace {
constexpr char kClass[] = "Doc";
}

CTF10CfDoc::CTF10CfDoc(CTF10CfApp& app) : m_app(app) {}

bool CTF10CfDoc::HasDataSets() const {
    if (m_app.m_pDataDoc && m_app.m_pDataSystel)
        return true;
    Trace::Line(kClass, "no data sets");
    return false;
}

int CTF10CfDoc::StoreActivePage() {
    // Without a hook the page counts as stored, so saving and comparing work with no view
    // attached.
    return m_view.moveDataViewToDoc ? m_view.moveDataViewToDoc() : 1;
}

void CTF10CfDoc::ShowDataInView() {
    if (m_view.moveDataDocToView)
        m_view.moveDataDocToView();
}

int CTF10CfDoc::OnNewDocument() {
    Trace::Line(kClass, "OnNewDocument()");
    if (!HasDataSets())
        return 0;
    CData_All& data = *m_app.m_pDataDoc;
    // The data set is rebuilt from the edition defaults before the key defaults are applied.
    // Copying it into m_pDataSystel afterwards leaves a new document unmodified.
    data = CData_All(m_app.NewDataSetDefaults());
    data.SetKeyDefaults(m_app.Parts());
    data.SetKeyDefaultsV4(m_app.Parts());
    *m_app.m_pDataSystel = data;
    m_app.DerivatToProperties(data.m_Version.m_nPhoneType);
    data.GetKeyCount();
    m_app.m_bRefValid = 0;
    m_bNamed = 0;
    m_strPathName.clear();
    m_strTitle = DocumentNames::DefaultTitle(LoadUiString(IDR_MAINFRAME));
    return 1;
}

int CTF10CfDoc::OnOpenDocument(const std::string& path) {
    Trace::Line(kClass, "OnOpenDocument(" + path + ")");
    m_strLastError.clear();
    m_strReadWarning.clear();
    if (!HasDataSets())
        return 0;
    CData_All& data = *m_app.m_pDataDoc;
    // Read aside, so that a file that is no document leaves the open one as it was.
    auto loaded = std::make_unique<CData_All>(data);
    CData::SetFile(path);
    loaded->MoveFile(0, 0, m_app.Documents());
    // Success is judged by the store's close result, not by MoveFile's return value.
    if (!loaded->LastCloseResult()) {
        const std::string& reason = FileStore().LastError();
        // When the store gives no reason, the generic text is used, so a failed open always leaves
        // LastError non-empty.
        m_strLastError = reason.empty() ? "not a configuration document" : reason;
        Trace::Line(kClass, "OnOpenDocument() cannot read " + path + ": " + m_strLastError);
        // Even after a failed read, the properties are derived again from the document that stays
        // open.
        TakePropertiesOf(data);
        return 0;
    }
    m_app.m_bRefValid = 0;
    m_strReadWarning = loaded->m_DialNames.ReadWarning();
    data = *loaded;
    TakePropertiesOf(data);
    // The data is validated after the properties follow the loaded telephone. The saved copy is
    // taken after validation, so a freshly opened document is not modified even when Validate
    // changed values.
    data.Validate(m_app.Parts());
    *m_app.m_pDataSystel = data;
    ShowDataInView();
    return 1;
}

// The properties follow the document's telephone and firmware, so that the pages offer what
// this telephone has.
void CTF10CfDoc::TakePropertiesOf(const CData_All& data) {
    // firmware starts at 0 before StrToVersionNumber is given the version text.
    int firmware = 0;
    CData_Types::StrToVersionNumber(firmware, data.m_Version.m_strVersion.c_str());
    m_app.DerivatToProperties(data.m_Version.m_nPhoneType, firmware);
}

int CTF10CfDoc::OnSaveDocument(const std::string& path) {
    Trace::Line(kClass, "OnSaveDocument(" + path + ")");
    m_strLastError.clear();
    if (!HasDataSets())
        return 0;
    // An invalid page stops the save before the file store is touched. LastError then stays empty.
    m_bSaveStoppedByPage = !StoreActivePage();
    if (m_bSaveStoppedByPage) {
        Trace::Line(kClass, "OnSaveDocument() invalid page input, not saved");
        return 0;
    }
    CData_All& data = *m_app.m_pDataDoc;
    CData::SetFile(path);
    // MoveFile(1, …) writes. Both its result and the close result must be non-zero before the
    // saved copy is updated.
    const int stored = data.MoveFile(1, 0, m_app.Documents());
    if (!stored || !data.LastCloseResult()) {
        m_strLastError = FileStore().LastError();
        Trace::Line(kClass, "OnSaveDocument() fails: " + path + ": " + m_strLastError);
        return 0;
    }
    *m_app.m_pDataSystel = data;
    return 1;
}

int CTF10CfDoc::IsModified() {
    Trace::Line(kClass, "SaveModified()");
    if (!HasDataSets())
        return 0;
    // -1 tells the caller that nothing was compared because the page holds invalid input.
    if (!StoreActivePage())
        return -1;
    return *m_app.m_pDataDoc != *m_app.m_pDataSystel ? 1 : 0;
}

std::string CTF10CfDoc::ProposedSaveName() {
    std::string name = m_strTitle;
    if (m_app.m_bAppCfg && HasDataSets()) {
        // The active page is stored first, so a unit name just typed is proposed. Its result is
        // ignored here.
        StoreActivePage();
        const std::string& unitName = m_app.m_pDataDoc->m_Cfg.m_Basic.m_strUnitName;
        if (!unitName.empty())
            name = unitName;
    }
    return DocumentNames::ProposeFileName(name, m_strTitle);
}

std::string CTF10CfDoc::DefaultSaveExtension() const {
    // Without a data set, phone type 0 is passed.
    const int phoneType = m_app.m_pDataDoc ? m_app.m_pDataDoc->m_Version.m_nPhoneType : 0;
    return DocumentNames::DefaultExtension(m_app.m_strOem, m_app.m_bAppCfg != 0, phoneType,
                                           LoadUiString(IDS_STR_DOC_EXT));
}

void CTF10CfDoc::SetOpenedPath(const std::string& path) {
    m_strPathName = path;
    m_strTitle = DocumentNames::FileNameOf(path);
}

// Only saving marks the document named; SetOpenedPath leaves m_bNamed as it is.
void CTF10CfDoc::SetSavedPath(const std::string& path) {
    SetOpenedPath(path);
    m_bNamed = 1;
}
