/*
 * Fills combo boxes from list files and builds the names of indexed controls.
 */
#include "form/combo_fill.h"

#include "state/configuration.h"

namespace vont {

std::string Indexed(const std::string& base, int index) { return base + "(" + std::to_string(index) + ")"; }

void FillComboFromFile(Context& cx, const std::string& path, Control& box, int selectIndex) {
  for (auto& line : ReadListLines(path, cx.files, cx.prompter)) box.items.push_back(line);
  // The index also counts items the box held before; -1 or one past the end empties the text.
  box.text = (selectIndex >= 0 && std::size_t(selectIndex) < box.items.size())
                 ? box.items[std::size_t(selectIndex)]
                 : std::string();
}

}  // namespace vont
