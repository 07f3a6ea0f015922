/*
 * Writes the picture files, atlases and layout that the menu scene needs, and reads back the text
 * of a shown label. The fixture's constructor calls both writers before it registers the scenes,
 * so the resources exist by the time a test enters the menu. Names are built from lists and
 * counters, and they have to match the paths that the menu loads.
 */
#include "support/menu_fixture.h"

#include "scenes/menu/achievements_dialog.h"

namespace scenes::testing {

void MenuTest::WriteMenuPictures() {
  const std::string menu = "interface/menu/";
  for (const char* name :
       {"welcome_sign", "cobweb", "tickets_line", "line_left", "line_right", "name_field"}) {
    WritePicture(menu + name, 16, 16);
  }
  for (const char* name : {"ticket", "ticket_down", "ticket_over_1", "ticket_over_2", "ticket_over_3",
                           "ticket_over_4", "ticket_over_5"}) {
    WritePicture(menu + name, 140, 44);
  }
  WritePicture("interface/ingame/optionsdialog", 434, 440);
  for (std::string_view kind : {"up", "down", "over"}) {
    WritePicture("interface/buttons/button" + std::string(kind), 100, 30);
    WritePicture("interface/buttons/longbutton" + std::string(kind), 200, 30);
  }
  for (std::string_view kind : {"down", "up", "over", "overon"}) {
    WritePicture("interface/buttons/longchoose" + std::string(kind), 300, 28);
  }
  for (const char* name :
       {"howtoplay_background", "howtoplay_header", "button_mount", "star_1", "star_2", "star_3", "star_4",
        "hint", "menu", "inventory", "usingjoy", "cursor_passage", "spark_1", "spark_2", "spoors"}) {
    WritePicture(std::string("interface/howtoplay/") + name, 16, 16);
  }
  for (const char* name : {"tasklist_background", "rim_tasklist", "ring", "star_empty", "joy"}) {
    WritePicture(std::string("interface/ingame/panel/") + name, 16, 16);
  }
  WritePicture("interface/achievements/billet", 16, 16);
  WritePicture("interface/achievements/lock", 16, 16);
  // The identifiers come from the menu's own list, so a new achievement gets its picture here
  // without a change to this fixture.
  for (const std::string& id : menu::AchievementIds()) WritePicture("interface/achievements/" + id, 16, 16);
  for (int word = 1; word <= 4; ++word) {
    WritePicture("scenes/menu/main/title/en/title_word_" + std::to_string(word), 16, 16);
  }
  for (const char* language : {"en", "ru"}) {
    std::vector<std::string> frames;
    // For "en" the frames run from en_more_games_1 to en_more_games_7, all in one atlas per
    // language.
    for (int n = 1; n <= 7; ++n) frames.push_back(std::string(language) + "_more_games_" + std::to_string(n));
    WriteAtlas(std::string("interface/moregames/") + language + "_more_games", frames, 8);
  }
}

// Builds the layout and its pictures from the same name lists, so an item added to a list gets
// both.
void MenuTest::WriteBackdrop() {
  std::string items = R"(<layout><items><item name="background" x="0" y="0"/>)";
  for (const char* name : {"clouds", "tree", "dust_1", "dust_2", "rain_drop_1", "rain_drop_2", "fog_5",
                           "fog_5_m", "billet", "lightning_1", "lightning_2", "bird_1", "bird_2"}) {
    items += std::string(R"(<item name=")") + name + R"(" x="100" y="100"/>)";
    WritePicture(std::string("scenes/menu/main/") + name, 8, 8);
  }
  // The two aliases get layout entries but no pictures of their own; the second starts at x 1024,
  // one background width to the right of the first.
  items += R"(<item name="clouds_alias_1" x="0" y="0"/><item name="clouds_alias_2" x="1024" y="0"/>)";
  for (const char* name : {"birds_1", "birds_2", "balloons"}) {
    // The item carries the suffix "_ani", while its atlas is stored under the bare name:
    // birds_1_ani goes with animations/birds_1.
    items += std::string(R"(<item name=")") + name + R"(_ani" x="300" y="100"/>)";
    WriteAtlas(std::string("scenes/menu/main/animations/") + name, {"f1", "f2", "f3"}, 8);
  }
  files.AddResource("scenes/menu/layout.xml", items + "</items></layout>");
  WritePicture("scenes/menu/main/background", 1024, 768);
}

std::string MenuTest::Text(std::string_view name) {
  // The cast gives null both for a missing object and for one that is not a text, so either case
  // returns the "(no text)" marker and a comparison fails readably instead of crashing.
  const auto* text = dynamic_cast<const engine::Text*>(tessel::gSDK::GetObject(name));
  return text ? text->text() : std::string("(no text)");
}

}  // namespace scenes::testing
