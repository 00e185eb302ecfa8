/*
 * Shows a local page in a dialog that is found again by its object name among the owner's direct
 * children, and built only when there is none. Without an owner each call builds a new dialog.
 */
#include "ui/help_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vont {

QDialog* ShowHelpWindow(const QString& hostPath, const QString& why, QWidget* owner) {
  const QString name = QStringLiteral("helpWindow");
  auto* window = owner ? owner->findChild<QDialog*>(name, Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) {
    window = new QDialog(owner);
    window->setObjectName(name);
    window->setWindowTitle(QStringLiteral("VONT Help"));
    // With an owner, closing only hides the dialog, so the next call finds it, and the owner
    // deletes it in the end. Without one it has to delete itself.
    window->setAttribute(Qt::WA_DeleteOnClose, owner == nullptr);
    auto* layout = new QVBoxLayout(window);
    auto* notice = new QLabel(window);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setWordWrap(true);
    layout->addWidget(notice);
    auto* browser = new QTextBrowser(window);
    browser->setObjectName(QStringLiteral("page"));
    browser->setOpenExternalLinks(false);  // links to other pages open here
    layout->addWidget(browser, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    layout->addWidget(buttons);
    window->resize(820, 640);
  }
  // Set on each call, since a dialog used again still holds the earlier notice and page.
  window->findChild<QLabel*>(QStringLiteral("notice"))->setText(why);
  auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("page"));
  browser->setSource(QUrl::fromLocalFile(hostPath));
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace vont
