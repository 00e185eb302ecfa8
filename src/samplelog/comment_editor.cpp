#include "samplelog/comment_editor.h"

#include "samplelog/grid_editing.h"
#include "samplelog/sample_log_grid.h"
#include "state/text.h"

namespace vont {
namespace {

using F = CommentsForm;

CommentsForm& Window(Context& cx) { return static_cast<CommentsForm&>(cx.forms.Load(kCommentsWindow)); }

std::unique_ptr<Form> MakeCommentsWindow() {
  auto f = std::make_unique<CommentsForm>();
  f->caption = "Comment Editor";
  f->geometry = {0, 0, 6000, 1900};
  f->Add(Label("Label1", "Add/Edit Bottle Comments")).geometry = {120, 120, 4000, 255};
  Control& t = f->Add(TextBox(F::kCommentBox));
  t.geometry = {120, 480, 5700, 615};
  t.multiLine = true;
  f->Add(Button(F::kOkButton, "OK")).geometry = {3240, 1260, 1215, 375};
  f->Add(Button(F::kCancelButton, "Cancel")).geometry = {4620, 1260, 1215, 375};
  return f;
}

// The edited comment goes into the Comments cell of the grid's current row: a comment never
// lands in a sample cell, even when the cursor was moved while the editor was open.
void OnOk(Context& cx, const Event&) {
  CommentsForm& w = Window(cx);
  Grid& g = cx.grid();
  if (g.Row() < 1 || g.Row() > 24) {
    cx.prompter.Message("Select the bottle row of the comment in the sample log, then press OK again.");
    return;
  }
  // The box takes several lines, but a line break in the cell would end the bottle's line in
  // the sample log file: each break separates words as ";" does.
  std::string text = ReplaceAll(w.CommentBox().text, ",", ";");
  text = ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n", ";"), "\r", ";"), "\n", ";");
  g.SetText(g.Row(), kComments, text);
  cx.forms.Hide(kCommentsWindow);
}

}  // namespace

void OpenCommentEditor(Context& cx, int r) {
  std::string text = cx.grid().Text(r, kComments);
  if (text.empty() || text.back() != ';') text += ";";
  Window(cx).CommentBox().text = text;
  cx.forms.Show(kCommentsWindow);
}

void DefineGridEditingWindows(Forms& forms) { forms.Define(kCommentsWindow, MakeCommentsWindow); }

void RegisterCommentEditorHandlers(HandlerTable& handlers) {
  handlers.On(kCommentsWindow, F::kOkButton, EventKind::Click, OnOk);
  handlers.On(kCommentsWindow, F::kCancelButton, EventKind::Click,
              [](Context& cx, const Event&) { cx.forms.Hide(kCommentsWindow); });
}

}  // namespace vont
