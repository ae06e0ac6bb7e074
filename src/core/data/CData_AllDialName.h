#pragma once

#include "data/CData.h"
#include "data/CData_DialNameBasic.h"
#include "data/CData_LstData.h"

#include <cstdint>
#include <memory>
#include <string>

// The phonebook: up to 250 entries (CData_DialName) in a list sorted by id, and the count record.
class CData_AllDialName : public CData {
public:
    static constexpr unsigned kCapacity = 250;

    CData_AllDialName();
    CData_AllDialName(const CData_AllDialName& other);
    // Copies the count record and replaces the list by a deep copy of the other's list.
    CData_AllDialName& operator=(const CData_AllDialName& other);

    void SetIndex(std::uint32_t index);
    bool operator==(const CData& other) const override;
    bool operator!=(const CData& other) const override;
    std::unique_ptr<CData> NewDeepCopy() const override;
    // Writing: count record, then every entry in the current layout. Reading: detects the
    // layout, reads entries until the first missing or number-less one, names unnamed entries
    // "A_nnn", sorts. Entries left unread behind a number-less one or beyond the capacity are
    // named in ReadWarning (and a trace line).
    int MoveFile(int direction, int format) override;
    // Orders the entries by name, then number (case ignored, empty last) and renumbers them.
    void Sort();
    unsigned GetCount() const;
    // What the last read left out, as a sentence for the user; empty when it read everything.
    const std::string& ReadWarning() const { return m_strReadWarning; }

    CData_LstData& List() { return *m_pList; }
    const CData_LstData& List() const { return *m_pList; }

    CData_DialNameBasic m_Basic;

private:
    int DetectLayout() const;
    void ReadEntries(int layout);
    void WarnOfUnreadEntries(int layout, std::uint32_t stop, bool numberless);

    std::unique_ptr<CData_LstData> m_pList;
    std::string m_strReadWarning;
};
