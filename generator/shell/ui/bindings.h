#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace varnock {

// Ties panel controls to the fields of the project settings. A user's edit goes straight into its
// field; refresh() shows the fields again after something else changed them (a settings load,
// read-in writing the image size), so the settings object is the one place the values live.
class Bindings {
public:
    void text(QLineEdit* box, std::string& field);
    void check(QCheckBox* box, bool& field);
    void option(QRadioButton* selected, QRadioButton* other, bool& field);
    void scroll(QScrollBar* bar, int& field);

    void refresh();
    // True while refresh() is writing into the controls, so change handlers can tell a user's
    // change from a settings load.
    bool refreshing() const { return refreshing_; }

private:
    std::vector<std::function<void()>> refreshers_;
    bool refreshing_ = false;
};

} // namespace varnock
