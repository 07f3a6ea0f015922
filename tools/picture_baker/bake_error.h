#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace baker {

// A source that cannot be baked: names the file at fault and why, so that the build can say so.
class BakeError : public std::runtime_error {
 public:
  BakeError(const std::filesystem::path& file, const std::string& reason)
      : std::runtime_error(file.string() + ": " + reason), file_(file), reason_(reason) {}
  const std::filesystem::path& File() const { return file_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::filesystem::path file_;
  std::string reason_;
};

}  // namespace baker
