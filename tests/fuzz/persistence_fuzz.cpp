// Feeds any bytes to the persistence reader. Besides never failing, what it reads must be stable: once a
// text has been read and written twice (the first pass rounds numbers to 14 digits, which may merge
// keys), writing what it reads gives the same text again. Built only with clang and -DCIRCUS_FUZZ=ON:
//
//   cmake -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
//         -DCIRCUS_FUZZ=ON -DCIRCUS_TESTS=OFF
//   cmake --build build-fuzz --target fuzz_persistence -j8
//   mkdir -p /tmp/persistence_corpus
//   build-fuzz/fuzz_persistence -max_total_time=600 -max_len=65536 /tmp/persistence_corpus \
//         tests/fuzz/seeds/persistence

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "tessel/base/persistence.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::SetLogEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tessel::persistence::load;
  using tessel::persistence::store;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string settled = store(load(store(load(text))));
  if (store(load(settled)) != settled) __builtin_trap();
  return 0;
}
