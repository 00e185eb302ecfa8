#pragma once
#include <QWidget>
#include <map>
#include <string>

class QAction;
class QKeyEvent;
class QPushButton;
class QVBoxLayout;

#include "form/form.h"
#include "ui/grid_view.h"
#include "ui/ui_host.h"

namespace vont {

// Any window model other than the main window, built from its controls: placed by their
// geometry (twips) where they have one, otherwise flowed in a grid of labelled rows, option
// and check-box groups, and a row of buttons at the foot; the window's grid, if it has one,
// below them. Modal only when the model says so. A secondary window of the main one: transient
// for it and opened centred over it; finished from the keyboard (Enter presses its default
// button, Escape its cancel button or its close box, arrow keys move among its options).
class FormWindow final : public QWidget {
  Q_OBJECT

 public:
  FormWindow(UiHost& host, const Form& model, QWidget* parent);

  const std::string& formName() const { return m_name; }
  void Refresh();
  QWidget* control(const std::string& name) const;
  GridView* gridView() const { return m_grid; }
  QAction* menuAction(const std::string& name) const;
  // The button Enter presses (the OK, else the window's first button) and the one Escape
  // presses (Cancel or Close Window; none: Escape is the close box).
  QPushButton* defaultButton() const { return m_default; }
  QPushButton* cancelButton() const { return m_cancel; }
  // Sized to its contents and moved centred over the owner's window, inside the owner's screen.
  void CentreOver(const QWidget* owner);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* ev) override;

 private:
  void Build(const Form& model);
  void ChooseButtons(const Form& model);
  void OrderTabs(const Form& model);
  void UpdateOptionStops();
  bool BoxTakesEnter(const QWidget* w) const;
  // The option of the same group next to `from` in the arrow key's direction, or null.
  QWidget* NeighbourOption(const QWidget* from, int key) const;
  void Press(QPushButton* b);
  void BuildGrid();
  void BuildMenus(const Form& model, QVBoxLayout* root);

  UiHost& m_host;
  std::string m_name;
  std::map<std::string, QWidget*> m_controls;
  std::map<std::string, QAction*> m_actions;
  GridView* m_grid = nullptr;
  QPushButton* m_default = nullptr;
  QPushButton* m_cancel = nullptr;
  std::map<QWidget*, std::string> m_groups;  // option button -> its group
};

}  // namespace vont
