#include "samplelog/order_occ.h"

#include "state/number.h"

namespace vont {

void SyncOrderOcc(Context& cx) {
  const std::string& box = cx.main().ProcBox().text;
  if (Val(cx.state.OrderOccStr) != Val(box)) cx.state.OrderOccStr = Format(Val(box), "000");
}

}  // namespace vont
