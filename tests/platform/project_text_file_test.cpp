#include "platform/project_text_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process and test: test runs in parallel stay apart.
        dir = fs::temp_directory_path() / ("zm_textfile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(TextFileTest, RoundTripIsByteExactCp932WithCrLf) {
    const std::string text = "健全 分劣 劣化 基Ⅰ 基Ⅱ 基Ⅲ ㎡ ～ 積雪時";
    const auto path = (dir / "a.zm2").string();
    WriteProjectTextLines(path, {text, "0", ""});
    // 健 is 0x8C 0x92 and ～ 0x81 0x60 in CP932.
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, 2), "\x8C\x92");
    EXPECT_NE(bytes.find("\x81\x60"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "\r\n0\r\n\r\n");
    const auto lines = ReadProjectTextLines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], text);
    WriteProjectTextLines((dir / "b.zm2").string(), lines);
    EXPECT_EQ(ReadBytes(dir / "b.zm2"), bytes);
}

TEST_F(TextFileTest, AcceptsLfLineEnds) {
    std::ofstream(dir / "lf.zm2", std::ios::binary) << "1\n2\n\n3";
    EXPECT_EQ(ReadProjectTextLines((dir / "lf.zm2").string()),
              (std::vector<std::string>{"1", "2", "", "3"}));
}

TEST(Cp932, TwinsAreNormalisedAndForeignCharactersReported) {
    EXPECT_EQ(cp932::NormalizeTwins("1\u301C2\u2212\u2016\u2014"), "1\uFF5E2\uFF0D\u2225\u2015");
    EXPECT_TRUE(cp932::CanHold(cp932::NormalizeTwins("〜")));
    EXPECT_FALSE(cp932::CanHold("家\U0001F600"));
    EXPECT_THROW(cp932::Encode("家\U0001F600"), TextFileError);
}

TEST_F(TextFileTest, UnstorableTextLeavesThePreviousFile) {
    const auto path = (dir / "keep.zm2").string();
    WriteProjectTextLines(path, {"old"});
    const std::string before = ReadBytes(path);
    EXPECT_THROW(WriteProjectTextLines(path, {"new", "\U0001F600"}), TextFileError);
    EXPECT_THROW(WriteProjectTextLines(path, {"a\nb"}), TextFileError);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(TextFileTest, WriteIntoMissingFolderFailsCleanly) {
    EXPECT_THROW(WriteProjectTextLines((dir / "no" / "x.zm2").string(), {"1"}), TextFileError);
}

TEST_F(TextFileTest, ReadErrors) {
    EXPECT_THROW(ReadProjectTextLines((dir / "missing.zm2").string()), TextFileError);
    std::ofstream(dir / "bad.zm2", std::ios::binary) << "ok\r\n\x81\r\n";  // lead byte without trail
    EXPECT_THROW(ReadProjectTextLines((dir / "bad.zm2").string()), TextFileError);
}

}  // namespace
