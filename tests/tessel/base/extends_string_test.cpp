/*
 * Checks trimming, prefix and suffix tests, cropping and substring counts at their edges.
 */
#include "tessel/base/extends_string.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

TEST(String, TrimAndEnds) {
  EXPECT_EQ(string::trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(string::trim(" \n "), "");
  EXPECT_TRUE(string::startswith("item_3", "item_"));
  // The suffix is longer than the text.
  EXPECT_FALSE(string::endswith("a", "ba"));
}

TEST(String, CropCountsUtf8Characters) {
  // Two characters here are six bytes; cutting by bytes would split one.
  EXPECT_EQ(string::crop("日本語です", 2), "日本");
  EXPECT_EQ(string::crop("añb", 2), "añ");
  EXPECT_EQ(string::crop("ab", 5), "ab");
  EXPECT_EQ(string::crop("ab", 0), "");
}

TEST(String, CsubCountsWithoutOverlap) {
  EXPECT_EQ(string::csub("aaaa", "aa"), 2u);
  EXPECT_EQ(string::csub("a.b.c", "."), 2u);
  // An empty pattern matches nowhere, so the count ends at 0.
  EXPECT_EQ(string::csub("abc", ""), 0u);
}

}  // namespace
}  // namespace tessel
