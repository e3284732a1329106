// Lookup in a 100 000-line question list: the indexed Find against the plain walk that
// re-parses every line, for questions that are in the list and for new ones.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "game/question_list.h"
#include "game/question_store.h"
#include "tests/support/question_walk.h"

namespace {

constexpr int kLines = 100000;
constexpr int kQueries = 256;
constexpr int kTolerance = 3;

// Layouts as the reader measures them: 1 to 4 lines, 3 to 30 words, widths 5 to 120 pixels.
std::string RandomSignature(std::mt19937& rng) {
  const int lines = std::uniform_int_distribution<int>(1, 4)(rng);
  const int words = std::uniform_int_distribution<int>(3, 30)(rng);
  std::uniform_int_distribution<int> width(5, 120);
  std::string signature = std::to_string(lines) + ":" + std::to_string(words);
  for (int i = 0; i < words; ++i) (signature += ':') += std::to_string(width(rng));
  return signature;
}

// The same question measured again: every width off by up to the tolerance.
std::string Remeasured(const std::string& line, std::mt19937& rng) {
  std::vector<int> numbers = vm::test::SplitNumbers(line);
  std::uniform_int_distribution<int> jitter(-kTolerance, kTolerance);
  std::string signature = std::to_string(numbers[0]) + ":" + std::to_string(numbers[1]);
  for (size_t i = 2; i < numbers.size(); ++i) {
    (signature += ':') += std::to_string(numbers[i] + jitter(rng));
  }
  return signature;
}

struct Store {
  std::vector<std::string> lines;
  vm::QuestionList list;
  std::vector<std::string> hits;
  std::vector<std::string> misses;
};

const Store& TheStore() {
  static const Store store = [] {
    Store s;
    std::mt19937 rng(1234);
    for (int i = 0; i < kLines; ++i) {
      s.lines.push_back(RandomSignature(rng) + ";" + std::to_string(rng() % 4));
      s.list.Add(s.lines.back());
    }
    while (static_cast<int>(s.hits.size()) < kQueries) {
      s.hits.push_back(Remeasured(s.lines[rng() % kLines], rng));
    }
    while (static_cast<int>(s.misses.size()) < kQueries) {
      std::string signature = RandomSignature(rng);
      if (s.list.Find(signature, kTolerance).entry == -1) s.misses.push_back(signature);
    }
    // Both lookups must agree before either is timed.
    for (const auto* queries : {&s.hits, &s.misses}) {
      for (const std::string& q : *queries) {
        if (!(s.list.Find(q, kTolerance) == vm::test::PlainWalk(s.lines, q, kTolerance))) {
          std::fprintf(stderr, "lookups differ for %s\n", q.c_str());
          std::abort();
        }
      }
    }
    return s;
  }();
  return store;
}

void IndexedFind(benchmark::State& state, bool hit) {
  const Store& s = TheStore();
  const std::vector<std::string>& queries = hit ? s.hits : s.misses;
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.list.Find(queries[next], kTolerance));
    next = (next + 1) % queries.size();
  }
}

void PlainWalk(benchmark::State& state, bool hit) {
  const Store& s = TheStore();
  const std::vector<std::string>& queries = hit ? s.hits : s.misses;
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vm::test::PlainWalk(s.lines, queries[next], kTolerance));
    next = (next + 1) % queries.size();
  }
}

void BM_FindIndexed_Hit(benchmark::State& state) {
  IndexedFind(state, true);
}
void BM_FindIndexed_Miss(benchmark::State& state) {
  IndexedFind(state, false);
}
void BM_FindPlainWalk_Hit(benchmark::State& state) {
  PlainWalk(state, true);
}
void BM_FindPlainWalk_Miss(benchmark::State& state) {
  PlainWalk(state, false);
}

// What the index costs once, at start-up: parsing and filing every line of the file.
void BM_LoadIndexed(benchmark::State& state) {
  const Store& s = TheStore();
  std::string text;
  for (const std::string& line : s.lines) text += line + "\r\n";
  for (auto _ : state) {
    vm::QuestionList list;
    list.AddText(text);
    benchmark::DoNotOptimize(list.Size());
  }
}

// The learned file as the program meets it: 100 000 lines read from the disk at start-up, and
// the save that follows every learned question (under the lock: read what another copy may
// have added since, append the line).
struct LearnedFile {
  std::string folder;
  std::string path;
  LearnedFile() {
    char pattern[] = "/tmp/verimind-bench-XXXXXX";
    folder = mkdtemp(pattern);
    path = folder + "/questions.txt";
    std::string text;
    for (const std::string& line : TheStore().lines) text += line + "\r\n";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  ~LearnedFile() {
    std::remove(path.c_str());
    std::remove((path + ".lock").c_str());
    rmdir(folder.c_str());
  }
};

void BM_LoadLearnedFile(benchmark::State& state) {
  LearnedFile file;
  for (auto _ : state) {
    vm::QuestionStore store;
    store.LoadLearnedQuestions(file.path);
    benchmark::DoNotOptimize(store.GetLearnedCount());
  }
}

void BM_LearnAndSave(benchmark::State& state) {
  LearnedFile file;
  vm::QuestionStore store;
  store.LoadLearnedQuestions(file.path);
  int next = 0;
  for (auto _ : state) store.Learn("4:3:" + std::to_string(next++) + ":7:7;1");
  state.counters["lines"] = store.GetLearnedCount();
}

BENCHMARK(BM_FindIndexed_Hit);
BENCHMARK(BM_FindIndexed_Miss);
BENCHMARK(BM_FindPlainWalk_Hit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindPlainWalk_Miss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLearnedFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LearnAndSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
