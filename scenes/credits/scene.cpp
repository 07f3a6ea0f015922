// The credits: the names of the circus's own people and of what the game is made with, over the circus
// in the sun. After a pause the whole picture scrolls up; a click after the first second, or the end of
// the scroll, returns to the menu.

#include "stage/scene.h"

#include <memory>
#include <string>
#include <vector>

#include "interface/game_common.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/task_creator.h"
#include "state/scene_flags.h"
#include "tessel/base/drawing_values.h"
#include "tessel/base/globals.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/builders.h"
#include "tessel/display/text_item.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::credits {
namespace {

const engine::Color kShadow = tessel::Color(16, 16, 16, 255);
const engine::Color kCompany = tessel::Color(255, 163, 0, 255);
const engine::Color kDuty = tessel::Color(179, 101, 0, 255);
const engine::Color kPerson = tessel::Color(255, 208, 93, 255);

struct CreditsLine {
  const char* key;
  float top;
  float height;
  float size;
  engine::Color color;
  bool shadow = false;
};

// The seventeen lines of the list follow each other 50 pixels apart from y = 450.
constexpr float Row(int k) {
  return 450 + 50 * static_cast<float>(k - 1);
}

std::vector<CreditsLine> Lines() {
  std::vector<CreditsLine> lines = {{"credits_company", 210, 128, 48, kCompany, true},
                                    {"credits_title", 280, 128, 46, kDuty, true}};
  // A duty names a role, the person lines after it who filled it; the second role has two.
  const char* list[] = {"credits_duty_1",   "credits_person_1", "credits_duty_2",   "credits_person_2",
                        "credits_person_3", "credits_duty_3",   "credits_person_4", "credits_duty_4",
                        "credits_person_5", "credits_duty_5",   "credits_person_6", "credits_duty_6",
                        "credits_person_7", "credits_duty_7",   "credits_person_8", "credits_duty_8",
                        "credits_person_9"};
  for (int k = 1; k <= 17; ++k) {
    const std::string_view key = list[k - 1];
    lines.push_back(
        {list[k - 1], Row(k), 128, 38, key.find("duty") != std::string_view::npos ? kDuty : kPerson});
  }
  lines.push_back({"credits_copyright", 1330, 400, 22, ui::DarkTextColor});
  return lines;
}

std::unique_ptr<engine::DisplayObject> Line(const CreditsLine& line) {
  const std::string key = line.key;
  const auto text = [&](const std::string& name, engine::Color color, float shift) {
    return tessel::Text({.name = name,
                         .font = {.face = ui::creditsFont, .size = line.size, .color = color},
                         .x = 512 + shift,
                         .y = line.height / 2 + shift,
                         .w = 1024,
                         .h = line.height,
                         .flags = tessel::kHAlignCenter + tessel::kVAlignTop});
  };
  std::vector<std::unique_ptr<engine::DisplayObject>> texts;
  if (line.shadow) texts.push_back(text(key + "_text_shadow", kShadow, 1));
  texts.push_back(text(key + "_text", line.color, 0));
  return tessel::Window({.name = key + "_line", .x = 0, .y = line.top, .children = std::move(texts)});
}

class Credits final : public stage::Scene {
 public:
  Credits() : Scene({.name = "credits"}), height_(1573 + 2 * tessel::getScreen.shift.y) {
    state::gCustomInterface = true;
    stage::GameScene(*this, CreditsWindow());
  }

  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "main.xml");
    return stage::EndSceneItems();
  }

  void InitScene() override {
    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();
    for (const CreditsLine& line : Lines()) ui::game_common::SetLabelShadow(line.key, line.key);
    tessel::DelayedExec(2.5, [this] { Scroll(); });
    stage::PlaySceneMusic("credits");
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  void OnSceneDone() override { stage::SceneComplete("credits"); }

  bool OnMouseClick(std::string_view item) override { return stage::gSceneTasker.ProcessClick(item); }

 private:
  std::unique_ptr<engine::DisplayObject> CreditsWindow() const {
    std::vector<std::unique_ptr<engine::DisplayObject>> lines;
    for (const CreditsLine& line : Lines()) lines.push_back(Line(line));
    return tessel::Window(
        {.name = "credits_window", .x = 0, .y = 0, .w = 1024, .h = height_, .children = std::move(lines)});
  }

  // The scene's intro, a second in which clicks are locked, then a wait for any click.
  static stage::TaskList CreateTaskList() {
    stage::TaskList tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::ClickToContinue(tasks);
    return tasks;
  }

  // The root window goes up with the text, the picture with it, until the window's foot, where the closing
  // lines stand, reaches the foot of the screen.
  void Scroll() {
    tessel::gEffects::Move("credits", time_, 0, -(height_ - 768), nullptr,
                           [this] { tessel::DelayedExec(3.0, [this] { OnSceneDone(); }); });
  }

  const float height_;
  const double time_ = 30;
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<Credits>();
}

}  // namespace scenes::credits
