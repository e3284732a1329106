#include "cli/read_report.h"

#include "image/json_text.h"

namespace vm {
namespace {

std::string JsonPoint(Point p) {
  return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
}

std::string JsonInts(const std::vector<int>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + std::to_string(values[i]);
  return out + "]";
}

// Each box's ink as [width, moment].
std::string JsonInks(const std::vector<AnswerInk>& inks) {
  std::string out = "[";
  for (size_t i = 0; i < inks.size(); ++i)
    out += (i ? ", " : "") + JsonInts({inks[i].width, inks[i].moment});
  return out + "]";
}

std::string QuestionJson(const ReadReport& r) {
  return "{\"signature\": " + JsonString(r.signature) +
         ", \"lookup\": " + JsonInts({r.lookup.entry, r.lookup.rank}) +
         ", \"choices_visible\": " + (r.choices_visible ? "true" : "false") +
         ", \"marked\": " + std::to_string(r.marked) +
         ", \"counts\": " + (r.counts ? JsonInts(*r.counts) : "null") +
         ", \"inks\": " + (r.counts ? JsonInks(r.inks) : "null") +
         ", \"learned\": " + (r.learned ? JsonString(*r.learned) : "null") + "}";
}

}  // namespace

ReadReport ReportOfRead(const std::string& file, const ScreenReader& reader,
                        const ScreenState& state, std::optional<std::string> learned) {
  ReadReport r;
  r.file = file;
  const KeptReading& kept = reader.Kept();
  const QuestionFacts& q = reader.Question();
  r.located = kept.GameAreaLocated;
  r.mode = kept.ScreenMode;
  r.origin = reader.Origin();
  r.state = state.Text();
  if (kept.HomeIconFound) r.home_icon = kept.HomeIconPoint;
  r.question = kept.GameAreaLocated && kept.ScreenMode == kModeQuestion;
  if (r.question) {
    r.signature = q.QuestionRead ? q.QuestionSignature : "";
    r.lookup = q.LookupResult;
    r.choices_visible = q.ChoicesVisible;
    r.marked = reader.LastMarkedBox();
    if (q.CountsTaken) {
      r.counts = q.AnswerCounts;
      r.inks = q.AnswerInks;
    }
    r.learned = std::move(learned);
  }
  return r;
}

std::string ReportJson(const ReadReport& r) {
  std::string out = "{\"file\": " + JsonString(r.file) +
                    ", \"located\": " + (r.located ? "true" : "false") +
                    ", \"mode\": " + std::to_string(r.mode) +
                    ", \"origin\": " + JsonPoint(r.origin) + ", \"state\": " + JsonString(r.state) +
                    ", \"home_icon\": " + (r.home_icon ? JsonPoint(*r.home_icon) : "null");
  if (r.question) out += ", \"question\": " + QuestionJson(r);
  return out + "}";
}

std::string ReportText(const ReadReport& r) {
  std::string out = r.file + ": ";
  if (!r.located) return out + "game not found, state " + r.state;
  out += "mode " + std::to_string(r.mode) + " at " + JsonPoint(r.origin) + ", state " + r.state;
  if (r.question) {
    out += "\n  question " + (r.signature.empty() ? std::string("(not read)") : r.signature) +
           ", lookup " + JsonInts({r.lookup.entry, r.lookup.rank}) +
           (r.choices_visible ? ", choices shown" : ", choices hidden");
    if (r.marked >= 0) out += ", box " + std::to_string(r.marked) + " marked";
    if (r.learned) out += "\n  learned " + *r.learned;
  }
  return out;
}

}  // namespace vm
