/*
 * Checks which relative paths may be joined below a root folder and how the application's two
 * folders are chosen and used. Tables of refused and accepted paths go through both the check that
 * names a problem and the function that joins, so the two have to agree on each row. The
 * AppFolders tests then apply the same joining to configured folders. They work on one shared
 * instance, which the last test puts back when it is done.
 */
#include <gtest/gtest.h>

#include "runtime/app/Log.h"
#include "runtime/io/AppFolders.h"
#include "runtime/io/SafePath.h"

namespace {

using rt::resolveUnder;

TEST(SafePath, RefusesPathsThatLeaveTheirFolder) {
    struct Case {
        std::string path;
        std::string reason;
    };
    // The last row gives its length, 3, because a plain literal would end at the NUL and leave the
    // acceptable path "a".
    const Case cases[] = {
        {"", "empty"},
        {".", "empty"},
        {"./", "empty"},
        {"/etc/passwd", "absolute"},
        {"//server/share", "absolute"},
        {"C:/Windows", "drive letter"},
        {"c:relative", "drive letter"},
        {"a\\b.txt", "backslash"},
        {"..\\up", "backslash"},
        {"..", "\"..\""},
        {"../up.txt", "\"..\""},
        {"a/../../b", "\"..\""},
        {"a/b/..", "\"..\""},
        {"a/./../b", "\"..\""},
        {std::string("a\0b", 3), "NUL"},
    };
    for (const auto& c : cases) {
        auto problem = rt::relativePathProblem(c.path);
        ASSERT_TRUE(problem.has_value()) << c.path;
        // The reason is searched for as a part of the message, so the wording around it may
        // change.
        EXPECT_NE(problem->find(c.reason), std::string::npos) << c.path << ": " << *problem;
        EXPECT_THROW(resolveUnder("/root", c.path), rt::PathError) << c.path;
    }
}

TEST(SafePath, JoinsAcceptedPathsBelowTheRoot) {
    struct Case {
        std::string path;
        std::string joined;
    };
    // Joining drops "." segments, doubled slashes and a trailing slash, so "./a//b/./c" ends as
    // "a/b/c". Two dots inside a longer name are plain characters, and "ab:c" passes because its
    // colon is not the second character.
    const Case cases[] = {
        {"a.txt", "/root/a.txt"},
        {"assetsPath/sound/1000.mp3", "/root/assetsPath/sound/1000.mp3"},
        {"./a//b/./c", "/root/a/b/c"},
        {"dir/", "/root/dir"},
        {"..a/b..", "/root/..a/b.."},
        {"ab:c", "/root/ab:c"},
        {"\xE4\xBD\xA0.txt", "/root/\xE4\xBD\xA0.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(rt::relativePathProblem(c.path).has_value()) << c.path;
        EXPECT_EQ(resolveUnder("/root", c.path).string(), c.joined);
    }
}

TEST(SafePath, TryResolveLogsTheRefusal) {
    rt::LogCapture log;
    EXPECT_FALSE(rt::tryResolveUnder("/root", "../x").has_value());
    EXPECT_TRUE(log.contains("[ERROR] refused path \"../x\""));
    EXPECT_EQ(rt::tryResolveUnder("/root", "x").value(), "/root/x");
}

TEST(AppFolders, DefaultDocumentsFolderFollowsXdgRules) {
    using rt::AppFolders;
    // An absolute first argument wins. A relative or null one falls back to the home folder, and
    // with no home either the result is a relative name.
    EXPECT_EQ(AppFolders::defaultDocumentsFolder("/xdg", "/home/u"), "/xdg/sarnholt");
    EXPECT_EQ(AppFolders::defaultDocumentsFolder("relative", "/home/u"), "/home/u/.local/share/sarnholt");
    EXPECT_EQ(AppFolders::defaultDocumentsFolder(nullptr, "/home/u"), "/home/u/.local/share/sarnholt");
    EXPECT_EQ(AppFolders::defaultDocumentsFolder("", nullptr), "sarnholt-data");
}

TEST(AppFolders, ResolvesBelowEachFolder) {
    auto& folders = rt::AppFolders::getInstance();
    folders.setAppFolder("/opt/app");
    // The folder itself may contain "..": it is normalised when set, so "x/.." cancels out and
    // "/data/docs" is left.
    folders.setDocumentsFolder("/data/docs/./x/..");
    EXPECT_EQ(folders.resolveApp("assets/ui/pack.json"), "/opt/app/assets/ui/pack.json");
    EXPECT_EQ(folders.documentsFolder(), "/data/docs");
    EXPECT_EQ(folders.resolveDocuments("LSODB.db"), "/data/docs/LSODB.db");
    EXPECT_THROW(folders.resolveDocuments("../escape"), rt::PathError);
    EXPECT_THROW(folders.setAppFolder(""), std::invalid_argument);
    // The instance is shared by the whole process, so the folders set above would otherwise reach
    // later tests.
    folders.resetForTests();
    EXPECT_TRUE(folders.documentsFolder().is_absolute());
}

}  // namespace
