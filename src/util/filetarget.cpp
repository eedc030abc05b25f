/*
 * Wraps the platform's open-file dialog: selectFileTarget builds a request and hands it to
 * obtainOpenFileName, which writes to the caller's strings only once a file is chosen.
 */
#include "util/filetarget.h"

#include "core/paths.h"
#include "core/vberror.h"
#include "settings/storage.h"
#include "state/globals.h"

namespace copperkin {
namespace {

std::string initialFolder(const std::string& currentPath)
{
    if (currentPath.empty()) return {};
    if (fFExists(currentPath)) return folderOfPath(currentPath);
    if (fDirExists(currentPath)) return currentPath;
    return programFolder();
}

} // namespace

void selectFileTarget(const std::string& currentPath, std::string& result)
{
    // A name that does not exist yet may be typed: the file buttons offer to create it.
    const platform::OpenFileRequest request{
        "Select a File Target", initialFolder(currentPath), {{"Text Files", "*.txt"}, {"All Files", "*.*"}}, 2};
    std::string unusedTitle;
    obtainOpenFileName(request, result, unusedTitle);
}

void obtainOpenFileName(const platform::OpenFileRequest& request, std::string& file, std::string& fileTitle)
{
    guarded({"obtainOpenFileName", "module module1"}, [&] {
        const auto chosen = platform::openFileDialog(request);
        if (!chosen) return;
        // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole text
        // is the title. In "C:\a\b.txt" the last separator is at 4, and the title starts at 5:
        // "b.txt".
        fileTitle = chosen->substr(chosen->find_last_of("\\/") + 1);
        file = *chosen;
    });
}

} // namespace copperkin
