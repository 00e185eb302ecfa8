#pragma once
#include <QWidget>
#include <map>
#include <string>

class QAction;
class QVBoxLayout;

#include "form/form.h"
#include "ui/grid_view.h"
#include "ui/ui_host.h"

namespace vont {

// Any window model other than the main window, built from its controls: placed by their
// geometry (twips) where they have one, otherwise flowed in a grid of labelled rows, option
// and check-box groups, and a row of buttons at the foot; the window's grid, if it has one,
// below them. Modal only when the model says so.
class FormWindow final : public QWidget {
  Q_OBJECT

 public:
  FormWindow(UiHost& host, const Form& model, QWidget* parent);

  const std::string& formName() const { return m_name; }
  void Refresh();
  QWidget* control(const std::string& name) const;
  GridView* gridView() const { return m_grid; }
  QAction* menuAction(const std::string& name) const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Build(const Form& model);
  void BuildGrid();
  void BuildMenus(const Form& model, QVBoxLayout* root);

  UiHost& m_host;
  std::string m_name;
  std::map<std::string, QWidget*> m_controls;
  std::map<std::string, QAction*> m_actions;
  GridView* m_grid = nullptr;
};

}  // namespace vont
