/*
 * Builds the word-list panel, fills its labels and counter from what a search hands over, and
 * slides the panel in and out of view. The labels and counter texts are found again by names put
 * together from gGameInterface, so the panel has to be built before they are filled. The mover
 * keeps two flags, from which it decides whether a request to slide is taken. Its slides are
 * relative to where the panel stands, so those flags and the panel's real position have to agree.
 */
#include "interface/interface_wordlist.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/display_object.h"
#include "engine/easing.h"
#include "engine/text_layout.h"
#include "interface/game_common.h"
#include "interface/ingame_layout.h"
#include "tessel/base/strings.h"
#include "tessel/display/builders.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/transition.h"

namespace ui {
namespace {

using Object = std::unique_ptr<engine::DisplayObject>;

// The six labels share a 512 x 100 area of two rows by three columns.
constexpr float kListWidth = 512, kListHeight = 100;
constexpr float kLabelWidth = 160;
constexpr float kWordSize = 20, kSmallestWordSize = 15;

int WordCount() {
  return gGameInterface.wordlistrows * gGameInterface.wordlistcols;
}

std::string WordLabel(int k) {
  return std::string(gGameInterface.wordlistnames) + std::to_string(k);
}

std::string CounterName() {
  return std::string(gGameInterface.wordcounter);
}

Object WordLabels() {
  const int columns = gGameInterface.wordlistcols;
  const float columnWidth = kListWidth / static_cast<float>(columns);
  // With two rows and three columns a row is 100 / 2 - 1 = 49 high and a column about 170.7 wide,
  // so labels 160 wide leave a gap between neighbours.
  const float rowHeight = kListHeight / static_cast<float>(gGameInterface.wordlistrows) - 1;
  std::vector<Object> labels;
  for (int k = 1; k <= WordCount(); ++k) {
    // Labels are numbered from 1 along the rows: with three columns, k = 5 gives row 1, column 1,
    // and so x = 210.7, y = 73.5.
    const int row = (k - 1) / columns, column = (k - 1) % columns;
    labels.push_back(tessel::Text({.name = WordLabel(k),
                                   .label = "item_none",
                                   .font = {.face = wordlistFont, .size = kWordSize, .color = WordListColor},
                                   .x = static_cast<float>(column) * columnWidth + 40,
                                   .y = static_cast<float>(row) * rowHeight + 24.5f,
                                   .w = kLabelWidth,
                                   .h = rowHeight}));
  }
  return tessel::Window({.children = std::move(labels)});
}

Object Counter(const std::string& panelFolder) {
  const auto text = [](std::string name, float x, float y, engine::Color color) {
    return tessel::Text({.name = std::move(name),
                         .font = {.face = wordlistFont, .size = 20, .color = color},
                         .x = x,
                         .y = y,
                         .w = 114,
                         .h = 120});
  };
  return tessel::Window(
      {.name = CounterName(),
       .x = 0,
       .y = 0,
       .children = {tessel::GameItem({.name = CounterName() + "_ring", .graphics = panelFolder + "ring"}),
                    text(CounterName() + "_text_shadow", 58, 61, TextShadowColor),
                    text(CounterName() + "_text", 57, 60, TaskListColor)}});
}

// A long word and its count shrink until they fit their slot on one line; the longest then take two lines
// at the smallest size, which the slot's height still holds.
void FitWord(const std::string& name) {
  // An object that is not a text makes the cast null, and nothing is fitted then.
  auto* text = dynamic_cast<engine::Text*>(tessel::gSDK::GetObject(name));
  if (!text) return;
  // Each call starts again from size 20, so a label that shrank for a long word grows back for a
  // short one. If no size gives a single line, the loop ends with 15 set.
  for (float size = kWordSize; size >= kSmallestWordSize; --size) {
    text->SetFont(text->fontFile(), size);
    if (text->layout().lines.size() <= 1) break;
  }
  // The width and height follow from the size just chosen, so the position is snapped only after
  // the loop.
  text->x = tessel::Resnap(text->x, text->width());
  text->y = tessel::Resnap(text->y, text->height());
}

}  // namespace

// y = 0 is the lowered position. WordListMover::Init takes the panel to stand there, and the first
// slide up starts from it.
std::unique_ptr<engine::DisplayObject> InGameWordList(const std::string& panelFolder) {
  return tessel::Window(
      {.name = std::string(gGameInterface.wordlistpanel),
       .x = 291,
       .y = 0,
       .w = 680,
       .h = 128,
       .children = {
           tessel::GameItem({.name = "word_list_background",
                             .graphics = panelFolder + "inventory_background",
                             .x = 77,
                             .y = 6}),
           tessel::GameItem(
               {.name = "rim_word_list", .graphics = panelFolder + "rim_inventory", .x = 53, .y = 6}),
           tessel::Window(
               {.name = "word_list", .x = 150, .y = 10, .w = 512, .h = 107, .children = {WordLabels()}}),
           tessel::GameItem(
               {.name = "word_list_tail_ring", .graphics = panelFolder + "ring", .x = 618, .y = 0}),
           Counter(panelFolder)}});
}

void InitWordList() {
  for (int k = 1; k <= WordCount(); ++k) tessel::SetLabel(WordLabel(k), "");
  SetCounterText("");
}

// Each label is written on every update; slots beyond the end of content.words become empty, so no
// word of an earlier state stays behind.
void UpdateWordList(const WordListContent& content) {
  if (!content.available) return;
  for (int k = 1; k <= WordCount(); ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    const VisibleWord* word = i < content.words.size() ? &content.words[i] : nullptr;
    std::string label;
    if (word && !word->type.empty()) {
      label = tessel::gSDK::GetString("item_" + word->type);
      // Three left of a kind adds " (3)"; a single one is shown without a number.
      if (word->left > 1) label += " (" + std::to_string(word->left) + ")";
    }
    tessel::SetLabel(WordLabel(k), label);
    // The fitting counts the lines of the label's present text, so it has to follow SetLabel.
    FitWord(WordLabel(k));
  }
  // The counter shows objects found, not left: 12 used and 5 left give 7 and 12.
  SetCounterText(
      tessel::gSDK::GetString("items_found", content.itemsUsed - content.itemsLeft, content.itemsUsed));
}

void SelectWordInList(int k, bool on) {
  tessel::SetColor(WordLabel(k), on ? WhiteColor : WordListColor);
}

void SetCounterText(std::string_view text) {
  game_common::SetLabelShadowText(CounterName(), text);
}

void UpdateMatches(const MatchCount& count) {
  if (!count.available) return;
  SetCounterText(tessel::gSDK::GetString("matches_found", count.found, count.need));
}

// Sets the flags only and does not move the panel, so it belongs with a freshly built one.
void WordListMover::Init() {
  showed = true;
  animate = false;
}

void WordListMover::Show() {
  if (showed || animate) return;
  // The flag changes as the slide starts, so during a slide it tells where the panel is heading,
  // not where it is.
  showed = true;
  Slide(-dist, true);
}

void WordListMover::Hide() {
  if (!showed || animate) return;
  showed = false;
  Slide(dist, false);
}

// The target is the present y plus dy: from 0 to -114 when hiding and back to 0 when showing. A
// slide started halfway would end in the wrong place, which is why Show and Hide refuse while
// animate is set.
void WordListMover::Slide(float dy, bool down) {
  animate = true;
  const std::string_view panel = gGameInterface.wordlistpanel;
  // Without the panel the slide is skipped and the mover stays busy until the next scene start.
  if (!tessel::IsItemExists(panel)) return;
  // The duration is passed in milliseconds, 0.8 s as 800. The callback holds this, so the mover
  // must outlive the slide.
  tessel::gTransition.to(panel, {.time = time * 1000,
                                 .transition = down ? engine::easing::OutCubic : engine::easing::InCubic,
                                 .y = tessel::GetPosition(panel).y + dy,
                                 .onComplete = [this] { animate = false; }});
}

}  // namespace ui
