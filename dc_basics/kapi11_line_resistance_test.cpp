// Line resistance: the formula page, the screen with its material table, the
// completion chain under its CalcErrorHandler, and the result page that names the
// material.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dc_basics/kapi11_test_support.h"

namespace kapi11::tests {
namespace {

using screentest::expectScreen;

// A value right-aligned in a number field of that width, then the unit.
std::string field(const std::string& value, int width, const std::string& unit) {
  // The value must not be longer than the width, because the subtraction is unsigned and would
  // wrap. Its size counts bytes, so it has to be plain ASCII, while the unit may hold Ω or ². For
  // example, 1.19 in width 14 gets ten leading spaces.
  return std::string(static_cast<std::size_t>(width) - value.size(), ' ') + value + unit;
}

// Key 4 in the main menu opens the page. In the second picture R marks cells in reverse colours,
// here those of the title box.
TEST(LineResistanceInfo, FormulasAndLegend) {
  Kapi11Run r;
  r.keys("4");
  expectScreen(r.waiting(), R"(

                             ╔════════════════════╗
                             ║ LEITUNGSWIDERSTAND ║
                             ╚════════════════════╝

           Formeln                  R = Widerstand der Leitung  in Ω
                                    l = Länge der Leitung       in m
         p * l     l         1      A = Querschnitt der Leitung in mm²
     R = ───── = ─────   p = ─                                    Ω * mm²
           A     æ * A       æ      p = (rho) spez. Widerstand in ───────
                                                                     m
         p * l     l                                                 m
     A = ───── = ─────              æ = (kappa) Leitfähigkeit  in ───────
           R     æ * R                                            Ω * mm²

         A * R                                      d * π
     l = ───── = A * R * æ          Runddraht: A = ─────── = 0,75 * d²
           p                                          4

         A * R         l                 4 * A
     p = ─────   æ = ─────          d = √───── = 1,13 √A
           l         A * R                 π
                                  BERECHNUNG J/N)",
               R"(

                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR)");

  // A separate run, because the first one is still waiting at the prompt. N has to lead back to
  // the main menu, recognised by its selection line on row 23.
  Kapi11Run n;
  n.keys("4n");
  EXPECT_EQ(textAt(n.waiting(), 23, 1, "  Auswahl:"), "  Auswahl:");
}

TEST(LineResistanceScreen, MaterialTableBesideTheFields) {
  Kapi11Run r;
  // Five entries for six fields: R is passed over empty, l, A and rho are given, kappa is empty
  // again. The diameter is not answered, so the program is still waiting in the form and nothing
  // has been computed yet.
  r.keys("4j").fields({"", "100", "1.5", "0.01786", ""});
  expectScreen(r.waiting(), R"(
                                                           Materialwerte
                   ╔════════════════════╗                Silber - Ag = 0.016
                   ║ LEITUNGSWIDERSTAND ║                Kupfer - Cu = 0.01786
                   ╚════════════════════╝                Gold   - Au = 0.023
                                                         Bronze - Bz = 0.0278
                     nur drei Eingaben                   Alumin.- Al = 0.0303
                                                         Magnes.- Mg = 0.045
                                                         Wolfra.-  W = 0.055
                                                         Zink   - Zn = 0.063
      Widerstand        Ω  :                             Staku  -    = 0.068
                                                         Messing- Ms = 0.074
      Länge der Leitung m  : 100                         Nickel - Ni = 0.10
                                                         Platin - Pt = 0.11
      Querschnitt      mm² : 1.5                         Chrom  - Cr = 0.125
                                                         Eisen  - Fe = 0.13
      Rho spez.Widerstand  : 0.01786                     Zinn   - Sn = 0.17
                                                         Blei   - Pb = 0.21
      Kappa Leitfähigkeit  :                             Cu - Ni-WM30= 0.30
                                                         CuNiMg -WM50= 0.50
      Durchmesser      mm  :                             Quecks.- Hg = 0.95
                                                         StNiCr -WM100 1.0
                                                         Wismut - Bi = 1.2
                                                         StCrAl -WM140 1.4)",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRR)");
  // The sixth field is the one waiting: row 20 and input column 30 are those the screen sets for
  // the diameter.
  EXPECT_EQ(r.screen().row(), 20);
  EXPECT_EQ(r.screen().writeColumn(), 30);
}

// The sixth entry completes the form and starts the chain. By hand: R = 1.786 / 1.5 = 1.1907,
// conductivity = 100 / 1.786 = 55.991, and d = 1.2247 * 1.13 = 1.384. The name stands on the row
// of the specific resistance, after its unit text.
TEST(LineResistanceScreen, ResultPageNamesTheMaterial) {
  Kapi11Run r;
  r.keys("4j").fields({"", "100", "1.5", "0.01786", "", ""});
  // R = 0.01786 · 100 / 1.5, κ = l / (R · A), d = √A · 1.13.
  expectScreen(r.waiting(), R"(

                             ╔════════════════════╗
                             ║ LEITUNGSWIDERSTAND ║
                             ╚════════════════════╝



              Widerstand der Leitung  :          1.19     Ω

              Länge der Leitung       :        100.00     m

              Querschnitt des Leiters :         1.50     mm²

              Spezifischer Widerstand :         0.01786  Rho =   Kupfer

              Leitfähigkeit           :         55.9910   Kappa

              Durchmesser             :          1.38     mm




                                  WEITER (J/N))",
               R"(

                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR
                             RRRRRRRRRRRRRRRRRRRRRR)");
}

// One run through the form: what is typed and what the result page must then show. Both arrays
// follow the order of the input fields, which is also the order of the six result rows. An empty
// string in typed means the field is left empty.
struct ChainCase {
  const char* what;
  std::array<std::string, 6> typed;  // R, l, A, rho, kappa, d
  std::array<std::string, 6> shown;  // the numbers, right-aligned in their fields
  // With the leading space that the table's names carry.
  std::string name;                  // from 14,65
};

// Each case leaves different quantities empty so that different steps of the chain fire. With R =
// 2, l = 56 and conductivity 56, for example, the diameter step and the rho * l / R step both
// leave A at 0, and only l / (kappa * R) gives 0.5; rho then follows as 0.5 * 2 / 56 = 0.01786.
TEST(LineResistanceScreen, CompletionChain) {
  const std::vector<ChainCase> cases{
      {"κ for ρ: R from step 1, ρ from A · R / l",
       {"", "100", "1.5", "", "56", ""},
       {"1.19", "100.00", "1.50", "0.01786", "56.0000", "1.38"},
       " Kupfer"},
      {"R, l and κ: A from l / (κ · R)",
       {"2", "56", "", "", "56", ""},
       {"2.00", "56.00", "0.50", "0.01786", "56.0000", "0.80"},
       " Kupfer"},
      {"the diameter for A: A = d² · 0.785, d written anew",
       {"", "100", "", "0.01786", "", "2"},
       {"0.57", "100.00", "3.14", "0.01786", "55.9910", "2.00"},
       " Kupfer"},
      {"R, l and A give ρ and κ",
       {"11.6667", "100", "1.5", "", "", ""},
       {"11.67", "100.00", "1.50", "0.17500", "5.7143", "1.38"},
       " Zinn"},
      {"ρ with R and A gives l",
       {"10", "", "2", "0.5", "", ""},
       {"10.00", "40.00", "2.00", "0.50000", "2.0000", "1.60"},
       " CuNiMg WM50"},
      {"textbook: 100 m of 1.5 mm² at 0.0286, which this table calls bronze",
       {"", "100", "1.5", "0.0286", "", ""},
       {"1.91", "100.00", "1.50", "0.02860", "34.9650", "1.38"},
       " Bronze"},
      {"a length in the grouped field",
       {"", "1234567", "1", "0.5", "", ""},
       {"617,283.50", "1,234,567.00", "1.00", "0.50000", "2.0000", "1.13"},
       " CuNiMg WM50"},
  };
  // The lengths of the number patterns on the result page, in row order. The cross-section has 13
  // because its pattern lacks the comma that groups thousands; the pattern with a comma and two
  // decimals has 14. The two values of width 16 carry five decimals, or four and a comma.
  const int widths[] = {14, 14, 13, 16, 16, 14};
  const char* units[] = {"     Ω", "     m", "     mm²", "  Rho = ", "   Kappa", "     mm"};
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.what);
    Kapi11Run r;
    r.keys("4j").fields({c.typed[0], c.typed[1], c.typed[2], c.typed[3], c.typed[4], c.typed[5]});
    const frame::ScreenModel& s = r.waiting();
    for (int i = 0; i < 6; ++i) {
      const std::string want = field(c.shown[i], widths[i], units[i]);
      // Results stand on rows 8, 10, 12, 14, 16 and 18 and start at column 40. Comparing the
      // padding as well catches a number that is shifted within its field.
      EXPECT_EQ(textAt(s, 8 + 2 * i, 40, want), want) << "line " << i;
    }
    // Sixteen columns from 65 reach the right edge at 80, so the blanks after the name are checked
    // too and no remainder of another text can go unnoticed.
    EXPECT_EQ(s.textAt(14, 65, 16), c.name + std::string(16 - c.name.size(), ' '));
  }
}

// Probes both sides of the bounds. At 0.017 two ranges meet and Silber, the earlier one, wins;
// 0.0225, 0.0302 and 0.095 fall into gaps and get no name; 1.6 is just outside the last range yet
// not above the limit for the error text, while 1.61 is.
TEST(LineResistanceScreen, MaterialAtTheTableEdges) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"0.015", " Silber"},
      {"0.017", " Silber"},
      {"0.0171", " Kupfer"},
      {"0.022", " Kupfer"},
      {"0.0225", ""},
      {"0.023", " Gold"},
      {"0.0277", " Gold"},
      {"0.0278", " Bronze"},
      {"0.0302", ""},
      {"0.0303", " Aluminium"},
      {"0.045", " Magnesium "},
      {"0.09", " Messing"},
      {"0.095", ""},
      {"0.1", " Nickel"},
      {"0.13", " Eisen"},
      {"0.17", " Zinn"},
      {"0.2099", " Zinn"},
      {"0.21", " Blei"},
      {"0.3", " CuNi WM30"},
      {"0.85", " Quecksilber"},
      {"1", " StNiCr-WM100"},
      {"1.2", " Wismut"},
      {"1.5999", " StCrAl-WM140"},
      {"1.6", ""},
      {"1.61", "falsche Eingabe"},
      {"1.8", "falsche Eingabe"},
      {"0.0163", " Silber"},
      {"0.0139", "falsche Eingabe"},
      // Silber at first, then below 0.015 the falsche Eingabe written over it.
      {"0.0145", "falsche Eingabe"},
      {"0.014", "falsche Eingabe"},
  };
  // The specific resistance is typed in each case, and the chain fills only quantities that are 0,
  // so exactly the typed value reaches the name lookup. Length 100 and cross-section 1 merely make
  // the rest computable, for example R = 1.7 for 0.017.
  for (const auto& [rho, name] : cases) {
    SCOPED_TRACE(rho);
    Kapi11Run r;
    r.keys("4j").fields({"", "100", "1", rho, "", ""});
    EXPECT_EQ(r.waiting().textAt(14, 65, 16), name + std::string(16 - name.size(), ' '));
  }
}

TEST(LineResistanceScreen, ImpossibleInputGoesToItsHandler) {
  Kapi11Run r;
  // Six empty entries are accepted by the fields themselves; the failure comes only from the
  // calculation. The form therefore stays on the screen, with the handler's two lines added on
  // rows 22 and 23.
  r.keys("4j").fields({"", "", "", "", "", ""});
  const frame::ScreenModel& s = r.waiting();
  // With nothing typed, step 1 computes 0 / 0.
  expectScreen(s, R"(
                                                           Materialwerte
                   ╔════════════════════╗                Silber - Ag = 0.016
                   ║ LEITUNGSWIDERSTAND ║                Kupfer - Cu = 0.01786
                   ╚════════════════════╝                Gold   - Au = 0.023
                                                         Bronze - Bz = 0.0278
                     nur drei Eingaben                   Alumin.- Al = 0.0303
                                                         Magnes.- Mg = 0.045
                                                         Wolfra.-  W = 0.055
                                                         Zink   - Zn = 0.063
      Widerstand        Ω  :                             Staku  -    = 0.068
                                                         Messing- Ms = 0.074
      Länge der Leitung m  :                             Nickel - Ni = 0.10
                                                         Platin - Pt = 0.11
      Querschnitt      mm² :                             Chrom  - Cr = 0.125
                                                         Eisen  - Fe = 0.13
      Rho spez.Widerstand  :                             Zinn   - Sn = 0.17
                                                         Blei   - Pb = 0.21
      Kappa Leitfähigkeit  :                             Cu - Ni-WM30= 0.30
                                                         CuNiMg -WM50= 0.50
      Durchmesser      mm  :                             Quecks.- Hg = 0.95
                                                         StNiCr -WM100 1.0
                               Eingabefehler:            Wismut - Bi = 1.2
                         irgendeine Taste drücken...     StCrAl -WM140 1.4)",
               R"(

                   RRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRR
                   RRRRRRRRRRRRRRRRRRRRRR)");
  // The count is asserted first because the next line reads the first recorded screen.
  ASSERT_EQ(r.term.beepScreens.size(), 1u);
  // The screen as it was at the moment of the beep: the 27 columns that later hold the key prompt
  // are still blank, which fixes the order of beep and prompt.
  EXPECT_EQ(r.term.beepScreens[0].textAt(23, 26, 27), std::string(27, ' ')) << "the Beep before the key prompt";
}

// Each case passes some steps before a division by zero stops it. With R = 2 and l = 56, A is
// still 0 after three attempts, the last of which divides by 0 * 2. With l = 100 and d = 1 the
// first step already fails, as it needs conductivity and cross-section before the diameter is
// looked at.
TEST(LineResistanceScreen, TooFewValuesOrAZeroDivisorGoToTheHandlerEachTime) {
  const std::vector<std::array<std::string, 6>> cases{
      {"2", "56", "", "", "", ""},        // R and l only: l / (κ · R) divides by 0
      {"", "", "1.5", "0.0178", "", ""},  // no length: R = 0, then l = A · R / ρ = 0, κ = 0 / 0
      {"", "100", "", "", "", "1"},       // d stands for A, but neither ρ nor κ
  };
  for (const auto& typed : cases) {
    SCOPED_TRACE(typed[0] + "/" + typed[1] + "/" + typed[2] + "/" + typed[3] + "/" + typed[4] + "/" + typed[5]);
    Kapi11Run r;
    // The x only answers the handler's key prompt; it is not an entry in the form.
    r.keys("4j").fields({typed[0], typed[1], typed[2], typed[3], typed[4], typed[5]}).keys("x");
    // The key leads to the screen anew, which answers the same way again.
    r.fields({typed[0], typed[1], typed[2], typed[3], typed[4], typed[5]});
    const frame::ScreenModel& s = r.waiting();
    EXPECT_EQ(textAt(s, 22, 32, "Eingabefehler:"), "Eingabefehler:");
    EXPECT_EQ(textAt(s, 23, 26, "irgendeine Taste drücken..."), "irgendeine Taste drücken...");
    // One beep for each of the two failures, so the handler was armed again after the first.
    EXPECT_EQ(r.term.beeps, 2);
  }
}

}  // namespace
}  // namespace kapi11::tests
