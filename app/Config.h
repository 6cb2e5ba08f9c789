#pragma once
// The maker's addresses, kept together. Reserved example hosts stand in until the maker
// supplies the real ones.
#include "BuildConfig.h"

namespace Config {

inline constexpr const char* HomePageURL = "http://www.pendrake.example";
inline constexpr const char* HomePageURLSecure = "https://www.pendrake.example";
inline constexpr const char* ContactEmail = "info@pendrake.example";
inline constexpr const char* SupportEmail = "support@pendrake.example";
inline constexpr const char* ProductPageURL = "https://www.pendrake.example/apps/obrx_windows.php";
inline constexpr const char* PrivacyPolicyURL = "https://www.pendrake.example/security.html";
inline constexpr const char* ReleaseFileURL = OBRELIX_RELEASE_URL;
inline constexpr const char* DonateURL =
    "https://payments.example/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=PNDRK2021";
inline constexpr const char* AppURLShort = "https://short.example/obrx";
inline constexpr const char* AppStoreURL = "http://apps.example/app/obrelix-studio/id1000000000?l=de&ls=1&mt=12";
// The maker's own page in the app store, listing all of the maker's programs.
inline constexpr const char* MoreAppsURL = "https://apps.example/developer/pendrake/id1000000001";
inline constexpr const char* TwitterHost = "twitter.com";
inline constexpr const char* FacebookHost = "www.facebook.com";
inline constexpr const char* TwitterPage = "https://twitter.com/pendrake_example";
inline constexpr const char* FacebookPage = "https://www.facebook.com/pendrake.example";

// The about window's copyright line: "© <first year>-<current year> <maker>".
inline constexpr int CopyrightFirstYear = 2021;
inline constexpr const char* MakerName = "Pendrake";

}  // namespace Config
