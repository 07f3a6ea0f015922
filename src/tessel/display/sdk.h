#pragma once

// The engine services that the game uses through gSDK: the clock, memory, the window mode, file paths,
// addresses, and the base directories and path prefix of every image and file operation.

#include <optional>
#include <string>
#include <string_view>

#include "engine/display_object.h"
#include "tessel/base/file_access.h"

namespace tessel::gSDK {

// The read-only resource directory, the default of every file and image operation, and the writable
// documents directory.
inline constexpr FileDirectory Resources = FileDirectory::kResources;
inline constexpr FileDirectory Documents = FileDirectory::kDocuments;

// A path prefix for images; empty for none.
inline std::string GraphicsAsset;
// The number of nameless windows built so far; never reset.
inline int GroupCounter = 0;

// Milliseconds since the application started, from the clock in force.
double GetTimer();

// There is no collector to run: "collect" does nothing and gives 0; "count" gives the kilobytes that the
// program has in use on its heap. Any other option gives 0.
double CollectGarbage(std::string_view option);

// A system information value: "textureMemoryUsed" (bytes of the textures alive); 0 for other keys.
double GetInfo(std::string_view key);

// The device orientation's name; the game is always drawn in landscape.
std::string GetOrientation();

// Desktop window mode: full screen or a normal window.
void SetScreenMode(bool full);
bool GetScreenMode();

// The system path of a file; nothing for a resource file that does not exist.
std::optional<std::string> GetFilePath(std::string_view name, FileDirectory dir = Resources);

// Hands an address to the system.
void OpenURL(std::string_view url);

// GraphicsAsset + "/" + path when the prefix is set, else the path itself.
std::string GetGraphicsAsset(std::string_view path);
// The path unchanged.
std::string GetAssetPath(std::string_view path);

// Hooks called after an object is written or an emitter made; nothing listens to them.
inline void SetObject(std::string_view /*name*/, engine::DisplayObject* /*object*/) {}
inline void SetDisplayObject(engine::DisplayObject* /*object*/) {}

// Loads the picture of an image file (a resource path with extension) ahead of use and keeps it for the
// rest of the run; gives the file name back.
std::string Preload(std::string_view file);

// Saves a picture of the named item as a PNG file in the documents directory. There is no photo library
// on this system: without a file it only logs.
bool SaveImage(std::string_view name, std::optional<std::string_view> file = {});

// The store's pages: the product page with "{id}" standing for the product, and the rating page. Both
// empty until the settings give them; an empty link opens nothing.
struct StoreLinkSettings {
  std::string productPage;
  std::string ratingPage;
};
inline StoreLinkSettings StoreLinks;

// Opens the address, or without one the store's rating page.
void RateApp(std::optional<std::string_view> url = {});
// Opens the store's page of the product.
void AppStore(std::string_view id);

}  // namespace tessel::gSDK
