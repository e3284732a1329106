#pragma once

namespace vm {

// Where the support commands lead; the maker's own addresses live with the About box.
inline constexpr const char* kInstructionsPage = "instructions.html";  // beside the program
inline constexpr const char* kFeatureRequestUrl = "https://www.verimind.example/request-feature";

}  // namespace vm
