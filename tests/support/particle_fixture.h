#pragma once

// The particle engine for one test: a fixed decoration seed, the lines it logs, and a clean engine and
// stage afterwards. Sheets here have frames but no picture unless a test gives one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "tessel/particles/particles.h"

namespace tessel::testing {

class ParticleTest : public ::testing::Test {
 protected:
  ParticleTest() : listener_([this](std::string_view line) { logged_.emplace_back(line); }) {
    engine::SetLogEcho(false);
    engine::Decoration().Seed(20240601);
    Particles.CleanUp();  // its clock and pool as at start-up, whatever ran before
  }
  ~ParticleTest() override {
    Particles.CleanUp();
    Particles.EnableDebug(false);
    auto& stage = engine::Stage();
    while (stage.size() > 0) stage.Remove(*stage.child(stage.size() - 1));
    engine::FlushRemovals();
  }

  static std::shared_ptr<engine::ImageSheet> Sheet(float width = 16, float height = 16,
                                                   std::shared_ptr<engine::Texture> texture = nullptr) {
    return std::make_shared<engine::ImageSheet>(std::move(texture),
                                                std::vector<engine::SheetFrame>{{0, 0, width, height}});
  }

  // A type with a sheet of its own unless the properties bring one.
  static void Type(std::string_view name, ParticleTypeProperties properties = {}) {
    if (!properties.SpriteSheet) properties.SpriteSheet = Sheet();
    Particles.CreateParticleType(name, std::move(properties));
  }

  // An emitter with the types attached at the rate, for ever, started.
  static void Running(std::string_view name, const std::vector<std::string>& types, double rate,
                      EmitterDesc desc = {}, bool oneShot = false) {
    Particles.CreateEmitter(name, desc);
    for (const auto& type : types) Particles.AttachParticleType(name, type, rate, 1e9, 0);
    Particles.StartEmitter(name, oneShot);
  }

  static void Steps(int count, double ms = 16) {
    for (int i = 0; i < count; ++i) Particles.Update(ms);
  }

  // Slot numbers (from 1) of the live particles, optionally of one type only.
  static std::vector<int> LiveSlots(std::string_view type = {}) {
    std::vector<int> slots;
    const auto all = Particles.slots();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (!all[i].active) continue;
      if (!type.empty() && Particles.FindType(type) != &Particles.pool().types[all[i].type]) continue;
      slots.push_back(static_cast<int>(i + 1));
    }
    return slots;
  }

  static ParticleMotion Slot(int number) { return Particles.slot(static_cast<std::size_t>(number - 1)); }

  const std::vector<std::string>& logged() const { return logged_; }
  void ClearLog() { logged_.clear(); }

 private:
  std::vector<std::string> logged_;
  engine::ScopedLogListener listener_;
};

}  // namespace tessel::testing
