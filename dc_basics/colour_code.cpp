#include "dc_basics/colour_code.h"

#include <string_view>

#include "frame/line_editor.h"

namespace kapi1 {

using namespace frame;

namespace {

// The key letters in digit order: schwarz, braun, rot, orange, gelb, grün, blau,
// violett, grau, weiss.
constexpr std::array<std::string_view, 10> kColourDigitList{"s", "b", "r", "o", "g", "n", "l", "v", "a", "w"};
// Only the first seven colours are multipliers of their own.
constexpr int kMultiplierColours = 7;

// The position of the ring's key in the list, read from its start.
std::optional<int> positionInList(const std::string& ring, int keys) {
  for (int p = 0; p < keys; ++p)
    if (ring == kColourDigitList[static_cast<std::size_t>(p)]) return p;
  return std::nullopt;
}

}  // namespace

// Every quantity of KAPI_1 back to zero. No CalcErrorHandler can be armed here:
// each is armed only while its own screen runs.
void ColourCode::resetVariables() {
  q = Quantities{};
  rings = {};
}

void ColourCode::resistorDrawing() {
  writeAt(5, 26, "┌─█─█─█─────█─┐");
  writeAt(6, 16, "──────────┤ █ █ █     █ ├──────────");
  writeAt(7, 26, "└─█─█─█─────█─┘");
  writeAt(8, 16, "1.Ziffer────┘ │ │     └────Toleranz");
  writeAt(9, 30, "│ │");
  writeAt(10, 16, "2.Ziffer──────┘ └──Multiplikator");
}

void ColourCode::colourList() {
  writeAt(14, 6, "schwarz,braun,rot,orange,gelb,grün,blau,violett,grau,weiss,silber,gold");
  setColors(ReverseText);
  const std::pair<int, std::string_view> keys[] = {{6, "s"},  {14, "b"}, {20, "r"}, {24, "o"},
                                                   {31, "g"}, {39, "n"}, {42, "l"}, {46, "v"},
                                                   {56, "a"}, {59, "w"}, {66, "i"}, {75, "d"}};
  for (const auto& [col, key] : keys) writeAt(14, col, key);
  setColors(NormalText);
}

std::string ColourCode::readRing(int ring) {
  con.tabTo(10);
  writeNumber(con, static_cast<float>(ring));
  con.writeText(". Farbring:");
  EnteredLine answer = enterLine(con, " ");
  // The line end after an answer on the bottom row scrolls the screen up.
  if (answer.lastRow == 24) con.lineEnd();
  return answer.item;
}

void ColourCode::errorMessage() {
  writeAt(18, 40, "****  fehlerhafte Eingabe  ****");
  con.beep();
  writeAt(20, 36, "falsche Farbkombination - verschrieben ???");
  writeAt(21, 36, "         Großschreibung ???");
  writeAt(23, 27, "weiter mit irgendeiner Taste");
  con.hideCursor();
  con.waitKey();
}

void ColourCode::colourCodeScreen() {
  static const Ladder kValueLadder{{{below(1000), unscaled, "###.## Ω"},
                                    {above(1000).below(pow10(6)), dividedBy(1000), "###.# kΩ"},
                                    {above(pow10(6)), dividedBy(pow10(6)), "###.# MΩ"}},
                                   "###.## Ω"};
  for (;;) {
    con.setScreenMode(0);
    con.setScreenWidth(80);
    con.hideKeyLine();
    con.clearScreen();
    resetVariables();
    writeAt(2, 16, "UMRECHNUNG DER FARBZEICHNUNG VON WIDERSTÄNDEN");
    resistorDrawing();
    writeAt(12, 16, "Sie brauchen nur den bestimmten Buchstaben eingeben");
    colourList();
    con.setCursorPosition(16, 14);
    con.writeLine("Ist der 4.Farbring nicht bekannt, drücken sie Enter");
    con.showCursor(5, 10);
    con.writeLine("");
    // Rings 1 to 3 are asked again, each time on the next row, until one is typed.
    for (int ring = 1; ring <= 4; ++ring) {
      std::string& text = rings[static_cast<std::size_t>(ring - 1)];
      do {
        text = readRing(ring);
      } while (ring < 4 && text.empty());
    }
    con.hideCursor();

    const std::optional<int> first = positionInList(rings[0], 10);
    if (!first) {
      errorMessage();
      continue;
    }
    digit1 = Real(*first);
    const std::optional<int> second = positionInList(rings[1], 10);
    if (!second) {
      errorMessage();
      continue;
    }
    digit2 = Real(*second);
    if (const std::optional<int> p = positionInList(rings[2], kMultiplierColours)) {
      multiplier = pow10(*p);
    } else if (rings[2] == "i") {
      multiplier = Real(0.01f);
    } else if (rings[2] == "d") {
      multiplier = Real(0.1f);
    } else {
      errorMessage();
      continue;
    }
    R = (10 * digit1 + digit2) * multiplier;
    const std::string& fourth = rings[3];
    if (fourth == "i") {
      tolerance = Real(10);
    } else if (fourth == "d") {
      tolerance = Real(5);
    } else if (fourth == "r") {
      tolerance = Real(2);
    } else if (fourth == "b") {
      tolerance = Real(1);
    } else if (fourth == "n") {
      tolerance = Real(0.5f);
    } else if (fourth.empty()) {
      tolerance = Real(20);
      con.hideCursor();
    } else {
      errorMessage();
      continue;
    }
    writeAt(19, 40, "Widerstandswert = ");
    writeThroughLadder(con, R, kValueLadder, LineEnd::No);
    writeAt(21, 40, "Toleranz        =  ");
    writeFormatted(con, "##.# %", tolerance, LineEnd::No);
    con.hideCursor();
    if (!yesNoPrompt(con, {23, 32, "weiter (j/n)", NormalText}, "jJnN")) returnToMainMenu();
  }
}

}  // namespace kapi1
