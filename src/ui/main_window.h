#pragma once
#include <QMainWindow>
#include <map>
#include <string>
#include <vector>

#include "form/form.h"
#include "form/main_form.h"
#include "ui/grid_view.h"
#include "ui/ui_host.h"

class QLabel;
class QAction;
class QMenu;
class QTimer;

namespace vont {

// The main window frmSampForm laid out like the paper log sheet: the header boxes with their
// labels, the four buttons, the sample log grid, the menus and the five status panels.
// It shows the window model and forwards what the user does; it holds no state of its own.
class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kName = kMainWindow;

  MainWindow(UiHost& host, const Form& model);

  // The menu bar anew from the model's menus (each time the window model is loaded).
  void BuildMenus(const Form& model);
  // Everything on screen from the window model.
  void Refresh();

  GridView* gridView() const { return m_grid; }
  QWidget* clientArea() const { return centralWidget(); }
  QWidget* control(const std::string& name) const;
  QAction* menuAction(const std::string& name) const;
  QLabel* statusPanel(int index) const;  // 0..4
  // A word of the desktop's own in the first status panel ("Printed portrait on VONT-PDF"),
  // until the program puts a text there or the station changes.
  void ShowNote(const QString& note);
  // The window's size and place are kept in this settings file (read at the first showing,
  // written when the window goes); empty keeps nothing.
  void KeepPlaceIn(const QString& settingsFile) { m_placeFile = settingsFile; }
  void SavePlace() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void Lay(const Form& model);
  void AddMenuEntries(QMenu* menu, const Form& model, const std::string& parent);
  void UpdateClockPanels();
  QString FirstPanelText(const Form& f);
  bool RestorePlace();

  UiHost& m_host;
  std::map<std::string, QWidget*> m_controls;
  std::map<std::string, QAction*> m_actions;
  std::vector<QLabel*> m_panels;
  GridView* m_grid = nullptr;
  QTimer* m_clock = nullptr;
  bool m_sized = false;
  QString m_placeFile;
  // The first panel: the station it was last shown for, the program's text then, a text left
  // from the station before (shown empty) and the desktop's note with the text it stands over.
  std::string m_station, m_lastPanel, m_stalePanel, m_noteOver;
  bool m_stale = false;
  QString m_note;
};

}  // namespace vont
