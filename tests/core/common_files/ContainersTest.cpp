#include "common_files/CLst_Ptr.h"
#include "common_files/CLst_StrPtr.h"
#include "common_files/CMap_StrPtr.h"

#include <gtest/gtest.h>

TEST(PointerLists, AppendAndReadByPositionBeyondInitialCapacity) {
    CLst_Ptr list(2, 3);
    int values[10] = {};
    for (int& v : values)
        list.Add(&v);
    ASSERT_EQ(list.GetCount(), 10u);
    EXPECT_EQ(list.GetAt(0), &values[0]);
    EXPECT_EQ(list.GetAt(9), &values[9]);
    EXPECT_EQ(list.GetAt(10), nullptr);

    CLst_StrPtr texts(1, 1);
    texts.Add("a");
    texts.Add("b");
    EXPECT_STREQ(texts.GetAt(1), "b");
    EXPECT_EQ(texts.GetAt(2), nullptr);
}

TEST(TextMap, SortsOnDemandAndFindsIgnoringCase) {
    CMap_StrPtr map(1, 1);
    map.Add("DialName_00000001", 7);
    map.Add("Basic_00000000", 3);
    map.Add("alarmcall_00000002", 11);
    long value = 0;
    EXPECT_TRUE(map.Find("AlarmCall_00000002", value));
    EXPECT_EQ(value, 11);
    EXPECT_TRUE(map.Find("basic_00000000", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(map.Find("Basic", value));
    map.Add("Zed", 1); // an insertion after a look-up is found too
    EXPECT_TRUE(map.Find("ZED", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(map.Find("", value));
}

namespace {

// How often a container had to grow while n entries were appended one by one.
template <typename Container, typename Append>
int GrowthsWhileAppending(Container& container, std::size_t n, Append append) {
    int growths = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t before = container.GetCapacity();
        append(container);
        growths += container.GetCapacity() != before ? 1 : 0;
    }
    return growths;
}

} // namespace

// A fixed growth step makes a document with millions of sections load in quadratic time; the
// capacity must grow geometrically so that appending stays linear.
TEST(Containers, GrowGeometricallyBeyondTheirStep) {
    constexpr std::size_t kEntries = 1000000;
    constexpr int kMostGrowths = 20; // 500 doubled 20 times is far beyond a million
    CLst_Ptr list(500, 500);
    EXPECT_LE(GrowthsWhileAppending(list, kEntries, [](CLst_Ptr& l) { l.Add(nullptr); }),
              kMostGrowths);
    CLst_StrPtr texts(500, 500);
    EXPECT_LE(GrowthsWhileAppending(texts, kEntries, [](CLst_StrPtr& t) { t.Add("a"); }),
              kMostGrowths);
    CMap_StrPtr map(500, 500);
    EXPECT_LE(GrowthsWhileAppending(map, kEntries, [](CMap_StrPtr& m) { m.Add("a", 1); }),
              kMostGrowths);
    EXPECT_EQ(map.GetCount(), kEntries);
}
