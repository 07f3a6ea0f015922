/*
 * Runs CheckName over a table of typed names and compares the verdict, the cleaned name and the
 * message key for a refusal.
 */
#include "scenes/menu/name_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenes::menu {
namespace {

using Verdict = NameCheck::Verdict;

TEST(NameCheck, CutsToTwelveCharactersOfAnyScriptThenTrimsAndRefusesEmptyOrTakenNames) {
  // Player is reported as taken as well, so its acceptance below must come from CheckName itself.
  const auto taken = [](std::string_view name) { return name == "Ann" || name == "Player"; };
  struct Case {
    std::string typed;
    Verdict verdict;
    std::string name;
  };
  // The cut counts characters, not bytes: the Cyrillic name keeps nine letters, the space and two
  // more, and the thirteenth ideograph is dropped. Trimming comes before the lookup, so " Ann " is
  // refused as Ann, while "ann" passes because case matters.
  const std::vector<Case> cases = {
      // The cut keeps the two leading spaces, so ten letters are left.
      {"  abcdefghijklmnopq", Verdict::kAccepted, "abcdefghij"},
      {"Мирослава Ёжикова", Verdict::kAccepted, "Мирослава Ёж"},
      {"円谷一二三四五六七八九十百", Verdict::kAccepted, "円谷一二三四五六七八九十"},
      {"\t Vera \n", Verdict::kAccepted, "Vera"},
      {"<Tom & Jo>", Verdict::kAccepted, "<Tom & Jo>"},
      {"", Verdict::kEmpty, ""},
      {" \t\r\n\v\f", Verdict::kEmpty, ""},
      {"Ann", Verdict::kInUse, "Ann"},
      {"ann", Verdict::kAccepted, "ann"},
      {" Ann ", Verdict::kInUse, "Ann"},
      // Several players may be called Player.
      {"Player", Verdict::kAccepted, "Player"},
  };
  for (const Case& c : cases) {
    const NameCheck check = CheckName(c.typed, taken);
    EXPECT_EQ(check.verdict, c.verdict) << c.typed;
    EXPECT_EQ(check.name, c.name) << c.typed;
  }
  EXPECT_EQ(CheckName(" ", taken).MessageKey(), "pleaseenteraname");
  EXPECT_EQ(CheckName("Ann", taken).MessageKey(), "nameinuse");
}

}  // namespace
}  // namespace scenes::menu
