#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <string>
#include <vector>

namespace vm::x11 {

// The one connection to the X server, with the atoms the backend asks about. Closed with the
// object.
class Connection {
 public:
  // Opens the display named (or $DISPLAY for null); IsOpen() says whether it worked.
  explicit Connection(const char* display_name);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool IsOpen() const { return display_ != nullptr; }
  Display* display() const { return display_; }
  Window root() const { return root_; }
  Atom atom(const char* name);

  // Properties; empty or false when the window or the property is missing. failed (when
  // given) tells the window missing from the property.
  std::vector<unsigned long> CardinalList(Window window, Atom property, Atom type,
                                          bool* failed = nullptr);
  std::vector<unsigned long> CardinalList(Window window, const char* property, Atom type) {
    return CardinalList(window, atom(property), type);
  }
  std::string Text(Window window, Atom property, Atom type, bool* failed = nullptr);
  std::string Text(Window window, const char* property, Atom type) {
    return Text(window, atom(property), type);
  }

 private:
  Display* display_ = nullptr;
  Window root_ = 0;
};

// Catches the X errors of the requests made while it lives (a window that vanished between two
// calls), so that they fail the call instead of ending the program.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display);
  ~ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  // Waits for the server to answer every request so far; true when none of them failed.
  bool Ok();
  // Called by the handler for each failed request.
  void Count() { ++errors_; }

 private:
  void SyncIfOutstanding();

  Display* display_;
  ErrorTrap* outer_;
  int errors_ = 0;
};

// Installs the handlers of the process: X errors outside a trap are reported and ignored; a
// lost connection runs the handler set below (e.g. saves what was learned), prints a message
// and ends the program.
void InstallErrorHandlers();
void SetOnConnectionLost(std::function<void()> on_lost);

}  // namespace vm::x11
