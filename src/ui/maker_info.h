#pragma once

namespace vm {

// The maker's addresses as the About box and the menu show and open them.
inline constexpr const char* kMakerSiteUrl = "https://www.verimind.example/";
inline constexpr const char* kMakerSiteText = "www.verimind.example";
inline constexpr const char* kContactSupportUrl =
    "https://www.verimind.example/contact-support.php";
inline constexpr const char* kSupportEmail = "support@verimind.example";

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
