/*
 * Builds the Qt widget for one model control and keeps it in step with that control.
 * CreateControlWidget makes the widget, connects its user signals, names it and gives it its first
 * contents through RefreshControlWidget, which FormWindow::Refresh calls again later. User input
 * travels the other way: a signal or a BoxWatcher packs the form name, the control name and the
 * new value into a UserActions call and passes it to host.Act. The connected lambdas hold the host
 * by reference, so it must outlive the widgets. Events that a refresh could cause by itself are
 * held back with host.Refreshing() or by using signals that only the user triggers.
 */
#include "ui/control_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "ui/qt_text.h"

namespace vont {
namespace {

// Keys typed into a box and the box losing the focus, as the program's events.
class BoxWatcher final : public QObject {
 public:
  // The parent owns the watcher, so it is deleted together with the widget it is given.
  BoxWatcher(QObject* parent, UiHost& host, std::string form, std::string control, bool enterIsKey)
      : QObject(parent), m_host(host), m_form(std::move(form)), m_control(std::move(control)), m_enterIsKey(enterIsKey) {}

 protected:
  // Only listens: each path returns false, so the box still handles the key or the focus change
  // itself.
  bool eventFilter(QObject* watched, QEvent* ev) override {
    if (ev->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(ev);
      // Ctrl, Alt and Meta combinations are not forwarded. Shift is not in the mask, so a capital
      // letter still counts as a typed key.
      if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
      int key = 0;
      if (k->key() == Qt::Key_Backspace) key = 8;
      else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) key = m_enterIsKey ? 13 : 0;
      if (key) {
        Forward(key);
      } else {
        // One BoxKey goes out per byte of the converted text. Reading the bytes as unsigned keeps
        // those above 127 positive, so they pass the test for 32 and up; keys without text, such
        // as the arrows, send nothing.
        for (unsigned char ch : FromQt(k->text()))
          if (ch >= 32) Forward(ch);
      }
    } else if (ev->type() == QEvent::FocusOut && !m_host.Refreshing()) {
      auto reason = static_cast<QFocusEvent*>(ev)->reason();
      // Another window taking the focus (a message box, a menu) is no leaving of the box.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason) {
        // The action gets copies of the names and does not refer to the watcher, so it stays valid
        // even if the box is deleted.
        std::string form = m_form, control = m_control;
        m_host.Act([form, control](UserActions& a) { a.Leave(form, control); });
      }
    }
    (void)watched;
    return false;
  }

 private:
  void Forward(int key) {
    std::string form = m_form, control = m_control;
    m_host.Act([form, control, key](UserActions& a) { a.BoxKey(form, control, key); });
  }
  UiHost& m_host;
  std::string m_form, m_control;
  bool m_enterIsKey;
};

// Options and check boxes take a click anywhere in their place on the window, not only on
// the mark and the caption: their places are laid out wider than their captions.
class WholeAreaRadio final : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class WholeAreaCheck final : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

void SetIfChanged(QWidget* w, const Control& c) {
  if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
  // isHidden() is the widget's own flag. isVisible() would also be false for each child of a
  // window not shown yet, and comparing with it would set the visibility again on each refresh.
  if (w->isHidden() == c.visible) w->setVisible(c.visible);
  QString tip = ToQt(c.tooltip);
  if (w->toolTip() != tip) w->setToolTip(tip);
  // A negative backColor means no colour of its own: the palette is left alone.
  if (c.backColor >= 0) {
    QPalette p = w->palette();
    QColor col = ColorOf(c.backColor);
    if (p.color(QPalette::Base) != col || p.color(QPalette::Window) != col) {
      p.setColor(QPalette::Base, col);
      p.setColor(QPalette::Window, col);
      p.setColor(QPalette::Button, col);
      w->setPalette(p);
      // Without this a plain widget such as a label would not paint its Window colour but let its
      // parent show through.
      w->setAutoFillBackground(true);
    }
  }
}

QStringList ItemsOf(const Control& c) {
  QStringList items;
  items.reserve(qsizetype(c.items.size()));
  for (const auto& i : c.items) items << ToQt(i);
  return items;
}

// What a box shows: its text, except the design-time placeholder that names the box ("Text1",
// "Combo1") and stays only when the start-up could not fill it (no configuration).
QString BoxText(const Control& c) {
  // An index in parentheses is cut off first: a control named "Text1(2)" has the placeholder
  // "Text1". With no parenthesis, find gives npos and substr keeps the whole name.
  const std::string placeholder = c.name.substr(0, c.name.find('('));
  return c.text == placeholder ? QString() : ToQt(c.text);
}

}  // namespace

// Reads each "&" together with the character after it: "&File" gives "File", "A && B" gives "A &
// B", and a single "&" at the end is dropped.
QString LabelText(const std::string& caption) {
  QString in = ToQt(caption), out;
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == QLatin1Char('&')) {
      if (i + 1 < in.size() && in[i + 1] == QLatin1Char('&')) {
        out += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    out += in[i];
  }
  return out;
}

QFont ControlFont(double points) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  // Qt accepts only point sizes above zero, so a zero or negative size falls back to 8.25.
  f.setPointSizeF(points > 0 ? points : 8.25);
  return f;
}

// Each branch makes the widget and connects its events; the name, font, alignment and first
// contents are set after the switch for all kinds alike. The widget is the context of its
// connections, so they end when it is destroyed.
QWidget* CreateControlWidget(const Control& c, const std::string& form, UiHost& host, QWidget* parent) {
  QWidget* w = nullptr;
  const std::string name = c.name;
  switch (c.kind) {
    case ControlKind::TextBox:
      if (c.multiLine) {
        auto* e = new QPlainTextEdit(parent);
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [&host, e, form, name] {
          // textChanged also fires when a refresh calls setPlainText, and without this test the
          // model's own text would come back as a user edit.
          if (host.Refreshing()) return;
          std::string v = FromQt(e->toPlainText());
          host.Act([form, name, v](UserActions& a) { a.ChangeText(form, name, v); });
        });
        e->installEventFilter(new BoxWatcher(e, host, form, name, true));
        w = e;
      } else {
        auto* e = new QLineEdit(parent);
        // textEdited fires for the user's edits but not for setText, so no Refreshing() test is
        // needed here.
        QObject::connect(e, &QLineEdit::textEdited, e, [&host, form, name](const QString& t) {
          std::string v = FromQt(t);
          host.Act([form, name, v](UserActions& a) { a.ChangeText(form, name, v); });
        });
        QObject::connect(e, &QLineEdit::returnPressed, e, [&host, form, name] {
          host.Act([form, name](UserActions& a) { a.PressEnter(form, name); });
        });
        e->installEventFilter(new BoxWatcher(e, host, form, name, false));
        w = e;
      }
      break;
    case ControlKind::ComboBox: {
      auto* b = new QComboBox(parent);
      b->setEditable(true);
      // Enter must not add the typed text to the list: the list would then differ from the
      // control's items and be rebuilt at the next refresh.
      b->setInsertPolicy(QComboBox::NoInsert);
      b->setMaxVisibleItems(20);
      // activated comes only from a choice by the user, not from the setCurrentIndex of a refresh.
      // The item's text is sent, not its index.
      QObject::connect(b, &QComboBox::activated, b, [&host, b, form, name](int index) {
        std::string item = FromQt(b->itemText(index));
        host.Act([form, name, item](UserActions& a) { a.Pick(form, name, item); });
      });
      QLineEdit* e = b->lineEdit();
      QObject::connect(e, &QLineEdit::textEdited, b, [&host, form, name](const QString& t) {
        std::string v = FromQt(t);
        host.Act([form, name, v](UserActions& a) { a.ChangeText(form, name, v); });
      });
      QObject::connect(e, &QLineEdit::returnPressed, b, [&host, form, name] {
        host.Act([form, name](UserActions& a) { a.PressEnter(form, name); });
      });
      e->installEventFilter(new BoxWatcher(b, host, form, name, false));
      w = b;
      break;
    }
    case ControlKind::CommandButton: {
      auto* p = new QPushButton(parent);
      // Taking the focus must not make a button the default one; FormWindow::ChooseButtons picks
      // that.
      p->setAutoDefault(false);
      QObject::connect(p, &QPushButton::clicked, p, [&host, p, form, name] {
        // A button clicked while a box of its window has the keyboard leaves that box first,
        // as a button taking the focus does: a Proc# typed and not entered is asked about
        // before the click's own work, not after it.
        QWidget* had = QApplication::focusWidget();
        // Moving the focus sends the box a FocusOut with the mouse reason, which BoxWatcher turns
        // into Leave. Doing this before Push is what puts the two actions in the right order.
        if (had && had != p && had->window() == p->window() &&
            (qobject_cast<QLineEdit*>(had) || qobject_cast<QPlainTextEdit*>(had)))
          p->setFocus(Qt::MouseFocusReason);
        host.Act([form, name](UserActions& a) { a.Push(form, name); });
      });
      w = p;
      break;
    }
    case ControlKind::OptionButton: {
      auto* r = new WholeAreaRadio(parent);
      r->setAutoExclusive(false);  // the model decides which option of a group is on
      // Without auto-exclusion a click on an option that is already on switches its mark off in
      // the widget; the next refresh puts the mark back from the control's value.
      QObject::connect(r, &QRadioButton::clicked, r, [&host, form, name] {
        host.Act([form, name](UserActions& a) { a.SelectOption(form, name); });
      });
      w = r;
      break;
    }
    case ControlKind::CheckBox: {
      auto* k = new WholeAreaCheck(parent);
      // clicked passes the state after the click and does not fire for setChecked, so a refresh
      // sends no SetCheck.
      QObject::connect(k, &QCheckBox::clicked, k, [&host, form, name](bool on) {
        host.Act([form, name, on](UserActions& a) { a.SetCheck(form, name, on); });
      });
      w = k;
      break;
    }
    case ControlKind::Label: {
      auto* l = new QLabel(parent);
      // Plain text keeps a caption with "<" in it from being read as markup.
      l->setTextFormat(Qt::PlainText);
      l->setWordWrap(true);
      w = l;
      break;
    }
    case ControlKind::Frame: w = new QGroupBox(parent); break;
    case ControlKind::ListBox: {
      // A double-click on a line is its event (the Check Log window goes to the line's cell).
      auto* l = new QListWidget(parent);
      QObject::connect(l, &QListWidget::itemDoubleClicked, l, [&host, l, form, name](QListWidgetItem* item) {
        const int index = l->row(item);
        host.Act([form, name, index](UserActions& a) { a.ListDblClick(form, name, index); });
      });
      w = l;
      break;
    }
  }
  // FormWindow maps a widget back to its control by this name, for example when it looks for the
  // box that takes Enter or selects an option by arrow key.
  w->setObjectName(QString::fromStdString(c.name));
  QFont font = ControlFont(c.fontSize);
  font.setBold(c.bold);
  w->setFont(font);
  Qt::Alignment align = c.align == TextAlign::Right    ? Qt::AlignRight
                        : c.align == TextAlign::Center ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
  if (auto* l = qobject_cast<QLabel*>(w)) l->setAlignment(align | Qt::AlignVCenter);
  else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setAlignment(align | Qt::AlignVCenter);
  // Comes last, so that the contents, state and colour go onto the finished widget.
  RefreshControlWidget(w, c);
  return w;
}

// An entry is checkable only while its mark is on, so a click on an unmarked entry cannot set a
// mark by itself; the mark follows the model. Checkable is set before checked, because an action
// shows a mark only when it is checkable.
void RefreshMenuAction(QAction* a, const MenuEntry& m, const QString& text) {
  if (a->text() != text) a->setText(text);
  if (a->isCheckable() != m.checked) a->setCheckable(m.checked);
  if (a->isChecked() != m.checked) a->setChecked(m.checked);
  if (a->isEnabled() != m.enabled) a->setEnabled(m.enabled);
  if (a->isVisible() != m.visible) a->setVisible(m.visible);
}

// Finds the widget's kind by casting and ignores a null widget. The comparisons matter beyond
// speed: setting the same text again would move the cursor and drop the selection while the user
// is typing.
void RefreshControlWidget(QWidget* w, const Control& c) {
  if (!w) return;
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    QString t = BoxText(c);
    if (e->text() != t) e->setText(t);
  } else if (auto* e2 = qobject_cast<QPlainTextEdit*>(w)) {
    QString t = BoxText(c);
    // setPlainText also clears the undo history, one more reason to call it only for a real
    // difference.
    if (e2->toPlainText() != t) e2->setPlainText(t);
  } else if (auto* b = qobject_cast<QComboBox*>(w)) {
    QStringList items = ItemsOf(c);
    // The count is compared first, so the loop never reads past the end of items.
    bool same = b->count() == items.size();
    for (int i = 0; same && i < b->count(); ++i) same = b->itemText(i) == items[i];
    QString t = BoxText(c);
    if (!same) {
      b->clear();
      b->addItems(items);
    }
    // The list's current item is the one the box shows (none when its text is no item), so
    // that the arrow keys and the opened list go on from there, not from the first item.
    const int shown = int(items.indexOf(t));
    // Must follow the list rebuild, since Qt makes the first item current when an empty combo is
    // filled, and must precede setEditText, since changing the index overwrites the text. With
    // items "A" and "B", the text "B" gives index 1; the text "C" gives -1, which empties the box,
    // and setEditText then writes "C".
    if (b->currentIndex() != shown) b->setCurrentIndex(shown);
    if (b->currentText() != t) b->setEditText(t);
  } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
    QString t = ToQt(c.caption);
    if (r->text() != t) r->setText(t);
    // setChecked does not emit clicked, so showing the model's choice is not reported back as
    // SelectOption.
    if (r->isChecked() != c.value) r->setChecked(c.value);
  } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
    QString t = ToQt(c.caption);
    if (k->text() != t) k->setText(t);
    if (k->isChecked() != c.value) k->setChecked(c.value);
  } else if (auto* p = qobject_cast<QPushButton*>(w)) {
    // Button, option and check-box captions keep their "&", which Qt reads as the access key. A
    // QLabel without a buddy would draw it, so labels go through LabelText.
    QString t = ToQt(c.caption);
    if (p->text() != t) p->setText(t);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    QString t = LabelText(c.caption);
    if (l->text() != t) l->setText(t);
  } else if (auto* l2 = qobject_cast<QListWidget*>(w)) {
    QStringList items = ItemsOf(c);
    bool same = l2->count() == items.size();
    for (int i = 0; same && i < l2->count(); ++i) same = l2->item(i)->text() == items[i];
    // A rebuild loses the selected line, so it happens only when the lines really differ.
    if (!same) {
      l2->clear();
      l2->addItems(items);
    }
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    QString t = LabelText(c.caption);
    if (g->title() != t) g->setTitle(t);
  }
  // Done for each kind of widget, including those whose branch above set only a caption.
  SetIfChanged(w, c);
}

}  // namespace vont
