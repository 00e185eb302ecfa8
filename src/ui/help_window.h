#pragma once
#include <QString>

class QDialog;
class QWidget;

namespace vont {

// The help page in a window of the program (a text browser that follows the page's links),
// for a desktop where no browser can be started; `why` stands above the page. One window per
// owner: opened again, it shows the page anew and comes to the front.
QDialog* ShowHelpWindow(const QString& hostPath, const QString& why, QWidget* owner);

}  // namespace vont
