#pragma once
// The captions that name the operating system or one of its commands. Windows shows
// them as they have always read; Linux says the same in its own words.
namespace copperkin::texts {

#ifdef _WIN32
inline constexpr const char* kStartAtLogin = "Run this widget at Windows Startup *";
inline constexpr const char* kStartAtLoginTip =
    "Check this box to enable the automatic start of the program when Windows is started.";
inline constexpr const char* kCommandExample = "%SystemRoot%/system32/ncpa.cpl";
inline constexpr const char* kCommandTip = "Enter a Windows command for the gauge to operate when double-clicked.";
inline constexpr const char* kRevealFolder = "Reveal Widget in Windows Explorer";
inline constexpr const char* kEditorExample = "eg. C:\\Users\\you\\source\\Copperkin\\Copperkin.vbp";
#else
inline constexpr const char* kStartAtLogin = "Run this widget when you log in *";
inline constexpr const char* kStartAtLoginTip =
    "Check this box to enable the automatic start of the program when you log in to your desktop.";
inline constexpr const char* kCommandExample = "xdg-open ~/Documents";
inline constexpr const char* kCommandTip = "Enter a shell command for the gauge to operate when double-clicked.";
inline constexpr const char* kRevealFolder = "Reveal Widget in the File Manager";
inline constexpr const char* kEditorExample = "eg. /home/you/source/copperkin/CMakeLists.txt";
#endif

} // namespace copperkin::texts
