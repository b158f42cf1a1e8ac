/* The least a wide-character ncurses program does for a first screen: the
   character type of the locale for UTF-8, the terminal set up, one string shown,
   then a key awaited. */
#include <curses.h>
#include <locale.h>

int main(void) {
  setlocale(LC_CTYPE, "");
  initscr();
  mvaddstr(0, 0, "Fenster 80 × 25: Ω µ ═");
  refresh();
  getch();
  endwin();
  return 0;
}
