#pragma once

#include <string>

namespace vm {

// The system's own separator: a backslash on Windows, a slash elsewhere.
extern const char kPathSeparator;

// The running program's full file name; empty when the system does not tell.
std::string ProgramFilePath();
// The folder of the running program file, without a trailing separator.
std::string GetProgramFolder();
// What lies before the last backslash or slash of path; empty when it has none.
std::string FolderOfFile(const std::string& path);
// folder, one separator of this system, name.
std::string JoinPath(const std::string& folder, const std::string& name);

// The Windows path under which a file name from the settings file is opened: unchanged when
// it has a drive letter, else below folder (its own directory part kept, "..\" not folded).
std::string ResolveFilePath(const std::string& folder, const std::string& name);
// ResolveFilePath made usable on this system. Elsewhere than on Windows a name that starts
// with "/" is already a full path and kept, and backslashes become slashes.
std::string NativeFilePath(const std::string& folder, const std::string& name);

}  // namespace vm
