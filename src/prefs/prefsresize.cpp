// Corner resizing of the preferences window: the window keeps its design ratio,
// every control and its font scale with it, and larger tab icons come in.
#include "prefs/planetprefs.h"

#include "core/vbconv.h"
#include "prefs/prefsposition.h"

#include <QResizeEvent>

#include <cmath>

namespace copperkin {

namespace {

constexpr double kAspectRatio = 11055.0 / 9090.0; // height / width in the resize mode
constexpr int kDesignWidth = 9090;                // the window's width in the normal mode

// The window's frame (border and caption) in pixels, beside and above the client area.
QSize frameExtra(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

} // namespace

int PlanetPrefs::tabIconSizeForWidth(int widthTwips)
{
    if (widthTwips < 10500) return 600;
    if (widthTwips < 12000) return 730;
    if (widthTwips < 13500) return 834;
    if (widthTwips < 15000) return 940;
    return 1010;
}

void PlanetPrefs::resizeEvent(QResizeEvent* event)
{
    PlatformForm::resizeEvent(event);
    scroller_->setGeometry(rect());
    Form_Resize();
}

void PlanetPrefs::Form_Resize()
{
    const ErrorSite site{"Form_Resize", "Form planetPrefs"};
    if (windowState() & Qt::WindowMinimized) return;
    if (!prefsResizeMode) return; // the normal mode's size is fixed (see picButtonMouseUpEvent)
    const QSize extra = frameExtra(*this);
    // The height leads; the width follows at the design ratio of the whole window.
    const int outerHeight = height() + extra.height();
    const int clientWidth = int(std::lround(outerHeight / kAspectRatio)) - extra.width();
    if (clientWidth != width()) {
        resize(clientWidth, height()); // comes back here at the new width
        return;
    }
    // The page is the window's client area, scrolling nothing, while the corner sizes it.
    page_->setFixedSize(size());
    guarded(site, [this] { ResizeControls(); });
    guarded(site, [this] { loadHigherResImages(); });
}

void PlanetPrefs::SaveSizes()
{
    guarded({"SaveSizes", "Form formSoftwareList"}, [this] {
        prefsControlPositions.clear();
        for (QWidget* control : findChildren<QWidget*>()) {
            if (!prefs::placedByTwips(*control)) continue;
            const bool hasText = !qobject_cast<prefs::TabIcon*>(control);
            prefsControlPositions.push_back({control, double(prefs::controlLeft(*control)),
                                             double(prefs::controlTop(*control)), double(prefs::controlWidth(*control)),
                                             double(prefs::controlHeight(*control)),
                                             hasText ? control->font().pointSizeF() : 0.0});
        }
        prefsDesignScaleWidth = prefs::twipsX(page_->width());
        prefsDesignScaleHeight = prefs::twipsY(page_->height());
    });
}

void PlanetPrefs::ResizeControls()
{
    guarded({"ResizeControls", "Form formSoftwareList"}, [this] {
        if (prefsDesignScaleWidth <= 0 || prefsDesignScaleHeight <= 0) return;
        const double fx = prefs::twipsX(width()) / prefsDesignScaleWidth;
        const double fy = prefs::twipsY(height()) / prefsDesignScaleHeight;
        const auto scaled = [](double value, double factor) { return int(std::lround(value * factor)); };
        for (const ControlRecord& r : prefsControlPositions) {
            QWidget& control = *r.control;
            const int width = scaled(r.width, fx);
            if (qobject_cast<prefs::TabIcon*>(&control)) {
                // Pictures stay square.
                prefs::placeTwips(control, scaled(r.left, fx), scaled(r.top, fy), width, width);
                continue;
            }
            // A list's height is its own, set by its font.
            const int height =
                qobject_cast<QComboBox*>(&control) ? prefs::controlHeight(control) : scaled(r.height, fy);
            prefs::placeTwips(control, scaled(r.left, fx), scaled(r.top, fy), width, height);
            if (r.fontSize > 0) {
                QFont font = control.font();
                font.setPointSizeF(r.fontSize * fy);
                control.setFont(font);
            }
        }
        // The size the window's text is drawn at now.
        const double current = fonts->txtPrefsFontCurrentSize->font().pointSizeF();
        fonts->txtPrefsFontCurrentSize->setText(CStr(std::lround(current * 10) / 10.0));
    });
}

void PlanetPrefs::loadHigherResImages()
{
    guarded({"loadHigherResImages", "Form planetPrefs"}, [this] {
        if ((windowState() & Qt::WindowMinimized) || !prefsResizeMode) return;
        const int size = tabIconSizeForWidth(prefs::twipsX(frameGeometry().width()));
        if (size == tabIconSize) return;
        tabIconSize = size;
        if (mnuDark->isChecked())
            setIconImagesDark();
        else
            setIconImagesLight();
    });
}

void PlanetPrefs::chkEnableResizing_Click()
{
    guarded({"chkEnableResizing_Click", "Form planetPrefs"}, [this] {
        if (chkEnableResizing->Value() == 1) {
            prefsResizeMode = true;
            fonts->txtPrefsFontCurrentSize->show();
            fonts->lblCurrentFontsTab->show();
            chkEnableResizing->setText(QStringLiteral("Disable Corner Resizing"));
            setframeHeights();
            showScrollBars(false, false); // the page is the client area from now on
            // The corner is free now; the window keeps its ratio as it is dragged.
            setMinimumSize(size() / 2);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            return;
        }
        // Leaving the mode rebuilds the window at its design size.
        prefsResizeMode = false;
        fonts->txtPrefsFontCurrentSize->hide();
        fonts->lblCurrentFontsTab->hide();
        unloadPlanetPrefs();
        makeProgramPreferencesAvailable();
        readPrefsPosition();
        planetPrefs().chkEnableResizing->setText(QStringLiteral("Enable Corner Resizing"));
        planetPrefs().setframeHeights();
    });
}

void PlanetPrefs::positionTimer_Timer()
{
    guarded({"positionTimer_Timer", "Form planetPrefs"}, [] { writePrefsPosition(); });
}

} // namespace copperkin
