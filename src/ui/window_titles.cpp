/*
 * Builds the on-screen title from the form's caption and, for the comment and initials windows,
 * from the current cell of the main window's grid.
 */
#include "ui/window_titles.h"

#include "samplelog/grid_editing.h"
#include "samplelog/initials_window.h"
#include "samplelog/sample_log_grid.h"
#include "state/text.h"
#include "ui/qt_text.h"

namespace vont {

QString WindowTitle(Program& program, const Form& form) {
  QString title = ToQt(form.caption);
  const Form* main = program.forms().Get(kMainWindow);
  const Grid* g = main ? main->grid() : nullptr;
  // Without a main grid that reaches the initials row and the comments column, the plain caption
  // is the title, so the cell reads below stay inside the grid.
  if (!g || g->Rows() <= kInitialsRow || g->Cols() <= kComments) return title;
  const int row = g->Row(), col = g->Col();
  const QString dash = QStringLiteral(" \u2013 ");
  if (form.Name() == kCommentsWindow && row >= 1 && row <= 24) {
    title += dash + QStringLiteral("bottle %1").arg(row);
    const std::string sample = Trim(g->Text(row, kSample));
    if (!sample.empty()) title += QStringLiteral(", sample ") + ToQt(sample);
  } else if (form.Name() == kInitialsWindow && row == kInitialsRow && col >= 1) {
    // A blank heading falls back to the number: column 7 of row 25 then reads "column 7 initials
    // (row 25)".
    const std::string column = Trim(g->Text(0, col));
    title += dash + (column.empty() ? QStringLiteral("column %1").arg(col) : ToQt(column)) +
             QStringLiteral(" initials (row %1)").arg(kInitialsRow);
  }
  return title;
}

}  // namespace vont
