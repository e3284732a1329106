// One table of cases run against every ini backend this build has; all must answer alike.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "settings/ini_file.h"
#include "tests/support/temp_folder.h"
#ifdef _WIN32
#include "settings/win32/profile_ini_file.h"
#endif
#ifdef VERIMIND_HAVE_SIMPLEINI
#include "settings/simpleini/simple_ini_file.h"
#endif

namespace vm {
namespace {

struct Backend {
  const char* name;
  IniFile& (*get)();
};

std::vector<Backend> Backends() {
  std::vector<Backend> backends;
#ifdef _WIN32
  backends.push_back({"ProfileApi", &ProfileIniFile});
#endif
#ifdef VERIMIND_HAVE_SIMPLEINI
  backends.push_back({"SimpleIni", &SimpleIniFile});
#endif
  return backends;
}

struct Write {
  std::string section, key, value;
};
struct IntRead {
  std::string section, key;
  int def;
  int expected;
};
struct StringRead {
  std::string section, key, def, expected;
};

struct IniCase {
  std::string name{};
  std::optional<std::string> before{};  // no file when empty
  std::vector<Write> writes{};
  std::vector<IntRead> ints{};
  std::vector<StringRead> strings{};
  std::vector<std::string> lines_after{};  // checked when not empty
};

const char* const kThreeKeys = "[A]\nk1=1\nk2=2\n[B]\nk3=3\n";

const std::vector<IniCase>& Cases() {
  static const std::vector<IniCase> cases = {
      {.name = "MissingFile",
       .ints = {{"SPEED", "PlaySpeed:", 2, 2}, {"X", "Y", -5, -5}},
       .strings = {{"SOUND", "SoundFile:", "Corvane.wav", "Corvane.wav"}}},
      {.name = "MissingSectionOrKeyGivesDefault",
       .before = "[SPEED]\nPlaySpeed:=7\n",
       .ints = {{"GENERAL", "AlwaysHint:", 1, 1},
                {"SPEED", "Other:", 3, 3},
                {"GENERAL", "PlaySpeed:", 4, 4},
                {"SPEED", "PlaySpeed", 9, 9}},
       .strings = {{"SPEED", "Nope", "d", "d"}}},
      {.name = "NamesInOtherLetterCase",
       .before = "[speed]\nplaySpeed:=7\n[Sound]\nSOUNDFILE:=a.wav\n",
       .ints = {{"SPEED", "PlaySpeed:", 2, 7}},
       .strings = {{"SOUND", "SoundFile:", "", "a.wav"}}},
      {.name = "WrittenByWindows",
       .before = "[SPEED]\r\nPlaySpeed:=3\r\n\r\n[GENERAL]\r\nAlwaysHint:=0\r\n\r\n\r\n"
                 "[SOUND]\r\nSoundFile:=C:\\Sounds\\My ding.wav\r\n",
       .ints = {{"SPEED", "PlaySpeed:", 2, 3}, {"GENERAL", "AlwaysHint:", 1, 0}},
       .strings = {{"SOUND", "SoundFile:", "", "C:\\Sounds\\My ding.wav"}}},
      {.name = "BlanksAroundNamesAndValues",
       .before = "[SPEED]\n  PlaySpeed: =  5  \n[SOUND]\nSoundFile:=  a b.wav  \n",
       .ints = {{"SPEED", "PlaySpeed:", 2, 5}},
       .strings = {{"SOUND", "SoundFile:", "", "a b.wav"}}},
      {.name = "QuotesAroundValueDropped",
       .before = "[SOUND]\nSoundFile:=\"C:\\x y.wav\"\n",
       .strings = {{"SOUND", "SoundFile:", "", "C:\\x y.wav"}}},
      {.name = "EmptyValue",
       .before = "[SPEED]\nPlaySpeed:=\n[SOUND]\nSoundFile:=\n",
       .ints = {{"SPEED", "PlaySpeed:", 2, 2}},
       .strings = {{"SOUND", "SoundFile:", "Corvane.wav", ""}}},
      {.name = "ValuesThatAreNotNumbers",
       .before = "[N]\na=abc\nb=12abc\nc=-3\nd=+7\ne=  42\nf=0x1A\ng=- 5\nh=99999999999\n"
                 "i=3.9\nj=000000000000000000000000000005\nk=0X1A\nl=-0x10\nm=2147483648\n"
                 "n=0b101\no=0o17\np=-\n",
       .ints = {{"N", "a", 77, 0},
                {"N", "b", 77, 12},
                {"N", "c", 77, -3},
                {"N", "d", 77, 7},
                {"N", "e", 77, 42},
                {"N", "f", 77, 26},
                {"N", "g", 77, 0},
                {"N", "h", 77, 1215752191},  // wraps at 32 bits
                {"N", "i", 77, 3},
                {"N", "j", 77, 0},  // only the first 29 characters count: the 5 is the 30th
                {"N", "k", 77, 0},
                {"N", "l", 77, -16},
                {"N", "m", 77, -2147483647 - 1},
                {"N", "n", 77, 5},
                {"N", "o", 77, 15},
                {"N", "p", 77, 0}}},
      {.name = "LongValueCut",
       .before = "[SOUND]\nSoundFile:=" + std::string(40000, 'x') + "\n",
       .strings = {{"SOUND", "SoundFile:", "", std::string(kMaxIniValue, 'x')}}},
      {.name = "ReplaceInPlace",
       .before = kThreeKeys,
       .writes = {{"A", "k1", "9"}},
       .ints = {{"A", "k1", 0, 9}},
       .lines_after = {"[A]", "k1=9", "k2=2", "[B]", "k3=3"}},
      {.name = "ReplaceInPlaceNamedInOtherCase",
       .before = kThreeKeys,
       .writes = {{"a", "K2", "8"}},
       .ints = {{"A", "k2", 0, 8}},
       .lines_after = {"[A]", "k1=1", "k2=8", "[B]", "k3=3"}},
      {.name = "AppendKeyToItsSection",
       .before = kThreeKeys,
       .writes = {{"A", "k4", "4"}},
       .lines_after = {"[A]", "k1=1", "k2=2", "k4=4", "[B]", "k3=3"}},
      {.name = "AppendSectionAtEnd",
       .before = kThreeKeys,
       .writes = {{"C", "k5", "five"}},
       .strings = {{"C", "k5", "", "five"}},
       .lines_after = {"[A]", "k1=1", "k2=2", "[B]", "k3=3", "[C]", "k5=five"}},
      {.name = "WriteCreatesFile",
       .writes = {{"SPEED", "PlaySpeed:", "2"},
                  {"GENERAL", "AlwaysHint:", "1"},
                  {"SPEED", "PlaySpeed:", "4"}},
       .ints = {{"SPEED", "PlaySpeed:", 0, 4}, {"GENERAL", "AlwaysHint:", 0, 1}},
       .lines_after = {"[SPEED]", "PlaySpeed:=4", "[GENERAL]", "AlwaysHint:=1"}},
      {.name = "WriteKeepsRestOfWindowsFile",
       .before = "; kept by hand\r\n\r\n[A]\r\nk1=1\r\n; about k2\r\nk2=2\r\n\r\n"
                 "[B]\r\nk3 = three\r\n",
       .writes = {{"A", "k1", "5"}},
       .ints = {{"A", "k2", 0, 2}},
       .strings = {{"B", "k3", "", "three"}},
       .lines_after = {"; kept by hand", "[A]", "k1=5", "; about k2", "k2=2", "[B]", "k3=three"}},
      {.name = "WriteEmptyValue",
       .before = "[SOUND]\nSoundFile:=a.wav\n",
       .writes = {{"SOUND", "SoundFile:", ""}},
       .strings = {{"SOUND", "SoundFile:", "Corvane.wav", ""}},
       .lines_after = {"[SOUND]", "SoundFile:="}},
  };
  return cases;
}

class IniFileCases : public ::testing::TestWithParam<std::tuple<Backend, IniCase>> {};

TEST_P(IniFileCases, AnswersAsTheProfileFunctions) {
  const auto& [backend, c] = GetParam();
  IniFile& ini = backend.get();
  test::TempFolder folder;
  const std::string file = folder.File("case.ini");
  if (c.before) test::WriteBytes(file, *c.before);

  for (const Write& w : c.writes) {
    EXPECT_TRUE(ini.WriteString(file, w.section, w.key, w.value)) << w.section << "/" << w.key;
  }
  for (const IntRead& r : c.ints) {
    EXPECT_EQ(ini.GetInt(file, r.section, r.key, r.def), r.expected) << r.section << "/" << r.key;
  }
  for (const StringRead& r : c.strings) {
    EXPECT_EQ(ini.GetString(file, r.section, r.key, r.def), r.expected)
        << r.section << "/" << r.key;
  }
  if (!c.lines_after.empty()) {
    EXPECT_EQ(test::ContentLines(file), c.lines_after);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, IniFileCases,
                         ::testing::Combine(::testing::ValuesIn(Backends()),
                                            ::testing::ValuesIn(Cases())),
                         [](const ::testing::TestParamInfo<IniFileCases::ParamType>& p) {
                           return std::string(std::get<0>(p.param).name) + "_" +
                                  std::get<1>(p.param).name;
                         });

class IniFileBackends : public ::testing::TestWithParam<Backend> {};

TEST_P(IniFileBackends, WriteThatCannotHappenIsReported) {
  IniFile& ini = GetParam().get();
  test::TempFolder folder;
  const std::string not_a_file = folder.File("folder.ini");
  std::filesystem::create_directory(not_a_file);
  EXPECT_FALSE(ini.WriteString(not_a_file, "A", "k", "1"));
  EXPECT_TRUE(std::filesystem::is_directory(not_a_file));
  EXPECT_EQ(ini.GetInt(not_a_file, "A", "k", 5), 5);
}

INSTANTIATE_TEST_SUITE_P(Backends, IniFileBackends, ::testing::ValuesIn(Backends()),
                         [](const ::testing::TestParamInfo<Backend>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace vm
