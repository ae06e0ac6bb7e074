/*
 * Tests the CData base behaviour and the id-sorted owning list CData_LstData. It uses two local
 * record types. CountedData counts its own destructions through a caller-supplied int, so each
 * test can see when the list frees an object. NamedData returns a name and a number under info
 * keys 1 and 2 for the sort tests. The list tests cover, in turn, Add with replacement and
 * capacity, the wrapping GetFirst/GetNext cursor and how GetById moves it, RemoveCurrent,
 * Truncate, deep copy and equality, Transform, MoveFile, TraceInfo and SortedCopy.
 */
#include "TraceCapture.h"
#include "data/CData.h"
#include "data/CData_LstData.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A small record that counts its destructions and keeps a marker to tell objects apart.
class CountedData : public CData {
public:
    // SetIndex sets both the id and the name, so two objects built with the same id compare equal
    // under the base comparison.
    CountedData(std::uint32_t id, int marker, int* destroyed)
        : m_marker(marker), m_destroyed(destroyed) {
        SetIndex(id);
    }
    // The counter is shared by every object built with the same pointer. Copies get nullptr and
    // are never counted.
    ~CountedData() override {
        if (m_destroyed != nullptr)
            ++*m_destroyed;
    }
    void SetIndex(std::uint32_t index) {
        m_nId = index;
        MakeName("Counted");
    }
    // Equal only when the other object is also a CountedData, the base comparison of name and id
    // holds, and the markers match.
    bool operator==(const CData& other) const override {
        const auto* counted = dynamic_cast<const CountedData*>(&other);
        return counted != nullptr && CData::operator==(other) && m_marker == counted->m_marker;
    }
    std::unique_ptr<CData> NewDeepCopy() const override {
        return std::make_unique<CountedData>(m_nId, m_marker, nullptr);
    }
    // Records direction*10+format, so MoveFile(1, 2) leaves 12 in moves.
    int MoveFile(int direction, int format) override {
        moves.push_back(direction * 10 + format);
        return 1;
    }
    // Key 0 gives the id and every other key gives the marker; TraceInfo(2) on id 1, marker 10
    // prints "CData: 1  10  ".
    std::string GetInfo(int which) const override {
        return which == 0 ? std::to_string(m_nId) : std::to_string(m_marker);
    }
    // Negative markers ask to be dropped; others move the object to id = marker.
    int Transform(int arg) override {
        if (m_marker < 0)
            return 0;
        // With arg 0 the new id equals the marker; for example, marker 8 moves id 1 to id 8.
        SetIndex(static_cast<std::uint32_t>(m_marker + arg));
        return 1;
    }

    int m_marker;
    std::vector<int> moves;

private:
    // nullptr when no one counts; the destructor checks for it.
    int* m_destroyed;
};

std::unique_ptr<CData> Counted(std::uint32_t id, int marker = 0, int* destroyed = nullptr) {
    return std::make_unique<CountedData>(id, marker, destroyed);
}

// Moves the list's cursor. The loop stops at the first nullptr, because GetNext returns nullptr
// once after the last element before wrapping.
std::vector<std::uint32_t> Ids(CData_LstData& list) {
    std::vector<std::uint32_t> ids;
    for (CData* item = list.GetFirst(); item != nullptr; item = list.GetNext())
        ids.push_back(item->GetId());
    return ids;
}

// A record with a name and a number, as the phonebook sorts them (keys 1 and 2).
class NamedData : public CData {
public:
    NamedData(std::uint32_t id, std::string name, std::string number)
        : m_name(std::move(name)), m_number(std::move(number)) {
        m_nId = id;
        MakeName("Named");
    }
    int MoveFile(int, int) override { return 1; }
    // Keys other than 1 and 2 fall back to the base, which answers "Inf <key>".
    std::string GetInfo(int which) const override {
        return which == 1 ? m_name : which == 2 ? m_number : CData::GetInfo(which);
    }

    std::string m_name;
    std::string m_number;
};

std::vector<std::string> SortedNames(const CData_LstData& list) {
    std::vector<std::string> names;
    // The static_cast holds because these lists only ever receive NamedData.
    for (CData* item : list.SortedCopy(1, 2)) {
        const auto* named = static_cast<NamedData*>(item);
        names.push_back(named->m_name + "/" + named->m_number);
    }
    return names;
}

// The item must be a CountedData.
int MarkerOf(CData* item) {
    return static_cast<CountedData*>(item)->m_marker;
}

} // namespace

TEST(DataObject, MakeNameUsesEightUpperCaseHexDigits) {
    CountedData data(10, 0, nullptr);
    data.MakeName("DialName");
    // The id 10 becomes "_" plus eight upper-case hex digits, 0000000A.
    EXPECT_EQ(data.GetName(), "DialName_0000000A");
    // SetIndex renames with its own prefix, so the "DialName" prefix is replaced.
    data.SetIndex(0xABCDEF12);
    EXPECT_EQ(data.GetName(), "Counted_ABCDEF12");
}

// Each call is qualified with CData:: to reach the base version past the overrides.
TEST(DataObject, BaseOperationsAnswerAndTraceUnderCData) {
    CData_LstData list(1); // a concrete class that leaves MoveBlock and GetInfo to the base
    TraceCapture capture;
    std::uint8_t block[CData::kBlockSize] = {0xEE, 0xEE, 0xEE};

    // An acknowledgement writes the reply into the first two bytes and returns 2: the size 3 gives
    // 00 01. The size 2 below gives 00 00, and byte 2 keeps its 0xEE. No trace is written.
    EXPECT_EQ(list.MoveBlock(DataDir::Acknowledge, block, 3), 2);
    EXPECT_EQ(block[0], 0x00);
    EXPECT_EQ(block[1], 0x01);
    EXPECT_EQ(list.MoveBlock(DataDir::Acknowledge, block, 2), 2);
    EXPECT_EQ(block[1], 0x00);
    EXPECT_EQ(block[2], 0xEE);
    EXPECT_EQ(capture.Text(), "");

    // The other directions are not handled by the base: it returns 0 and traces.
    EXPECT_EQ(list.MoveBlock(DataDir::FromBlock, block, 0), 0);
    EXPECT_TRUE(capture.Contains("CData: MoveBlock() Not implemented!\r\n"));
    EXPECT_EQ(list.GetInfo(7), "Inf 7");
    // The base prints keys 0 to n-1, each followed by two blanks.
    list.CData::TraceInfo(2);
    EXPECT_TRUE(capture.Contains("CData: Inf 0  Inf 1  \r\n"));

    CountedData data(1, 0, nullptr);
    EXPECT_EQ(data.CData::NewDeepCopy(), nullptr);
    EXPECT_TRUE(capture.Contains("CData: NewDeepCopy() Not implemented!\r\n"));
    EXPECT_EQ(data.CData::Transform(0), 0);
    EXPECT_TRUE(capture.Contains("CData: Transform() Not implemented!\r\n"));
}

TEST(DataObject, BaseComparisonUsesNameAndId) {
    CountedData a(3, 0, nullptr), b(3, 0, nullptr), c(4, 0, nullptr);
    EXPECT_TRUE(a.CData::operator==(b));
    EXPECT_FALSE(a.CData::operator==(c));
    // A different name breaks equality even when the ids match.
    b.MakeName("Other");
    EXPECT_TRUE(a.CData::operator!=(b));
}

TEST(DataList, AddSortsByIdAndReplacesTheSameId) {
    int destroyed = 0;
    {
        CData_LstData list(250);
        EXPECT_EQ(list.GetName(), "LstData_00000000");
        // The second id 3 replaces the first and destroys it; the surviving object carries marker
        // 4.
        for (auto [id, marker] : {std::pair{5, 1}, {3, 2}, {9, 3}, {3, 4}})
            ASSERT_NE(list.Add(Counted(id, marker, &destroyed)), nullptr);
        EXPECT_EQ(Ids(list), (std::vector<std::uint32_t>{3, 5, 9}));
        // Only the replaced object has been destroyed so far.
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(MarkerOf(list.GetById(3)), 4);
    }
    // The list owns its 3 remaining objects and destroys them with itself: 1 + 3 = 4.
    EXPECT_EQ(destroyed, 4);
}

// Capacity 2 refuses a third id. Replacing an existing id still works when the list is full.
TEST(DataList, FullListRefusesNewIdsButReplaces) {
    int destroyed = 0;
    CData_LstData list(2);
    list.Add(Counted(1, 0, &destroyed));
    list.Add(Counted(2, 0, &destroyed));

    auto extra = Counted(0, 0, &destroyed);
    // A refused object stays in the caller's pointer instead of being destroyed.
    EXPECT_EQ(list.Add(std::move(extra)), nullptr);
    EXPECT_NE(extra, nullptr); // still the caller's
    EXPECT_EQ(list.Add(nullptr), nullptr);

    // The replacement destroys only the old id-2 object.
    EXPECT_NE(list.Add(Counted(2, 7, &destroyed)), nullptr);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(MarkerOf(list.GetById(2)), 7);
}

TEST(DataList, CursorWrapsAndFollowsGetById) {
    CData_LstData list(10);
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetById(1), nullptr);
    for (std::uint32_t id : {1u, 2u, 3u})
        list.Add(Counted(id));

    EXPECT_EQ(list.GetFirst()->GetId(), 1u);
    list.GetNext();
    list.GetNext();
    // After the last element GetNext returns nullptr once. The next call wraps to the first
    // element.
    EXPECT_EQ(list.GetNext(), nullptr);
    // Here the cursor wraps back to id 1.
    EXPECT_EQ(list.GetNext()->GetId(), 1u);

    EXPECT_EQ(list.GetById(2)->GetId(), 2u);
    EXPECT_EQ(list.GetNext()->GetId(), 3u);
    // A failed lookup returns nullptr and puts the cursor before the start, so GetNext returns id
    // 1 next.
    EXPECT_EQ(list.GetById(7), nullptr);
    EXPECT_EQ(list.GetNext()->GetId(), 1u);
}

TEST(DataList, RemoveCurrentHandsBackTheLastReturnedObject) {
    int destroyed = 0;
    CData_LstData list(10);
    for (std::uint32_t id : {1u, 2u, 3u})
        list.Add(Counted(id, 0, &destroyed));

    list.GetFirst();
    list.GetNext();
    // The list removes the element that GetNext returned last, id 2, and hands it back instead of
    // destroying it.
    std::unique_ptr<CData> removed = list.RemoveCurrent();
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->GetId(), 2u);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(list.GetNext()->GetId(), 3u); // iteration goes on behind the gap
    EXPECT_EQ(Ids(list), (std::vector<std::uint32_t>{1, 3}));

    list.GetFirst();
    // Right after GetFirst the current element is the first one.
    EXPECT_EQ(list.RemoveCurrent()->GetId(), 1u);
    EXPECT_EQ(list.RemoveCurrent()->GetId(), 3u); // cursor 0 takes the first
    EXPECT_EQ(list.RemoveCurrent(), nullptr);
}

// Truncate(n) keeps the first n elements and destroys the rest.
TEST(DataList, TruncateDestroysTheTail) {
    int destroyed = 0;
    CData_LstData list(10);
    for (std::uint32_t id : {1u, 2u, 3u})
        list.Add(Counted(id, 0, &destroyed));

    // Asking for more elements than the list holds returns 0 and changes nothing.
    EXPECT_EQ(list.Truncate(4), 0);
    EXPECT_EQ(list.GetCount(), 3u);
    EXPECT_EQ(list.Truncate(3), 1);
    EXPECT_EQ(list.Truncate(1), 1);
    // Truncate(3) destroys none and Truncate(1) destroys ids 2 and 3.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(Ids(list), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(list.Truncate(0), 1);
    EXPECT_EQ(list.GetFirst(), nullptr);
}

TEST(DataList, DeepCopyComparesEqualAndOwnsNewObjects) {
    CData_LstData list(7);
    list.SetIndex(4);
    list.Add(Counted(1, 10));
    list.Add(Counted(2, 20));

    // The copy keeps the capacity and the index (shown by the name LstData_00000004). Its elements
    // are new objects, not shared pointers.
    std::unique_ptr<CData> copy = list.NewDeepCopy();
    auto& copied = dynamic_cast<CData_LstData&>(*copy);
    EXPECT_EQ(copied.GetCapacity(), 7u);
    EXPECT_EQ(copied.GetName(), "LstData_00000004");
    EXPECT_TRUE(list == copied);
    EXPECT_NE(copied.GetById(1), list.GetById(1));

    // List equality compares the elements, so one changed marker makes the lists differ.
    static_cast<CountedData*>(copied.GetById(2))->m_marker = 21;
    EXPECT_TRUE(list != copied);
    copied.Truncate(1);
    EXPECT_FALSE(list == copied);
    const CountedData other(4, 0, nullptr);
    // A list never equals an object of another type, even one with the same id.
    EXPECT_FALSE(list == static_cast<const CData&>(other));
}

TEST(DataList, TransformDropsAndResorts) {
    int destroyed = 0;
    CData_LstData list(10);
    list.Add(Counted(1, 8, &destroyed));
    list.Add(Counted(2, -1, &destroyed));
    list.Add(Counted(3, 5, &destroyed));

    // Id 2 has a negative marker, so its Transform returns 0; the list drops and destroys it. The
    // others move to ids 8 and 5, and the list re-sorts them to 5, 8.
    EXPECT_EQ(list.Transform(0), 1);
    EXPECT_EQ(Ids(list), (std::vector<std::uint32_t>{5, 8}));
    EXPECT_EQ(destroyed, 1);
}

TEST(DataList, MoveFileAndTraceInfoReachEveryObject) {
    CData_LstData list(10);
    list.Add(Counted(2, 20));
    list.Add(Counted(1, 10));
    TraceCapture capture;

    // The same (direction, format) pair reaches every element.
    EXPECT_EQ(list.MoveFile(1, 2), 1);
    EXPECT_EQ(static_cast<CountedData*>(list.GetById(1))->moves, std::vector<int>{12});
    EXPECT_EQ(static_cast<CountedData*>(list.GetById(2))->moves, std::vector<int>{12});
    // Output runs in id order, so id 1 is traced before id 2 even though id 2 was added first.
    EXPECT_EQ(list.TraceInfo(2), 1);
    const std::size_t first = capture.Text().find("CData: 1  10  \r\n");
    EXPECT_NE(first, std::string::npos);
    EXPECT_GT(capture.Text().find("CData: 2  20  \r\n"), first);
}

TEST(DataList, SortedCopyOrdersByNameThenNumberWithEmptyLast) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> entries;
        std::vector<std::string> sorted;
    };
    // The cases show the rules below. Names that differ only in case are ordered by number, and
    // numbers compare as text, so "21" < "22" < "3". An empty number sorts after the others, and
    // an empty name sorts after all names.
    const Case cases[] = {
        {{{"bob", "1"}, {"", "2"}, {"Alice", "3"}}, {"Alice/3", "bob/1", "/2"}},
        {{{"Zoe", "1"}, {"\xC4rger", "2"}, {"Adam", "3"}}, {"Adam/3", "\xC4rger/2", "Zoe/1"}},
        {{{"Max", "22"}, {"max", "21"}, {"Max", ""}, {"MAX", "3"}},
         {"max/21", "Max/22", "MAX/3", "Max/"}},
        {{{"", ""}, {"", "9"}, {"a b", ""}, {"ab", ""}}, {"a b/", "ab/", "/9", "/"}},
    };
    for (const Case& c : cases) {
        CData_LstData list(10);
        std::uint32_t id = 0;
        for (const auto& [name, number] : c.entries)
            list.Add(std::make_unique<NamedData>(id++, name, number));
        EXPECT_EQ(SortedNames(list), c.sorted);
        // SortedCopy leaves the list itself in id order.
        EXPECT_EQ(static_cast<NamedData*>(list.GetById(0))->m_name, c.entries[0].first);
    }
}
