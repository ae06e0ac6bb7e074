#pragma once

#include "data/CData.h"

#include <cstdint>
#include <memory>
#include <vector>

// Owning list of data objects (the phonebook entries), kept sorted by ascending id with no two
// objects of the same id, and limited to a capacity fixed at construction. Section word "LstData".
//
// A cursor serves iteration: GetFirst, then GetNext until null; RemoveCurrent takes out the object
// the last GetFirst/GetNext/GetById returned.
class CData_LstData : public CData {
public:
    explicit CData_LstData(std::uint32_t capacity);
    CData_LstData(const CData_LstData&) = delete;
    CData_LstData& operator=(const CData_LstData&) = delete;
    ~CData_LstData() override;

    void SetIndex(std::uint32_t index);
    static const char* GetClassName() { return "CData_LstData"; }

    std::uint32_t GetCount() const { return static_cast<std::uint32_t>(m_items.size()); }
    std::uint32_t GetCapacity() const { return m_nCapacity; }

    // Inserts the object at its id's place. An object with the same id is destroyed and replaced
    // (works on a full list too). Returns the object added, now owned by the list. On a full list
    // (or a null object) returns null and leaves `object` untouched, still owned by the caller.
    CData* Add(std::unique_ptr<CData>&& object);
    // The object with this id; a hit moves the cursor behind it, a miss sets it to 0 (null).
    CData* GetById(std::uint32_t id);
    // Cursor to the start; the first object (cursor 1) or null when empty.
    CData* GetFirst();
    // The object at the cursor, advancing it; after the last object returns null once and sets
    // the cursor to 0, so the next call starts again from the first.
    CData* GetNext();
    // Steps the cursor back by one (when not 0) and takes the object there out of the list;
    // the caller owns it. Null when there is none.
    std::unique_ptr<CData> RemoveCurrent();
    // Destroys the objects from position n on; 0 (nothing changed) when n > count.
    int Truncate(std::uint32_t n);
    // The objects ordered by GetInfo(key1), then GetInfo(key2), each compared in ASCII lower
    // case with the phonebook collation (full set), an empty text after every other; objects
    // equal in both keep their list order. The pointers stay owned by the list, which is not
    // changed.
    std::vector<CData*> SortedCopy(int key1, int key2) const;

    // Base comparison, equal counts and pairwise equal objects in list order.
    bool operator==(const CData& other) const override;
    // Same capacity, id and name, holding the NewDeepCopy of every object.
    std::unique_ptr<CData> NewDeepCopy() const override;
    // MoveFile of every object in list order; 1.
    int MoveFile(int direction, int format) override;
    // TraceInfo of every object; 1.
    int TraceInfo(int count) const override;
    // Takes every object out and transforms it: a non-zero result adds it back (a changed id
    // re-sorts it), zero destroys it. 1.
    int Transform(int arg) override;

private:
    std::size_t LowerBound(std::uint32_t id) const;

    std::uint32_t m_nCapacity;
    std::uint32_t m_nCursor = 0;
    std::vector<std::unique_ptr<CData>> m_items;
};
