#include "engine/files.h"

#include <SDL2/SDL_filesystem.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

constexpr const char* kGameFolder = "when-the-circus-sleeps";

std::optional<std::filesystem::path> resource_directory;
std::optional<std::filesystem::path> documents_directory;

std::filesystem::path DefaultResourceDirectory() {
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path path = std::filesystem::path(base) / "resources";
    SDL_free(base);
    return path;
  }
  return "resources";
}

std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return std::filesystem::current_path();
}

std::filesystem::path DefaultDocumentsDirectory() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    return std::filesystem::path(data) / kGameFolder;
  }
  return HomeDirectory() / ".local" / "share" / kGameFolder;
}

std::string ErrorText(int error) {
  return std::strerror(error);
}

// Closes a descriptor once, so that every early return leaves nothing open.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the error: a failed close can be the first sign of a failed write.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// A new file keeps the mode of the one it replaces; a first one gets the usual rw-r--r-- under the umask.
mode_t ModeFor(const std::filesystem::path& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void SetResourceDirectory(std::filesystem::path path) {
  resource_directory = std::move(path);
}

const std::filesystem::path& ResourceDirectory() {
  if (!resource_directory) resource_directory = DefaultResourceDirectory();
  return *resource_directory;
}

void SetDocumentsDirectory(std::filesystem::path path) {
  documents_directory = std::move(path);
}

const std::filesystem::path& DocumentsDirectory() {
  if (!documents_directory) documents_directory = DefaultDocumentsDirectory();
  std::error_code error;
  if (!std::filesystem::is_directory(*documents_directory, error)) {
    std::filesystem::create_directories(*documents_directory, error);
    if (error)
      Log("Cannot make the documents folder '{}': {}", documents_directory->string(), error.message());
  }
  return *documents_directory;
}

bool IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.find('\0') != std::string_view::npos) return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> FilePath(std::string_view name, Directory directory) {
  if (!IsSafeName(name)) {
    Log("Refused file name '{}': it leaves its folder", name);
    return std::nullopt;
  }
  if (directory == Directory::kDocuments) return DocumentsDirectory() / name;
  std::filesystem::path path = ResourceDirectory() / name;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  return path;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

namespace {

// A write that was killed between making its temporary file and the rename leaves that file behind.
// Ones old enough that no write can still be under way are removed after the next write succeeds.
void RemoveStaleCopies(const std::filesystem::path& folder, const std::string& name) {
  constexpr auto kStale = std::chrono::minutes(1);
  const std::string prefix = "." + name + ".";
  std::error_code error;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string other = entry.path().filename().string();
    if (other.size() != prefix.size() + 6 || !other.starts_with(prefix)) continue;
    if (!entry.is_regular_file(error)) continue;
    const auto written = entry.last_write_time(error);
    if (error || now - written < kStale) continue;
    std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace

bool WriteFileSafely(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const auto fail = [&](std::string_view step, int error) {
    Log("Cannot write '{}': {} ({})", path.string(), ErrorText(error), step);
    return false;
  };

  // The new text goes to a file of its own beside the old one, so the rename below stays on one disk.
  std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  std::vector<char> temp_name(temp.begin(), temp.end());
  temp_name.push_back('\0');
  FileDescriptor fd(::mkstemp(temp_name.data()));
  if (fd.get() < 0) return fail("making a temporary file", errno);
  temp.assign(temp_name.data());
  const auto fail_and_clean = [&](std::string_view step, int error) {
    ::unlink(temp.c_str());
    return fail(step, error);
  };

  if (::fchmod(fd.get(), ModeFor(path)) != 0) return fail_and_clean("setting its mode", errno);
  if (const int error = WriteAll(fd.get(), text)) return fail_and_clean("writing", error);
  if (::fsync(fd.get()) != 0) return fail_and_clean("syncing", errno);
  if (const int error = fd.Close()) return fail_and_clean("closing", error);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail_and_clean("replacing the old file", errno);

  RemoveStaleCopies(folder, path.filename().string());

  // The rename lives in the folder: sync it too, or a crash may bring back the old file. The new text is
  // in place whatever happens here, so a failure is only logged.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || (::fsync(dir.get()) != 0 && errno != EINVAL)) {
    Log("Wrote '{}' but could not sync its folder: {}", path.string(), ErrorText(errno));
  }
  return true;
}

}  // namespace engine
