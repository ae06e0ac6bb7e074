/*
 * Checks that RecentFileList keeps the newest path first, moves a repeated path to the front,
 * holds at most four paths, and writes them to and reads them from a profile store.
 */
#include "docview/RecentFileList.h"

#include "MemoryProfileStore.h"

#include <gtest/gtest.h>

namespace {

using Files = std::vector<std::string>;

TEST(RecentFileList, NewestFirstWithoutDuplicatesUpToFour) {
    RecentFileList list;
    for (const char* path : {"/a", "/b", "/c", "/a", "/d", "/e"})
        list.Add(path);
    // Trace: after /c the list is /c, /b, /a. Adding /a again moves it to the front, and /d and /e
    // then push /b past the fourth place.
    EXPECT_EQ(list.Files(), (Files{"/e", "/d", "/a", "/c"}));
    list.Remove("/d");
    EXPECT_EQ(list.Files(), (Files{"/e", "/a", "/c"}));
}

TEST(RecentFileList, KeptInTheProfile) {
    MemoryProfileStore store;
    RecentFileList written;
    written.Add("/x.Qvl");
    written.Add("/y.Qvl");
    written.Write(store);
    EXPECT_EQ(store.GetText("Recent File List", "File1", ""), "/y.Qvl");

    RecentFileList read;
    read.Read(store);
    EXPECT_EQ(read.Files(), (Files{"/y.Qvl", "/x.Qvl"}));
}

} // namespace
