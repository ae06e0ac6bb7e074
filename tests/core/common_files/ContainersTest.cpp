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
