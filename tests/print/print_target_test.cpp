/*
 * Tests how print jobs get their file names. NumberedJobFileName puts a two-digit job number
 * before the file's last extension, and a dot in a folder name or a leading dot does not count as
 * one. JobFileNames numbers names only inside a run of more than one job, and it counts from 1
 * again in each run. RunFileNames lists a run's files before any of them is written.
 */
#include "print/print_target.h"

#include <gtest/gtest.h>

TEST(JobFileNames, NumberGoesBeforeTheExtension) {
    const struct {
        const char* name;
        int job;
        const char* numbered;
    } cases[] = {
        {"name.pdf", 1, "name-01.pdf"},
        {"/tmp/out/name.pdf", 2, "/tmp/out/name-02.pdf"},
        {"/tmp/a.b/sheets", 3, "/tmp/a.b/sheets-03"},  // the dot is the folder's
        {"x.tar.pdf", 12, "x.tar-12.pdf"},
        {"/tmp/.pdf", 1, "/tmp/.pdf-01"},  // a hidden file's name, no extension
    };
    for (const auto& c : cases) EXPECT_EQ(NumberedJobFileName(c.name, c.job), c.numbered) << c.name;
}

TEST(JobFileNames, OneJobKeepsTheNameSeveralAreNumberedInOrder) {
    JobFileNames names;
    EXPECT_EQ(names.Next("a.pdf"), "a.pdf");  // outside a run
    names.BeginRun(1);
    EXPECT_EQ(names.Next("a.pdf"), "a.pdf");
    names.EndRun();
    names.BeginRun(3);
    EXPECT_EQ(names.Next("a.pdf"), "a-01.pdf");
    EXPECT_EQ(names.Next("a.pdf"), "a-02.pdf");
    EXPECT_EQ(names.Next("a.pdf"), "a-03.pdf");
    names.EndRun();
    names.BeginRun(2);  // a new run counts from 1 again
    EXPECT_EQ(names.Next("a.pdf"), "a-01.pdf");
}

// RunFileNames must give the same names JobFileNames hands out one at a time. A run of one keeps
// the name, and zero jobs or an empty name give no files at all.
TEST(JobFileNames, ARunsFilesAreKnownBeforeItBegins) {
    using Files = std::vector<std::string>;
    EXPECT_EQ(RunFileNames("/tmp/all.pdf", 1), Files{"/tmp/all.pdf"});
    EXPECT_EQ(RunFileNames("/tmp/all.pdf", 3), (Files{"/tmp/all-01.pdf", "/tmp/all-02.pdf", "/tmp/all-03.pdf"}));
    EXPECT_EQ(RunFileNames("/tmp/all.pdf", 0), Files{});
    EXPECT_EQ(RunFileNames("", 2), Files{});  // no file chosen: nothing to write
}
