/*
 * Checks Excerpt, which quotes a text for a message, against a table of cases. A text of more than
 * forty characters is cut to forty and ends in an ellipsis, each multibyte character counting as
 * one. Control and escape bytes are shown as backslash escapes, and a text made only of blanks is
 * shown escaped. IsBlank is checked separately on what counts as showing nothing.
 */
#include "platform/text_excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ExcerptCase {
    std::string text, excerpt;
};

class ExcerptTest : public ::testing::TestWithParam<ExcerptCase> {};

TEST_P(ExcerptTest, QuotesAtMostFortyCharactersVisibly) { EXPECT_EQ(Excerpt(GetParam().text), GetParam().excerpt); }

// Exactly forty characters, the longest text quoted whole; one more digit gives the cut case.
const std::string k40(40, '9');
// 41 characters of three bytes each.
std::string Kanji(int n) {
    std::string s;
    // Each added character is three UTF-8 bytes, so Kanji(40) is 120 bytes but still forty
    // characters and is not cut.
    for (int i = 0; i < n; ++i) s += "壁";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExcerptTest,
    ::testing::Values(ExcerptCase{"", ""}, ExcerptCase{"abc", "abc"}, ExcerptCase{k40, k40},
                      ExcerptCase{k40 + "9", k40 + "…"}, ExcerptCase{Kanji(40), Kanji(40)},
                      ExcerptCase{Kanji(41), Kanji(40) + "…"},
                      ExcerptCase{std::string("a\rb\nc\td\0e", 9), "a\\rb\\nc\\td\\0e"},
                      ExcerptCase{"\x1b[2J\x7f", "\\x1B[2J\\x7F"},
                      // A control character counts as one character of the forty.
                      ExcerptCase{std::string(39, 'x') + "\r\r", std::string(39, 'x') + "\\r…"},
                      // Blanks alone would show nothing between the quotes; among
                      // other characters they stay as they are.
                      ExcerptCase{" ", "\\x20"}, ExcerptCase{"\u3000", "\\u3000"},
                      ExcerptCase{" \u3000 ", "\\x20\\u3000\\x20"}, ExcerptCase{" a\u3000", " a\u3000"},
                      ExcerptCase{std::string(41, ' '), [] {
                                      std::string shown;
                                      for (int i = 0; i < 40; ++i) shown += "\\x20";
                                      return shown + "…";
                                  }()}));

TEST(IsBlank, OnlySpacesAndFullWidthSpacesShowNothing) {
    for (const char* blank : {"", " ", "\u3000", "  \u3000\u3000 "}) EXPECT_TRUE(IsBlank(blank)) << blank;
    for (const char* shown : {"0", " 0", "\u3000x", "\t", " \t", "\u3001"}) EXPECT_FALSE(IsBlank(shown)) << shown;
}

}  // namespace
