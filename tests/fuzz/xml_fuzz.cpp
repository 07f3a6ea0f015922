// Feeds any bytes to the XML reader; it must neither fail nor exhaust the stack, however deep or broken
// the text. Built only with clang and -DCIRCUS_FUZZ=ON (see CMakeLists.txt beside this file):
//
//   cmake -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
//         -DCIRCUS_FUZZ=ON -DCIRCUS_TESTS=OFF
//   cmake --build build-fuzz --target fuzz_xml -j8
//   mkdir -p /tmp/xml_corpus
//   build-fuzz/fuzz_xml -max_total_time=600 -max_len=65536 /tmp/xml_corpus tests/fuzz/seeds/xml

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "tessel/base/xml.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::SetLogEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tessel::xml::Element root = tessel::xml::collect(text);
  // Walk the tree the way the readers of the game do, without recursion.
  std::vector<const tessel::xml::Element*> pending{&root};
  while (!pending.empty()) {
    const tessel::xml::Element* element = pending.back();
    pending.pop_back();
    tessel::xml::find_node(element, "Row");
    for (const auto& child : element->children) {
      if (const auto* inner = child.element()) pending.push_back(inner);
    }
  }
  return 0;
}
