#include "partner/partner_window.h"

namespace vont {

// Placeholder until the partner log's load is built: the window exists, hidden, in its design state.
void LoadPartnerWindow(Context& cx) { cx.forms.Load(kPartnerWindow); }

void UnloadPartnerWindow(Context& cx) { cx.forms.Unload(kPartnerWindow); }

}  // namespace vont
