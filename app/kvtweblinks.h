#pragma once

// The maker's web addresses and the user guide's file name: the one place
// the Help menu takes them from.
namespace KvtWebLinks {

inline constexpr char kHomePage[] = "https://www.zelvane3d.example/";
inline constexpr char kSupportPage[] = "https://www.zelvane3d.example/support.html";
// Staged next to the program by the build (app/CMakeLists.txt).
inline constexpr char kUserGuideFile[] = "UserGuide.html";

} // namespace KvtWebLinks
