#pragma once

#include <QString>

// The program's icon as Linux desktops look it up in the hicolor theme: the coin as a
// scalable drawing in scalable/apps/NAME.svg and at the usual sizes in
// SIZExSIZE/apps/NAME.png, all under folder.
bool writeDesktopIcons(const QString& folder, const QString& name);
