// libFuzzer target: the input is a question file. Every line is parsed when the list is built,
// and the first lines, looked up as signatures, must give what the plain walk gives.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "game/question_list.h"
#include "tests/support/question_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vm::QuestionList list;
  list.AddText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (const auto signature = vm::test::FirstDisagreement(list, 16)) {
    std::fprintf(stderr, "lookup differs from the plain walk for \"%s\"\n", signature->c_str());
    __builtin_trap();
  }
  return 0;
}
