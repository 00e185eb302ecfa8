#include "ui/qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QPointer>
#include <QStringList>
#include <iostream>

#include "ui/qt_text.h"
#include "ui/title_width.h"

namespace vont {
namespace {

QString PatternList(const QString& patterns) {
  QStringList out;
  for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    QString t = p.trimmed();
    if (!t.isEmpty()) out << t;
  }
  return out.join(QLatin1Char(' '));
}

QMessageBox::StandardButtons ButtonsOf(Buttons b) {
  switch (b) {
    case Buttons::OK: return QMessageBox::Ok;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(Icon i) {
  switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QString QtFileFilter(const std::string& pattern) {
  QStringList parts = ToQt(pattern).split(QLatin1Char('|'));
  if (parts.size() == 1) return PatternList(parts[0]);
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString desc = parts[i].trimmed();
    QString pats = PatternList(parts[i + 1]);
    if (pats.isEmpty()) continue;
    if (desc.isEmpty()) filters << pats;
    else if (desc.contains(QLatin1Char('('))) filters << desc;
    else filters << desc + QStringLiteral(" (") + pats + QLatin1Char(')');
  }
  if (parts.size() % 2 == 1 && !PatternList(parts.back()).isEmpty()) filters << PatternList(parts.back());
  return filters.join(QStringLiteral(";;"));
}

// Once a box or dialog is gone, the window it sat over is active again and the keyboard is
// where it was, whatever the window system does with the activation.
static void RestoreKeyboard(QWidget* owner, QWidget* keyboard) {
  if (owner && owner->isVisible()) {
    owner->raise();
    owner->activateWindow();
  }
  if (keyboard && keyboard->isVisible() && keyboard->isEnabled()) keyboard->setFocus(Qt::OtherFocusReason);
}

// The window a box or dialog sits over: the active one, else the main window, so that a box
// that comes up while the user is in another program still belongs to VONT's window.
static QWidget* OwnerWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
  return nullptr;
}

static QMessageBox::StandardButton StandardButtonOf(Answer a) {
  switch (a) {
    case Answer::OK: return QMessageBox::Ok;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Retry: return QMessageBox::Retry;
  }
  return QMessageBox::NoButton;
}

static void PrepareBox(QMessageBox& box, const AskExtras& extras) {
  if (extras.defaultButton)
    if (QAbstractButton* b = box.button(StandardButtonOf(*extras.defaultButton)))
      box.setDefaultButton(qobject_cast<QPushButton*>(b));
  if (!extras.detail.empty()) {
    box.setInformativeText(ToQt(extras.detail));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);  // a path to copy
  }
  // A box is only as wide as its text: a short question would cut its title ("Exit P... ram?").
  // Room for the title, in the title bar's larger font, and the frame's buttons beside it.
  const int wanted = TitleTextWidth(box) + 140;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

Answer UnattendedAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::OK: return Answer::OK;
    case Buttons::YesNo: return Answer::No;
    case Buttons::YesNoCancel: return Answer::Cancel;
    case Buttons::RetryCancel: return Answer::Cancel;
  }
  return Answer::OK;
}

Answer QtPrompter::Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) {
  return AskWith(text, title, buttons, icon, {});
}

Answer QtPrompter::AskWith(const std::string& text, const std::string& title, Buttons buttons, Icon icon,
                           const AskExtras& extras) {
  if (m_unattended) {
    Answer a = UnattendedAnswer(buttons);
    std::cerr << "vont: unattended " << ToString(buttons) << " box \"" << Cp1252ToUtf8(title) << "\": \""
              << Cp1252ToUtf8(text) << "\" -> " << ToString(a) << '\n';
    if (!extras.detail.empty()) std::cerr << "vont:   " << Cp1252ToUtf8(extras.detail) << '\n';
    return a;
  }
  QPointer<QWidget> owner = OwnerWindow(), keyboard = QApplication::focusWidget();
  int r = 0;
  {
    QMessageBox box(IconOf(icon), ToQt(title), ToQt(text), ButtonsOf(buttons), owner);
    box.setTextFormat(Qt::PlainText);
    PrepareBox(box, extras);
    r = box.exec();
  }
  RestoreKeyboard(owner, keyboard);
  switch (r) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: break;
  }
  // Closed without a button: the box's own way out.
  switch (buttons) {
    case Buttons::OK: return Answer::OK;
    case Buttons::YesNo: return Answer::No;
    default: return Answer::Cancel;
  }
}

std::string QtPrompter::OpenFile(const std::string& title, const std::string& folder, const std::string& pattern) {
  if (m_unattended) {
    std::cerr << "vont: unattended file dialog \"" << Cp1252ToUtf8(title) << "\" in " << Cp1252ToUtf8(folder)
              << " -> cancelled\n";
    return {};
  }
  QString start;
  if (!folder.empty()) start = QString::fromStdString(m_files ? m_files->Resolve(folder) : Cp1252ToUtf8(folder));
  QPointer<QWidget> owner = OwnerWindow(), keyboard = QApplication::focusWidget();
  QString chosen;
  {
    QFileDialog dialog(owner, ToQt(title), start, QtFileFilter(pattern));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // Qt's own, so the instruction can stand in it
    // The title is often an instruction, longer than a title bar shows: it stands whole under
    // the file list as well.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      auto* says = new QLabel(ToQt(title), &dialog);
      says->setObjectName(QStringLiteral("instruction"));
      says->setWordWrap(true);
      grid->addWidget(says, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) chosen = dialog.selectedFiles().front();
  }
  RestoreKeyboard(owner, keyboard);
  if (chosen.isEmpty()) return {};
  // A host-absolute path: the file layer uses it as it is.
  return Utf8ToCp1252(chosen.toStdString());
}

}  // namespace vont
