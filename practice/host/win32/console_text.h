#pragma once

#include <string>

namespace vm::practice {

// Writes text to the standard error of the program that started this one: the inherited
// handle when there is one (a redirect, or Wine), else the console of the parent process.
void WriteToConsole(const std::string& text);

}  // namespace vm::practice
