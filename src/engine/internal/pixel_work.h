#pragma once

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>

// Helpers of the items that paint their own pixels in each frame.
namespace dicehaven {

// Two premultiplied pixels mixed, in 256ths that add up to 256.
inline quint32 Mix(quint32 first, quint32 first_share, quint32 second, quint32 second_share) {
  const quint32 red_blue = (((first & 0xff00ff) * first_share + (second & 0xff00ff) * second_share) >> 8) & 0xff00ff;
  const quint32 alpha_green =
      (((first >> 8) & 0xff00ff) * first_share + ((second >> 8) & 0xff00ff) * second_share) & 0xff00ff00;
  return alpha_green | red_blue;
}

// A premultiplied pixel darkened, its colour kept to `kept` 256ths and its opacity to none less.
inline quint32 Darken(quint32 pixel, quint32 kept) {
  return (pixel & 0xff000000) | ((((pixel & 0xff00ff) * kept) >> 8) & 0xff00ff) |
         ((((pixel & 0xff00) * kept) >> 8) & 0xff00);
}

// Calls `paint(first, end)` for parts of the lines from 0 to `lines`, one part for each `lines_for_a_thread` but at
// most four: on threads of Qt's pool, and the last on this one, which returns once all are done.
template <typename Paint>
void InParts(int lines, int lines_for_a_thread, const Paint& paint) {
  constexpr int kMostThreads = 4;
  const int parts = std::clamp(lines / lines_for_a_thread, 1, kMostThreads);
  QSemaphore done;
  for (int part = 0; part < parts - 1; ++part) {
    QThreadPool::globalInstance()->start([&, part] {
      paint(lines * part / parts, lines * (part + 1) / parts);
      done.release();
    });
  }
  paint(lines * (parts - 1) / parts, lines);
  done.acquire(parts - 1);
}

}  // namespace dicehaven
