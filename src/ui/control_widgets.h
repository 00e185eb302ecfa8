#pragma once
#include <QAction>
#include <QWidget>
#include <string>

#include "form/control.h"
#include "ui/ui_host.h"

namespace vont {

// The widget of one control of a window model: a line edit (or a multi-line editor), an
// editable combo box, a push button, a radio button, a check box, a label or a group box.
// Its user events go to the program through the host; it is named after the control.
QWidget* CreateControlWidget(const Control& c, const std::string& form, UiHost& host, QWidget* parent);
// Brings the widget up to date with the control (text, caption, items, value, enabled,
// visible, tool tip, colour), changing only what differs.
void RefreshControlWidget(QWidget* w, const Control& c);
// Brings a menu entry's action up to date (text, check mark, enabled, visible), changing only
// what differs.
void RefreshMenuAction(QAction* a, const MenuEntry& m, const QString& text);
// A label caption without its access-key marks ("&&" stays one "&").
QString LabelText(const std::string& caption);
// The control's font: Arial at its size in points.
QFont ControlFont(double points);

}  // namespace vont
