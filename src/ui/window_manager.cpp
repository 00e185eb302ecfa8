/*
 * Keeps the windows on screen in step with the program's form models. Model callbacks about
 * loading and visibility create, show, hide and delete windows. User input goes the other way,
 * through Act, which runs the action, refreshes the visible windows, applies the requested focus
 * and checks whether the program has ended. While m_refreshing is set, Act and RefreshAll return
 * at once, so signals from widgets being filled never become user actions.
 */
#include "ui/window_manager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressDialog>
#include <algorithm>
#include <QWidget>

#include "ui/title_width.h"

namespace vont {

// Control, Shift and Alt are always prefixed in that order, so F5 with Control and Shift gives
// "Ctrl+Shift+F5". IsWindowKey compares the result with menu shortcuts as plain text, so the order
// matters.
std::string KeyName(int qtKey, Qt::KeyboardModifiers modifiers) {
  std::string base;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) base = "F" + std::to_string(qtKey - Qt::Key_F1 + 1);
  else if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) base = std::string(1, char('A' + (qtKey - Qt::Key_A)));
  else if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) base = std::string(1, char('0' + (qtKey - Qt::Key_0)));
  else if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) base = "Enter";
  else if (qtKey == Qt::Key_Escape) base = "Escape";
  else if (qtKey == Qt::Key_Delete) base = "Delete";
  else if (qtKey == Qt::Key_Tab) base = "Tab";
  else return {};
  std::string prefix;
  if (modifiers & Qt::ControlModifier) prefix += "Ctrl+";
  if (modifiers & Qt::ShiftModifier) prefix += "Shift+";
  if (modifiers & Qt::AltModifier) prefix += "Alt+";
  return prefix + base;
}

WindowManager::WindowManager(Program& program) : m_p(program), m_actions(program) {
  // The form callbacks hold only a weak pointer: once the destructor drops m_alive, lock() fails
  // and they no longer touch this object.
  std::weak_ptr<bool> alive = m_alive;
  m_p.forms().OnLoad([this, alive](const std::string& name, bool loaded) {
    if (alive.lock()) Loaded(name, loaded);
  });
  m_p.forms().OnVisibility([this, alive](const Form& f, bool visible) {
    if (alive.lock()) Visibility(f, visible);
  });
  // Forms loaded before the callback was registered are reported here by hand.
  for (const Form* f : m_p.forms().Loaded()) Loaded(f->Name(), true);
  m_p.procs().RegenerationProgress = [this, alive](int n, int found) {
    return alive.lock() ? RegenerationProgress(n, found) : true;
  };
  m_onEnded = [] { QCoreApplication::quit(); };
  qApp->installEventFilter(this);
}

// The callbacks are cut off first, so nothing that happens during teardown reaches a
// half-destroyed manager. The form windows go before m_main, which is destroyed afterwards as a
// member.
WindowManager::~WindowManager() {
  *m_alive = false;
  m_alive.reset();
  qApp->removeEventFilter(this);
  m_p.procs().RegenerationProgress = nullptr;
  if (m_main && m_main->isVisible()) m_main->SavePlace();
  delete m_progress.data();
  for (auto& [name, w] : m_windows) delete w.data();
  m_windows.clear();
}

void WindowManager::Start() {
  m_p.Start();
  RefreshAll();
  ApplyFocus();
  if (m_p.Ended() && !m_endHandled) {
    m_endHandled = true;
    if (m_onEnded) m_onEnded();
  }
}

void WindowManager::Act(const std::function<void(UserActions&)>& action) {
  // Input is dropped during a refresh and once the program has ended.
  if (m_refreshing || m_p.Ended()) return;
  action(m_actions);
  if (m_progress) {
    // The run it showed is over.
    m_progress->hide();
    m_progress->deleteLater();
    // deleteLater leaves the dialog alive for a while, so the pointer is cleared by hand; the next
    // run then gets a new dialog without an old cancellation.
    m_progress = nullptr;
  }
  // Refresh comes before focus because ApplyFocus discards a request whose control is disabled at
  // that moment.
  RefreshAll();
  ApplyFocus();
  if (m_p.Ended() && !m_endHandled) {
    m_endHandled = true;
    if (m_main) m_main->hide();
    for (auto& [name, w] : m_windows)
      if (w) w->hide();
    if (m_onEnded) m_onEnded();
  }
}

void WindowManager::RefreshAll() {
  if (m_refreshing) return;
  m_refreshing = true;
  if (m_main) m_main->Refresh();
  for (auto& [name, w] : m_windows) {
    const Form* f = m_p.forms().Get(name);
    if (w && f && f->visible()) w->Refresh();
  }
  m_refreshing = false;
}

FormWindow* WindowManager::window(const std::string& name) const {
  auto it = m_windows.find(name);
  return it == m_windows.end() ? nullptr : it->second.data();
}

QWidget* WindowManager::ClientArea(const std::string& name) const {
  if (name == MainWindow::kName) return m_main ? m_main->clientArea() : nullptr;
  return window(name);
}

void WindowManager::Loaded(const std::string& name, bool loaded) {
  const Form* f = m_p.forms().Get(name);
  if (name == MainWindow::kName) {
    if (!loaded || !f) return;
    if (!m_main) {
      m_main = std::make_unique<MainWindow>(*this, *f);
      m_main->KeepPlaceIn(m_placeFile);
    } else {
      m_main->BuildMenus(*f);
    }
    return;
  }
  if (loaded) return;  // its window is made when it is first shown
  auto it = m_windows.find(name);
  if (it == m_windows.end()) return;
  if (FormWindow* w = it->second.data()) {
    HideWindow(w);
    w->deleteLater();  // the click that unloads it may still be running in it
  }
  // With the entry gone, showing the form again builds a new window, even while the old one still
  // awaits deletion.
  m_windows.erase(it);
}

void WindowManager::Visibility(const Form& form, bool visible) {
  const std::string& name = form.Name();
  if (name == MainWindow::kName) {
    if (!m_main) return;
    if (visible) {
      // The old flag is restored, not simply cleared, because visibility can change inside a
      // refresh that must stay guarded.
      bool was = m_refreshing;
      m_refreshing = true;
      m_main->Refresh();
      m_refreshing = was;
      const bool wasHidden = !m_main->isVisible();
      m_main->show();
      // Shown again after a restart: the keyboard comes to it, not to the window that asked.
      if (wasHidden) {
        m_main->raise();
        m_main->activateWindow();
      }
    } else {
      m_main->hide();
    }
    return;
  }
  FormWindow* w = window(name);
  if (!visible) {
    if (w) HideWindow(w);
    return;
  }
  if (!w) {
    bool was = m_refreshing;
    m_refreshing = true;
    w = new FormWindow(*this, form, m_main.get());
    m_refreshing = was;
    m_windows[name] = w;
    w->CentreOver(m_main.get());
  } else {
    bool was = m_refreshing;
    m_refreshing = true;
    w->Refresh();
    m_refreshing = was;
  }
  w->show();
  w->raise();
  w->activateWindow();
}

void WindowManager::HideWindow(QWidget* w) {
  // Asked before hiding, since a hidden window no longer counts as active.
  const bool wasActive = w->isActiveWindow();
  w->hide();
  // The keyboard goes back to the main window (to the control that had it there) rather
  // than to whatever the window system picks, or nowhere.
  if (wasActive && m_main && m_main->isVisible()) {
    m_main->raise();
    m_main->activateWindow();
  }
}

bool WindowManager::RegenerationProgress(int n, int found) {
  if (m_progress && m_progress->wasCanceled()) return false;
  if (!m_progress) {
    m_progress = new QProgressDialog(m_main.get());
    m_progress->setWindowTitle(QStringLiteral("Regen All sta.csvs"));
    m_progress->setCancelButtonText(QStringLiteral("Stop after this station"));
    m_progress->setWindowModality(Qt::ApplicationModal);
    // Reaching the maximum must not close or reset the dialog; Act removes it when the action
    // returns.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setMinimumDuration(0);
    // Wide enough for its whole title in the title bar.
    m_progress->setMinimumWidth(TitleTextWidth(*m_progress) + 160);
  }
  // The bar counts the stations done: none at "Station 1 of 6", all once the run is over.
  m_progress->setMaximum(std::max(found, 1));
  // With 6 found, station 1 gives 0 and station 6 gives 5. The maximum is at least 1, as a range
  // of 0 to 0 would turn the bar into a busy indicator.
  m_progress->setValue(std::clamp(n - 1, 0, std::max(found, 1)));
  m_progress->setLabelText(QStringLiteral("Station %1 of %2").arg(n).arg(found));
  m_progress->show();
  RefreshAll();  // the station being loaded shows in the windows while it waits
  // The run occupies the event loop, so a click on the stop button arrives only if events are
  // processed here.
  QCoreApplication::processEvents();
  return !m_progress->wasCanceled();
}

// The control the program last gave the focus takes it on screen, once.
void WindowManager::ApplyFocus() {
  // Names are collected and looked up again on each pass, because setFocus delivers events at once
  // and a form pointer might not outlive them.
  std::vector<std::string> names;
  for (const Form* f : m_p.forms().Loaded()) names.push_back(f->Name());
  for (const std::string& name : names) {
    Form* f = m_p.forms().Get(name);
    // A hidden form keeps its request until a later call finds it visible.
    if (!f || f->focus.empty() || !f->visible()) continue;
    QWidget* w = nullptr;
    if (f->Name() == MainWindow::kName) {
      if (m_main) w = f->focus == kGridName ? m_main->gridView() : m_main->control(f->focus);
    } else if (FormWindow* fw = window(f->Name())) {
      w = f->focus == kGridName && fw->gridView() ? fw->gridView() : fw->control(f->focus);
    }
    // Cleared even if no control takes the focus; otherwise each later action would pull the
    // keyboard back.
    f->focus.clear();
    if (w && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
  }
}

bool WindowManager::IsWindowKey(const std::string& name, int qtKey) const {
  // Function keys count with any modifiers, even when no menu uses them; other keys need an exact
  // shortcut match.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return true;
  const Form* f = m_p.forms().Get(MainWindow::kName);
  if (!f) return false;
  for (const MenuEntry& m : f->Menus())
    if (m.shortcut == name) return true;
  return false;
}

bool WindowManager::eventFilter(QObject* watched, QEvent* ev) {
  if (ev->type() != QEvent::KeyPress || !m_main) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  // The filter sees events of the whole application, so keys for other windows, or while a modal
  // dialog is open, pass through untouched.
  if (!w || w->window() != m_main.get() || QApplication::activeModalWidget()) return false;
  auto* k = static_cast<QKeyEvent*>(ev);
  std::string name = KeyName(k->key(), k->modifiers());
  if (name.empty() || !IsWindowKey(name, k->key())) return false;
  Act([name](UserActions& a) { a.Key(name); });
  // Consumes the key, so the focused control does not receive it as well.
  return true;
}

}  // namespace vont
