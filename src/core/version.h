#pragma once
// The program's version: the project's, set in the top CMakeLists.txt.

#define COPPERKIN_VERSION_TEXT_OF(x) #x
#define COPPERKIN_VERSION_TEXT(x) COPPERKIN_VERSION_TEXT_OF(x)

namespace copperkin::version {

inline constexpr int kMajor = COPPERKIN_VERSION_MAJOR;
inline constexpr int kMinor = COPPERKIN_VERSION_MINOR;
inline constexpr int kRevision = COPPERKIN_VERSION_PATCH;
// "major.minor.revision"
inline constexpr const char* kText = COPPERKIN_VERSION_TEXT(COPPERKIN_VERSION_MAJOR) "." COPPERKIN_VERSION_TEXT(
    COPPERKIN_VERSION_MINOR) "." COPPERKIN_VERSION_TEXT(COPPERKIN_VERSION_PATCH);

} // namespace copperkin::version
