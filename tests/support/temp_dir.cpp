/*
 * Makes a uniquely named folder under the system's temporary folder and removes it with its
 * contents on destruction.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "circus-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Owner rights come back first, since a test may have taken them from the folder; errors are
  // dropped, as a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
