#pragma once

// The program's name and version as its windows and bug reports show it (kProgramVersion).
#include "settings/program_version.h"

namespace vm {

// Every page the menu and the About box open, in one place. The project has no web address
// yet: the maker's site, feature requests and contact all lead to the instructions page shipped
// beside the program, whose "Contact" section says how to reach us.
inline constexpr const char* kInstructionsPage = "instructions.html";  // beside the program
inline constexpr const char* kMakerSitePage = kInstructionsPage;
inline constexpr const char* kFeatureRequestPage = kInstructionsPage;
inline constexpr const char* kContactPage = kInstructionsPage;

// The two links of the About box as it shows them.
inline constexpr const char* kMakerSiteText = "Instructions page";
inline constexpr const char* kContactText = "Instructions: Contact";

// The trivia game's page on the game site.
inline constexpr const char* kTriviaGameUrl = "https://www.pogo.com/games/trivial-pursuit-online";

inline constexpr const char* kLegalWarning =
    "Warning: this program is protected by copyright law. Unauthorised copying or distribution "
    "of it, or of any part of it, is not permitted.";
inline constexpr const char* kTrademarkNotice =
    "Pogo and Trivial Pursuit are trademarks of their respective owners, as are all other "
    "names of games, sites and companies shown. Verimind is not affiliated with, sponsored or "
    "endorsed by any of them.";

}  // namespace vm
