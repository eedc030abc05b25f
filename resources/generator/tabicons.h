#pragma once
// The preferences window's tab icons: one copper pictogram per tab on the panel colour
// of the dark or the light scheme, normal at every size, and pressed at the base size.

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

struct TabIcon {
    QString prefix; // the tab's file prefix, "general" for "general-icon-dark-600.jpg"
    QImage (*draw)(int pixels, const QColor& background, bool pressed);
};

// The eight tabs in the order of the tab bar.
const std::vector<TabIcon>& tabIcons();

// The panel colours the two icon sets sit on.
inline const QColor darkPanel{212, 208, 199};
inline const QColor lightPanel{240, 240, 240};

// The icon sizes in twips, each drawn at one pixel for every 15 twips (600 is 40 pixels).
inline constexpr int tabIconSizes[] = {600, 730, 834, 940, 1010};
int tabIconPixels(int size);
