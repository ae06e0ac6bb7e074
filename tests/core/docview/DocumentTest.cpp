/*
 * Drives the document object through new, save, open and naming, against an application from the
 * scope and a temporary folder. The modified state follows from comparing the current data with
 * the last saved or loaded data: undoing an edit clears it again. Saving first asks an optional
 * view hook whether page input could be stored, and a second hook is called after an open. A
 * derived fixture reruns the tests on an edition whose default extension depends on the model.
 */
#include "ProgramScope.h"
#include "TempDocument.h"
#include "TraceCapture.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "docview/CTF10CfDoc.h"
#include "phonetype/PhoneTypeCode.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class DocumentTest : public ::testing::Test {
protected:
    // The fixture starts from a new document, so each test begins with unchanged, unnamed data.
    explicit DocumentTest(const std::string& edition = "ORVEX") : m_scope(edition) {
        EXPECT_EQ(m_doc.OnNewDocument(), 1);
    }

    CData_All& Data() { return *m_scope.App().m_pDataDoc; }
    std::string PathIn(const char* name) const { return m_dir.Directory() + "/" + name; }

    void AddEntry(const char* name, const char* number) {
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(Data().m_DialNames.GetCount());
        entry->m_strName = name;
        entry->m_strMsnExt = number;
        Data().m_DialNames.List().Add(std::move(entry));
    }

    ProgramScope m_scope;
    // Declared after m_scope, so it is built after the application it is given, since members are
    // initialised in declaration order.
    CTF10CfDoc m_doc{m_scope.App()};
    TempDocument m_dir;
};

TEST_F(DocumentTest, NewDocumentIsUnchangedAndUnnamed) {
    // A stale reference flag and a stale unit name are set, to show that a new document resets
    // both.
    m_scope.App().m_bRefValid = 1;
    Data().m_Cfg.m_Basic.m_strUnitName = "left over";
    ASSERT_EQ(m_doc.OnNewDocument(), 1);
    EXPECT_EQ(m_doc.IsModified(), 0);
    EXPECT_EQ(m_doc.IsNamed(), 0);
    EXPECT_EQ(m_doc.GetTitle(), "Untitled");
    EXPECT_EQ(m_scope.App().m_bRefValid, 0);
    EXPECT_TRUE(Data().m_Cfg.m_Basic.m_strUnitName.empty());
}

TEST_F(DocumentTest, ModifiedStateComesFromComparison) {
    Data().m_Cfg.m_Basic.m_strUnitName = "Office";
    EXPECT_EQ(m_doc.IsModified(), 1);
    Data().m_Cfg.m_Basic.m_strUnitName.clear();
    EXPECT_EQ(m_doc.IsModified(), 0);

    AddEntry("A", "0123");
    EXPECT_EQ(m_doc.IsModified(), 1);
    // Truncating the phonebook to no entries makes the data equal to the new-document state again,
    // so the document reads as unchanged.
    Data().m_DialNames.List().Truncate(0);
    EXPECT_EQ(m_doc.IsModified(), 0);
}

TEST_F(DocumentTest, SavedDocumentIsUnchangedAndReadsBack) {
    Data().m_Cfg.m_Basic.m_strUnitName = "Office";
    const std::string path = PathIn("office.Qvl");
    ASSERT_EQ(m_doc.OnSaveDocument(path), 1);
    EXPECT_EQ(m_doc.IsModified(), 0);

    ASSERT_EQ(m_doc.OnNewDocument(), 1);
    ASSERT_EQ(m_doc.OnOpenDocument(path), 1);
    EXPECT_EQ(Data().m_Cfg.m_Basic.m_strUnitName, "Office");
    EXPECT_EQ(m_doc.IsModified(), 0);
    // An opened document is not named: the next save asks for a name.
    EXPECT_EQ(m_doc.IsNamed(), 0);
}

TEST_F(DocumentTest, FailedSaveIsReportedAndKeepsTheChange) {
    TraceCapture capture;
    Data().m_Cfg.m_Basic.m_strUnitName = "Office";
    EXPECT_EQ(m_doc.OnSaveDocument(PathIn("missing-folder/office.Qvl")), 0);
    EXPECT_TRUE(capture.Contains("OnSaveDocument() fails"));
    EXPECT_EQ(m_doc.IsModified(), 1);
}

TEST_F(DocumentTest, InvalidPageInputIsNotSaved) {
    int stored = 0;
    // The first hook reports whether page input could be stored. Returning 0 refuses the save, no
    // file is written, and IsModified then returns -1.
    m_doc.SetViewHooks({[&] { return stored; }, nullptr});
    const std::string path = PathIn("refused.Qvl");
    EXPECT_EQ(m_doc.OnSaveDocument(path), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(m_doc.IsModified(), -1);
    stored = 1;
    EXPECT_EQ(m_doc.OnSaveDocument(path), 1);
}

// The file is saved for one model with firmware text 3.10, and a different model is selected
// before opening, so the checked values can only come from the file. The firmware becomes 3100,
// the type and properties follow the file, the reference flag is cleared, validation runs and the
// second hook fires once.
TEST_F(DocumentTest, OpenTakesFirmwareAndTypeAndValidates) {
    m_scope.SelectDocumentPhone(kPhoneTX22);
    Data().m_Version.m_strVersion = "3.10";
    const std::string path = PathIn("tx22.Qvl");
    ASSERT_EQ(m_doc.OnSaveDocument(path), 1);
    m_scope.SelectDocumentPhone(kPhoneTX14);
    ASSERT_EQ(m_doc.OnNewDocument(), 1);

    TraceCapture capture;
    int shown = 0;
    m_doc.SetViewHooks({nullptr, [&] { ++shown; }});
    m_scope.App().m_bRefValid = 1;
    ASSERT_EQ(m_doc.OnOpenDocument(path), 1);
    EXPECT_EQ(Data().m_Version.m_nPhoneType, kPhoneTX22);
    EXPECT_EQ(m_scope.App().Properties().m_nFirmwareVersion, 3100);
    EXPECT_EQ(m_scope.App().PhoneType(), kPhoneTX22);
    EXPECT_EQ(m_scope.App().m_bRefValid, 0);
    EXPECT_TRUE(capture.Contains("Validate()"));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m_doc.IsModified(), 0);
}

TEST_F(DocumentTest, OpenOfAMissingFileChangesNothing) {
    Data().m_Cfg.m_Basic.m_strUnitName = "kept";
    // A failed open leaves the unsaved edit in place, so the document still reads as modified.
    EXPECT_EQ(m_doc.OnOpenDocument(PathIn("none.Qvl")), 0);
    EXPECT_EQ(Data().m_Cfg.m_Basic.m_strUnitName, "kept");
    EXPECT_EQ(m_doc.IsModified(), 1);
}

// Without a unit name the proposal falls back to the title. After SetSavedPath the title is the
// file name, whose last extension is dropped, so old.name.Qvl proposes old.name.
TEST_F(DocumentTest, SaveNameProposalFromUnitNameOrTitle) {
    EXPECT_EQ(m_doc.ProposedSaveName(), "Untitled");
    Data().m_Cfg.m_Basic.m_strUnitName = "A/B: C*";
    EXPECT_EQ(m_doc.ProposedSaveName(), "A_B_ C_");
    EXPECT_EQ(m_doc.DefaultSaveExtension(), "Qvl");

    m_doc.SetSavedPath("/data/old.name.Qvl");
    EXPECT_EQ(m_doc.IsNamed(), 1);
    EXPECT_EQ(m_doc.GetTitle(), "old.name.Qvl");
    Data().m_Cfg.m_Basic.m_strUnitName.clear();
    EXPECT_EQ(m_doc.ProposedSaveName(), "old.name");
}

class KavlanDocumentTest : public DocumentTest {
protected:
    // Same fixture on an edition where DefaultSaveExtension depends on the phone type stored in
    // the document.
    KavlanDocumentTest() : DocumentTest("KAVLAN") {}
};

TEST_F(KavlanDocumentTest, ExtensionFollowsTheModel) {
    Data().m_Version.m_nPhoneType = kPhoneTX20;
    EXPECT_EQ(m_doc.DefaultSaveExtension(), "722");
    Data().m_Version.m_nPhoneType = kPhoneTX14;
    EXPECT_EQ(m_doc.DefaultSaveExtension(), "");
}

} // namespace
