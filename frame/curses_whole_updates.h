#pragma once

namespace frame {

// Makes ncurses send each screen update in one write instead of one write per
// cursor move. Call once after newterm, before anything is shown; outFd is the
// descriptor of the stream given to newterm.
void sendUpdatesWhole(int outFd);

}  // namespace frame
