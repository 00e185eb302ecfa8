#include "form/combo_fill.h"
#include "partner/partner_window.h"

namespace vont {
namespace {

constexpr int kPartnerWidths[13] = {400, 600, 640, 600, 600, 600, 700, 700, 580, 580, 580, 600, 2000};

std::unique_ptr<Form> MakePartnerWindow() {
  auto f = std::make_unique<Form>(kPartnerWindow);
  f->caption = "PARN Electronic Sample Log v";
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9}) f->Add(TextBox(Indexed("Text1", i))).enabled = false;
  for (int i = 0; i <= 3; ++i) f->Add(ComboBox(Indexed("Combo1", i))).enabled = false;
  const char* castTypes[3] = {"SCCOOS", "CARDINAL", "ROS"};
  for (int i = 0; i < 3; ++i) f->Add(Option(Indexed("Option3", i), castTypes[i], "PARN Cast Type")).value = i == 2;
  f->Add(TextBox("Text2", "1"));
  const char* toc[3] = {"PARN Depth", "Normal Line", "Full Profile"};
  const char* tocTips[3] = {"Sample PARN Standard Depths", "Follow Map Guideline", "Sample All Bottles"};
  for (int i = 0; i < 3; ++i) {
    Control& o = f->Add(Option(Indexed("Option1", i), toc[i], "TOC"));
    o.tooltip = tocTips[i];
    o.value = i == 0;
  }
  const char* prpoos[4] = {"Yes", "No", "Cancelled-Wea", "Cancelled-Time"};
  for (int i = 0; i < 4; ++i) f->Add(Option(Indexed("Option2", i), prpoos[i], "PRPOOS")).value = i == 1;
  f->Add(TextBox("Text5"));
  f->Add(Label("Label5", "PrpEvnt#"));
  const char* lugols[2] = {"Yes", "No"};
  for (int i = 0; i < 2; ++i) {
    Control& o = f->Add(Option(Indexed("Option4", i), lugols[i], "LUGOLS Sample"));
    o.value = i == 0;
    o.visible = false;
  }
  f->Add(TextBox("Text3")).visible = false;
  f->Add(ComboBox("Combo1(4)"));
  f->Add(Label("Label4(4)", "SCCOOS"));
  f->Add(ComboBox("Combo1(5)"));
  f->Add(Label("Label4(5)", "LOPC"));
  f->Add(ComboBox("Combo1(6)"));
  f->Add(Label("Label4(6)", "StaType"));
  f->Add(TextBox("Text4"));
  f->Add(Label("Label4(7)", "ChlMax"));
  Grid& g = f->MakeGrid(26, 13);
  g.SetFixedRows(1);
  for (int c = 0; c < 13; ++c) g.SetColWidth(c, kPartnerWidths[c]);
  return f;
}

}  // namespace

void DefinePartnerWindow(Forms& forms) { forms.Define(kPartnerWindow, MakePartnerWindow); }

}  // namespace vont
