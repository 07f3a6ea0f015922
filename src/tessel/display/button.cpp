/*
 * Builds push and toggle buttons and changes them later by name. Button attaches a ButtonFields to
 * a group, lets BuildPush or BuildToggle fill in images, label and callbacks, and registers the
 * group. Touches then reach PushButtonInput or ToggleButtonTouch through a closure on the group,
 * and both find their state in the attached fields. The setters look the button up through
 * FindButton and work on the same fields, doing nothing beyond a log line when the name is no
 * button.
 */
#include "tessel/display/button.h"

#include "engine/log.h"
#include "tessel/base/extends_math.h"
#include "tessel/base/strings.h"
#include "tessel/display/button_fields.h"
#include "tessel/display/sdk.h"

namespace tessel {
namespace {

// A button without a font of its own labels in the system face at 20 in white.
const FontSpec kDefaultLabelFont{.size = 20};

// The text is taken as it stands; looking up a string key is left to the callers, which is how
// SetButtonLabel can show raw text.
std::unique_ptr<engine::Text> LabelText(const ButtonDesc& desc, std::string_view text) {
  // value_or returns a copy, which the const reference keeps alive to the end of the function.
  const FontSpec& font = desc.font.value_or(kDefaultLabelFont);
  if (desc.font && !font.face) engine::Log("Button: Undefined font name in '{}'", desc.name);
  auto label = std::make_unique<engine::Text>();
  label->SetFont(FontFile(font.face), font.size);
  label->SetWrap(0, engine::TextAlign::kLeft);
  label->SetText(std::string(text));
  label->fill = font.color;
  return label;
}

// Keeps at most one label on a button: the old one leaves its parent before the new one goes in,
// and fields.text follows the new one. The reference may be empty on the first call.
engine::Text* ReplaceLabel(engine::Group& button, ButtonFields& fields, std::unique_ptr<engine::Text> label) {
  if (engine::Text* old = fields.text.get(); old && old->parent()) old->parent()->Remove(*old);
  auto* inserted = static_cast<engine::Text*>(button.Insert(std::move(label)));
  fields.text = engine::ObjectRef<engine::Text>(inserted);
  return inserted;
}

// Centred on the button with its top-left corner on whole pixels.
void LayOutPushLabel(engine::Group& button, ButtonFields& fields, const ButtonDesc& desc,
                     std::string_view text) {
  engine::Text* label = ReplaceLabel(button, fields, LabelText(desc, text));
  label->anchorX = 0;
  label->anchorY = 0;
  // With the anchors at 0 the position is the label's top-left corner: a width of 50.6 gives x =
  // -25.
  label->x = -static_cast<float>(math::round(label->width() / 2));
  label->y =
      -static_cast<float>(math::round(label->height() / 2)) + desc.font.value_or(kDefaultLabelFont).offset;
}

// Its left edge on the off image's left edge, its vertical centre at the offset.
void LayOutToggleLabel(engine::Group& button, ButtonFields& fields, const ButtonDesc& desc,
                       std::string_view text) {
  engine::Text* label = ReplaceLabel(button, fields, LabelText(desc, text));
  const engine::DisplayObject* off = fields.images[0].get();
  // Both the label and the image are placed by their centres: a label 60 wide on an image 100 wide
  // gets x = -20, so its left edge is at -50, where the image's is. Without an off image the left
  // edge falls on the button's centre.
  label->x = (label->width() - (off ? off->width() : 0)) / 2;
  label->y = desc.font.value_or(kDefaultLabelFont).offset;
}

// Touches map only to the first four inputs; kEnter and kLeave come from HoverButton.
ButtonInput InputOf(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::kBegan:
      return ButtonInput::kBegan;
    case engine::TouchPhase::kMoved:
      return ButtonInput::kMoved;
    case engine::TouchPhase::kEnded:
      return ButtonInput::kEnded;
    case engine::TouchPhase::kCancelled:
      // Leaves the switch, so that a value outside the enum also ends as kCancelled.
      break;
  }
  return ButtonInput::kCancelled;
}

// Adds ".png" and inserts the picture as a child. A hover target carries a reference back to its
// button, since the pointer meets the image and not the group. LoadWidgetImage stops the program
// on a missing picture, so the image is not tested here.
engine::ObjectRef<> AddImage(engine::Group& button, const std::string& path, engine::Directory root,
                             bool shown, bool hoverTarget) {
  auto image = LoadWidgetImage(path + ".png", root);
  image->visible = shown;
  if (hoverTarget) {
    ItemFields& fields = Fields(*image);
    fields.hoverMouse = true;
    fields.button = engine::ObjectRef<engine::Group>(&button);
  }
  return engine::ObjectRef<>(button.Insert(std::move(image)));
}

void BuildPush(engine::Group& button, ButtonFields& fields, const ButtonDesc& desc) {
  const auto& paths = desc.graphics;
  if (!paths.empty()) {
    // Both the normal and the over image are hover targets, because entering swaps one for the
    // other under the pointer. The pressed image is not.
    fields.images[0] = AddImage(button, gSDK::GetGraphicsAsset(paths[0]), desc.root, true, true);
    if (paths.size() > 1)
      fields.images[1] = AddImage(button, gSDK::GetGraphicsAsset(paths[1]), desc.root, false, false);
    if (paths.size() > 2) {
      fields.images[2] = AddImage(button, gSDK::GetGraphicsAsset(paths[2]), desc.root, false, true);
    } else {
      // The button then shows nothing while the pointer is over it.
      engine::Log("WARNING: Button without over image: {}", desc.name);
      fields.images[2] = engine::ObjectRef<>(button.Insert(std::make_unique<engine::Group>()));
    }
  }
  if (!desc.label.empty()) LayOutPushLabel(button, fields, desc, gSDK::GetString(desc.label));
  fields.press = desc.touch;
  fields.release = desc.command;
  fields.onEvent = desc.onEvent;
  fields.onButtonEnter = desc.onEnter;
  fields.onButtonLeave = desc.onLeave;
  // The closure is stored in the button itself, so it refers to it weakly; if the button is gone
  // the touch counts as unhandled.
  button.touch = [ref = engine::ObjectRef<engine::Group>(&button)](const engine::TouchEvent& event) {
    engine::Group* self = ref.get();
    if (!self) return false;
    return PushButtonInput(*self, InputOf(event.phase), &event);
  };
}

// Of the callbacks only `command` is kept; press, onEvent and the hover callbacks are not taken
// over for a toggle.
void BuildToggle(engine::Group& button, ButtonFields& fields, const ButtonDesc& desc) {
  // The children's order differs from the paths' order: off, pressed while off, on, pressed while on.
  constexpr std::size_t kPathOf[] = {0, 2, 1, 3};
  for (std::size_t i = 0; i < 4; ++i) {
    // With only the off and on paths given, slots 0 and 2 are filled and slots 1 and 3 stay empty,
    // which ShowImage tolerates.
    if (kPathOf[i] < desc.graphics.size()) {
      // Only the off image starts visible, matching the initial state of false.
      fields.images[i] = AddImage(button, gSDK::GetGraphicsAsset(desc.graphics[kPathOf[i]]),
                                  engine::Directory::kResources, i == 0, false);
    }
  }
  if (!desc.label.empty()) LayOutToggleLabel(button, fields, desc, gSDK::GetString(desc.label));
  fields.release = desc.command;
  button.touch = [ref = engine::ObjectRef<engine::Group>(&button)](const engine::TouchEvent& event) {
    engine::Group* self = ref.get();
    return self ? ToggleButtonTouch(*self, event) : false;
  };
}

// A registered button by name; an unknown name or another kind of object is reported.
std::pair<engine::Group*, ButtonFields*> FindButton(std::string_view operation, std::string_view name) {
  engine::DisplayObject* object = gSDK::GetObject(name);
  // The cast is sound because ButtonOf returns fields only for an object that is a group.
  if (ButtonFields* fields = ButtonOf(object)) return {static_cast<engine::Group*>(object), fields};
  engine::Log("{}: Unknown button name '{}'", operation, name);
  return {nullptr, nullptr};
}

}  // namespace

ButtonFields* ButtonOf(engine::DisplayObject* object) {
  return object && object->IsGroup() ? FieldsAs<ButtonFields>(*object) : nullptr;
}

// An empty reference is passed over, so callers need not know which pictures a button has.
void ShowImage(const engine::ObjectRef<>& image, bool shown) {
  if (engine::DisplayObject* object = image.get()) object->visible = shown;
}

bool Inside(const engine::Group& button, engine::Point point) {
  return button.ContentBounds().Contains(point);
}

std::unique_ptr<engine::DisplayObject> Button(const ButtonDesc& desc) {
  if (desc.name.empty()) {
    engine::Log("Button without name");
    return nullptr;
  }
  auto button = std::make_unique<engine::Group>();
  auto owned = std::make_unique<ButtonFields>();
  ButtonFields& fields = *owned;
  // The fields are attached before the builders run. Moving the pointer does not move the object,
  // so `fields` stays valid while the group owns it.
  button->attachment = std::move(owned);
  fields.font = desc.font;
  // Any type other than kRadio is built as a push button.
  if (desc.type == kRadio) {
    BuildToggle(*button, fields, desc);
  } else {
    BuildPush(*button, fields, desc);
  }
  fields.type = desc.type;
  button->x = desc.x;
  button->y = desc.y;
  fields.id = desc.id;
  fields.isActive = true;
  button->visible = desc.visible;
  button->name = desc.name;
  gSDK::AddObject(desc.name, button.get());
  return button;
}

void SetButtonLabel(std::string_view name, std::string_view text) {
  const auto [button, fields] = FindButton("SetButtonLabel", name);
  if (!button) return;
  // A descriptor with just the name and the stored font is enough, as the layout functions read
  // nothing else from it.
  ButtonDesc desc{.name = std::string(name), .font = fields->font};
  // A toggle's new label stands where its first one did, beside the images rather than over them.
  if (fields->type == kRadio) {
    LayOutToggleLabel(*button, *fields, desc, text);
  } else {
    LayOutPushLabel(*button, *fields, desc, text);
  }
}

// Sets the look and the state without running the release callback. Both pressed images are
// hidden, so the button also leaves any pressed look.
void SetButtonToggleState(std::string_view name, bool on) {
  const auto [button, fields] = FindButton("SetButtonToggleState", name);
  if (!button) return;
  ShowImage(fields->images[0], !on);
  ShowImage(fields->images[1], false);
  ShowImage(fields->images[2], on);
  ShowImage(fields->images[3], false);
  fields->state = on;
}

bool GetButtonToggleState(std::string_view name) {
  const auto [button, fields] = FindButton("GetButtonToggleState", name);
  // An unknown name gives false, the same answer as a toggle that is off.
  return button && fields->state;
}

void SetButtonActive(std::string_view name, bool flag) {
  const auto [button, fields] = FindButton("SetButtonActive", name);
  if (button) fields->isActive = flag;
}

}  // namespace tessel
