#pragma once

// The UI kit: the shared look of every screen. Loading it reads the platform configuration once and turns
// its font table into the standard faces; beside them live the colour palette, the standard button images
// and fonts, and the small builders of the recurring pieces: click blockers, push buttons, option toggles,
// help texts, dialog titles and messages, the label plates of the panel's buttons, and labels with a shadow.
//
// Positions are design-space pixels as the builders take them: an image or rectangle gives its top-left
// corner, a text the centre of its box (moved down by its font's offset), a group its origin.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "tessel/base/drawing_values.h"
#include "tessel/base/strings.h"
#include "tessel/base/value.h"
#include "tessel/display/builders.h"
#include "tessel/display/button.h"
#include "tessel/display/text_item_fonts.h"

namespace ui {

// Font faces, named by the configuration's `font` table; set by loading the kit.
inline std::string standardFont, standardBoldFont, titlesFont, messageFont, creditsFont, wordlistFont,
    scriptFont, controlsFont;

inline const engine::Color BlackColor = tessel::Color(0, 0, 0, 255);
inline const engine::Color BlueColor = tessel::Color(77, 115, 178, 255);
inline const engine::Color WhiteColor = tessel::Color(255, 255, 255, 255);
inline const engine::Color YellowColor = tessel::Color(255, 255, 0, 255);
inline const engine::Color GameMessageColor = WhiteColor;
inline const engine::Color GameMessageColor2 = tessel::Color(40, 60, 120, 255);
inline const engine::Color TaskListColor = tessel::Color(232, 206, 153, 255);
inline const engine::Color WordListColor = tessel::Color(95, 4, 4, 255);
inline const engine::Color TextShadowColor = tessel::Color(16, 16, 16, 128);
inline const engine::Color DarkTextColor = tessel::Color(24, 18, 46, 255);
inline const engine::Color LightTextColor = tessel::Color(255, 254, 224, 255);

// Set by loading the kit, since they name its faces.
inline tessel::FontSpec StandardButtonFont, StandardButtonFontShadow, GameMessageFont;

// Image paths without extension.
inline constexpr std::string_view graphicsInterfacePath = "interface/";
inline const std::vector<std::string> StandardButtonGraphics = {
    "interface/buttons/buttonup", "interface/buttons/buttondown", "interface/buttons/buttonover"};
inline const std::vector<std::string> CheckboxButtonGraphics = {
    "interface/buttons/checkup", "interface/buttons/checkdown", "interface/buttons/checkover",
    "interface/buttons/checkdownover"};
inline const std::vector<std::string> LongButtonGraphics = {
    "interface/buttons/longbuttonup", "interface/buttons/longbuttondown", "interface/buttons/longbuttonover"};
// In the toggle's order: off, on, pressed while off, pressed while on.
inline const std::vector<std::string> OptionToggleGraphics = {
    "interface/buttons/longchoosedown", "interface/buttons/longchooseup", "interface/buttons/longchooseover",
    "interface/buttons/longchooseoveron"};

// The picture that the kit's rectangles stretch and tint; a white picture takes any tint.
inline constexpr std::string_view kRectImage = "interface/ingame/black";

using ItemCommand = std::function<bool()>;

namespace game_common {

// Reads "platform_config.json" and sets the faces and fonts above. Start-up calls it once, among the
// game's modules and before anything is built; a second call reads the file again. A missing file, or a
// configuration without its `font` table, is fatal: the kit cannot build its texts without faces. A file
// that does not decode counts as an empty configuration.
void Load();

// The decoded configuration, and whether it is a desktop build (`desktop` is true).
const tessel::Table& platform();
bool IsDesktop();

// Vertical offsets of the configuration, 0 when absent: a key of `textoffset` ("dialogheader",
// "billet"), or a face key of `font` `offset` ("serifBoldItalic", "serifItalic").
float TextOffset(std::string_view key);
float FontOffset(std::string_view face);

// The rectangle image `kRectImage` stretched to w x h at (x, y) and tinted; hover never passes through it.
std::unique_ptr<engine::DisplayObject> RectItem(const std::string& name, float x, float y, float w, float h,
                                                engine::Color color, ItemCommand command = {});
// A black rectangle over the whole design space at the alpha.
std::unique_ptr<engine::DisplayObject> FadeRect(const std::string& name, float alpha = 1,
                                                ItemCommand command = {});
// A black cover that dims what lies beneath it and takes no input of its own (the photo viewer's and the
// reward dialog's backdrops, the close-ups' shades); the stretched picture is white, so it is tinted black.
std::unique_ptr<engine::DisplayObject> DarkCover(const std::string& name, float alpha, float w = tessel::kMax,
                                                 float h = tessel::kMax);
// FadeRect named "fade_" + name: the click dispatch swallows clicks on items of that prefix.
std::unique_ptr<engine::DisplayObject> Fade(const std::string& name, float alpha = 1,
                                            ItemCommand command = {});

// A button command: plays "sfx/" + sound, calls fn and consumes the touch.
tessel::ButtonTouch ButtonCallback(std::function<void()> fn, std::string sound = "buttonclick");

// The standard push button named name + "_button", centred at (x, y), with the label key.
std::unique_ptr<engine::DisplayObject> InterfaceButton(const std::string& name, float x, float y,
                                                       const std::string& label, std::function<void()> fn,
                                                       bool longButton = false);
// An option toggle named name, labelled with the key label (name when not given).
std::unique_ptr<engine::DisplayObject> OptionCheckButton(const std::string& name, float x, float y,
                                                         std::function<void()> fn,
                                                         std::optional<std::string> label = {});

// A help text with its shadow in the group name + "_help_window", centred on the design space.
std::unique_ptr<engine::DisplayObject> HelpText(const std::string& name, float y, float w = 380);

// Sets the text of name + "_text", and of name + "_text_shadow" when it exists.
void SetLabelShadowText(std::string_view name, std::string_view text);

// The label of a text with a shadow: the string of the key name without a key, nothing for the empty key,
// else the string of the key with the parameters.
inline void SetLabelShadow(std::string_view name) {
  SetLabelShadowText(name, tessel::gSDK::GetString(name));
}
template <class... Params>
void SetLabelShadow(std::string_view name, std::string_view key, const Params&... params) {
  SetLabelShadowText(name, key.empty() ? std::string() : tessel::gSDK::GetString(key, params...));
}

}  // namespace game_common

// A dialog title: the group name + "_title_window" at (x + 216, Y + 12.5), where Y is y plus the
// configuration's dialog-header offset, or 240 without a y.
std::unique_ptr<engine::DisplayObject> OptionsTitleText(const std::string& name, float x = 295,
                                                        std::optional<float> y = {});
// A dialog message, empty until set through SetLabelShadow("option_" + name, ...).
std::unique_ptr<engine::DisplayObject> OptionsMessage(const std::string& name, float x = 295, float y = 340);
std::unique_ptr<engine::DisplayObject> HelpHeaderText(const std::string& name, float x, float y);
// The label plate under a panel button: "billet_" + name from imagePath + "billet", and its label
// "billet_" + name + "_label" in the colour of the world being built.
std::unique_ptr<engine::DisplayObject> HintText(const std::string& name, float x, float y,
                                                const std::string& imagePath);

}  // namespace ui
