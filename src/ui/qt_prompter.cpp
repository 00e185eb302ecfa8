#include "ui/qt_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <iostream>

#include "ui/qt_text.h"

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
  if (m_unattended) {
    Answer a = UnattendedAnswer(buttons);
    std::cerr << "vont: unattended " << ToString(buttons) << " box \"" << Cp1252ToUtf8(title) << "\": \""
              << Cp1252ToUtf8(text) << "\" -> " << ToString(a) << '\n';
    return a;
  }
  QPointer<QWidget> owner = QApplication::activeWindow(), keyboard = QApplication::focusWidget();
  int r = 0;
  {
    QMessageBox box(IconOf(icon), ToQt(title), ToQt(text), ButtonsOf(buttons), owner);
    box.setTextFormat(Qt::PlainText);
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
  QPointer<QWidget> owner = QApplication::activeWindow(), keyboard = QApplication::focusWidget();
  QString chosen = QFileDialog::getOpenFileName(owner, ToQt(title), start, QtFileFilter(pattern));
  RestoreKeyboard(owner, keyboard);
  if (chosen.isEmpty()) return {};
  // A host-absolute path: the file layer uses it as it is.
  return Utf8ToCp1252(chosen.toStdString());
}

}  // namespace vont
