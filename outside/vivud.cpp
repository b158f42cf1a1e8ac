#include "outside/vivud.h"

#include <cmath>
#include <numbers>

#include "frame/general_error_handler.h"

namespace outside {

using namespace frame;

namespace {

const GeneralErrorHandlerTable kHandlerTable{
    .diskNotReady = {22, 16, "Diskette einlegen / Klappe schliessen   "},
    .fileNotFound = {22, 16, "Diskette wechseln / Teil nicht gefunden   "},
};

constexpr int AxisRow = 12;
constexpr int Amplitude = 9;  // rows above and below the axis

}  // namespace

// Half rows give the curve twice the screen's height resolution: the axis is the
// upper half of its row, and each column takes the half row nearest the curve.
CurvePoint sineCurvePoint(int col) {
  double phase = 2 * std::numbers::pi * (col - 1) / 79;
  int halfRows = static_cast<int>(std::lround(2 * Amplitude * std::sin(phase)));
  int y = 2 * AxisRow - halfRows;
  return {y / 2, y % 2 == 0};
}

Vivud::Vivud(TextConsole& console) : Program(console) {}

void Vivud::start() {
  installGeneralErrorHandler(kHandlerTable);
  mainMenu();
}

void Vivud::mainMenu() {
  con.setColors(NormalText);
  con.clearScreen();
  con.hideKeyLine();
  con.hideCursor();
  con.setColors(BrightText);
  con.writeAt(1, 28, "S I N U S K U R V E");
  con.setColors(NormalText);
  for (int col = 1; col <= 80; ++col) con.writeAt(AxisRow, col, "─");
  con.writeAt(AxisRow - Amplitude - 1, 1, "+1");
  con.writeAt(AxisRow + Amplitude + 1, 1, "-1");
  for (int col = 1; col <= 80; ++col) {
    CurvePoint p = sineCurvePoint(col);
    con.writeAt(p.row, col, p.upperHalf ? "▀" : "▄");
  }
  con.setColors(BrightText);
  con.writeAt(24, 48, "irgendeine Taste drücken ...");
  con.setColors(NormalText);
  con.waitKey();
  trap.statement([this] { con.chainProgram("KAPI_2.EXE"); });
}

}  // namespace outside
