/*
 * Keeps the decoded platform configuration in one table and fills the kit's shared faces and fonts
 * from it. The lookups at the end read that same table, so Load must run before them.
 */
#include "interface/game_common.h"

#include "engine/log.h"
#include "tessel/base/context.h"
#include "tessel/base/text_files.h"

namespace ui::game_common {
namespace {

tessel::Table configuration;

// The face that the configuration's font table gives for the key; an absent one is reported and falls
// back to the system face when a text asks for it.
std::string Face(const tessel::Table& fonts, std::string_view key) {
  const tessel::Value& face = fonts.Get(key);
  if (!face.IsString()) engine::Log("The platform configuration names no font for '{}'", key);
  return face.AsString();
}

float NumberIn(const tessel::Value& table, std::string_view key) {
  return static_cast<float>(table.AsTable().Get(key).AsNumber(0));
}

}  // namespace

void Load() {
  // Tested first so that a missing file gets its own message. An undecodable one yields an empty
  // table and stops at the font check below.
  if (!tessel::gSDK::IsFileExists("platform_config.json")) {
    engine::Fatal("The resource 'platform_config.json' is missing: the game's resources are not built.");
  }
  configuration = tessel::context("platform_config").AsTable();

  const tessel::Value& fonts = configuration.Get("font");
  if (!fonts.IsTable()) engine::Fatal("The resource 'platform_config.json' is damaged or has no font table.");
  const tessel::Table& faces = fonts.AsTable();
  standardFont = Face(faces, "serifRoman");
  standardBoldFont = Face(faces, "serifBold");
  // Titles, credits and word list take copies of the standard face, so a later change to
  // standardFont would not reach them.
  titlesFont = standardFont;
  messageFont = Face(faces, "serifItalic");
  creditsFont = standardFont;
  wordlistFont = standardFont;
  scriptFont = Face(faces, "script");
  controlsFont = Face(faces, "sansserifRoman");

  // These specs copy face names, so they must follow the assignments above. The shadow shares face
  // and size with its button font, so that their letters match.
  StandardButtonFont = {.face = controlsFont, .size = 20, .color = WhiteColor};
  StandardButtonFontShadow = {.face = controlsFont, .size = 20, .color = TextShadowColor};
  GameMessageFont = {.face = messageFont, .size = 20, .color = GameMessageColor};
}

const tessel::Table& platform() {
  return configuration;
}

bool IsDesktop() {
  return configuration.Get("desktop").AsBool();
}

float TextOffset(std::string_view key) {
  return NumberIn(configuration.Get("textoffset"), key);
}

// Takes the configuration's key, such as "serifItalic", not the face name stored under it.
float FontOffset(std::string_view face) {
  return NumberIn(configuration.Get("font").AsTable().Get("offset"), face);
}

}  // namespace ui::game_common
