/*
 * Shows the formulas for the resistance of a conductor, then loops over a form that reads up to
 * six quantities, works out those left empty and shows all six with a material name. The
 * quantities are members, and 0 in one of them means not given; the chain of steps in the pass
 * relies on this and on its order. One material table feeds both the list beside the fields and
 * the name on the result page. Each pass runs under the error handler, which starts the screen
 * anew when a step cannot be computed.
 */
#include "dc_basics/kapi11_line_resistance.h"

#include <string_view>
#include <vector>

namespace kapi11 {

using namespace frame;

namespace {

struct Material {
  std::string_view tableText;  // in the table beside the fields
  std::string_view name;       // on the result page
  Range rho;                   // the specific resistances that get this name
};

// The 22 materials in the order of the table on the screen.
const std::vector<Material>& materialTable() {
  // The bounds are float literals so that a value typed at a bound and held in single precision
  // meets it exactly. Silber and Kupfer share 0.017, and the first match wins, so it is Silber.
  // Below 0.1 there are gaps, such as 0.0225; from 0.1 up to 1.6 the ranges join.
  static const std::vector<Material> table{
      {"Silber - Ag = 0.016", " Silber", atLeast(0.014f).atMost(0.017f)},
      {"Kupfer - Cu = 0.01786", " Kupfer", atLeast(0.017f).atMost(0.022f)},
      {"Gold   - Au = 0.023", " Gold", atLeast(0.023f).atMost(0.0277f)},
      {"Bronze - Bz = 0.0278", " Bronze", atLeast(0.0278f).below(0.0302f)},
      {"Alumin.- Al = 0.0303", " Aluminium", atLeast(0.0303f).atMost(0.044f)},
      {"Magnes.- Mg = 0.045", " Magnesium ", atLeast(0.045f).atMost(0.054f)},
      {"Wolfra.-  W = 0.055", " Wolfram", atLeast(0.055f).atMost(0.062f)},
      {"Zink   - Zn = 0.063", " Zink", atLeast(0.063f).atMost(0.067f)},
      {"Staku  -    = 0.068", " Staku", atLeast(0.068f).atMost(0.073f)},
      {"Messing- Ms = 0.074", " Messing", atLeast(0.074f).atMost(0.09f)},
      {"Nickel - Ni = 0.10", " Nickel", atLeast(0.1f).below(0.11f)},
      {"Platin - Pt = 0.11", " Platin", atLeast(0.11f).below(0.125f)},
      {"Chrom  - Cr = 0.125", " Chrom", atLeast(0.125f).below(0.13f)},
      {"Eisen  - Fe = 0.13", " Eisen", atLeast(0.13f).below(0.17f)},
      {"Zinn   - Sn = 0.17", " Zinn", atLeast(0.17f).below(0.21f)},
      {"Blei   - Pb = 0.21", " Blei", atLeast(0.21f).below(0.3f)},
      {"Cu - Ni-WM30= 0.30", " CuNi WM30", atLeast(0.3f).below(0.5f)},
      {"CuNiMg -WM50= 0.50", " CuNiMg WM50", atLeast(0.5f).below(0.85f)},
      {"Quecks.- Hg = 0.95", " Quecksilber", atLeast(0.85f).below(1)},
      {"StNiCr -WM100 1.0", " StNiCr-WM100", atLeast(1).below(1.2f)},
      {"Wismut - Bi = 1.2", " Wismut", atLeast(1.2f).below(1.4f)},
      {"StCrAl -WM140 1.4", " StCrAl-WM140", atLeast(1.4f).below(1.6f)},
  };
  return table;
}

// The name the result page writes for a specific resistance: falsche Eingabe
// beyond the table's ends, nothing for one in a gap of the table.
std::string_view materialName(Real rho) {
  constexpr std::string_view kWrong = "falsche Eingabe";
  const std::vector<Material>& table = materialTable();
  // Position of Zinn in the table, counted from 0. It has to follow the row if a material is
  // inserted before it.
  constexpr std::size_t kZinn = 14;
  // Zinn is tested only after the values above the table's end.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (i != kZinn && table[i].rho.holds(rho)) return table[i].name;
  // Exactly 1.6 lies in no range and is not above this limit, so it ends with an empty name.
  if (rho > 1.6f) return kWrong;
  if (table[kZinn].rho.holds(rho)) return table[kZinn].name;
  if (rho < 0.0164f) return kWrong;
  return {};
}

}  // namespace

void LineResistance::lineResistanceInfo() {
  con.clearScreen();
  con.hideKeyLine();
  titleBox(con, 2, 30, {" LEITUNGSWIDERSTAND "});
  writeAt(6, 12, "Formeln");
  // The row given to draw is that of the fraction bar; numerator and denominator go one row above
  // and below. Formulas four rows apart thus keep a blank row between them.
  FormulaRow()
      .text("R = ")
      .fraction("p * l", "A")
      .text(" = ")
      .fraction("l", "æ * A")
      .text("   p = ")
      .fraction("1", "æ")
      .draw(con, 9, 6);
  FormulaRow().text("A = ").fraction("p * l", "R").text(" = ").fraction("l", "æ * R").draw(con, 13, 6);
  FormulaRow().text("l = ").fraction("A * R", "p").text(" = A * R * æ").draw(con, 17, 6);
  FormulaRow().text("p = ").fraction("A * R", "l").text("   æ = ").fraction("l", "A * R").draw(con, 21, 6);

  writeAt(6, 37, "R = Widerstand der Leitung  in Ω");
  writeAt(7, 37, "l = Länge der Leitung       in m");
  writeAt(8, 37, "A = Querschnitt der Leitung in mm²");
  FormulaRow().text("p = (rho) spez. Widerstand in ").fraction("Ω * mm²", "m").draw(con, 10, 37);
  FormulaRow().text("æ = (kappa) Leitfähigkeit  in ").fraction("m", "Ω * mm²").draw(con, 13, 37);
  writeRows(con, 16, 37,
            {"                d * π",
             "Runddraht: A = ─────── = 0,75 * d²",
             "                  4"});
  FormulaRow().text("d = √").fraction("4 * A", "π").text(" = 1,13 √A").draw(con, 21, 37);
  if (!yesNoPrompt(con, {23, 35, "BERECHNUNG J/N", NormalText}, "jJnN")) returnToMainMenu();
  lineResistanceScreen();
}

void LineResistance::lineResistanceScreen() {
  for (;;) {
    con.clearScreen();
    con.hideKeyLine();
    setColors(NormalText);
    // J after a result ends the pass and the loop draws the form again; an error instead reaches
    // the handler, whose action calls this method.
    lineHandler_.armedFor([this] { lineResistancePass(); });
  }
}

void LineResistance::lineResistancePass() {
  // Only upper limits are set, so an empty field is accepted and arrives as 0.
  const Fields<float> fields{{R, 10, 7, "Widerstand        Ω  :  ", 30, atMost(pow10(10))},
                             {l, 12, 7, "Länge der Leitung m  :  ", 30, atMost(pow10(8))},
                             {A, 14, 7, "Querschnitt      mm² :  ", 30, atMost(pow10(4))},
                             {rho, 16, 7, "Rho spez.Widerstand  :  ", 30, atMost(2)},
                             {kappa, 18, 7, "Kappa Leitfähigkeit  :  ", 30, atMost(100)},
                             {d, 20, 7, "Durchmesser      mm  :  ", 30, atMost(1000)}};
  writeAt(1, 60, "Materialwerte");
  int row = 2;
  for (const Material& m : materialTable()) writeAt(row++, 58, m.tableText);
  titleBox(con, 2, 20, {" LEITUNGSWIDERSTAND "});
  writeAt(6, 22, "nur drei Eingaben");
  writeLabels(fields);
  readFields(fields);

  // Each step sees what the steps before it stored; an impossible one raises its
  // error, which the handler answers.
  if (R == 0 && rho == 0) R = l / (kappa * A);
  // Without a cross-section the diameter supplies it: d = 2 gives 4 * 0.785 = 3.14. Without a
  // diameter too, A stays 0 and is left to the later steps for A.
  if (A == 0 || (rho == 0 && R == 0)) A = power(d, 2) * 0.785f;
  if (R == 0) R = rho * l / A;
  if (l == 0 && rho == 0) l = A * R * kappa;
  if (l == 0) l = A * R / rho;
  if (A == 0) A = rho * l / R;
  // When rho is missing the step above yields 0 again, and conductivity takes over: R = 2, l = 56,
  // kappa = 56 give A = 56 / 112 = 0.5. This has to come before rho, which is computed from A.
  if (A == 0 && rho == 0) A = l / (kappa * R);
  if (rho == 0) rho = A * R / l;
  if (kappa == 0) kappa = l / (R * A);
  // Replaces a typed diameter too: 2 comes back as about 2.002 by way of A = 3.14 and is shown as
  // 2.00.
  d = squareRoot(A) * 1.13f;

  con.clearScreen();
  titleBox(con, 2, 30, {" LEITUNGSWIDERSTAND "});
  writeAt(14, 65, materialName(rho));
  writeResults<float>(
      {{R, plain("##########,.##     Ω"), 8, 40, "Widerstand der Leitung  :", 15, Order::LabelFirst},
       {l, plain("##########,.##     m"), 10, 40, "Länge der Leitung       :", 15, Order::LabelFirst},
       {A, plain("##########.##     mm²"), 12, 40, "Querschnitt des Leiters :", 15, Order::LabelFirst}});
  // Covers the name for values from 0.014 up to 0.015, which the table calls Silber; the longer
  // message leaves nothing of it visible.
  if (rho < 0.015f) writeAt(14, 65, "falsche Eingabe");
  writeResults<float>(
      {{rho, plain("##########.#####  Rho = "), 14, 40, "Spezifischer Widerstand :", 15, Order::LabelFirst},
       {kappa, plain("##########,.####   Kappa"), 16, 40, "Leitfähigkeit           :", 15, Order::LabelFirst},
       {d, plain("##########,.##     mm"), 18, 40, "Durchmesser             :", 15, Order::LabelFirst}});
  if (!yesNoPrompt(con, {23, 35, "WEITER (J/N)", NormalText}, "jJnN")) returnToMainMenu();
}

}  // namespace kapi11
