// The interface viewer: runs the game headless over the sample rooms and saves what the interface's
// pictures look like at game size, each in its place: every frame of every portrait in its conversation
// window, every photo in its viewer, the panel's words on their grounds in both worlds, and a cut scene's
// caption bar and buttons.
//
//   build/interface_look --resources build/resources --out looks

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/screenshot.h"
#include "interface/game_common.h"
#include "interface/interface_photos.h"
#include "interface/interface_prompting.h"
#include "interface/story_text.h"
#include "modes/game_interaction.h"
#include "stage/cutscene.h"
#include "stage/scene.h"
#include "stage/scene_layout.h"
#include "stage/scene_switch.h"
#include "stage/scene_windows.h"
#include "tessel/base/globals.h"
#include "tessel/base/strings.h"
#include "tessel/display/item_ops.h"

namespace {

// A game scene over one of the sample rooms, under another scene's name: the name picks the photo, the
// character the conversation window.
class LookScene final : public stage::Scene {
 public:
  LookScene(std::string name, bool abandoned, std::string person)
      : Scene({.name = std::move(name), .abandoned = abandoned}) {
    character = std::move(person);
    room_ = abandoned ? "kitchen_ab" : "kitchen";
    stage::GameScene(*this);
  }
  std::unique_ptr<engine::DisplayObject> Create() override {
    tessel::gGraphicsPath = "scenes/" + room_ + "/";  // the room's pictures, whatever the scene's name
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gGraphicsPath + "layout.xml");
    return stage::EndSceneItems();
  }

 private:
  std::string room_;
};

// A cut scene of one shot over the light room, its caption bar and buttons showing.
class LookCutScene final : public stage::Scene {
 public:
  LookCutScene() : Scene({.name = "look_cutscene"}) { stage::CutScene(*this, true); }
  std::unique_ptr<engine::DisplayObject> Create() override {
    tessel::gGraphicsPath = "scenes/kitchen/";
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gGraphicsPath + "layout.xml");
    return stage::EndSceneItems();
  }
  void InitScene() override {
    stage::gCutscene.Setup({{.time = 60, .items = {}, .init = [] {}}}, {{60, "look_caption"}});
    stage::gCutscene.StartScene(stage::gCutscene.scenes().front(), "look_caption");
  }
};

struct Portrait {
  std::string key;
  std::vector<std::string> moods;
};

// The character table's keys and their expressions.
const std::vector<Portrait> kPortraits = {
    {"all", {"Illusionist", "Ringmaster", "Usher", "Strongman", "Mime"}},
    {"acrobats", {"Idle"}},
    {"illusionist", {"Idle"}},
    {"mime", {"Idle"}},
    {"pyrotechnician", {"Idle"}},
    {"ringmaster", {"Idle", "Sad", "Smile", "Solicitous", "Wonder"}},
    {"strongman", {"Idle", "WithEyeglasses"}},
    {"usher", {"Idle", "Sad", "Smile", "Wonder"}},
};

const std::vector<std::string> kPhotoScenes = {
    "locker_room_ab", "coatroom_ab", "fountain_ab",           "kitchen_ab",
    "warehouse",      "cage_right",  "illusionists_studio_ab"};

// A line for every column of the string table, so that any language shows it.
void AddLine(const std::string& key, const std::string& text) {
  tessel::gSDK::StringTable[key] = std::vector<std::string>(8, text);
}

class Viewer {
 public:
  Viewer(const std::filesystem::path& resources, const std::filesystem::path& documents,
         std::filesystem::path out)
      : game_(
            {.launch = {.resources = resources.string(), .documents = documents.string()}, .headless = true}),
        out_(std::move(out)) {
    game_.Start();
    std::filesystem::create_directories(out_);
  }

  void Enter(const std::string& scene) {
    stage::map(scene);
    Seconds(3);  // the intro's fade and curtains
  }
  void Seconds(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) game_.Frame();
  }
  void Save(const std::string& name) {
    game_.video().Render();
    engine::SavePng(game_.video().ReadPixels(), (out_ / (name + ".png")).string());
    fmt::print("{}\n", name);
  }

 private:
  app::Game game_;
  std::filesystem::path out_;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Saves the interface's pictures as the game shows them"};
  std::filesystem::path resources, out = "looks";
  app.add_option("--resources", resources, "a baked resources folder")->required();
  app.add_option("--out", out, "where the pictures go");
  CLI11_PARSE(app, argc, argv);

  const std::filesystem::path documents = std::filesystem::temp_directory_path() / "interface_look";
  std::filesystem::create_directories(documents);
  Viewer viewer(resources, documents, out);
  AddLine("look_line", "My dear, a line of about this length shows how the words sit on the panel.");
  AddLine("look_caption", "The rain drums on the roof; the wipers count the seconds to the gate.");

  for (const Portrait& portrait : kPortraits) {
    const std::string scene = "look_" + portrait.key;
    stage::RegisterScene(
        scene, [key = portrait.key, scene] { return std::make_unique<LookScene>(scene, false, key); });
    viewer.Enter(scene);
    // The talk shows the window and the line; nothing steps it on, so each frame is set here in turn.
    modes::gInteraction.Add("look", {{.person = portrait.key, .say = {{.phrase = "look_line"}}}});
    modes::gInteraction.Setup();
    modes::gInteraction.Play("look");
    viewer.Seconds(0.6);
    for (const std::string& mood : portrait.moods) {
      modes::Interaction::SetPersonAnimation(mood, portrait.key);
      viewer.Seconds(0.1);
      viewer.Save(fmt::format("portrait_{}_{}", portrait.key, mood));
    }
  }
  for (const std::string& scene : kPhotoScenes) {
    stage::RegisterScene("look_" + scene, [scene] { return std::make_unique<LookScene>(scene, true, ""); });
    viewer.Enter("look_" + scene);
    ui::gPhotos.Enable(true);
    viewer.Seconds(1);
    viewer.Save("photo_" + scene);
  }
  AddLine("look_story", "Someone has been baking here, and not so long ago.");
  AddLine("task_look", "Find the listed objects");
  AddLine("prompt_look", "Too hot to touch. Something cold first?");
  for (const bool abandoned : {false, true}) {
    const std::string scene = abandoned ? "look_words_ab" : "look_words";
    stage::RegisterScene(scene,
                         [scene, abandoned] { return std::make_unique<LookScene>(scene, abandoned, ""); });
    viewer.Enter(scene);
    ui::ShowStoryText("look_story");
    ui::SetTaskLabel("look");
    ui::gPrompting.Show("look");
    viewer.Seconds(2.5);  // the panel drops in
    viewer.Save(abandoned ? "words_abandoned" : "words_light");
  }
  stage::RegisterScene("look_cutscene", [] { return std::make_unique<LookCutScene>(); });
  viewer.Enter("look_cutscene");
  viewer.Save("cutscene");
  return 0;
}
