#pragma once

#include "data/CData.h"
#include "data/CData_AllCfg.h"
#include "data/CData_AllDialName.h"
#include "data/CData_Version.h"
#include "data/DocumentAccess.h"
#include "data/PabxSystemSettings.h"
#include "phonetype/EditionDefaults.h"

#include <cstdint>

// One telephone's complete data set: its version record, its configuration and its phonebook.
// Loads and saves the whole set in one document file, reads the two settings files of the PABX
// link modes, applies the edition's default keys and entries to a new document, repairs key
// functions the telephone cannot perform, and maps every block id to the object that handles it.
class CData_All : public CData {
public:
    // A data set whose version record assumes the edition's defaults (none: the readers'
    // substitutes).
    CData_All();
    explicit CData_All(const EditionDefaults& defaults);
    CData_All(const CData_All& other);
    CData_All& operator=(const CData_All& other);
    ~CData_All() override;

    void SetIndex(std::uint32_t index);

    // Base comparison, then configuration, then phonebook; the version record is not compared.
    bool operator==(const CData& other) const override;
    bool operator!=(const CData& other) const override;
    std::unique_ptr<CData> NewDeepCopy() const override;
    // Sorts the phonebook, opens the program-wide file store for reading (direction 0) or
    // writing, moves the version record and the parts of the document that `access` names,
    // and closes the store. Reading hands the document's telephone type and firmware to
    // access.takePhoneType right after the version record, before the configuration is read,
    // so that the keys of the document's own telephone are read. Reading returns 1 (missing
    // values take their defaults); writing returns 1, or 0 when the document could not be
    // created or stored (the old file then stays as it was).
    int MoveFile(int direction, int format, const DocumentAccess& access);
    // Both parts, and the phone-type properties stay as they are.
    int MoveFile(int direction, int format) override;
    // 1 when the store opened and closed without fault in the last MoveFile (0: the document
    // could not be opened for reading, held no section of any document layout, or a save
    // failed; the store's LastError says why, empty for a file that is no document).
    int LastCloseResult() const { return m_nLastClose; }

    // Reads the PABX link settings file (section "SystelConfiguration") named by SetFile into
    // PabxLink() (data/PabxLinkSettings.h); every value is empty when the file cannot be
    // opened. 1 when it opened.
    int MoveFileSystel();
    // Reads the PABX settings file (section "System") named by SetFile into `settings`. 1, or 0
    // (settings untouched) when the file cannot be opened.
    int MoveFilePabx(PabxSystemSettings& settings);

    // Repairs key functions that the telephone cannot perform, where `parts` has the
    // configuration. Returns 1.
    int Validate(DocumentParts parts = {});
    // Edition defaults for a new document, in the parts it has; 0 when the edition does not
    // use them, else 1.
    int SetKeyDefaults(DocumentParts parts = {});
    int SetKeyDefaultsV4(DocumentParts parts = {});

    // The object that handles a block id (low byte counts); index carries the record index in
    // and, for the basic settings record, the basic block's number out. Null with a trace line for
    // an unknown block or an index outside its rule.
    CData* ObjInd_From_BlockInd(std::uint8_t blockId, int& index);

    // Number of function keys in use; re-indexes the keys in use.
    int GetKeyCount();
    // Keys of one KM2 module.
    int GetModuleKeyCount() const { return 42; }
    // Number of basic blocks a transfer requests (6 to 9).
    int GetBasicPartCount() const;

    void SortDialNames();
    void ResetCfg();
    void ResetDialNames();
    bool IsDialNameEmpty() const;
    bool IsDialNameFull() const;

    CData_Version m_Version;
    CData_AllCfg m_Cfg;
    CData_AllDialName m_DialNames;

private:
    void TakeDocumentPhoneType(const DocumentAccess& access);
    static int ValidKeyUse(int code);
    CData* ObjectOfBlock(std::uint8_t blockId, int& index);
    CData* PhonebookEntry(int index);

    int m_nLastClose = 1;
    bool m_bMissingEntry = false;
};
