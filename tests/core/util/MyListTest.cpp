/*
 * Checks the Add overload that takes a std::any and has to verify the type at run time.
 */
#include "core/util/MyList.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/Log.h"

namespace {

TEST(MyListTest, UntypedAddAcceptsTheElementTypeOrNothing) {
    MyList<std::string> list;
    list.Add(std::string("a"));
    EXPECT_TRUE(list.Add(std::any(std::string("b"))));
    // An empty any adds a default element, here the empty string.
    EXPECT_TRUE(list.Add(std::any()));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", ""}));

    engine::LogCapture log;
    // A wrong type is reported by false and a log line, and the list keeps its 3 elements.
    EXPECT_FALSE(list.Add(std::any(3)));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(log.Contains("[MyList] Cannot add"));
}

}  // namespace
