/*
 * Drives a text field directly with text and key names, without the input queue, and checks its
 * text, caret and events. The caret is a byte offset into UTF-8 text that must rest on a character
 * boundary, so many cases use characters of two or four bytes. Keyboard focus is global: giving it
 * to one field takes it from another, and tests that end with a field focused clear it.
 */
#include "engine/text_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

const char* PhaseName(TextFieldPhase phase) {
  switch (phase) {
    case TextFieldPhase::kBegan:
      return "began";
    case TextFieldPhase::kEditing:
      return "editing";
    case TextFieldPhase::kSubmitted:
      return "submitted";
    case TextFieldPhase::kEnded:
      return "ended";
  }
  return "?";
}

using Strings = std::vector<std::string>;

TEST(TextField, EditsWholeCharactersOfAnyScript) {
  TextField field(200, 30);
  field.SetText("Zoë 🎪");  // one two-byte and one four-byte character
  // SetText leaves the caret at the end, here 9: two plain letters, two bytes for ë, a space and
  // four for the last character.
  EXPECT_EQ(field.caret(), field.text().size());

  field.HandleKey("deleteBack");
  EXPECT_EQ(field.text(), "Zoë ");
  field.HandleKey("deleteBack");
  field.HandleKey("deleteBack");
  EXPECT_EQ(field.text(), "Zo");

  // Insert in the middle, then move over a multi-byte character and delete it from the front.
  field.SetText("Мия");
  field.HandleKey("home");
  field.HandleKey("right");
  // One step right passes a whole two-byte letter, so the offset is 2 and not 1.
  EXPECT_EQ(field.caret(), 2u);
  field.Insert("ш");
  EXPECT_EQ(field.text(), "Мшия");
  // The insertion moved the caret to 4, behind the new letter, so the one deleted is и.
  field.HandleKey("deleteForward");
  EXPECT_EQ(field.text(), "Мшя");
  field.HandleKey("left");
  field.HandleKey("left");
  field.HandleKey("left");  // stops at the start
  EXPECT_EQ(field.caret(), 0u);
  field.HandleKey("deleteBack");  // nothing before the caret
  field.HandleKey("end");
  field.HandleKey("deleteForward");  // nothing after it
  EXPECT_EQ(field.text(), "Мшя");
  EXPECT_EQ(field.caret(), field.text().size());
}

TEST(TextField, TheCaretNeverSplitsACharacter) {
  TextField field(200, 30);
  field.SetText("aé");
  // The text takes 3 bytes: a at 0 and é at 1 and 2. An offset of 2 falls back to 1, and one past
  // the end is cut to 3.
  field.SetCaret(2);  // inside "é"
  EXPECT_EQ(field.caret(), 1u);
  field.SetCaret(99);
  EXPECT_EQ(field.caret(), 3u);
}

TEST(TextField, InsertKeepsOneLineOfWellFormedText) {
  TextField field(200, 30);
  // The newline, the tab and the delete character are dropped, the letters between them kept.
  field.Insert("a\nb\tc\x7f");
  field.Insert("\xC3");  // half a character
  // The literal is split because a hex escape takes in every hex digit that follows, and d is one;
  // the same goes for the e below.
  field.Insert(
      "\xC0\xAF"
      "d");  // an overlong "/"
  field.Insert(
      "\xED\xA0\x80"
      "e");  // a surrogate
  EXPECT_EQ(field.text(), "abcde");
}

TEST(TextField, TheListenerHearsFocusEditsAndSubmit) {
  Strings heard;
  TextField field(200, 30), other(200, 30);
  field.listener = [&](const TextFieldEvent& e) {
    heard.push_back(std::string(PhaseName(e.phase)) + " " + e.text);
  };
  field.SetText("Al");  // set by the game: not an edit
  SetKeyboardFocus(&field);
  EXPECT_TRUE(field.HasFocus());
  field.Insert("i");
  field.HandleKey("left");  // the caret moves, the text does not change
  // Submitting keeps both text and focus, so the next key still edits. The caret stands before the
  // i, and deleteBack therefore takes the l.
  field.HandleKey("enter");
  field.HandleKey("deleteBack");
  SetKeyboardFocus(&other);
  EXPECT_FALSE(field.HasFocus());
  EXPECT_EQ(heard, (Strings{"began Al", "editing Ali", "submitted Ali", "editing Ai", "ended Ai"}));
  // False tells the caller that the field has no use for the key.
  EXPECT_FALSE(field.HandleKey("escape"));
  SetKeyboardFocus(nullptr);
}

TEST(TextField, ARemovedFieldLosesTheKeyboardAtOnce) {
  auto& stage = Stage();
  auto* field = static_cast<TextField*>(stage.Insert(std::make_unique<TextField>(100, 20)));
  SetKeyboardFocus(field);
  // The focus must go at the removal itself: once FlushRemovals has run, a focus still pointing at
  // the field would dangle.
  stage.Remove(*field);
  EXPECT_EQ(KeyboardFocus(), nullptr);
  FlushRemovals();
  EXPECT_EQ(KeyboardFocus(), nullptr);
}

TEST(TextField, ATapGivesItTheKeyboard) {
  auto& stage = Stage();
  auto* field = static_cast<TextField*>(stage.Insert(std::make_unique<TextField>(100, 20)));
  field->x = 300;
  field->y = 300;
  // Sent straight to the stage; the point lies 10 right of and 5 below the field's position,
  // within its 100 by 20.
  DispatchTouch({TouchPhase::kBegan, 0, {310, 305}, {310, 305}});
  EXPECT_TRUE(field->HasFocus());
  SetKeyboardFocus(nullptr);
  stage.Remove(*field);
  FlushRemovals();
}

}  // namespace
}  // namespace engine
