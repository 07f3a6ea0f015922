// The lighting control room up behind the gallery, in the circus's good days. The pyrotechnician wants
// the ring lit for the evening show; Vera finds the tools for a torn cable, mends it in rubber gloves,
// gathers the parts of two searchlights and mounts them, and powers the room up at the big switch panel
// from the electrician's clue sheet. Then the stage lights come on, one after another.

#include "stage/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/game_effects.h"
#include "interface/interface_cursor.h"
#include "interface/interface_hint.h"
#include "interface/interface_inventory.h"
#include "interface/interface_prompting.h"
#include "interface/interface_zoom_windows.h"
#include "modes/game_interaction.h"
#include "modes/game_p_spy.h"
#include "modes/game_quest.h"
#include "scenes/lighting_control_room/control_panel.h"
#include "stage/scene_complete.h"
#include "stage/scene_layout.h"
#include "stage/scene_music.h"
#include "stage/scene_tasker.h"
#include "stage/scene_windows.h"
#include "stage/sound_folder.h"
#include "stage/task_creator.h"
#include "state/game_state.h"
#include "tessel/audio/audio_system.h"
#include "tessel/base/globals.h"
#include "tessel/base/random_source.h"
#include "tessel/display/effect_attach.h"
#include "tessel/display/game_window.h"
#include "tessel/display/item_ops.h"
#include "tessel/motion/effects.h"
#include "tessel/motion/item_helpers.h"

namespace scenes::lighting_control_room {
namespace {

using modes::gQuest;
using modes::QuestRelation;
using modes::Speech;
using modes::TalkPart;
using stage::TaskRecord;
using ui::gCursor;

constexpr std::string_view kName = "lighting_control_room";
// Every fade-in of a mended or mounted part.
constexpr double kAppearSeconds = 0.5;
// The stage lights: one every half second after the switch-on, each fading in over half a second.
constexpr double kLightStepSeconds = 0.5;
// Counted from the moment the lights are switched on to the moment the last waiting task may end.
constexpr double kPowerUpSeconds = 4;
constexpr double kSpotFadeSeconds = 3.5;

constexpr stage::SoundFolder Sfx{kName};

// Matches anywhere in the name, so "tumbler_switch_on_shadow" counts as a tumbler name too.
bool Contains(std::string_view name, std::string_view part) {
  return name.find(part) != std::string_view::npos;
}

bool IsColourGlass(std::string_view item) {
  return item.starts_with("color_glass_");
}

// The scene is one chain of tasks, and each repair stage sets gQuest up afresh for its own items.
// Using an item goes through OnUse to one handler per stage, which shows the result and marks the
// item as spent; the task's isDone then notices. The switch panel's state lives in panel_, and the
// window callbacks copy it to the screen.
class LightingControlRoom final : public stage::Scene {
 public:
  LightingControlRoom() : Scene({.name = std::string(kName), .abandoned = false, .transition = true}) {
    character = "pyrotechnician";
    stage::GameScene(*this);
  }

  // The close-ups' lists start empty and are filled here, so this must run before InitScene hands
  // them to the window manager.
  std::unique_ptr<engine::DisplayObject> Create() override {
    stage::BeginSceneItems();
    stage::AddSceneItems(tessel::gScriptPath + "layout.xml");
    stage::AddSceneGroup(tessel::gScriptPath, "control_panel", controlPanelGroup);
    stage::AddSceneGroup(tessel::gScriptPath, "drawer_3", drawer_3, {.shiftY = -64});
    stage::AddSceneGroup(tessel::gScriptPath, "drawer_5", drawer_5);
    stage::AddSceneGroup(tessel::gScriptPath, "drawer_6", drawer_6);
    stage::AddSceneGroup(tessel::gScriptPath, "drawer_7", drawer_7);
    stage::AddSceneGroup(tessel::gScriptPath, "drawer_8", drawer_8, {.shiftY = -64});
    stage::AddSceneGroup(tessel::gScriptPath, "paper", paper);
    return stage::EndSceneItems();
  }

  void InitScene() override {
    ui::gWindowManager.Init();
    ui::gWindowManager.AddWindow("control_panel", controlPanelGroup);
    for (const auto& [drawer, items] : Drawers()) ui::gWindowManager.AddWindow(drawer, *items);
    ui::gWindowManager.AddWindow("paper", paper);
    ui::gWindowManager.SetupWindow("control_panel",
                                   {.onOpen = [this] { OpenPanel(); },
                                    .onClick = [this](const std::string& item) { return ClickPanel(item); }});
    ui::gWindowManager.SetupWindow("paper", {.onOpen = [this] { OpenPaper(); }});
    ui::gWindowManager.Setup();
    // Stays locked until UseHandle fits the handle.
    ui::gWindowManager.LockWindow("control_panel", true);

    tessel::HideItem("handle");
    // The dice give 1..m, so the panel and its clue sheet are drawn anew whenever the scene is set
    // up.
    panel_.Init(state::gGameState.IsExpert(), [](int m) { return tessel::RandomInteger(m); });
    for (const char* tumbler : {"tumbler_switch_on", "tumbler_switch_off"})
      tessel::SetHoverMouse(tumbler, true);

    modes::gInteraction.Init();
    modes::gInteraction.Add("talk_1", talk_1);
    modes::gInteraction.Setup();

    stage::gSceneTasker.Init();
    stage::gSceneTasker.AddTasks(CreateTaskList());
    stage::gSceneTasker.Setup();

    // With false this hides the stage lights and spots and starts no timers.
    Light(false);
    // The mounted look of each part is a separate item, hidden here and shown by UseOnSearchlights
    // under the same built name.
    for (int glass = 1; glass <= 4; ++glass) {
      tessel::HideItem(Glass(glass) + "_place");
      tessel::HideItem(Glass(glass) + "_reflection");
    }
    for (int clamp = 1; clamp <= 4; ++clamp) tessel::HideItem("clamp_" + std::to_string(clamp) + "_fixed");
    for (const char* hidden :
         {"wire_linked", "wire_linked_selection", "wire_breakage_selection", "reeled_tape", "wire_plugged",
          "searchlight_1_light", "searchlight_1_light_yellow", "searchlight_2_light",
          "searchlight_1_selection", "searchlight_2_selection"})
      tessel::HideItem(hidden);
    // Silent, because this sets the starting state and no one has touched the lamp.
    SwitchTableLamp(false, /*audible=*/false);

    // The effect and its loop run until the pliers join the cable, which needs both handles to end
    // them.
    sparks_gfx = tessel::gSDK::StrikeGFX("electric_sparks", {.window = "background", .x = 526, .y = 577});
    sparks_sfx = tessel::PlaySound(Sfx("electric_sparks"), true);
    stage::PlaySceneMusic(kName);
  }

  void ProcessScene() override { stage::gSceneTasker.Process(); }

  void OnSceneDone() override { stage::SceneComplete(kName); }

  bool OnMouseClick(std::string_view item) override {
    // The table lamp is a toy outside the quest: it is answered before the tasks see the click, so
    // it can be toggled at any stage.
    if (item == "table_lamp") {
      SwitchTableLamp(!table_lamp, /*audible=*/true);
      return true;
    }
    return stage::gSceneTasker.ProcessClick(item);
  }

  // Handlers are tried in turn until one returns true. One that refuses with a remark returns
  // false as well, and the later ones are still asked; they look for other targets, so no second
  // remark follows.
  bool OnUse(std::string_view used, std::optional<std::string_view> target) override {
    if (!target) return false;
    return UseOnCable(used, *target) || UseOnSearchlights(used, *target) || UseHandle(used, *target);
  }

  // Only a free tumbler invites a hand.
  bool OnMouseEnter(std::string_view item) override {
    if (!IsTumbler(item) || !panel_.tumbler_unlocked()) return false;
    gCursor.Set(gCursor.type.PICKUP);
    return true;
  }

  bool OnMouseLeave(std::string_view item) override {
    if (!IsTumbler(item) || !panel_.tumbler_unlocked()) return false;
    gCursor.SetDefault();
    return true;
  }

 private:
  static bool IsTumbler(std::string_view item) {
    return item == "tumbler_switch_on" || item == "tumbler_switch_off";
  }
  static std::string Glass(int n) { return "color_glass_" + std::to_string(n); }

  // Gives pointers to the member lists, not copies, so the names and lists stay paired in one
  // place for both loops that walk the drawers.
  std::vector<std::pair<std::string, std::vector<std::string>*>> Drawers() {
    return {{"drawer_3", &drawer_3},
            {"drawer_5", &drawer_5},
            {"drawer_6", &drawer_6},
            {"drawer_7", &drawer_7},
            {"drawer_8", &drawer_8}};
  }

  // Tasks are listed in playing order. The searches come before the repairs that need their finds,
  // and each repair's onStart puts those finds into the inventory.
  std::vector<TaskRecord> CreateTaskList() {
    std::vector<TaskRecord> tasks;
    stage::gTaskCreator::Init(tasks);
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_intro");
    stage::gTaskCreator::Interaction(tasks, "talk_1");
    stage::gTaskCreator::PSpy(tasks, [this] { InitFirstSearch(); });
    // Taping is the last act on the cable, so the tape alone decides that the job is finished.
    stage::gTaskCreator::Add(tasks, {.name = "fix_wire_breakage",
                                     .onStart = [this] { StartCableRepair(); },
                                     .isDone = [] { return gQuest.IsItemUtilized("insulating_tape"); }});
    stage::gTaskCreator::PSpy(tasks, [this] { InitSecondSearch(); });
    // The two searchlights can be finished in either order; the task waits for both.
    stage::gTaskCreator::Add(tasks, {.name = "fix_illuminating_lamp",
                                     .onStart = [this] { StartSearchlightRepair(); },
                                     .isDone =
                                         [this] {
                                           return gQuest.IsRelationsEstablished(illuminating_lamp) &&
                                                  gQuest.IsRelationsEstablished(illuminating_lamp_2);
                                         }});
    // CheckDone must stand first in isDone. It refreshes the tumbler's lock on each poll; with the
    // operands swapped, the test would stop at the tumbler being off, and the lock would no longer
    // follow the switches from here. Clearing power_up at the end makes the next task wait for the
    // timer in Light.
    stage::gTaskCreator::Add(tasks, {.name = "power_up",
                                     .onStart = [this] { StartPowerUp(); },
                                     .isDone = [this] { return panel_.CheckDone() && panel_.tumbler_on(); },
                                     .onEnd = [this] { power_up = false; }});
    stage::gTaskCreator::Add(tasks, {.name = "callback",
                                     .onStart =
                                         [this] {
                                           ui::gHint.Show(false);
                                           // The panel stays in view for half a second with its
                                           // tumbler thrown, then closes before the lights come on
                                           // behind it. Light(true) starts the 4 s timer, so this
                                           // task lasts about 4.5 s in all.
                                           tessel::DelayedExec(0.5, [this] {
                                             ui::gWindowManager.CloseActiveWindow();
                                             ui::gWindowManager.UndetectAllWindows(true);
                                             Light(true);
                                           });
                                         },
                                     .isDone = [this] { return power_up; }});
    stage::gTaskCreator::Story(tasks, std::string(kName) + "_outro");
    stage::gTaskCreator::Callback(tasks, [this] { OnSceneDone(); });
    return tasks;
  }

  // The tools for the cable, one of each.
  static void InitFirstSearch() {
    modes::gPSpy.Init();
    // Each kind's count must agree with the items named in AddItems below.
    for (const char* kind : {"pliers", "insulating_tape", "rubber_gloves"}) modes::gPSpy.AddItemType(kind, 1);
    modes::gPSpy.AddItems({"pliers", "insulating_tape", "rubber_gloves"});
    modes::gPSpy.Setup();
  }

  // The searchlights' parts: four clamps, four colour glasses, the plug lead and the bulb.
  static void InitSecondSearch() {
    modes::gPSpy.Init();
    // The counts add up to the ten items listed below: 4 + 4 + 1 + 1.
    modes::gPSpy.AddItemType("clamp", 4);
    modes::gPSpy.AddItemType("color_glass", 4);
    modes::gPSpy.AddItemType("wires_13", 1);
    modes::gPSpy.AddItemType("lamp", 1);
    modes::gPSpy.AddItems({"clamp_1", "clamp_2", "clamp_3", "clamp_4", "wires_13", "lamp", "color_glass_1",
                           "color_glass_2", "color_glass_3", "color_glass_4"});
    modes::gPSpy.Setup();
  }

  // ---- the torn cable ----

  void StartCableRepair() {
    gQuest.Init();
    for (const char* tool : {"pliers", "insulating_tape"}) ui::gInventory.AddItem(tool);
    // The gloves are worn as the tool while another item is used, and Gloved() looks for them in
    // that place.
    ui::gInventory.AddItem("rubber_gloves", /*toolable=*/true);
    // The gloves have no entry in wire_breakage, so they are added to the quest by themselves.
    gQuest.AddItem("rubber_gloves");
    gQuest.AddRelations(wire_breakage);
    // All three were found in the search, hence picked from the start. The string_view makes the
    // comparison go by text; two plain char pointers would be compared by address.
    for (const char* tool : {"pliers", "insulating_tape", "rubber_gloves"})
      gQuest.SetupItem(tool, {.picked = true, .tool = std::string_view(tool) == "rubber_gloves"});
    // A click on the joined cable earns its remark until the tape is on; after that the key is
    // empty.
    gQuest.Setup({.onPrompting = [](std::string_view item) -> std::string {
      if (item == "wire_breakage") return "wire_breakage";
      if (item == "wire_linked" && !gQuest.IsItemUtilized("insulating_tape")) return "wire_linked";
      return {};
    }});
    ui::gHint.Set([] { ui::HintItemEffect("wire_breakage"); });
  }

  static bool Gloved() { return ui::gInventory.toolItem() == "rubber_gloves"; }

  // The two steps keep their order through the pictures: wire_linked, the tape's target, is hidden
  // until the pliers have joined the cable. Bare hands get a remark and false, and nothing has
  // changed by then, so the same use can be tried again with the gloves on.
  bool UseOnCable(std::string_view used, std::string_view target) {
    if (used == "pliers" && target == "wire_breakage") {
      if (!Gloved()) {
        ui::gPrompting.Show("rubber_gloves");
        return false;
      }
      tessel::ShowItem("wire_linked", kAppearSeconds);
      tessel::HideItem("wire_breakage");
      // The joined cable stops sparking at once, while the sound below takes 2 s to fade.
      tessel::gSDK::EnableGFX(sparks_gfx, false);
      // The pliers leave the inventory and are laid back in the case; the tape is used up and does
      // not come back.
      gQuest.TakeAwayItem("pliers");
      gQuest.ReturnItem("pliers", "case");
      tessel::StopSound(sparks_sfx, 2);
      return true;
    }
    if (used == "insulating_tape" && target == "wire_linked") {
      if (!Gloved()) {
        ui::gPrompting.Show("rubber_gloves");
        return false;
      }
      tessel::ShowItem("reeled_tape", kAppearSeconds);
      gQuest.TakeAwayItemRelation("insulating_tape", "wire_linked");
      gQuest.TakeAwayItem("insulating_tape");
      // The gloves come off and are laid down where they were found, not put back in the bag.
      ui::gInventory.DropToolItem();
      gQuest.ReturnItem("rubber_gloves", "background");
      return true;
    }
    return false;
  }

  // ---- the two searchlights ----

  void StartSearchlightRepair() {
    for (const auto& [drawer, items] : Drawers()) ui::gWindowManager.UndetectWindow(drawer, true);
    gQuest.Init();
    // The lists lamp_1 and lamp_2 feed the inventory, the relations and the setup below.
    // UseOnSearchlights and SearchlightPrompt name the same parts themselves, so a part moved from
    // one searchlight to the other must be changed there too.
    for (const std::string& item : lamp_2) ui::gInventory.AddItem(item);
    for (const std::string& item : lamp_1) ui::gInventory.AddItem(item);
    std::vector<QuestRelation> relations;
    for (const std::string& item : lamp_1) relations.push_back({.item = item, .target = illuminating_lamp});
    for (const std::string& item : lamp_2) relations.push_back({.item = item, .target = illuminating_lamp_2});
    gQuest.AddRelations(relations);
    // The parts come from the second search, so each starts as picked.
    for (const QuestRelation& relation : relations) gQuest.SetupItem(relation.item, {.picked = true});
    gQuest.Setup({.onPrompting = [this](std::string_view item) { return SearchlightPrompt(item); }});
    // Points at the first searchlight until all its parts are on, then at the second. The choice
    // is made when the hint is asked for.
    ui::gHint.Set([this] {
      ui::HintItemEffect(gQuest.IsRelationsEstablished(illuminating_lamp) ? illuminating_lamp_2
                                                                          : illuminating_lamp);
    });
  }

  // True as soon as one of the items is still waiting to be mounted.
  static bool AnyUnused(std::initializer_list<std::string_view> items) {
    for (std::string_view item : items)
      if (!gQuest.IsItemUtilized(item)) return true;
    return false;
  }

  // Names the first thing still missing, in the order lead, glasses, clamps for the first
  // searchlight and bulb, clamps for the second. With the lead and all four glasses on but clamp_3
  // unused, the key is "fixate_wires". A finished searchlight gives no remark.
  std::string SearchlightPrompt(std::string_view item) const {
    if (item == illuminating_lamp) {
      if (!gQuest.IsItemUtilized("wires_13")) return "plug_wire";
      if (AnyUnused({"color_glass_1", "color_glass_2", "color_glass_3", "color_glass_4"}))
        return "glass_missing";
      if (AnyUnused({"clamp_1", "clamp_3"})) return "fixate_wires";
    } else if (item == illuminating_lamp_2) {
      if (!gQuest.IsItemUtilized("lamp")) return "lamp_missing";
      if (AnyUnused({"clamp_2", "clamp_4"})) return "fixate_wires";
    }
    return {};
  }

  // Shows the mounted pictures, then spends the part, which is what the relations and prompts look
  // at.
  static void Mount(std::string_view used, std::initializer_list<std::string> shown) {
    for (const std::string& item : shown) tessel::ShowItem(item, kAppearSeconds);
    gQuest.TakeAwayItem(used);
  }

  // Clamps 1 and 3 belong to the first searchlight, 2 and 4 to the second. The second takes its
  // parts in any order; the first takes nothing before its plug lead. A refusal returns false and
  // leaves the part unspent.
  bool UseOnSearchlights(std::string_view used, std::string_view target) {
    const std::string item(used);
    const bool odd_clamp = used == "clamp_1" || used == "clamp_3";
    const bool even_clamp = used == "clamp_2" || used == "clamp_4";
    if (target == illuminating_lamp_2) {
      if (used == "lamp") {
        Mount(used, {"searchlight_2_light"});
        return true;
      }
      if (even_clamp) {
        Mount(used, {item + "_fixed"});
        return true;
      }
      // A clamp of the other searchlight earns a remark; anything else that does not fit is
      // refused in silence.
      if (odd_clamp) ui::gPrompting.Show("not_applicable");
      return false;
    }
    if (target != illuminating_lamp) return false;
    if (used == "wires_13") {
      Mount(used, {"wire_plugged", "searchlight_1_light"});
      return true;
    }
    // Stands before the tests for glasses and clamps, so whatever else is used on the first
    // searchlight while the lead is out gets this remark.
    if (!gQuest.IsItemUtilized("wires_13")) {
      ui::gPrompting.Show("plug_wire");
      return false;
    }
    if (IsColourGlass(used)) {
      // The fourth glass also turns the beam yellow, so it shows a third picture.
      if (used == "color_glass_4")
        Mount(used, {item + "_place", item + "_reflection", "searchlight_1_light_yellow"});
      else
        Mount(used, {item + "_place", item + "_reflection"});
      return true;
    }
    if (odd_clamp) {
      Mount(used, {item + "_fixed"});
      return true;
    }
    if (even_clamp) ui::gPrompting.Show("not_applicable");
    return false;
  }

  // ---- the switch panel ----

  void StartPowerUp() {
    // The handle is the only quest item of this stage. It opens the panel, and the rest is judged
    // by panel_ and not by relations.
    gQuest.Init();
    gQuest.AddItem("control_panel_handle");
    gQuest.Setup({.onPrompting = [this](std::string_view item) -> std::string {
      return item == "control_panel" && !handle_fitted ? "control_panel" : "";
    }});
    ui::gHint.Set([this] { PanelHint(); });
  }

  // Fitting the handle unlocks the close-up and, through handle_fitted, silences the remark about
  // the closed panel.
  bool UseHandle(std::string_view used, std::string_view target) {
    if (used != "control_panel_handle" || target != "control_panel") return false;
    handle_fitted = true;
    ui::gWindowManager.LockWindow("control_panel", false);
    tessel::ShowItem("handle");
    gQuest.TakeAwayItem("control_panel_handle");
    return true;
  }

  // Goes from the first thing needed to the last: find the handle, throw the tumbler if all lamps
  // glow, look at the panel once, then read the clue sheet. CheckDone also refreshes the lock
  // here. When the lamps glow, the tumbler is shown if the panel is open, otherwise the panel
  // itself.
  void PanelHint() {
    const bool open = ui::gWindowManager.GetActiveWindow() == "control_panel";
    if (!gQuest.IsItemPicked("control_panel_handle")) {
      ui::HintItemEffect("control_panel_handle");
    } else if (panel_.CheckDone()) {
      ui::HintItemEffect(open ? "tumbler_switch_off" : "control_panel");
    } else if (!panel_.was_open) {
      ui::HintItemEffect("control_panel");
    } else {
      ui::HintItemEffect("paper");
    }
  }

  // The tumbler has a picture and a shadow for each position, and exactly one pair is enabled.
  void ShowTumbler() const {
    const bool on = panel_.tumbler_on();
    tessel::EnableItems({{"tumbler_switch_off", !on},
                         {"tumbler_switch_off_shadow", !on},
                         {"tumbler_switch_on", on},
                         {"tumbler_switch_on_shadow", on}});
  }

  void RefreshGlow() const {
    for (Lamp lamp : kLamps)
      tessel::EnableItem(std::string(LampName(lamp)) + "_light_glow", panel_.Glows(lamp));
  }

  // Copies the whole of panel_ to the screen at each opening; clicks afterwards update just what
  // they change. Frame 1 is a switch that is on, 0 one that is off.
  void OpenPanel() {
    ShowTumbler();
    for (Lamp lamp : kLamps)
      for (SwitchId id : panel_.Switches(lamp)) tessel::SetFrame(SwitchName(id), panel_.At(id).on ? 1 : 0);
    RefreshGlow();
    // Moves the hint from the panel on to the clue sheet.
    panel_.was_open = true;
    // In expert mode no switch is preset, so the covers go away and leave all of them free.
    if (panel_.expert())
      for (const std::string& block : blocks) tessel::HideItem(block);
  }

  bool ClickPanel(std::string_view item) {
    // A cover swallows the click, so it goes no further.
    if (item.starts_with("block_")) return true;
    if (Contains(item, "switch_ani")) {
      const auto id = ParseSwitch(item);
      // A preset switch, or a name that is no switch, ends the click without a sound or a change.
      if (!id || !panel_.Flip(*id)) return true;
      tessel::PlaySound(Sfx("switch"));
      tessel::SetFrame(SwitchName(*id), panel_.At(*id).on ? 1 : 0);
      // One switch can light or darken its lamp, so the glows are shown again after each flip.
      RefreshGlow();
      return true;
    }
    // The lock is the one stored by the latest CheckDone. A click on a locked tumbler falls
    // through to false.
    if (Contains(item, "tumbler_switch_") && panel_.tumbler_unlocked()) {
      tessel::PlaySound(Sfx("tumbler"));
      panel_.ThrowTumbler();
      ShowTumbler();
      // The picture under the pointer has just been swapped for the other position, so the pickup
      // cursor is taken back here without waiting for a leave event.
      gCursor.SetDefault();
      return true;
    }
    return false;
  }

  // The sheet tells every free switch's wanted position by the set its symbol belongs to.
  void OpenPaper() const {
    for (Lamp lamp : kLamps)
      for (SwitchId id : panel_.Switches(lamp)) {
        const std::string clue = ClueName(id);
        // A switch wanted off with off-symbol 2 shows frame 2 + 8 - 1 = 9. Presets get a frame
        // too, but their clue is disabled in the next line.
        tessel::SetFrame(clue, panel_.ClueFrame(id));
        tessel::EnableItem(clue, !panel_.IsPreset(id));
      }
  }

  // ---- the lights ----

  void Light(bool on) {
    tessel::EnableItems(lights, on);
    tessel::EnableItems(spot_lights, on);
    if (!on) return;
    tessel::DelayedExec(kPowerUpSeconds, [this] { power_up = true; });
    for (const std::string& spot : spot_lights) tessel::gEffects::Fade(spot, kSpotFadeSeconds, {}, 1);
    for (std::size_t k = 0; k < lights.size(); ++k) {
      const std::string light = lights[k];
      // The lights were all enabled above, so each is made transparent now and stays unseen until
      // its turn.
      tessel::SetAlpha(light, 0);
      // The first light starts at 0.5 s and the tenth at 5 s. The name is captured by value
      // because the loop's variable is gone by then.
      tessel::DelayedExec(static_cast<double>(k + 1) * kLightStepSeconds,
                          [light] { tessel::gEffects::Fade(light, kAppearSeconds, 0, 1); });
    }
  }

  // Keeps the flag and the picture together; OnMouseClick passes the opposite of the flag to
  // toggle.
  void SwitchTableLamp(bool on, bool audible) {
    table_lamp = on;
    tessel::EnableItem("table_lamp_light", on);
    if (audible) tessel::PlaySound(Sfx("table_lamp"));
  }

  // The close-ups' items, each list with its shade.
  std::vector<std::string> controlPanelGroup, drawer_3, drawer_5, drawer_6, drawer_7, drawer_8, paper;

  const std::string illuminating_lamp = "searchlight_1";
  const std::string illuminating_lamp_2 = "searchlight_2";
  // The second target comes into view through the first pair, so the pliers have to be used before
  // the tape.
  const std::vector<QuestRelation> wire_breakage{{.item = "pliers", .target = "wire_breakage"},
                                                 {.item = "insulating_tape", .target = "wire_linked"}};
  const std::vector<std::string> lamp_1{"clamp_1",       "clamp_3",       "wires_13",     "color_glass_1",
                                        "color_glass_2", "color_glass_3", "color_glass_4"};
  const std::vector<std::string> lamp_2{"lamp", "clamp_2", "clamp_4"};
  std::string sparks_gfx;
  int sparks_sfx = -1;
  bool table_lamp = false;
  // Stays true once the handle is on, and no method sets it back.
  bool handle_fitted = false;

  ControlPanel panel_;
  const std::vector<std::string> blocks{"block_1", "block_2", "block_3"};
  const std::vector<std::string> lights{"blue_light",  "dark_blue_light", "dark_green_light", "orange_light",
                                        "pink_light",  "yellow_light",    "green_light_1",    "green_light_2",
                                        "red_light_1", "red_light_2"};
  const std::vector<std::string> spot_lights{"lights_spot_left", "lights_spot_right"};
  // Turns true when the timer in Light runs out, not when the tumbler is thrown; the callback task
  // waits for it.
  bool power_up = false;

  std::vector<TalkPart> talk_1{
      {.person = "pyrotechnician",
       .say = {Speech{.phrase = "talk_fire_performer_1"}, Speech{.phrase = "talk_fire_performer_2"}}}};
};

}  // namespace

std::unique_ptr<stage::Scene> Make() {
  return std::make_unique<LightingControlRoom>();
}

}  // namespace scenes::lighting_control_room
