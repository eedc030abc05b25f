#include "toolkit/inputshape.h"

namespace copperkin::toolkit {

// Layered windows on Windows let clicks through their fully transparent pixels by themselves.
void setInputShape(QWidget&, const QRegion&) {}

} // namespace copperkin::toolkit
