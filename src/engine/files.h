#pragma once

// The game's two directories: the resources (read-only, shipped with the game) and the documents
// (writable: profiles and settings). Names are relative to their directory, with "/" between folders.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Directory { kResources, kDocuments };

// The resource directory: set by the app; until then "resources" beside the program.
void SetResourceDirectory(std::filesystem::path path);
const std::filesystem::path& ResourceDirectory();

// The documents directory: set by the app, or by default $XDG_DATA_HOME/when-the-circus-sleeps (or
// ~/.local/share/when-the-circus-sleeps). It is made on first use; a failure to make it is logged.
void SetDocumentsDirectory(std::filesystem::path path);
const std::filesystem::path& DocumentsDirectory();

// A name stays inside its directory: relative, not empty, and without a ".." part.
bool IsSafeName(std::string_view name);

// The system path of a name in the directory. For a resource, only when the file exists; for a
// document, whether or not it exists yet. An unsafe name gives nothing and is logged.
std::optional<std::filesystem::path> FilePath(std::string_view name, Directory directory);

// The whole content of a file; nothing when it cannot be opened or read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file with the text so that a crash or a full disk never leaves it half written: the text
// goes to a new file in the same folder, is synced, and then renamed over the old one. On any failure it
// logs why, returns false, and the old file stays as it was.
bool WriteFileSafely(const std::filesystem::path& path, std::string_view text);

}  // namespace engine
