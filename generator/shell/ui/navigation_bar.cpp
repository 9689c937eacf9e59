/*
 * Builds one horizontal row of controls: three captioned groups of four step buttons for vertical
 * movement, horizontal movement and zoom, then CENTRE, SAVE and RECALL. Each step button emits
 * navigateRequested with the NavigationButton value it was built with. The other three buttons
 * emit their own signals. The bar keeps no state, so the moving is done by whatever connects to
 * these signals.
 */
#include "generator/shell/ui/navigation_bar.h"

#include "generator/shell/ui/push_button.h"

#include <QHBoxLayout>
#include <QLabel>

namespace varnock {

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    // Zero margins so the row sits flush with its parent's edges.
    row->setContentsMargins(0, 0, 0, 0);
    // One button of a group: its object name, its caption and the value its click emits.
    struct Nav {
        const char* name;
        const char* caption;
        NavigationButton button;
    };
    // Adds the title label, then one narrowed button per entry in the order given, then an 8-pixel
    // gap before the next group.
    auto group = [&](const QString& title, std::initializer_list<Nav> navs) {
        row->addWidget(new QLabel(title, this));
        // The click lambda copies the button value. n refers into the initializer list, which is
        // gone once the constructor returns, so capturing n itself would leave the click reading a
        // dead entry.
        for (const Nav& n : navs)
            row->addWidget(narrow(
                pushButton(this, n.name, n.caption, "", [this, b = n.button] { emit navigateRequested(b); })));
        row->addSpacing(8);
    };
    // Each group puts its fast steps at the two ends and its single steps in the middle. Several
    // buttons share a caption such as "+", so only their object names tell them apart.
    group("UP/DOWN", {{"nav.up++", "++", NavigationButton::UpFast},
                      {"nav.up+", "+", NavigationButton::Up},
                      {"nav.down-", "-", NavigationButton::Down},
                      {"nav.down--", "- -", NavigationButton::DownFast}});
    group("LEFT/RIGHT", {{"nav.left--", "- -", NavigationButton::LeftFast},
                         {"nav.left-", "-", NavigationButton::Left},
                         {"nav.right+", "+", NavigationButton::Right},
                         {"nav.right++", "++", NavigationButton::RightFast}});
    group("ZOOM", {{"zoom++", "++", NavigationButton::ZoomInFast},
                   {"zoom+", "+", NavigationButton::ZoomIn},
                   {"zoom-", "-", NavigationButton::ZoomOut},
                   {"zoom--", "- -", NavigationButton::ZoomOutFast}});
    // Unlike the step buttons, these three are not narrowed and carry tooltips.
    row->addWidget(pushButton(this, "CENTRE", "CENTRE", "Centre the map on the selected point",
                              [this] { emit centreRequested(); }));
    row->addWidget(
        pushButton(this, "SAVEVIEW", "SAVE", "Remember this view", [this] { emit saveViewRequested(); }));
    row->addWidget(pushButton(this, "RECALL", "RECALL", "Back to the remembered view",
                              [this] { emit recallViewRequested(); }));
    // The stretch takes the spare width, so the buttons stay packed at the left.
    row->addStretch(1);
}

} // namespace varnock
