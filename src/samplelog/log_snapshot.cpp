#include "samplelog/log_snapshot.h"

#include "partner/partner_window.h"

namespace vont {
namespace {

void TakeGrid(const Form* f, std::vector<std::string>& text, std::vector<int>& color) {
  const Grid* g = f ? f->grid() : nullptr;
  if (!g) return;
  for (int r = 0; r < g->Rows(); ++r)
    for (int c = 0; c < g->Cols(); ++c) {
      text.push_back(g->Text(r, c));
      int shown = g->ShownColor(r, c);
      color.push_back(shown == kLightGrey ? kWhite : shown);
    }
}

}  // namespace

LogSnapshot TakeLogSnapshot(Context& cx) {
  LogSnapshot s;
  TakeGrid(cx.forms.Get(kMainWindow), s.mainText, s.mainColor);
  TakeGrid(cx.forms.Get(kPartnerWindow), s.partnerText, s.partnerColor);
  s.castLog = cx.state.CtdLogTable;
  s.picked = cx.state.PickedText;
  return s;
}

}  // namespace vont
