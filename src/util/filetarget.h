#pragma once
// Choosing a file with the open-file dialog, as the preferences' "..." buttons do.
#include "platform/services.h"

#include <string>

namespace copperkin {

// Shows "Select a File Target" (text files or all files, all files selected) starting
// in the folder currentPath suggests: none for empty text, the folder of an existing
// file, an existing folder itself, else the program folder. A chosen file's full path
// replaces result; on cancel result keeps what it held. Either separator is understood.
void selectFileTarget(const std::string& currentPath, std::string& result);

// Shows the dialog the request describes. On success file gets the full path and
// fileTitle the bare file name; on cancel or failure both keep their values.
void obtainOpenFileName(const platform::OpenFileRequest& request, std::string& file, std::string& fileTitle);

} // namespace copperkin
