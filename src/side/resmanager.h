#pragma once

// The preloader: loads the pictures and animations of a list into a window as hidden items, one per
// call of Update, images first, so that a loading screen can keep drawing in between.

#include <string>
#include <vector>

namespace tessel::resmanager {

struct PreloadList {
  std::vector<std::string> images;      // image paths
  std::vector<std::string> animations;  // atlas paths without extension
};

enum class Kind { kImage = 1, kAnimation = 2 };

class Preloader {
 public:
  // The window that takes the items, whether their atlas entries outlive the scene; loading starts.
  void Init(std::string window, bool persistent);
  // Takes the lists for Update to load one by one.
  void Load(PreloadList list);
  // Takes the lists and loads every entry at once.
  void Preload(PreloadList list);
  void LoadImage(std::size_t i);      // from 1
  void LoadAnimation(std::size_t i);  // from 1
  // While loading, loads the next resource; switching from images to animations takes a call of its own.
  void Update();
  void LoadingComplete() { loading_ = false; }

  bool loading() const { return loading_; }

 private:
  std::string window_;
  PreloadList list_;
  bool persistent_ = false;
  bool loading_ = false;
  Kind kind_ = Kind::kImage;
  std::size_t index_ = 1;
};

}  // namespace tessel::resmanager
