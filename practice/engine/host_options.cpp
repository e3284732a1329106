#include "practice/engine/host_options.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace vm::practice {
namespace {

constexpr int64_t kMaxDelayMs = 600000;
constexpr int32_t kMaxQuestions = 100000;
constexpr int32_t kMinWindow = 100;
constexpr int32_t kMaxWindow = 16384;
constexpr int32_t kMaxPos = 32000;

bool ReadInt(std::string_view text, int64_t low, int64_t high, int64_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= low && out <= high;
}

bool ReadPair(std::string_view text, int64_t low, int64_t high, int64_t& a, int64_t& b) {
  const size_t comma = text.find(',');
  return comma != std::string_view::npos && ReadInt(text.substr(0, comma), low, high, a) &&
         ReadInt(text.substr(comma + 1), low, high, b);
}

// Applies one option with its value; false with a message when the value does not fit.
bool Apply(std::string_view name, std::string_view value, HostOptions& out, std::string& error) {
  int64_t a = 0, b = 0;
  const auto bad = [&](std::string_view expected) {
    error = "--" + std::string(name) + ": \"" + std::string(value) + "\" is not " +
            std::string(expected);
    return false;
  };
  if (name == "bank" || name == "log") {
    if (value.empty()) return bad("a file name");
    (name == "bank" ? out.bank_path : out.log_path) = value;
  } else if (name == "title") {
    if (value.empty()) return bad("a window title");
    out.title = value;
  } else if (name == "seed") {
    if (!ReadInt(value, 0, UINT32_MAX, a)) return bad("a number from 0 to 4294967295");
    out.board.seed = static_cast<uint32_t>(a);
    out.seed_given = true;
  } else if (name == "questions") {
    if (!ReadInt(value, 1, kMaxQuestions, a)) return bad("a number of questions from 1");
    out.board.questions = static_cast<int32_t>(a);
  } else if (name == "look") {
    if (!ReadInt(value, 1, kLookCount, a) || !LookOfNumber(a, out.board.look)) {
      return bad("1 or 2");
    }
  } else if (name == "delays") {
    if (!ReadPair(value, 0, kMaxDelayMs, a, b)) {
      return bad("MARKER,CHANGE in milliseconds (0 to 600000 each)");
    }
    out.board.delays = {static_cast<uint32_t>(a), static_cast<uint32_t>(b)};
  } else if (name == "pos") {
    if (!ReadPair(value, -kMaxPos, kMaxPos, a, b)) return bad("X,Y in screen pixels");
    out.pos = {static_cast<int32_t>(a), static_cast<int32_t>(b)};
  } else if (name == "size") {
    if (!ReadPair(value, kMinWindow, kMaxWindow, a, b)) {
      return bad("W,H in pixels (100 to 16384 each)");
    }
    out.size = {static_cast<int32_t>(a), static_cast<int32_t>(b)};
  } else {
    error = "unknown option --" + std::string(name);
    return false;
  }
  return true;
}

}  // namespace

bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h" || arg == "/?") {
      out.help = true;
      continue;
    }
    if (arg == "--plain") {
      out.plain = true;
      continue;
    }
    if (arg.substr(0, 2) != "--" || arg.size() == 2) {
      error = "unexpected argument \"" + args[i] + "\"";
      return false;
    }
    arg.remove_prefix(2);
    const size_t equals = arg.find('=');
    std::string_view name = arg.substr(0, equals);
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      error = "--" + std::string(name) + " needs a value";
      return false;
    }
    if (!Apply(name, value, out, error)) return false;
  }
  return true;
}

std::string HostUsage(const std::string& program) {
  return "usage: " + program +
         " [--bank FILE] [--seed N] [--delays MARKER,CHANGE] [--questions N]\n"
         "       [--look N] [--log FILE] [--pos X,Y] [--size W,H] [--title TEXT] [--plain]\n"
         "  --bank FILE        question bank file (default: the built-in bank)\n"
         "  --seed N           seed of the question draw (default: from the clock)\n"
         "  --delays M,C       ms the right box stays marked, ms a screen change takes\n"
         "                     (default 1500,1000)\n"
         "  --questions N      questions per game (default 10, at most the bank's size)\n"
         "  --look N           1: the look the built-in pictures are cut from (default);\n"
         "                     2: other fonts, artwork and colours, the same places\n"
         "  --log FILE         write every event of the board to FILE, one line each\n"
         "  --pos X,Y          window position (default 40,40)\n"
         "  --size W,H         outer window size (default 864,689: the page whole)\n"
         "  --title TEXT       window title (default \"Trivia Practice - Chromium\")\n"
         "  --plain            a plain page without the game that logs every key,\n"
         "                     resize and click it receives\n";
}

}  // namespace vm::practice
