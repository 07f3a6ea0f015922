/*
 * Shows a scrolling list of games whose data and pictures come from the configured site and are
 * cached in the documents folder. MoreGamesLayout goes first: it fetches the list and makes the
 * window. SetupMoreGames then builds the entries into that window, which must be registered by
 * then, sorts them and calls UpdateMoreGames to measure the scroll range. ProcessMoreGames moves
 * the list a step per call. Objects are found again by name, and names_, descriptions_ and
 * priorities_ are parallel, so they must change together.
 */
#include "side/more_games.h"

#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/texture_loader.h"
#include "tessel/base/extends_math.h"
#include "tessel/base/globals.h"
#include "tessel/base/screen_metrics.h"
#include "tessel/display/builders.h"
#include "tessel/display/registry.h"
#include "tessel/display/text_item.h"
#include "tessel/display/text_item_fonts.h"

namespace tessel::moregames {
namespace {

constexpr std::string_view kContainer = "moregames_container_layout";
constexpr std::string_view kGamesPath = "games/";
constexpr std::string_view kIconsPath = "images/games/";
constexpr std::string_view kStoresPath = "images/";
constexpr float kDescriptionWidth = 270;
constexpr float kDescriptionHeight = 350;
constexpr float kEntryHeight = 400;
constexpr float kGap = 50;
constexpr float kGlidePixelsPerSecond = 512;

bool DocumentExists(std::string_view file) {
  const auto path = engine::FilePath(file, engine::Directory::kDocuments);
  std::error_code error;
  // The error_code overload reports a failed check as false instead of throwing.
  return path && std::filesystem::is_regular_file(*path, error);
}

float VisibleWidth() {
  return getScreen.right - getScreen.left;
}
float VisibleHeight() {
  return getScreen.bottom - getScreen.top;
}

// The list's own face, "arial", is the system's sans-serif one.
FontSpec ListFont(engine::Color color) {
  // The static runs the registration once, at the first call, before a font with this face is
  // handed out.
  static const bool entered = (SetFontFile("arial", FontFile(std::string(kSystemFont))), true);
  (void)entered;
  return {.face = "arial", .size = 20, .color = color};
}

std::unique_ptr<engine::DisplayObject> Description(const std::string& name, const std::string& text,
                                                   float w) {
  auto item = Text({.name = name, .font = ListFont({1, 1, 1, 1}), .w = w, .h = kDescriptionHeight});
  if (item) SetLabel(name, text);
  return item;
}

}  // namespace

MoreGames::MoreGames(HttpClient& client, Settings settings)
    : client_(client), settings_(std::move(settings)) {}

// Files are stored under their bare name whatever the path on the site, so the list, icons and
// store pictures share one folder. On failure the copy from an earlier run stays in place.
bool MoreGames::Download(std::string_view path, std::string_view file) {
  if (!online_) return false;
  const auto body = client_.Get(settings_.site + std::string(path) + std::string(file));
  if (!body) return false;
  const auto target = engine::FilePath(file, engine::Directory::kDocuments);
  // Only a whole answer replaces the cached file, and the replacement is atomic.
  return target && engine::WriteFileSafely(*target, *body);
}

std::unique_ptr<engine::DisplayObject> MoreGames::MoreGamesLayout(std::optional<std::string_view> filter) {
  // One request to the site itself decides for the whole layout: if it fails, Download returns at
  // once, sparing a wait for a timeout per file.
  online_ = !settings_.site.empty() && client_.Get(settings_.site).has_value();
  // The result is not needed, because an older cached list serves as well as a new one.
  Download(kGamesPath, kListFile);
  // Stays empty when the list is missing or unreadable, which SetupMoreGames takes as failure.
  games_.reset();
  if (DocumentExists(kListFile)) {
    const auto path = engine::FilePath(kListFile, engine::Directory::kDocuments);
    if (const auto text = engine::ReadFile(*path)) games_ = ParseGameList(*text);
    if (!games_) engine::Log("moregames: the list {} cannot be read", kListFile);
  }
  names_.clear();
  descriptions_.clear();
  priorities_.clear();
  failed_ = false;
  offset_ = target_ = 0;
  released_ = true;
  // Without a filter the store chosen earlier stays in force.
  if (filter && !filter->empty()) store = std::string(*filter);

  // Both handlers set released_ and return true; ProcessMoreGames reads the flag to choose between
  // dragging and gliding. They hold this, so the object must stay in place for as long as the
  // window can be touched.
  auto touch = GameItem({.name = "scroll_touch",
                         .trigger = true,
                         .w = 1024,
                         .h = 1024,
                         .command = [this] { return !(released_ = false); },
                         .touchRelease = [this] { return (released_ = true); }});
  return Window({.name = std::string(kContainer),
                 .x = 0,
                 .y = 384 - 512,
                 .w = 1024,
                 .h = 1024,
                 .children = {std::move(touch)}});
}

// Needs games_ to be set. Returns false, adding nothing to the list, when a name, file, picture or
// object is not usable; the caller then goes on to the next row.
bool MoreGames::BuildEntry(std::size_t row) {
  const GameTable& games = *games_;
  const std::string& icon = Cell(games, "icon", row);
  const std::string& storeName = Cell(games, "store", row);
  // Both become file names: anything but a plain name leaves the row out.
  if (!IsPlainName(icon) || !IsPlainName(storeName)) {
    engine::Log("moregames: row {} names a file that is not a plain name", row + 1);
    return false;
  }
  const std::string iconFile = icon + "_small.jpg";
  const std::string storeFile = storeName + ".png";
  // An icon marked as new is fetched again even when cached, while a store picture is fetched only
  // when absent. If the fetch fails, the cached icon is still used.
  if (!DocumentExists(iconFile) || Cell(games, "new", row) == "yes") Download(kIconsPath, iconFile);
  if (!DocumentExists(storeFile)) Download(kStoresPath, storeFile);
  if (!DocumentExists(iconFile) || !DocumentExists(storeFile)) return false;

  // A picture that does not decode drops its entry; the probe also keeps the textures for the build.
  const auto iconPath = engine::FilePath(iconFile, engine::Directory::kDocuments);
  const auto storePath = engine::FilePath(storeFile, engine::Directory::kDocuments);
  const auto iconTexture = engine::LoadTexture(iconPath->string());
  const auto storeTexture = engine::LoadTexture(storePath->string());
  if (!iconTexture || !storeTexture) {
    engine::Log("moregames: the pictures of '{}' cannot be shown", icon);
    return false;
  }
  // The number keeps names apart when rows share an icon: "chess" built after two other entries
  // becomes "chess_3".
  const std::string name = icon + "_" + std::to_string(names_.size() + 1);
  auto image = Bitmap({.name = name + "_image", .image = iconFile, .root = FileDirectory::kDocuments});
  // A copy, because the button can outlive this table: the next MoreGamesLayout resets games_.
  const std::string appId = Cell(games, "app_id", row);
  // The callback is captured by reference, so a press calls whichever one SetupMoreGames was given
  // last.
  auto button = GameItem({.name = name + "_button",
                          .graphics = storeFile,
                          .root = FileDirectory::kDocuments,
                          .touchRelease = [&callback = callback_, appId] {
                            if (callback) callback(appId);
                            return true;
                          }});
  if (!image || !button) return false;
  // An image 200 wide gives a bar of 200 + 270 + 10 = 480.
  const float barWidth = image->width() + kDescriptionWidth + 10;
  auto bar = Window({.name = name + "_name",
                     .x = 0,
                     .y = -40,
                     .children = {RectItem({.name = name + "_name_background",
                                            .w = barWidth,
                                            .h = 30,
                                            .color = engine::Color{80 / 255.f, 0, 0, 1}}),
                                  Text({.name = name + "_name_text",
                                        .font = ListFont({1, 215 / 255.f, 0, 1}),
                                        .x = 10 + barWidth / 2,
                                        .y = 4 + 15})}});
  SetLabel(name + "_name_text", Cell(games, "name", row));
  const std::string& description = Cell(games, "description", row);
  auto entry = Window(
      {.name = name,
       .children = {std::move(image), Description(name + "_description", description, kDescriptionWidth),
                    std::move(button), std::move(bar)}});
  // The cast also gives null when no object has that name, so one test covers a missing window
  // too.
  auto* container = dynamic_cast<engine::Group*>(gSDK::GetObject(kContainer));
  if (!container) return false;
  container->Insert(std::move(entry));
  // The entry is inserted and recorded before LayOut runs, since LayOut finds the parts by name
  // and takes the description text from these lists.
  names_.push_back(name);
  descriptions_.push_back(description);
  // A cell that does not start with a number counts as priority 0.
  priorities_.push_back(std::strtod(Cell(games, "priority", row).c_str(), nullptr));
  LayOut(name);
  return true;
}

void MoreGames::SetupMoreGames(std::function<void(std::string_view appId)> callback) {
  callback_ = std::move(callback);
  if (!games_) {
    failed_ = true;
    return;
  }
  const auto icons = games_->find("icon");
  // The icon column sets the number of rows.
  const std::size_t rows = icons == games_->end() ? 0 : icons->second.size();
  for (std::size_t row = 0; row < rows; ++row) {
    if (store == "all" || store == Cell(*games_, "store", row)) BuildEntry(row);
  }
  // A stable sort by priority: equal ones keep their build order.
  for (std::size_t pass = 0; pass + 1 < names_.size(); ++pass) {
    for (std::size_t i = 0; i + 1 < names_.size() - pass; ++i) {
      if (priorities_[i + 1] < priorities_[i]) {
        std::swap(priorities_[i], priorities_[i + 1]);
        std::swap(names_[i], names_[i + 1]);
        std::swap(descriptions_[i], descriptions_[i + 1]);
      }
    }
  }
  UpdateMoreGames();
}

void MoreGames::LayOut(const std::string& name) const {
  engine::DisplayObject* image = gSDK::GetObject(name + "_image");
  engine::DisplayObject* description = gSDK::GetObject(name + "_description");
  engine::DisplayObject* button = gSDK::GetObject(name + "_button");
  engine::DisplayObject* bar = gSDK::GetObject(name + "_name");
  if (!image || !description || !button || !bar) return;
  float w = kDescriptionWidth;
  // On a visible width of 400 an image of 200 leaves 400 - 200 - 10 = 190 for the text.
  if (kDescriptionWidth + image->width() + 10 > VisibleWidth()) w = VisibleWidth() - image->width() - 10;
  const auto* fields = FieldsAs<TextFields>(*description);
  // The text is rebuilt only when its width changes. The same inputs give the same float, so an
  // exact comparison is enough.
  if (!fields || !fields->w || *fields->w != w) {
    auto* entry = description->parent();
    // The index is taken before the removal so that the new text goes back to the same place among
    // its siblings.
    const auto index = entry ? entry->IndexOf(description) : std::nullopt;
    const auto found = std::find(names_.begin(), names_.end(), name);
    const std::string text = found == names_.end() ? "" : descriptions_[found - names_.begin()];
    gSDK::RemoveObject(name + "_description");
    if (entry) entry->Insert(Description(name + "_description", text, w), index);
    // The old pointer is of no use after the removal, so the new object is looked up.
    description = gSDK::GetObject(name + "_description");
    if (!description) return;
  }
  bar->x = 0;
  bar->y = -40;
  description->x = image->x + image->width() - 10;
  description->y = image->y + 50;
  button->x = button->width() / 2;
  button->y = button->height() / 2 + image->height() + 10;
}

// Call it again when the visible area changes: it lays the entries out anew and derives the scroll
// range from the current size.
void MoreGames::UpdateMoreGames() {
  if (failed_) return;
  for (const std::string& name : names_) LayOut(name);
  listWidth_ = 0;
  entryHeight_ = 0;
  if (!names_.empty()) {
    if (engine::DisplayObject* bar = gSDK::GetObject(names_.front() + "_name_background")) {
      listWidth_ = bar->width();
    }
    entryHeight_ = kEntryHeight;
  }
  if (engine::DisplayObject* container = gSDK::GetObject(kContainer)) {
    container->x = (VisibleWidth() - listWidth_) / 2 - getScreen.shift.x + 2 * getScreen.left;
    container->y = -getScreen.shift.y + 2 * getScreen.top;
  }
  const int count = static_cast<int>(names_.size());
  // The test for 0 also avoids dividing by an entry height of 0. A visible height of 900 holds 900
  // / 400, rounded down to 2.
  visibleCount_ = count == 0 ? 0 : static_cast<int>(std::floor(VisibleHeight() / entryHeight_));
  // A single entry counts as visible even on a screen lower than the entry.
  if (count == 1) visibleCount_ = 1;
  gap_ = kGap;
  scrollMax_ = (entryHeight_ + gap_) / 2;
  // The pitch is 400 + 50 = 450, so scrollMax_ is 225. With 5 entries and 1 visible, scrollMin_ is
  // -450 * 5 + 225 = -2025, half a pitch beyond the last resting place at -1800.
  scrollMin_ = -(entryHeight_ + gap_) * static_cast<float>(count - visibleCount_ + 1) + scrollMax_;
}

// Moves the offset first, then places the entries, and last picks the resting place that the next
// call glides to.
void MoreGames::ProcessMoreGames() {
  if (failed_) return;
  if (released_) {
    offset_ = static_cast<float>(math::delta(offset_, target_, gDeltaTime * kGlidePixelsPerSecond));
  } else {
    offset_ += gApplication.MouseDeltaY;
  }
  offset_ = math::clamp(offset_, scrollMin_, scrollMax_);
  const float pitch = entryHeight_ + gap_;
  for (std::size_t k = 1; k <= names_.size(); ++k) {
    if (engine::DisplayObject* entry = gSDK::GetObject(names_[k - 1])) {
      entry->x = 0;
      // At offset 0 the first entry is at 50 and the second at 2 * 50 + 400 = 500.
      entry->y = static_cast<float>(k) * gap_ + static_cast<float>(k - 1) * entryHeight_ + offset_;
    }
  }
  // The pitch is the divisor below.
  if (pitch <= 0) return;
  // Rounds to the nearest entry: offset -700 over 450 is about -1.56, which gives top 2 and a
  // target of -900.
  int top = -static_cast<int>(std::floor(offset_ / pitch + 0.5f));
  top = std::min(top, static_cast<int>(names_.size()) - visibleCount_);
  // Comes after the upper bound, which is negative when fewer entries exist than fit on the
  // screen.
  top = std::max(top, 0);
  target_ = -static_cast<float>(top) * pitch;
}

}  // namespace tessel::moregames
