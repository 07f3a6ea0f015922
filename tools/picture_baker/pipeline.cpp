/*
 * Turns a scene picture or the object library into installed resources. Both bakes take the same
 * path: read the sources, make a cache key from the version, the settings and the files read, look
 * the key up, bake into the cache on a miss, then install the entry. The file list goes back to
 * the caller, and DepfileText can turn such a list into a make rule.
 */
#include "pipeline.h"

#include <fmt/format.h>

#include "bake_error.h"
#include "baker_version.h"
#include "cache.h"
#include "compose.h"
#include "library.h"
#include "source.h"
#include "thread_pool.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

ReadOptions OptionsFor(const Project& project) {
  return {project.root / "assets" / "kit" / "kit.svg", project.root / "scenes"};
}

// Goes into the cache key, so another scale or JPEG quality never finds an old entry: "library
// scale=2 jpeg=90".
std::string Settings(const Project& project, const std::string& what) {
  return fmt::format("{} scale={} jpeg={}", what, project.scale, project.jpeg_quality);
}

}  // namespace

SourceResult BakeSource(const fs::path& svg, const Project& project, ThreadPool& pool,
                        const std::vector<std::string>& previous) {
  const std::string scene = fs::absolute(svg).parent_path().filename().string();
  const PictureOutput output = OutputFor(scene, svg.stem().string());
  if (svg.stem() == "main" && fs::exists(svg.parent_path() / "layout.svg"))
    throw BakeError(svg, "layout.svg beside it also fills main/: a scene has one main picture");
  // Read on a cache hit too, because the key is made from the files that the reading finds.
  Picture picture = ReadPicture(svg, OptionsFor(project));
  SourceResult result;
  result.inputs = picture.files;
  const std::string key =
      CacheKey(kBakerVersion, Settings(project, output.layout_file), picture.files, project.root);
  PictureCache cache(project.cache);
  auto entry = cache.Find(key);
  // Must be set before Store fills the entry, or a fresh bake would count as cached.
  result.cached = bool(entry);
  if (!entry) {
    entry = cache.Store(key, [&](const fs::path& dir) {
      const BakeSettings settings{project.scale, output.background, output.room};
      const BakedPicture baked = Bake(picture, settings, pool);
      return WritePicture(baked, output, dir, project.jpeg_quality, pool);
    });
  }
  Install(*entry, project.resources, previous);
  result.written = entry->written;
  return result;
}

SourceResult BakeLibrary(const fs::path& objects, const Project& project, ThreadPool& pool,
                         const std::vector<std::string>& previous) {
  Library library = ReadLibrary(objects, OptionsFor(project));
  SourceResult result;
  result.inputs = library.files;
  const std::string key = CacheKey(kBakerVersion, Settings(project, "library"), library.files, project.root);
  PictureCache cache(project.cache);
  auto entry = cache.Find(key);
  result.cached = bool(entry);
  if (!entry)
    entry = cache.Store(key,
                        [&](const fs::path& dir) { return WriteLibrary(library, project.scale, dir, pool); });
  Install(*entry, project.resources, previous);
  result.written = entry->written;
  return result;
}

std::string DepfileText(const std::string& target, const std::vector<fs::path>& inputs) {
  auto escape = [](const std::string& s) {
    std::string out;
    for (char c : s) {
      if (c == ' ' || c == '#' || c == '\\') out += '\\';
      if (c == '$') out += '$';
      out += c;
    }
    return out;
  };
  std::string out = escape(target) + ":";
  for (const auto& f : inputs) out += " \\\n  " + escape(fs::absolute(f).lexically_normal().string());
  return out + "\n";
}

}  // namespace baker
