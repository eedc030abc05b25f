/*
 * Picks one serif and one sans family from fixed lists of candidates and remembers the choice for
 * the rest of the run.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

namespace {

const QStringList serifCandidates{"DejaVu Serif", "Georgia", "Cambria", "Times New Roman"};
const QStringList sansCandidates{"DejaVu Sans", "Verdana", "Segoe UI", "Arial"};

// The order of the list is the order of preference, names must match exactly, and an empty string
// means none was found.
QString firstInstalled(const QStringList& candidates)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : candidates)
        if (installed.contains(family)) return family;
    return {};
}

} // namespace

QString serifFamily()
{
    // Looked up on the first call, since the font database needs the application object to exist.
    static const QString family = firstInstalled(serifCandidates);
    return family;
}

QString sansFamily()
{
    static const QString family = firstInstalled(sansCandidates);
    return family;
}

bool haveFonts()
{
    bool ok = true;
    for (const auto& [family, candidates] :
         {std::pair{serifFamily(), serifCandidates}, {sansFamily(), sansCandidates}}) {
        // Goes on after a missing family, so one run names both lists if need be.
        if (!family.isEmpty()) continue;
        std::fprintf(stderr, "copperkin-artwork: none of the fonts %s is installed (Debian: fonts-dejavu-extra)\n",
                     qPrintable(candidates.join(", ")));
        ok = false;
    }
    return ok;
}
