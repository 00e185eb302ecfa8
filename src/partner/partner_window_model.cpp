/*
 * Builds the partner window and its drawers window as they stand before any data is loaded: boxes,
 * lists, option frames, an empty grid, and their positions and preset choices. DefinePartnerWindow
 * registers one maker function under each window's name, and each maker returns a new form that
 * its caller owns. Other code finds the controls by name, so the names given here have to agree
 * with the constants and accessors of PartnerForm. The preset options matter after loading too,
 * since they stand when the station protocol has no line for the station.
 */
#include "form/combo_fill.h"
#include "partner/partner_window.h"

namespace vont {
namespace {

using P = PartnerForm;

// One width for each grid column, 9180 in total against a window width of 11100. A column added to
// kPartnerCols without a width here would get width 0.
constexpr int kPartnerWidths[kPartnerCols] = {400, 600, 640, 600, 600, 600, 700, 700, 580, 580, 580, 600, 2000};

// Labels are 240 high, so each ends where its box begins: 120 + 240 = 360 and 780 + 240 = 1020.
// The second row of boxes ends at 1320, above the frames at 1440.
constexpr int kLabelTop1 = 120, kBoxTop1 = 360, kLabelTop2 = 780, kBoxTop2 = 1020, kBoxHeight = 300;
constexpr int kFrameTop = 1440, kOptionHeight = 240;

Geometry At(int left, int top, int width, int height = kBoxHeight) { return Geometry{left, top, width, height}; }

// An empty labelName means that the box has no label of its own and stands under the label of the
// box to its left.
struct HeaderBox {
  const char* name;
  const char* labelName;
  const char* label;
  int left, width;
};

// First header row: the station's identity, time and place.
constexpr HeaderBox kTextRow[] = {
    {P::kProcBox, P::kProcLabel, "Proc #", 120, 700},       {P::kExpeditionBox, P::kExpeditionLabel, "Expedition", 900, 1500},
    {P::kVesselBox, P::kVesselLabel, "Vessel", 2500, 1800},     {P::kLegBox, P::kLegLabel, "Leg", 4400, 500},
    {P::kDateBox, P::kDateTimeLabel, "CTD at Depth Time (PST)", 5000, 1200},
    {P::kTimeBox, "", "", 6300, 1000},
    {P::kLatitudeBox, P::kPositionLabel, "CTD at Depth Position", 7400, 1000},
    {P::kLongitudeBox, "", "", 8500, 1100},                    {P::kEventBox, P::kEventLabel, "Event #", 9700, 1200},
};

// Adds one button for each caption, stacked downwards, and sets only the one at index selected.
// The group text is what SelectOption later uses to clear the other buttons, so it has to differ
// from frame to frame. The fourth button starts at 1440 + 240 + 3 * 240 = 2400.
void AddOptions(Form& f, const ControlArray& options, const std::string& group, int left, int width,
                const std::vector<const char*>& captions, int selected) {
  for (int i = 0; i < int(captions.size()); ++i) {
    Control& o = f.Add(Option(options.Name(i), captions[std::size_t(i)], group));
    o.value = i == selected;
    o.geometry = At(left, kFrameTop + 240 + i * kOptionHeight, width, kOptionHeight);
  }
}

std::unique_ptr<Form> MakePartnerWindow() {
  auto f = std::make_unique<PartnerForm>(kPartnerWindow);
  f->caption = "PARN Electronic Sample Log v";
  f->geometry = At(0, 0, 11100, 9400);
  for (const auto& b : kTextRow) {
    Control& t = f->Add(TextBox(b.name));
    t.enabled = false;
    t.geometry = At(b.left, kBoxTop1, b.width);
    // The extra 1100 lets a label reach over the next box: the date label runs from 5000 to 7300,
    // exactly where the time box ends.
    if (*b.labelName) f->Add(Label(b.labelName, b.label)).geometry = At(b.left, kLabelTop1, b.width + 1100, 240);
  }
  f->ProcBox().fontSize = 13.5;
  // The larger font needs a taller box; 360 + 400 = 760 still clears the second row of labels at
  // 780.
  f->ProcBox().geometry.height = 400;

  struct ComboBox_ {
    int index;
    const char* label;
    int left, width;
  };
  constexpr ComboBox_ kCombos[] = {{0, "Line", 120, 900},     {1, "Sta", 1100, 900},
                                   {2, "CastType", 2100, 1200}, {3, "Cast#", 3400, 600},
                                   {4, "SCCOOS", 4100, 1200},  {5, "LOPC", 5400, 1200},
                                   {6, "StaType", 6700, 800}};
  for (const auto& b : kCombos) {
    Control& c = f->Add(ComboBox(Indexed("Combo1", b.index)));
    c.enabled = b.index > 3;  // the header copied from the main window is not typed into
    c.geometry = At(b.left, kBoxTop2, b.width);
    // Label4 takes the indexes from 4 on, and the ChlMax label below continues them with 7.
    std::string labelName = b.index <= 3 ? Indexed("Label2", b.index) : Indexed("Label4", b.index);
    f->Add(Label(labelName, b.label)).geometry = At(b.left, kLabelTop2, b.width, 240);
  }
  f->Add(TextBox(P::kChlMaxBox)).geometry = At(7600, kBoxTop2, 800);
  f->Add(Label("Label4(7)", "ChlMax")).geometry = At(7600, kLabelTop2, 800, 240);

  f->Add(Frame("Frame1(0)", "PARN Cast Type", At(120, kFrameTop, 2200, 1200)));
  AddOptions(*f, P::kCastTypeOptions, "PARN Cast Type", 240, 1300, {"SCCOOS", "CARDINAL", "ROS"}, 2);
  f->Add(TextBox(P::kSccoosCastBox, "1")).geometry = At(1600, kFrameTop + 240, 600);

  f->Add(Frame("Frame1(1)", "TOC", At(2400, kFrameTop, 2000, 1200)));
  AddOptions(*f, P::kTocOptions, "TOC", 2520, 1700, {"PARN Depth", "Normal Line", "Full Profile"}, 0);
  // In the order of the TOC captions above, since both are matched by index.
  const char* tocTips[3] = {"Sample PARN Standard Depths", "Follow Map Guideline", "Sample All Bottles"};
  for (int i = 0; i < 3; ++i) f->Item(P::kTocOptions, i).tooltip = tocTips[i];

  f->Add(Frame("Frame1(2)", "PRPOOS", At(4500, kFrameTop, 3200, 1300)));
  AddOptions(*f, P::kPrpoosOptions, "PRPOOS", 4620, 1600, {"Yes", "No", "Cancelled-Wea", "Cancelled-Time"}, 1);
  f->Add(Label("Label5", "PrpEvnt#")).geometry = At(6300, kFrameTop + 240, 1200, 240);
  f->Add(TextBox(P::kPrpoosEventBox)).geometry = At(6300, kFrameTop + 480, 1200);

  // The frame, its options and Text3 are each hidden separately. The options still have to exist,
  // because the station protocol selects among them.
  f->Add(Frame("Frame1(3)", "LUGOLS Sample", At(7800, kFrameTop, 1800, 1200))).visible = false;
  AddOptions(*f, P::kLugolsOptions, "LUGOLS Sample", 7920, 800, {"Yes", "No"}, 0);
  for (int i = 0; i < 2; ++i) f->Item(P::kLugolsOptions, i).visible = false;
  Control& bottle = f->Add(TextBox("Text3"));
  bottle.visible = false;
  bottle.geometry = At(8800, kFrameTop + 240, 600);

  // Row 0 holds the titles, rows 1 to 24 the bottles and row 25 the initials label.
  Grid& g = f->MakeGrid(26, kPartnerCols);
  g.SetFixedRows(1);
  for (int c = 0; c < kPartnerCols; ++c) g.SetColWidth(c, kPartnerWidths[c]);
  return f;
}

// The partner drawers window: ten initials boxes. No command of the program shows it; the
// partner window's load fills its captions.
std::unique_ptr<Form> MakePartnerDrawersWindow() {
  auto f = std::make_unique<Form>(kPartnerDrawersWindow);
  f->caption = "PARN Sample Drawers";
  f->geometry = At(0, 0, 3000, 3400);
  f->Add(Label("Label1", "Select one or more intials")).geometry = At(120, 120, 2700, 240);
  // The last box starts at 420 + 9 * 280 = 2940 and ends at 3200, inside the window's height of
  // 3400.
  for (int i = 0; i < kPartnerDrawerBoxes.count; ++i) f->Add(CheckBox(kPartnerDrawerBoxes.Name(i), "")).geometry = At(240, 420 + i * 280, 2400, 260);
  return f;
}

}  // namespace

void DefinePartnerWindow(Forms& forms) {
  forms.Define(kPartnerWindow, MakePartnerWindow);
  forms.Define(kPartnerDrawersWindow, MakePartnerDrawersWindow);
}

}  // namespace vont
