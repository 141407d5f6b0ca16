/*
 * Checks symbol lookup through SharedLibrary, with a library that exists and one that does not,
 * and that LibraryTable runs its maker once however many threads ask.
 */
#include <gtest/gtest.h>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/shared_library.h"

namespace nuvora {
namespace {

TEST(SharedLibrary, FindsFunctionsAndKeepsTheFirstError) {
    SharedLibrary library("libc.so.6");
    decltype(&std::strlen) length = nullptr;
    library.Find(length, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
    EXPECT_TRUE(library.Found());

    // The pointer starts out valid, so the null checked below must have been written by the failed
    // lookup.
    decltype(&std::strlen) missing = &std::strlen;
    library.Find(missing, "no_such_function_anywhere");
    EXPECT_EQ(missing, nullptr);
    // A later success fills its pointer but does not wipe the failure: Found stays false and Error
    // still names the missing function.
    library.Find(length, "strlen");
    EXPECT_NE(length, nullptr);
    EXPECT_FALSE(library.Found());
    EXPECT_NE(library.Error().find("no_such_function_anywhere"), std::string::npos);
}

TEST(SharedLibrary, AMissingLibraryFindsNothing) {
    SharedLibrary library("libnuvora-no-such-library.so.0");
    decltype(&std::strlen) length = &std::strlen;
    library.Find(length, "strlen");
    EXPECT_EQ(length, nullptr);
    EXPECT_NE(library.Error().find("libnuvora-no-such-library"), std::string::npos);
}

TEST(LibraryTable, IsMadeOnceForEveryThreadThatAsks) {
    std::atomic<int> made = 0;
    LibraryTable<int> table([&] { return ++made; });
    table.LoadAhead();
    std::vector<std::jthread> askers;
    std::vector<int> seen(8);
    for (int& value : seen) askers.emplace_back([&] { value = table.Get(); });
    // Destroying the jthreads joins them, so each slot of seen is written before it is read.
    askers.clear();
    table.LoadAhead();
    EXPECT_EQ(made, 1);
    for (const int value : seen) EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace nuvora
