/*
 * Turns the frame clock into an angle, alpha or position through a sine and sets it on the named
 * item. Each value is computed afresh from the clock, so skipped frames cause no drift.
 */
#include "interface/scene_animaction.h"

#include <cmath>

#include "tessel/base/globals.h"
#include "tessel/display/item_ops.h"

namespace ui::gSceneAnimaction {
namespace {

float Angle(double degrees) {
  return static_cast<float>(degrees);
}

}  // namespace

void Waving(std::string_view item, double speed, double amplitude) {
  WavingEx(item, speed, amplitude, 1);
}

void WavingEx(std::string_view item, double speed, double amplitude, double factor) {
  if (!tessel::IsItemExists(item)) return;
  // With speed 2, amplitude 10 and factor 1 the angle runs from -5 to 5 and back in about 6.28 s.
  tessel::SetAngle(item, Angle(std::sin(tessel::gTimer * speed / 2) * amplitude / 2 * factor));
}

void WavingAdd(std::string_view item, double speed, double amplitude, double base) {
  if (!tessel::IsItemExists(item)) return;
  // Here the amplitude counts to each side: 10 around base 30 gives 20 to 40.
  tessel::SetAngle(item, Angle(std::sin(tessel::gTimer * speed) * amplitude + base));
}

void WavingTransparency(std::string_view item, double speed, double min, double max, double phase) {
  WavingTransparencyEx(item, speed, min, max, phase, 1);
}

void WavingTransparencyEx(std::string_view item, double speed, double min, double max, double phase,
                          double factor) {
  if (!tessel::IsItemExists(item)) return;
  const double wave = std::sin(tessel::gTimer * speed + phase) / 2 + 0.5;
  // The factor scales the whole alpha, min included, so factor 0 is fully transparent.
  tessel::SetAlpha(item, static_cast<float>((min + (max - min) * wave) * factor));
}

void Wiggle(std::string_view item, double speed, double ampX, double ampY) {
  if (!tessel::IsItemExists(item)) return;
  const double wave = std::sin(tessel::gTimer * speed / 2);
  // Offsets start from the stored position, not the current one; otherwise they would add up frame
  // by frame.
  const double x = tessel::GetProperty(item, "init_pos_x").AsNumber(0);
  const double y = tessel::GetProperty(item, "init_pos_y").AsNumber(0);
  tessel::SetPosition(item, static_cast<float>(x + wave * ampX / 2), static_cast<float>(y + wave * ampY / 2));
}

}  // namespace ui::gSceneAnimaction
