/*
 * Keeps OrderOccStr in step with the Proc# box, comparing as numbers, so "7" and "007" already
 * agree.
 */
#include "samplelog/order_occ.h"

#include "state/number.h"

namespace vont {

std::string SyncedOrderOcc(Context& cx) {
  const std::string& box = cx.main().ProcBox().text;
  return Val(cx.state.OrderOccStr) != Val(box) ? Format(Val(box), "000") : cx.state.OrderOccStr;
}

void SyncOrderOcc(Context& cx) { cx.state.OrderOccStr = SyncedOrderOcc(cx); }

}  // namespace vont
