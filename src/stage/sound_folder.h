#pragma once

// The sounds of one scene's own folder: SoundFolder{"kitchen"}("door") names "sfx/kitchen/door".

#include <string>
#include <string_view>

namespace stage {

class SoundFolder {
 public:
  constexpr explicit SoundFolder(std::string_view scene) : scene_(scene) {}

  std::string operator()(std::string_view sound) const {
    std::string name = "sfx/";
    name.append(scene_).append("/").append(sound);
    return name;
  }

 private:
  std::string_view scene_;
};

}  // namespace stage
