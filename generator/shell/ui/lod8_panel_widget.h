#pragma once

#include "generator/shell/project_settings.h"
#include "generator/shell/ui/scrolled_panel.h"

#include <array>
#include <string>

class QLineEdit;

namespace varnock {

class Bindings;

// The LOD8 Squares panel: the twenty cells read-in found, each with the check box that selects
// it for the writers, and PROCESS ALL.
class Lod8PanelWidget : public ScrolledPanel {
    Q_OBJECT
public:
    Lod8PanelWidget(Lod8SquaresPanel& panel, Bindings& bindings, QWidget* parent = nullptr);

    // The cells' texts, box 1 first.
    void showSquares(const std::array<std::string, 20>& texts);

private:
    std::array<QLineEdit*, 20> boxes_{};
};

} // namespace varnock
