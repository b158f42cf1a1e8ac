#pragma once
// The ScreenHeader of the topics of KAPI_4 and KAPI_44: the screen cleared, the
// key line hidden, the band of ReverseText rows; NormalText after.
#include <initializer_list>
#include <string_view>

#include "frame/topic_screens.h"

namespace kapi4 {

inline void topicHeader(frame::TextConsole& con, int row, int col, std::initializer_list<std::string_view> rows) {
  con.clearScreen();
  con.hideKeyLine();
  frame::reverseBand(con, row, col, rows);
}

// A band of blank, title, blank rows of the title's width.
inline void topicHeader(frame::TextConsole& con, int row, int col, std::string_view paddedTitle) {
  con.clearScreen();
  con.hideKeyLine();
  frame::titleBand(con, row, col, paddedTitle);
}

}  // namespace kapi4
