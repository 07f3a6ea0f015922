#pragma once

// Text files and the image-extension table. Resources are read-only; documents are the player's files.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "tessel/base/file_access.h"

namespace tessel::gSDK {

// The decoded "extensions.json": image path without extension -> extension without its dot. Start-up
// fills it; empty when the file is missing or does not decode.
inline std::map<std::string, std::string, std::less<>> FileExtension;

// The whole text of the file; "" when the name has no path in the directory, and "" with the message
// "ReadTextFile: Missing file '<path>'" when the path exists but the file cannot be read.
std::string ReadTextFile(std::string_view name, FileDirectory directory = FileDirectory::kResources);

// Replaces the file at the full path with the text through the safe write: a failed write is reported
// ("WriteTextFile: Missing file '<path>'"), leaves the old file whole and answers false.
bool WriteTextFile(const std::filesystem::path& path, std::string_view text);

// Whether the name has a path in the resource directory.
bool IsFileExists(std::string_view name);

// "." + the extension that FileExtension gives for exactly this path, else the fallback.
std::string SelectFileExtension(std::string_view path, std::string_view fallback);

}  // namespace tessel::gSDK
