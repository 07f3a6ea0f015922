// The picture baker: turns the SVG sources of scenes and objects into the game's images and layouts.
#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "bake_error.h"
#include "cache.h"
#include "image_io.h"
#include "pipeline.h"
#include "plain.h"
#include "portraits.h"
#include "preview.h"
#include "resources.h"
#include "thread_pool.h"

namespace fs = std::filesystem;
using namespace baker;

namespace {

// Lists what the last run installed, or nothing without a stamp or on a first run. It has to be
// read before Record overwrites the stamp.
std::vector<std::string> PreviousInstall(const fs::path& stamp) {
  if (stamp.empty() || !fs::exists(stamp)) return {};
  return ParseManifest(ReadText(stamp)).files;
}

// After an install: the stamp (what was installed, for the next install), the dependency file and
// the fragment of "extensions.json".
void Record(const SourceResult& result, const fs::path& stamp, const fs::path& depfile) {
  // The fragment lies beside the stamp: "a.stamp" gets "a.stamp.extensions.json". The stamp is
  // written after it, so a run that stops in between leaves no fresh stamp without its fragment.
  if (!stamp.empty()) {
    WriteText(stamp.string() + ".extensions.json", ExtensionsJson(result.written.extensions));
    WriteText(stamp, ManifestText(result.written));
  }
  // The dependency file names the stamp as its target, so the two options belong together.
  if (!depfile.empty()) WriteText(depfile, DepfileText(stamp.string(), result.inputs));
}

// Zero or a negative count means one thread per core. The standard library may report 0 cores when
// it cannot tell, hence the floor of one.
int Threads(int jobs) {
  return jobs > 0 ? jobs : std::max(1, int(std::thread::hardware_concurrency()));
}

}  // namespace

// Declares the subcommands, parses the command line, then runs the one that was chosen. The
// environment and the allocator are set first, before any worker starts, because setenv is not
// safe beside running threads. Its last argument, 0, keeps a value that the caller has already
// set.
int main(int argc, char** argv) {
  // librsvg's filters would start a thread per core inside each of our workers; one each is faster.
  setenv("RAYON_NUM_THREADS", "1", 0);
  // Keep freed picture buffers in the heap: fresh pages from the kernel cost more than the bake's arithmetic.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest that glibc takes
  // Free memory at the top of the heap goes back to the kernel only once it exceeds 1 GiB.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  CLI::App app{"Bakes the game's pictures from their SVG sources."};
  // Exactly one subcommand must be given, so at most one of the branches below runs.
  app.require_subcommand(1);
  Project project;
  // The default is set before parsing, so that --cache can replace it.
  project.cache = DefaultCacheDir();
  int jobs = 0;
  // Binds the shared options of a subcommand to the same variables. That causes no clash, as a
  // single subcommand is parsed per run. The options hold references, so project and jobs must
  // outlive the parsing.
  auto common = [&](CLI::App* cmd) {
    cmd->add_option("--root", project.root, "the project's checkout")->required();
    cmd->add_option("--resources", project.resources, "the resource folder to fill")->required();
    cmd->add_option("--cache", project.cache, "the cache of finished bakes");
    cmd->add_option("--scale", project.scale, "pixels per design pixel of detailed art")
        ->check(CLI::Range(1, 4));
    cmd->add_option("--jobs", jobs, "worker threads (default: one per core)");
  };

  // The installing subcommands share stamp and depfile in the same way.
  fs::path source, stamp, depfile;
  auto* bake = app.add_subcommand("bake", "bake one picture of scenes/<scene>/ into the resources");
  common(bake);
  bake->add_option("source", source, "the picture's SVG")->required();
  bake->add_option("--stamp", stamp, "records what was installed");
  bake->add_option("--depfile", depfile, "writes the files that the bake read");

  fs::path objects;
  auto* library =
      app.add_subcommand("library", "bake the inventory icons and reward pictures of the object library");
  common(library);
  library->add_option("objects", objects, "the folder of object SVGs")->required();
  library->add_option("--stamp", stamp, "records what was installed");
  library->add_option("--depfile", depfile, "writes the files that the bake read");

  fs::path plain_source;
  auto* plain =
      app.add_subcommand("plain", "bake one plain picture of assets/ (interface, splash, particles)");
  common(plain);
  plain->add_option("source", plain_source, "the picture's SVG")->required();
  plain->add_option("--stamp", stamp, "records what was installed");
  plain->add_option("--depfile", depfile, "writes the files that the bake read");
  fs::path portrait;
  auto* portraits = app.add_subcommand("portrait", "bake a character's portrait atlas of assets/characters/");
  common(portraits);
  portraits->add_option("source", portrait, "the portrait's SVG")->required();
  portraits->add_option("--stamp", stamp, "records what was installed");
  portraits->add_option("--depfile", depfile, "writes the files that the bake read");

  fs::path out;
  std::vector<fs::path> fragments;
  auto* extensions = app.add_subcommand("extensions", "merge the bakes' fragments into extensions.json");
  extensions->add_option("--out", out, "extensions.json to write")->required();
  extensions->add_option("fragments", fragments, "fragments written beside the stamps");

  std::string scene;
  // Stays empty unless --open is given, which keeps "no close-up" apart from an empty name.
  std::optional<std::string> open;
  fs::path preview, sheet;
  auto* one = app.add_subcommand("scene", "bake one scene, with a preview and a sheet of its objects");
  common(one);
  one->add_option("scene", scene, "the scene's folder name under scenes/")->required();
  one->add_option("--preview", preview, "PNG recomposed from the baked items");
  one->add_option("--open", open, "a close-up to show open in the preview");
  one->add_option("--sheet", sheet, "PNG of the scene's items at game size");
  bool preview_2x = false;
  one->add_flag("--preview-2x", preview_2x, "write the preview at 2x instead of game size");

  // This macro returns from main by itself on a bad command line and after printing help.
  CLI11_PARSE(app, argc, argv);
  try {
    // Merging needs neither workers nor the project's folders, so it finishes before the pool is
    // made.
    if (extensions->parsed()) {
      // merge keeps the entry that is already there: when two fragments hold the same key, the one
      // named earlier on the command line wins. Fragments that do not exist are skipped.
      std::map<std::string, std::string> all;
      for (const auto& f : fragments)
        if (fs::exists(f)) all.merge(ParseExtensionsJson(ReadText(f)));
      const std::string text = ExtensionsJson(all);
      // An unchanged file is left alone, so its timestamp does not make dependent build steps run
      // again.
      if (!fs::exists(out) || ReadText(out) != text) WriteText(out, text);
      return 0;
    }
    ThreadPool pool(Threads(jobs));
    const auto start = std::chrono::steady_clock::now();
    if (bake->parsed()) {
      // The old stamp is read while the arguments are evaluated, before the bake and before Record
      // replaces it. If the bake throws, Record is not reached and the old stamp stays as it was.
      const auto result = BakeSource(source, project, pool, PreviousInstall(stamp));
      Record(result, stamp, depfile);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      fmt::print("{}: {} ({} files, {:.1f} s)\n", source.string(), result.cached ? "from the cache" : "baked",
                 result.written.files.size(), seconds);
    }
    // The next three branches follow the same path as the bake above: read the old stamp, bake,
    // record, report.
    if (plain->parsed()) {
      const auto result = BakePlain(plain_source, project, pool, PreviousInstall(stamp));
      Record(result, stamp, depfile);
      fmt::print("{}: {}\n", plain_source.string(), result.cached ? "from the cache" : "baked");
    }
    if (library->parsed()) {
      const auto result = BakeLibrary(objects, project, pool, PreviousInstall(stamp));
      Record(result, stamp, depfile);
      fmt::print("{}: {} ({} files)\n", objects.string(), result.cached ? "from the cache" : "baked",
                 result.written.files.size());
    }
    if (portraits->parsed()) {
      const auto result = BakePortrait(portrait, project, pool, PreviousInstall(stamp));
      Record(result, stamp, depfile);
      fmt::print("{}: {} ({} files)\n", portrait.string(), result.cached ? "from the cache" : "baked",
                 result.written.files.size());
    }
    if (one->parsed()) {
      const fs::path folder = project.root / "scenes" / scene;
      // A mistyped scene name ends here with a clear message instead of an error from the
      // directory iterator.
      if (!fs::is_directory(folder)) throw BakeError(folder, "no such scene folder");
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        // A scene run keeps no stamp: it passes an empty list of earlier files and records
        // nothing.
        const auto result = BakeSource(entry.path(), project, pool, {});
        fmt::print("{}: {}\n", entry.path().string(), result.cached ? "from the cache" : "baked");
      }
      // The preview and the sheet are composed from the resource folder, so they must wait until
      // the loop has baked the whole scene.
      if (!preview.empty()) WritePng(preview, RecomposeScene(project.resources, scene, open, preview_2x));
      if (!sheet.empty()) WritePng(sheet, ObjectSheet(project.resources, scene));
    }
  } catch (const BakeError& e) {
    // Both handlers print the message and return 1, which tells a calling build that the step
    // failed.
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
