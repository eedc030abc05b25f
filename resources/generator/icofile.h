#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Writes a Windows icon file holding each picture (square, at most 256 pixels a side) as a
// PNG entry, the form Windows reads since Vista; smallest first.
bool writeIco(const std::vector<QImage>& pictures, const QString& path);
