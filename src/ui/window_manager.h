#pragma once
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/program.h"
#include "app/user_actions.h"
#include "ui/form_window.h"
#include "ui/main_window.h"
#include "ui/ui_host.h"

class QWidget;

namespace vont {

// The name of a key as the program knows window-level keys ("F2", "Ctrl+S", "Ctrl+F5",
// "Shift+F3"); empty for a key that has none.
std::string KeyName(int qtKey, Qt::KeyboardModifiers modifiers);

// The desktop windows of one program: the main window and a window for every other window
// model while it is shown. Follows the models' loading and visibility, forwards the user's
// events through UserActions and, after each, refreshes every visible window. The main
// window sees the window-level keys first (function keys and the menus' shortcut keys).
class WindowManager final : public QObject, public UiHost {
  Q_OBJECT

 public:
  explicit WindowManager(Program& program);
  ~WindowManager() override;

  // The main window's size and place are kept in this settings file between runs (call
  // before Start; by default nothing is kept).
  void KeepMainWindowPlaceIn(const QString& settingsFile) { m_placeFile = settingsFile; }
  // The program's start-up, then the windows as it left them.
  void Start();

  void Act(const std::function<void(UserActions&)>& action) override;
  Program& program() override { return m_p; }
  bool Refreshing() const override { return m_refreshing; }
  void RefreshAll();

  MainWindow* mainWindow() const { return m_main.get(); }
  FormWindow* window(const std::string& name) const;
  // The client area of a window by its model's name (what a print shows); null when not on screen.
  QWidget* ClientArea(const std::string& name) const;
  // What happens once the program has ended (File, Exit): by default the application quits.
  void SetOnEnded(std::function<void()> f) { m_onEnded = std::move(f); }
  // The progress of a long run over every station ("Station n of found"), open while the run
  // lasts; its button stops the run after the current station.
  QProgressDialog* progressDialog() const { return m_progress.data(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* ev) override;

 private:
  void Loaded(const std::string& name, bool loaded);
  void Visibility(const Form& form, bool visible);
  // Hides a window of the program; when it had the keyboard, the main window takes it back.
  void HideWindow(QWidget* w);
  bool IsWindowKey(const std::string& name, int qtKey) const;
  bool RegenerationProgress(int n, int found);
  void ApplyFocus();

  Program& m_p;
  UserActions m_actions;
  std::unique_ptr<MainWindow> m_main;
  std::map<std::string, QPointer<FormWindow>> m_windows;
  QPointer<QProgressDialog> m_progress;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  std::function<void()> m_onEnded;
  bool m_refreshing = false;
  bool m_endHandled = false;
  QString m_placeFile;
};

}  // namespace vont
