#pragma once

#include "generator/shell/settings_table.h"
#include "generator/shell/ui/bindings.h"

#include <QString>

#include <functional>
#include <string>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace varnock {

// Lays out a panel as a column of captioned controls. Each control is named "Form.Control" after
// the control it stands for (Main's PROJECT NAME is "Form2.Text1"), so tests and scripts find it
// by the name the settings table gives it.
class PanelBuilder {
public:
    PanelBuilder(QWidget& panel, Bindings& bindings, QString form);

    QLineEdit* text(const SettingLabel& label, std::string& field);
    QCheckBox* check(const SettingLabel& label, bool& field);
    // Two option buttons for one bool: `selected` is on when the field is set, `other` when not.
    std::pair<QRadioButton*, QRadioButton*> option(const SettingLabel& selected, const SettingLabel& other,
                                                   bool& field);
    QPushButton* button(const QString& control, const QString& caption, const QString& toolTip,
                        std::function<void()> action);
    void heading(const QString& caption);
    // Any other widget, under a caption.
    void add(const QString& caption, QWidget* widget);

    QWidget& panel() { return panel_; }
    Bindings& bindings() { return bindings_; }
    QString name(std::string_view control) const;

private:
    QWidget& panel_;
    Bindings& bindings_;
    QString form_;
    QFormLayout* layout_;
};

// A panel laid out from its settings table: a field of the panel's state is enough to find its
// control's name and caption.
template <class Panel> class SettingsPanelBuilder : public PanelBuilder {
public:
    SettingsPanelBuilder(QWidget& widget, Bindings& bindings, const SettingsTable<Panel>& table, Panel& state)
        : PanelBuilder(widget, bindings,
                       QString::fromLatin1(table.form.data(), qsizetype(table.form.size()))),
          table_(table), state_(state) {}

    QLineEdit* text(std::string& field) { return PanelBuilder::text(label(field), field); }
    QCheckBox* check(bool& field) { return PanelBuilder::check(label(field), field); }
    std::pair<QRadioButton*, QRadioButton*> option(bool& field) {
        const Setting<Panel>& s = table_.of(state_, field);
        return PanelBuilder::option(s.label, s.otherOption, field);
    }

    template <class T> const SettingLabel& label(const T& field) const {
        return table_.of(state_, field).label;
    }

private:
    const SettingsTable<Panel>& table_;
    Panel& state_;
};

// Text from the settings' bytes: shown as Latin-1 so that every byte survives.
inline QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace varnock
