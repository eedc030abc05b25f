#pragma once
// Where the program's own files are. A build folder and a Windows program folder hold
// them beside the executable; an installed program (cmake --install, the Debian package)
// keeps its pictures, sounds and help in share/copperkin and its modules in lib/copperkin
// of its prefix, found from the executable's folder so that any prefix serves.
#include <string>

namespace copperkin {

struct ProgramFiles {
    std::string dataFolder;   // holds resources/ and help/
    std::string moduleFolder; // holds the sound module
};

// executableFolder is the folder of the running executable, with symbolic links resolved.
ProgramFiles locateProgramFiles(const std::string& executableFolder);

} // namespace copperkin
