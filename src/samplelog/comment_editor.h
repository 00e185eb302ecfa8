#pragma once
#include "form/context.h"

namespace vont {

// The comment editor, frmComments: a bottle's comment edited in a box of several lines.
inline constexpr const char* kCommentsWindow = "frmComments";

// Its face: the controls by what they are; the k... names are its own names of them (scripts,
// the dump, the desktop binding).
class CommentsForm : public Form {
 public:
  CommentsForm() : Form(kCommentsWindow) {}

  static constexpr const char* kCommentBox = "Text1";
  static constexpr const char* kOkButton = "OKButton";
  static constexpr const char* kCancelButton = "CancelButton";

  Control& CommentBox() { return (*this)[kCommentBox]; }
};

// A double-click on the Comments cell of grid row r: the editor opens with the row's comment.
void OpenCommentEditor(Context& cx, int r);

}  // namespace vont
