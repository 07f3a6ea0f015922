#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "resources.h"

namespace baker {

class ThreadPool;

// Where the project and its baked resources are, and how to bake.
struct Project {
  std::filesystem::path root;       // the checkout: holds assets/ and scenes/
  std::filesystem::path resources;  // build/resources
  std::filesystem::path cache;
  int scale = 2;
  int jpeg_quality = 90;
};

struct SourceResult {
  Written written;
  std::vector<std::filesystem::path> inputs;  // every file the bake read
  bool cached = false;
};

// Bakes one picture of scenes/<scene>/ (or takes it from the cache) and installs it into the resources.
// `previous` lists what the last install of the same source left there.
SourceResult BakeSource(const std::filesystem::path& svg, const Project& project, ThreadPool& pool,
                        const std::vector<std::string>& previous);

// Bakes the object library: the inventory's icon sheet and the reward pictures.
SourceResult BakeLibrary(const std::filesystem::path& objects, const Project& project, ThreadPool& pool,
                         const std::vector<std::string>& previous);

// A make-style dependency file: `target` depends on every input.
std::string DepfileText(const std::string& target, const std::vector<std::filesystem::path>& inputs);

}  // namespace baker
