/*
 * Leads the user from a legend page and a formula page to a menu of six cases, computes the chosen
 * case and shows all its quantities. The pages call one another directly and do not return; a No
 * at a prompt leaves for the main menu, and a Yes on the result screen jumps back to the menu of
 * cases. The eight member variables carry the data: a case reads four of them through
 * idealCaseScreen, derives the other four and hands over to idealResultScreen, which prints all
 * eight. A case must therefore set every one of them first, or a value of an earlier case would be
 * shown. Voltages are in V, currents in mA and the power in W.
 */
#include "transformers/ideal_transformer.h"

#include "frame/case_menu.h"
#include "transformers/transformer_headers.h"
#include "transformers/transformer_ladders.h"
#include "transformers/two_winding_sketch.h"
#include "transformers/whole_turns.h"

namespace kapi6 {

using namespace frame;

namespace {

// The accepted ranges; both ends belong to them.
Range from(Real lowest, int powerOfTen) { return atLeast(lowest).atMost(pow10(powerOfTen)); }

// The menu texts promise what the idealCase methods ask for, so the number, the four quantities
// and their order must change together with the method of that number. Each text is padded to the
// 31 columns of the width, and the blank rows 8, 13, 18 and 23 enclose the blocks of four rows.
const CaseMenuTexts kIdealCaseMenu{
    .heading = {6, 32, " Berechnen mit... "},
    .width = 31,
    .blankRows = {8, 13, 18, 23},
    .columns = {{6,
                 {{9, {"  < 1 >  Spannung     prim.U1  ",
                       "         Spannung     sek. U2  ",
                       "         Windungszahl prim.N1  ",
                       "         Strom        sek. I2  "}},
                  {14, {"  < 2 >  Spannung     prim.U1  ",
                        "         Spannung     sek. U2  ",
                        "         Windungszahl prim.N1  ",
                        "         Strom        prim.I1  "}},
                  {19, {"  < 3 >  Spannung     sek. U2  ",
                        "         Windungszahl prim.N1  ",
                        "         Windungszahl sek. N2  ",
                        "         Strom        prim.I1  "}}}},
                {45,
                 {{9, {"  < 4 >  Spannung     prim.U1  ",
                       "         Übersetzungsverh.  Ü  ",
                       "         Windungzzahl sek. N2  ",
                       "         Strom        prim.I1  "}},
                  {14, {"  < 5 >  Spannung     prim.U1  ",
                        "         Windungszahl prim.N1  ",
                        "         Strom        prim.I1  ",
                        "         Strom        sek. I2  "}},
                  {19, {"  < 6 >  Spannung     sek. U2  ",
                        "         Windungszahl sek. N2  ",
                        "         Strom        prim.I1  ",
                        "         Strom        sek. I2  "}}}}}};

}  // namespace

void IdealTransformer::idealLegendPage() {
  idealTransformerHeader(con);
  twoWindingSketch(con);
  writeAt(7, 42, "P1, P2 = Leistungen");
  writeAt(11, 42, "I1, I2 = Ströme");
  writeAt(13, 42, "N1, N2 = Windungszahlen");
  writeAt(15, 42, "     Ü = Übersetzungsverhältnis");
  writeAt(17, 42, "     ⁿ = Wirkungsgrad");
  // Three rows form one stacked fraction: the loss factor is 1 / ⁿ.
  writeRows(con, 19, 42,
            {"     1",
             "     ─ = Verlustfaktor",
             "     ⁿ"});
  anyKeyWait(con, {23, 28, "irgendeine Taste drücken", BrightText});
  idealFormulaPage();
}

void IdealTransformer::idealFormulaPage() {
  idealTransformerHeader(con);
  writeAt(9, 27, "P1 = P2     U1 * I1 = U2 * I2");
  writeRows(con, 12, 27,
            {"    U1   N1   I2           I2",
             "Ü = ── = ── = ──      I1 = ──",
             "    U2   N2   I1           Ü"});
  writeRows(con, 17, 23,
            {"     U1           N1 ",
             "U2 = ──      N2 = ──     I2 = I1 * Ü",
             "     Ü            Ü   "});
  if (!yesNoPrompt(con, {23, 32, "BERECHNUNG (J/N)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  idealCaseMenu();
}

void IdealTransformer::idealCaseMenu() {
  runCaseMenu(con, kIdealCaseMenu, [this] { idealTransformerHeader(con); },
              [this](int k) {
                // The cases need no break because none of the six methods returns. If one ever
                // did, control would run on into the next case.
                switch (k) {
                  case 1: idealCase1();
                  case 2: idealCase2();
                  case 3: idealCase3();
                  case 4: idealCase4();
                  case 5: idealCase5();
                  case 6: idealCase6();
                }
              });
}

// All four labels are on the screen before the first field is read. The entries are in the member
// variables named by the fields when this returns, and the case computes with them.
void IdealTransformer::idealCaseScreen(const Fields<float>& fields) {
  idealTransformerHeader(con);
  twoWindingSketch(con);
  writeLabels(fields);
  readFields(fields);
}

// Entries 230 V, 23 V, 1000 turns and 500 mA give Ue = 10, N2 = 100, P = 23 * 500 / 1000 = 11.5 W
// and I1 = 50 mA. The 1000 turns V times mA into W. N1 must lie above 1, so 1 itself is refused.
void IdealTransformer::idealCase1() {
  idealCaseScreen({{U1, 10, 39, "Spannung     prim. U1  V:", 65, from(0.01f, 6)},
                   {U2, 12, 39, "Spannung     sek.  U2  V:", 65, from(0.01f, 6)},
                   {N1, 14, 39, "Windungszahl prim. N1   :", 65, above(1).atMost(pow10(5))},
                   {I2, 16, 39, "Strom        sek.  I2 mA:", 65, from(0.001f, 6)}});
  Ue = U1 / U2;
  // Ue keeps the ratio of the voltages and is not adjusted to the whole number of turns. N1 = 2 at
  // Ue = 10 would need 0.2 turns and gives 0.
  N2 = wholeTurns(N1 / Ue);
  P = U2 * I2 / 1000;
  I1 = I2 / Ue;
  idealResultScreen();
}

void IdealTransformer::idealCase2() {
  idealCaseScreen({{U1, 10, 39, "Spannung   prim. U1  V:", 63, from(0.1f, 6)},
                   {U2, 12, 39, "Spannung   sek.  U2  V:", 63, from(0.1f, 6)},
                   {N1, 14, 39, "Windungszahl     N1   :", 63, from(1, 5)},
                   {I1, 16, 39, "Strom      prim. I1 mA:", 63, from(0.01f, 6)}});
  Ue = U1 / U2;
  N2 = wholeTurns(N1 / Ue);
  P = U1 * I1 / 1000;
  I2 = I1 * Ue;
  idealResultScreen();
}

// Here the ratio comes from the turns: 1150 / 60 = 19.167 turns 12 V into 230 V. Both counts are
// typed and stay as they are, even with a fraction.
void IdealTransformer::idealCase3() {
  idealCaseScreen({{U2, 10, 39, "Spannung     sek.  U2  V:", 65, from(0.1f, 6)},
                   {N1, 12, 39, "Windungen    prim. N1   :", 65, from(1, 5)},
                   {N2, 14, 39, "Windungen    sek.  N2   :", 65, from(1, 5)},
                   {I1, 16, 39, "Strom        prim. I1 mA:", 65, from(0.01f, 6)}});
  Ue = N1 / N2;
  U1 = U2 * Ue;
  P = U1 * I1 / 1000;
  I2 = I1 * Ue;
  idealResultScreen();
}

// The ratio is typed and must lie above 0, since U1 is divided by it. A ratio below 1 steps the
// voltage up: 230 V at 0.5 gives 460 V, and 100 mA falls to 50 mA.
void IdealTransformer::idealCase4() {
  idealCaseScreen({{U1, 10, 39, "Spannung     prim.  U1  V:", 66, from(0.1f, 6)},
                   {Ue, 12, 39, "Übersetzungsverh.       ü:", 66, above(0).atMost(1000)},
                   {N2, 14, 39, "Windungen    sek.      N2:", 66, from(1, 5)},
                   {I1, 16, 39, "Strom        prim.  I1 mA:", 66, from(0.01f, 6)}});
  U2 = U1 / Ue;
  N1 = wholeTurns(N2 * Ue);
  I2 = I1 * Ue;
  P = U1 * I1 / 1000;
  idealResultScreen();
}

// The currents fix the ratio, inverse to the voltages: 5 mA / 0.5 mA = 10, so 5 V becomes 0.5 V.
// The lower limit of I1 keeps the divisor away from 0.
void IdealTransformer::idealCase5() {
  idealCaseScreen({{U1, 10, 39, "Spannung     prim. U1   V:", 66, from(0.1f, 6)},
                   {N1, 12, 39, "Windungen    prim. N1    :", 66, from(1, 5)},
                   {I1, 14, 39, "Strom        prim. I1  mA:", 66, from(0.01f, 6)},
                   {I2, 16, 39, "Strom        sek.  I2  mA:", 66, from(0.01f, 6)}});
  Ue = I2 / I1;
  U2 = U1 / Ue;
  N2 = wholeTurns(N1 / Ue);
  P = U1 * I1 / 1000;
  idealResultScreen();
}

void IdealTransformer::idealCase6() {
  idealCaseScreen({{U2, 10, 39, "Spannung     sek.  U2   V:", 66, from(0.1f, 6)},
                   {N2, 12, 39, "Windungen    sek.  N2    :", 66, from(1, 6)},
                   {I1, 14, 39, "Strom        prim. I1  mA:", 66, from(0.01f, 6)},
                   {I2, 16, 39, "Strom        sek.  I2  mA:", 66, from(0.01f, 6)}});
  Ue = I2 / I1;
  U1 = U2 * Ue;
  N1 = wholeTurns(N2 * Ue);
  P = U1 * I1 / 1000;
  idealResultScreen();
}

// The turns start one column further left than the other values because their format has one more
// digit before the point, which puts all decimal points in column 54.
void IdealTransformer::idealResultScreen() {
  idealTransformerHeader(con);
  writeResults<float>({{U1, idealVoltageLadder(), 7, 50, "Spannung         primär    :", 20},
                       {U2, idealVoltageLadder(), 9, 50, "Spannung         sekundär  :", 20},
                       {N1, plain("#####.### Windg."), 11, 49, "Windungszahl     primär    :", 20},
                       {N2, plain("#####.### Windg."), 13, 49, "Windungszahl     sekundär  :", 20},
                       {I1, idealPrimaryCurrentLadder(), 15, 50, "Strom            primär    :", 20},
                       {I2, idealSecondaryCurrentLadder(), 17, 50, "Strom            sekundär  :", 20},
                       {P, idealPowerLadder(), 19, 50, "Leistung                   :", 20},
                       {Ue, plain("####.### "), 21, 50, "Übersetzungsverhältnis     :", 20}});
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", BrightText, Cursor::Hide}, "jJnN")) returnToMainMenu();
  // A plain call would stack another menu, case and result screen on top of the present ones at
  // every round.
  jumpTo([this] { idealCaseMenu(); });
}

}  // namespace kapi6
