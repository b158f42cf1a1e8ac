#pragma once
// The patterns the topic screens are built from: yes/no prompts, key waits,
// title bands, input hints and the key loop of a SubMenu.
#include <initializer_list>
#include <string_view>

#include "frame/text_console.h"

namespace frame {

enum class Cursor { Keep, Hide };

struct Prompt {
  int row;
  int col;
  std::string_view text;
  ColorPair colors = BrightText;
  Cursor cursor = Cursor::Keep;
};

// YesNoPrompt: the question, then keys until one of the KeySet; true for J or j.
bool yesNoPrompt(TextConsole& con, const Prompt& prompt, std::string_view keySet = "JjNn");
// The prompts that take J or j as yes and every other key as no.
bool yesOrElsePrompt(TextConsole& con, const Prompt& prompt);
// AnyKeyWait: the prompt, then one key.
void anyKeyWait(TextConsole& con, const Prompt& prompt);

// Rows of a drawing or a formula block, one under the other, in the colours in force.
void writeRows(TextConsole& con, int row, int col, std::initializer_list<std::string_view> rows);
// A heading, hint or prompt in its colours; NormalText after. Texts that take the
// colours in force use writeAt instead.
void writeHighlighted(TextConsole& con, int row, int col, std::string_view text, ColorPair colors = BrightText);

// A band of ReverseText rows at one column, written as they stand; NormalText after.
void reverseBand(TextConsole& con, int row, int col, std::initializer_list<std::string_view> rows);
// A band of blank, title, blank rows of the title's width (the title already padded).
void titleBand(TextConsole& con, int row, int col, std::string_view paddedTitle);
// Whether a ScreenHeader also calls HideKeyLine with its ClearScreen.
enum class KeyLine { Keep, Hide };
// ScreenHeader: ClearScreen, then the title band (blank, title, blank) or the band's rows.
void screenHeader(TextConsole& con, int row, int col, std::string_view paddedTitle, KeyLine keyLine = KeyLine::Keep);
void screenHeader(TextConsole& con, int row, int col, std::initializer_list<std::string_view> rows,
                  KeyLine keyLine = KeyLine::Keep);
// A ReverseText box of double lines around the title rows (╔═╗ / ║title║ / ╚═╝).
void titleBox(TextConsole& con, int row, int col, std::initializer_list<std::string_view> titleRows);

// The key loop of a SubMenu: keys until one of the digits comes; every other key,
// Esc and Ctrl+Enter too, is ignored.
char subMenuChoice(TextConsole& con, std::string_view digits);

// The width in characters of a UTF-8 text as it stands on the screen.
int screenWidth(std::string_view utf8);

}  // namespace frame
