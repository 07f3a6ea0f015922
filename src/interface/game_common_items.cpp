/*
 * Builds the rectangles, dark covers and buttons that the screens share, and rewrites labels that
 * have a shadow. Each builder fills a framework record and passes ownership of the new item to its
 * caller, who places it in a window. The buttons get their action through ButtonCallback, which
 * joins a sound to a plain function. Labels are reached later by item name, so the name suffixes
 * used here and by the text builders have to agree.
 */
#include "interface/game_common.h"
#include "tessel/audio/audio_system.h"
#include "tessel/display/item_ops.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/item_helpers.h"

namespace ui::game_common {
namespace {

// Hover handlers that use the event, so that items beneath never see it.
bool HoverStopsHere() {
  return true;
}

}  // namespace

std::unique_ptr<engine::DisplayObject> RectItem(const std::string& name, float x, float y, float w, float h,
                                                engine::Color color, ItemCommand command) {
  return tessel::GameItem({.name = name,
                           .graphics = std::string(kRectImage),
                           .w = w,
                           .h = h,
                           .color = color,
                           .x = x,
                           .y = y,
                           .command = std::move(command),
                           .onEnter = HoverStopsHere,
                           .onLeave = HoverStopsHere});
}

// The darkness goes into the alpha of the colour, on a scale of 0 to 255: an alpha of 0.5 gives
// 127.5. The item's own alpha is not set here.
std::unique_ptr<engine::DisplayObject> FadeRect(const std::string& name, float alpha, ItemCommand command) {
  return RectItem(name, 0, 0, 1024, 768, tessel::Color(0, 0, 0, 255 * alpha), std::move(command));
}

// Unlike FadeRect, this keeps the colour opaque and puts the darkness into the item's alpha, so a
// later change of that alpha replaces the darkness. It also has no command and no hover handlers.
std::unique_ptr<engine::DisplayObject> DarkCover(const std::string& name, float alpha, float w, float h) {
  return tessel::GameItem({.name = name,
                           .graphics = std::string(kRectImage),
                           .w = w,
                           .h = h,
                           .alpha = alpha,
                           .color = engine::Color{0, 0, 0, 1}});
}

// Later lookups need the prefixed name: "pause" builds the item "fade_pause".
std::unique_ptr<engine::DisplayObject> Fade(const std::string& name, float alpha, ItemCommand command) {
  return FadeRect("fade_" + name, alpha, std::move(command));
}

tessel::ButtonTouch ButtonCallback(std::function<void()> fn, std::string sound) {
  // The path is put together once, when the button is built, and the closure owns both the path
  // and the function, so nothing of the caller's has to outlive the call. On a touch the sound is
  // requested before the function runs, since the function may change the scene.
  return [fn = std::move(fn), sound = "sfx/" + std::move(sound)](const engine::TouchEvent&) {
    tessel::PlaySound(sound);
    tessel::Callback(fn);
    return true;
  };
}

std::unique_ptr<engine::DisplayObject> InterfaceButton(const std::string& name, float x, float y,
                                                       const std::string& label, std::function<void()> fn,
                                                       bool longButton) {
  // The item is called name + "_button", while OptionCheckButton uses the name unchanged.
  return tessel::Button({.name = name + "_button",
                         .graphics = longButton ? LongButtonGraphics : StandardButtonGraphics,
                         .label = label,
                         .font = StandardButtonFont,
                         .command = ButtonCallback(std::move(fn)),
                         .x = x,
                         .y = y});
}

// Without a label the button shows its name; a label that is given but empty counts as given and
// is used as it is.
std::unique_ptr<engine::DisplayObject> OptionCheckButton(const std::string& name, float x, float y,
                                                         std::function<void()> fn,
                                                         std::optional<std::string> label) {
  return tessel::Button({.name = name,
                         .type = tessel::kRadio,
                         .graphics = OptionToggleGraphics,
                         .label = label.value_or(name),
                         .font = StandardButtonFont,
                         .command = ButtonCallback(std::move(fn)),
                         .x = x,
                         .y = y});
}

// For "option_x" this sets "option_x_text" and, if there is one, "option_x_text_shadow". Both
// copies need the same string, or the old text would show behind the new one.
void SetLabelShadowText(std::string_view name, std::string_view text) {
  const std::string base(name);
  tessel::SetLabel(base + "_text", text);
  if (tessel::IsItemExists(base + "_text_shadow")) tessel::SetLabel(base + "_text_shadow", text);
}

}  // namespace ui::game_common
