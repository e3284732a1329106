#include "cli/read_run.h"

#include <optional>
#include <string>

#include "cli/read_report.h"
#include "game/question_import.h"
#include "game/question_store.h"
#include "game/screen_reader.h"
#include "image/image_file.h"
#include "image/templates.h"

namespace vm {
namespace {

constexpr int kPhases = 6;

// One read per search phase at most, so a lost game is looked for everywhere before it is
// called not found; a house-icon fallback is kept only when no locator turns up.
ScreenState ReadPicture(ScreenReader& reader, const ImageBuffer& picture, bool& browser_adjusted) {
  ScreenState state;
  const KeptReading& kept = reader.Kept();
  for (int attempt = 0; attempt < kPhases; ++attempt) {
    state = reader.Read(picture, browser_adjusted);
    // A Chromium window is resized once its house icon has been seen; from then on the
    // reader trusts the icon when no locator is found.
    browser_adjusted = browser_adjusted || kept.HomeIconFound;
    const bool fallback = kept.ScreenMode == kModeHouseIcon || kept.ScreenMode == kModeBreak;
    if (kept.GameAreaLocated && !fallback) break;
  }
  return state;
}

// Questions between progress lines.
constexpr size_t kImportChunk = 10000;

bool RunImport(const ReadOptions& options, QuestionStore& store, std::FILE* out, std::FILE* err) {
  QuestionImport import;
  std::string message;
  if (!import.Open(options.import_file, options.learned_file, message)) {
    std::fprintf(err, "verimind-read: %s Nothing was added.\n", message.c_str());
    return false;
  }
  while (import.Step(store, kImportChunk)) {
    std::fprintf(out, "importing: %zu of %zu\n", import.Done(), import.Total());
    std::fflush(out);
  }
  const bool listed = FinishImport(import, options.learned_file, message);
  const bool saved = store.SavePending();
  std::fprintf(listed ? out : err, "%s\n", message.c_str());
  if (!saved) std::fprintf(err, "verimind-read: %s\n", store.LearnedFileProblem().c_str());
  return listed && saved;
}

}  // namespace

int RunReader(const ReadOptions& options, std::FILE* out, std::FILE* err) {
  int status = 0;
  QuestionStore store;
  const TemplateCache pictures(options.pictures_folder);
  ScreenReader reader(store, pictures, options.playmodes);
  if (!options.learned_file.empty()) store.LoadLearnedQuestions(options.learned_file);
  if (!options.core_file.empty()) store.LoadCoreQuestions(options.core_file);
  if (!options.import_file.empty() && !RunImport(options, store, out, err)) status = 1;
  bool browser_adjusted = false;
  for (const std::string& shot : options.shots) {
    const ImageBuffer picture = LoadImageFile(shot);
    if (picture.Empty()) {
      std::fprintf(err, "verimind-read: cannot read picture %s\n", shot.c_str());
      status = 1;
      continue;
    }
    const int before = store.GetLearnedCount();
    const ScreenState state = ReadPicture(reader, picture, browser_adjusted);
    std::optional<std::string> learned;
    if (store.GetLearnedCount() > before) learned = std::string(store.Learned().LastLine());
    const ReadReport report = ReportOfRead(shot, reader, state, learned);
    std::fprintf(out, "%s\n", (options.json ? ReportJson(report) : ReportText(report)).c_str());
    std::fflush(out);
  }
  store.SavePending();  // as the program does at exit
  return status;
}

}  // namespace vm
