// verimind-practice: the practice board in a Chromium-like window, for trying the assistant
// on Windows or under Wine without the real game.

#include <string>
#include <vector>

#include "platform/win32/dpi_awareness.h"
#include "platform/win32/win32_headers.h"
#include "practice/bank/question_bank.h"
#include "practice/engine/board.h"
#include "practice/engine/board_log.h"
#include "practice/engine/host_options.h"
#include "practice/host/win32/board_window.h"
#include "practice/host/win32/console_text.h"

namespace vm::practice {
namespace {

constexpr int kExitUsage = 2;
constexpr int kExitFailed = 1;

BankParse LoadBank(const HostOptions& options) {
  if (options.bank_path.empty()) return ParseBank(DefaultBankText());
  return LoadBankFile(options.bank_path);
}

int Run(const std::vector<std::string>& args) {
  HostOptions options;
  std::string error;
  if (!ParseHostOptions(args, options, error)) {
    WriteToConsole("verimind-practice: " + error + "\n" + HostUsage("verimind-practice"));
    return kExitUsage;
  }
  if (options.help) {
    WriteToConsole(HostUsage("verimind-practice"));
    return 0;
  }
  const BankParse bank = LoadBank(options);
  if (!bank.Ok()) {
    WriteToConsole(bank.Describe(options.bank_path.empty() ? "built-in bank" : options.bank_path));
    return kExitFailed;
  }
  if (options.board.questions > static_cast<int32_t>(bank.questions.size())) {
    WriteToConsole("verimind-practice: --questions " + std::to_string(options.board.questions) +
                   ": the bank holds only " + std::to_string(bank.questions.size()) +
                   " questions\n");
    return kExitUsage;
  }
  if (!options.seed_given) options.board.seed = GetTickCount() ^ (GetCurrentProcessId() << 16);

  BoardLogFile log;
  if (!options.log_path.empty() && !log.Open(options.log_path)) {
    WriteToConsole("verimind-practice: cannot write the log file \"" + options.log_path + "\"\n");
    return kExitFailed;
  }
  EnableDpiAwareness();
  Board board(bank.questions, options.board, GetTickCount());
  HostContext context;
  context.board = &board;
  context.log = &log;
  context.plain = options.plain;
  // A plain page logs only what it receives.
  if (options.plain) log.SkipWritten(board.Events().size());
  context.AfterBoardChange();
  if (CreateBoardWindow(context, options.pos, options.size, options.title) == nullptr) {
    WriteToConsole("verimind-practice: cannot create the window\n");
    return kExitFailed;
  }
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace
}  // namespace vm::practice

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return vm::practice::Run(args);
}
