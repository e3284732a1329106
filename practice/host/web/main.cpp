// verimind-practice on Linux: the practice board served to a real browser on this machine.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "practice/bank/question_bank.h"
#include "practice/engine/board.h"
#include "practice/engine/board_log.h"
#include "practice/host/web/web_board.h"
#include "practice/host/web/web_options.h"
#include "practice/host/web/web_server.h"

namespace vm::practice::web {
namespace {

constexpr int kExitUsage = 2;
constexpr int kExitFailed = 1;
constexpr auto kTickPeriod = std::chrono::milliseconds(10);
constexpr const char* kProgram = "verimind-practice";

BankParse LoadBank(const HostOptions& options) {
  if (options.bank_path.empty()) return ParseBank(DefaultBankText());
  return LoadBankFile(options.bank_path);
}

int Serve(WebOptions& options, const std::vector<BankQuestion>& bank) {
  BoardLogFile log;
  if (!options.host.log_path.empty() && !log.Open(options.host.log_path)) {
    std::fprintf(stderr, "%s: cannot write the log file \"%s\"\n", kProgram,
                 options.host.log_path.c_str());
    return kExitFailed;
  }
  // Signals go to the waiting thread below, never into the server's threads.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  Board board(bank, options.host.board, 0);
  WebBoard shared(board, log);
  BoardServer server(shared, options.site_page);
  const int port = server.Bind(options.port);
  if (port < 0) {
    std::fprintf(stderr, "%s: cannot listen on 127.0.0.1:%d\n", kProgram, options.port);
    return kExitFailed;
  }
  std::printf("serving http://127.0.0.1:%d/\n", port);
  std::fflush(stdout);

  std::atomic<bool> running{true};
  std::thread ticker([&] {
    while (running) {
      shared.Tick();
      std::this_thread::sleep_for(kTickPeriod);
    }
  });
  std::thread stopper([&] {
    int got = 0;
    sigwait(&signals, &got);
    server.Stop();
  });
  const bool listened = server.Run();
  running = false;
  ticker.join();
  // Wakes the signal thread if the server ended on its own.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return listened ? 0 : kExitFailed;
}

int Run(const std::vector<std::string>& args) {
  WebOptions options;
  std::string error;
  if (!ParseWebOptions(args, options, error)) {
    std::fprintf(stderr, "%s: %s\n%s", kProgram, error.c_str(), WebUsage(kProgram).c_str());
    return kExitUsage;
  }
  if (options.host.help) {
    std::printf("%s", WebUsage(kProgram).c_str());
    return 0;
  }
  if (!options.serve) {
    std::fprintf(stderr, "%s: on Linux the board is served to a browser: add --serve\n%s", kProgram,
                 WebUsage(kProgram).c_str());
    return kExitUsage;
  }
  const BankParse bank = LoadBank(options.host);
  if (!bank.Ok()) {
    std::fprintf(
        stderr, "%s",
        bank.Describe(options.host.bank_path.empty() ? "built-in bank" : options.host.bank_path)
            .c_str());
    return kExitFailed;
  }
  if (options.host.board.questions > static_cast<int32_t>(bank.questions.size())) {
    std::fprintf(stderr, "%s: --questions %d: the bank holds only %zu questions\n", kProgram,
                 options.host.board.questions, bank.questions.size());
    return kExitUsage;
  }
  if (!options.host.seed_given) {
    options.host.board.seed = static_cast<uint32_t>(std::time(nullptr));
  }
  return Serve(options, bank.questions);
}

}  // namespace
}  // namespace vm::practice::web

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return vm::practice::web::Run(args);
}
