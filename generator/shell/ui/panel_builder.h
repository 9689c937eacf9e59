#pragma once

#include "generator/shell/ui/bindings.h"

#include <QString>

#include <functional>
#include <string>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace varnock {

// Lays out a panel as a column of captioned controls. Each control is named "Form.Control" after
// the control it stands for (Main's PROJECT NAME is "Form2.Text1"), so tests and scripts find it
// by the name the settings layout uses.
class PanelBuilder {
public:
    PanelBuilder(QWidget& panel, Bindings& bindings, QString form);

    QLineEdit* text(const QString& control, const QString& caption, std::string& field);
    QCheckBox* check(const QString& control, const QString& caption, bool& field);
    QPushButton* button(const QString& control, const QString& caption, const QString& toolTip,
                        std::function<void()> action);
    void heading(const QString& caption);
    // Any other widget, under a caption.
    void add(const QString& caption, QWidget* widget);

    QWidget& panel() { return panel_; }
    Bindings& bindings() { return bindings_; }

private:
    QString name(const QString& control) const { return form_ + "." + control; }

    QWidget& panel_;
    Bindings& bindings_;
    QString form_;
    QFormLayout* layout_;
};

} // namespace varnock
