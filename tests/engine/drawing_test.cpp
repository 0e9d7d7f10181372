#include <fmt/format.h>

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

#include "base/files.h"
#include "driver/game_test.h"
#include "engine/probe.h"
#include "engine/view.h"

namespace dicehaven {
namespace drawing_test {

// What the window draws, compared with what it should.
using Drawing = GameTest;

// A drawing may be staged a second time at the size it has in the default window, and drawn from that there.
TEST_F(Drawing, AFullScreenDrawingLooksTheSameInWindowsOfEverySize) {
  const std::string sprite = "backgrounds/loading_default";
  const QImage whole(QString::fromStdString(DataPath("art/" + sprite + ".png")));
  ASSERT_FALSE(whole.isNull());
  for (const QSize window : {QSize(1600, 900), QSize(1920, 1080), QSize(1280, 720)}) {
    options.window_size = {static_cast<float>(window.width()), static_cast<float>(window.height())};
    LaunchScene("Picture { width: 2560; height: 1440; fit: Picture.Stretch; sprite: '" + sprite + "' }");
    const std::string shot = options.settings.profile + "/shot.png";
    Probe::SaveScreenshot(shot);

    const QImage drawn = QImage(QString::fromStdString(shot)).convertToFormat(QImage::Format_RGB32);
    const QImage expected =
        whole.scaled(window, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), window);
    double difference = 0;
    for (int y = 0; y < window.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
      for (int x = 0; x < window.width(); ++x) {
        difference += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                      std::abs(qBlue(a[x]) - qBlue(b[x]));
      }
    }
    // In levels of 255, for each channel of each pixel: the same picture moved by four pixels differs by eight.
    EXPECT_LT(difference / (3.0 * window.width() * window.height()), 2.5) << window.width();
  }
}

// A drawing with transparency may be staged a second time at the size a screen shows it at, as the menu's logo is in a
// window 1080 pixels high, and is drawn from that where it is shown at that size: neither decoded whole nor scaled, and
// as sharp as drawn there. At another size it is drawn from the whole drawing.
TEST_F(Drawing, ADrawingShownAtTheSizeItIsStagedAtIsDrawnFromThatCopy) {
  const QImage staged(QString::fromStdString(DataPath("art/ui/logo@510.png")));
  ASSERT_EQ(staged.size(), QSize(510, 128));
  const QColor kBackground(0x20, 0x30, 0x40);
  const std::string shot = options.settings.profile + "/shot.png";
  struct Case {
    QSize window;
    // The texture's pixels: the staged copy's, or the whole drawing's halved once for a logo shown 425 pixels wide.
    QSize kept;
  };
  for (const auto& [window, kept] :
       {Case{{1920, 1080}, {510, 128}}, Case{{2340, 1080}, {510, 128}}, Case{{1600, 900}, {600, 150}}}) {
    options.window_size = {static_cast<float>(window.width()), static_cast<float>(window.height())};
    // What the window draws besides, where it is wider than the canvas.
    int64_t besides = 0;
    for (const std::string logo : {"", "Picture { x: 100; y: 100; width: 680; height: 170; sprite: 'ui/logo' }"}) {
      LaunchScene(
          fmt::format("Rectangle {{ anchors.fill: parent; color: '{}' }}\n{}", kBackground.name().toStdString(), logo));
      Probe::SaveScreenshot(shot);
      if (logo.empty()) besides = Probe::TexturesInMemory().bytes;
    }
    EXPECT_EQ(Probe::TexturesInMemory().bytes - besides, 4 * kept.width() * kept.height()) << window.width();
    if (kept != staged.size()) continue;

    // A unit of the canvas is 0.75 pixels in both windows; in the wider one the canvas stands in the middle.
    const QImage drawn = QImage(QString::fromStdString(shot)).convertToFormat(QImage::Format_RGB32);
    QImage expected(staged.size(), QImage::Format_RGB32);
    expected.fill(kBackground);
    // Shown 127.5 pixels high.
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, 510, 127.5), staged);
    painter.end();
    const int left = (window.width() - 1920) / 2 + 75;
    double difference = 0;
    for (int y = 0; y < staged.height() - 1; ++y) {
      for (int x = 0; x < staged.width(); ++x) {
        const QRgb a = drawn.pixel(left + x, 75 + y), b = expected.pixel(x, y);
        difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
      }
    }
    EXPECT_LT(difference / (3.0 * staged.width() * (staged.height() - 1)), 1.0) << window.width();
  }
}

// A window paints its pictures on other threads before the frame that draws them: a loading screen's drawing as soon
// as it is named, the others once made or shown. What it draws is what the frame would have painted itself, also for a
// picture that changed its size after it was made, or that was made hidden.
TEST_F(Drawing, PicturesPaintedAheadLookAsThosePaintedInTheFrame) {
  const std::string pictures =
      "Picture { anchors.fill: parent; fit: Picture.Stretch; sprite: 'backgrounds/loading_default' }"
      "Picture { x: 100; y: 100; width: 600; height: 150; sprite: 'ui/logo'; color: '#1FA6A0'; mirror: true }"
      "Picture { x: 100; y: 400; width: 300; height: 300; sprite: 'icons/wifi_off'; round: true; greyed: true }"
      "Picture { x: 500; y: 400; width: 500; height: 300; fit: Picture.Cover; sprite: 'ui/box_night'; radius: 40 }"
      "Picture { x: 1100; y: 400; width: 300; height: 300; sprite: 'ui/box_night'; fill: 0.3;"
      "          fillMethod: Picture.Radial }"
      "Picture { x: 1500; y: 400; width: 100; height: 100; sprite: 'ui/logo'; Component.onCompleted: width = 900 }"
      "Item { id: page; visible: false; Component.onCompleted: visible = true;"
      "       Picture { x: 100; y: 750; width: 400; height: 100; sprite: 'ui/logo'; color: '#C04040' } }";
  std::vector<QImage> shots;
  for (const bool ahead : {false, true}) {
    options.window_size = {1600, 900};
    options.paint_ahead = ahead;
    LaunchScene(pictures);
    const std::string shot = options.settings.profile + "/shot.png";
    Probe::SaveScreenshot(shot);
    shots.push_back(QImage(QString::fromStdString(shot)).convertToFormat(QImage::Format_RGB32));
  }
  ASSERT_EQ(shots[0].size(), QSize(1600, 900));
  EXPECT_TRUE(shots[0] == shots[1]);
}

struct PageOfPictures final : Service<PageOfPictures> {
  Node page = Field("page");
};
REGISTER_VIEW(PageOfPictures);

// A page hidden for a while lets go of its drawings' textures, one hidden for a moment keeps them, and either comes
// back into sight as it was. A texture shared with a picture still in sight stays, and so do a small one and one that
// fills the window, which no frame could paint again in time.
TEST_F(Drawing, AHiddenPageLetsGoOfItsPicturesAndComesBackAsItWas) {
  const std::string scene =
      "View { type: 'PageOfPictures' }"
      "Picture { x: 100; y: 100; width: 300; height: 300; sprite: 'ui/box_night' }"
      "Item { id: page; anchors.fill: parent;"
      "  Picture { anchors.fill: parent; fit: Picture.Stretch; sprite: 'backgrounds/hall' }"
      "  Picture { x: 100; y: 100; width: 300; height: 300; sprite: 'ui/box_night' }"
      "  Picture { x: 600; y: 500; width: 1600; height: 400; sprite: 'ui/logo'; color: '#C04040'; mirror: true }"
      "  Picture { x: 600; y: 1000; width: 200; height: 50; sprite: 'ui/logo' } }";
  for (const bool ahead : {false, true}) {
    options.window_size = {1600, 900};
    options.paint_ahead = ahead;
    LaunchScene(scene);
    const std::string shot = options.settings.profile + "/shot.png";
    const auto take = [&] {
      Probe::SaveScreenshot(shot);
      return QImage(QString::fromStdString(shot)).convertToFormat(QImage::Format_RGB32);
    };
    const QImage before = take();
    const Probe::Textures shown = Probe::TexturesInMemory();
    ASSERT_EQ(shown.count, 4);
    const Node& page = PageOfPictures::instance->page;

    page.SetActive(false);
    game().Wait(0.5);
    Probe::DrawFrame();
    EXPECT_EQ(Probe::TexturesInMemory().bytes, shown.bytes) << ahead;
    page.SetActive(true);
    EXPECT_TRUE(take() == before) << ahead;

    page.SetActive(false);
    game().Wait(3);
    Probe::DrawFrame();
    const Probe::Textures hidden = Probe::TexturesInMemory();
    EXPECT_EQ(hidden.count, 3) << ahead;
    EXPECT_EQ(hidden.bytes, shown.bytes - 4 * 1000 * 250) << ahead;
    page.SetActive(true);
    EXPECT_TRUE(take() == before) << ahead;
    EXPECT_EQ(Probe::TexturesInMemory().bytes, shown.bytes) << ahead;
  }
}

struct RingOfAClock final : Service<RingOfAClock> {
  Gauge ring = Field("ring");
};
REGISTER_VIEW(RingOfAClock);

// A ring filled round its centre is drawn in quarters, of which only the one where its fill ends is cut anew as the
// fill changes. At every fill, mirrored or not, it shows the whole ring's pixels within its sector and nothing beyond.
TEST_F(Drawing, ARingDrawnInQuartersShowsItsSectorOfTheWholeRing) {
  // In this window a unit of the canvas is 0.625 pixels: the ring is 400 pixels wide at (250, 200), the whole one
  // beside it 650 pixels to the right.
  const QColor kBackground(0x20, 0x30, 0x40);
  constexpr int kLeft = 250, kTop = 200, kSide = 400, kApart = 650;
  for (const bool mirror : {false, true}) {
    options.window_size = {1600, 900};
    LaunchScene(fmt::format(
        "View {{ type: 'RingOfAClock' }}\n"
        "Rectangle {{ anchors.fill: parent; color: '{0}' }}\n"
        "Picture {{ id: ring; x: 400; y: 320; width: 640; height: 640; sprite: 'ui/ring'; color: '#40C080';\n"
        "  fillMethod: Picture.Radial; mirror: {1} }}\n"
        "Picture {{ x: 1440; y: 320; width: 640; height: 640; sprite: 'ui/ring'; color: '#40C080'; mirror: {1} }}",
        kBackground.name().toStdString(), mirror));
    for (const float fill : {0.1f, 0.25f, 0.3f, 0.6f, 0.9f, 0.5f, 0.05f}) {
      RingOfAClock::instance->ring.SetFill(fill);
      game().Wait(0.1);
      const std::string path = options.settings.profile + "/shot.png";
      Probe::SaveScreenshot(path);
      const QImage shot = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(shot.size(), QSize(1600, 900));

      const double sweep = std::round(fill * 360) * M_PI / 180;
      int within = 0, lit = 0, astray = 0;
      for (int y = kTop; y < kTop + kSide; ++y) {
        for (int x = kLeft; x < kLeft + kSide; ++x) {
          // Clockwise from the top, or the other way round where mirrored.
          const double across = (x + 0.5 - kLeft - kSide / 2.0) * (mirror ? -1 : 1), up = kTop + kSide / 2.0 - y - 0.5;
          double angle = std::atan2(across, up);
          if (angle < 0) angle += 2 * M_PI;
          // Pixels along either edge of the sector are partly covered.
          const double radius = std::hypot(across, up);
          const auto from_edge = [&](double edge) {
            const double apart = std::abs(angle - edge);
            return std::min(apart, 2 * M_PI - apart) > M_PI / 2 ? radius : radius * std::sin(std::abs(angle - edge));
          };
          if (std::min(from_edge(0), from_edge(sweep)) < 2) continue;
          const QRgb drawn = shot.pixel(x, y), whole = shot.pixel(x + kApart, y);
          const bool inside = angle < sweep;
          const QRgb expected = inside ? whole : kBackground.rgb();
          within += inside;
          lit += inside && whole != kBackground.rgb();
          astray += std::max({std::abs(qRed(drawn) - qRed(expected)), std::abs(qGreen(drawn) - qGreen(expected)),
                              std::abs(qBlue(drawn) - qBlue(expected))}) > 2;
        }
      }
      EXPECT_GT(lit, within / 20) << fill << (mirror ? " mirrored" : "");
      EXPECT_EQ(astray, 0) << fill << (mirror ? " mirrored" : "");
    }
  }
}

struct ReelOfFaces final : Service<ReelOfFaces> {
  Image reel = Field("reel");
  Image plain = Field("plain");
};
REGISTER_VIEW(ReelOfFaces);

// A picture that keeps its looks holds the texture of each face it has shown, and comes back to one as it was; one that
// does not holds only the face it shows. Three faces kept and one shown.
TEST_F(Drawing, APictureThatKeepsItsLooksPaintsEachOnce) {
  options.window_size = {1600, 900};
  LaunchScene(
      "View { type: 'ReelOfFaces' }\n"
      "Picture { id: reel; x: 100; y: 100; width: 400; height: 400; sprite: 'avatars/kaveh'; round: true;\n"
      "  color: '#8494A3'; readonly property bool keepsLooks: true }\n"
      "Picture { id: plain; x: 800; y: 100; width: 400; height: 400; sprite: 'avatars/kaveh'; round: true }");
  const std::string path = options.settings.profile + "/shot.png";
  const auto take = [&] {
    Probe::SaveScreenshot(path);
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
  };
  const QImage first = take();
  for (const std::string face : {"avatars/dancer", "avatars/captain"}) {
    ReelOfFaces::instance->reel.SetSprite(Sprite{face});
    ReelOfFaces::instance->plain.SetSprite(Sprite{face});
    take();
  }
  EXPECT_EQ(Probe::TexturesInMemory().count, 4);
  ReelOfFaces::instance->reel.SetSprite(Sprite{"avatars/kaveh"});
  ReelOfFaces::instance->plain.SetSprite(Sprite{"avatars/kaveh"});
  EXPECT_TRUE(take() == first);
  EXPECT_EQ(Probe::TexturesInMemory().count, 4);
}

// A frame is painted once at the size it is shown, its corners kept and its edges and middle stretched, and looks as a
// `BorderImage` of the same sprite does, which the software renderer filters in every drawing.
TEST_F(Drawing, AFramePaintedAtItsSizeLooksAsABorderImage) {
  options.window_size = {1920, 1080};
  const std::string frame = "y: 100; width: 432; height: 856";
  LaunchScene(
      fmt::format("Rectangle {{ anchors.fill: parent; color: '#203040' }}\n"
                  "Picture {{ {}; x: 100; sprite: 'ui/box_lit'; fit: Picture.Stretch; border: 60 }}\n"
                  "BorderImage {{ {}; x: 1200; source: Stage.art('ui/box_lit');\n"
                  "  border {{ left: 60; top: 60; right: 60; bottom: 60 }} }}",
                  frame, frame));
  const std::string path = options.settings.profile + "/shot.png";
  Probe::SaveScreenshot(path);
  // Shown 324 by 642 pixels, of which the sprite is 192 on a side.
  EXPECT_EQ(Probe::TexturesInMemory().bytes, 4 * 324 * 642);
  const QImage drawn = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
  double difference = 0, worst = 0;
  for (int y = 0; y < 642; ++y) {
    for (int x = 0; x < 324; ++x) {
      const QRgb a = drawn.pixel(75 + x, 75 + y), b = drawn.pixel(900 + x, 75 + y);
      const int off = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
      difference += off;
      worst = std::max<double>(worst, off);
    }
  }
  EXPECT_LT(difference / (3.0 * 324 * 642), 0.5);
  EXPECT_LT(worst / 3, 12);
  // The rim's brass in the border at the top's middle, and the night's face within.
  int brass = 0;
  for (int y = 0; y < 45; ++y) brass = std::max(brass, qRed(drawn.pixel(75 + 162, 75 + y)));
  EXPECT_GT(brass, 180);
  EXPECT_LT(qRed(drawn.pixel(75 + 162, 75 + 321)), 60);
}

// Glyphs larger than Qt keeps are filled as outlines, and drawn: the search's heading, 72 pixels high in this window,
// shows its words in brass, and so does a heading that shrinks to its width. In this renderer such words drawn into a
// layer, or kept as glyphs at that size, left their box empty.
TEST_F(Drawing, AHeadingLargerThanTheGlyphsKeptIsDrawn) {
  options.window_size = {1920, 1080};
  LaunchScene(
      "Heading { x: 400; y: 56; width: 1760; size: 96; words: 'Courtyard' }\n"
      "Heading { x: 400; y: 600; width: 300; size: 160; words: 'Courtyard' }");
  const std::string path = options.settings.profile + "/shot.png";
  Probe::SaveScreenshot(path);
  const QImage drawn = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
  const auto brass_within = [&](QRect box) {
    int brass = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        const QRgb pixel = drawn.pixel(x, y);
        brass += std::abs(qRed(pixel) - 0xE3) + std::abs(qGreen(pixel) - 0xB6) + std::abs(qBlue(pixel) - 0x59) < 30;
      }
    }
    return brass;
  };
  // In the window's pixels, the canvas being 0.75 of its size.
  EXPECT_GT(brass_within({300, 42, 1320, 101}), 3000);
  EXPECT_GT(brass_within({300, 450, 225, 168}), 1000);
}

// Some log lines begin with a mark, which the game's own fonts lack: another font draws it, not an empty box.
TEST_F(Drawing, TheMarksOfTheLogLinesComeFromAFontThatHasThem) {
  LaunchScene("");
  for (const char32_t mark : {U'\u2705', U'\u274C', U'\u26A0'}) {
    QTextLayout layout(QString::fromUcs4(&mark, 1), QFont(QStringLiteral("Noto Sans")));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].rawFont().supportsCharacter(static_cast<uint>(mark)))
        << std::hex << static_cast<uint>(mark) << " falls to " << runs[0].rawFont().familyName().toStdString();
  }
}

// The lid that opens a board is painted a column at a time. Beside the same lid turned in perspective by a matrix, at
// each stage of its turn, it shows the same pixels but along its edges: the same pictures, the same shade, on the
// same side of the hinge.
TEST_F(Drawing, APaintedLidLooksAsOneTurnedInPerspective) {
  // The lid is 500 × 800; the reference stands 1200 to the right of it, which in this window is 750 pixels.
  const auto lids = [](double angle) {
    return fmt::format(
        "HingedLid {{ x: 700; y: 300; width: 500; height: 800; angle: {0}; depth: 2000; outside: 'board/walnut_door';\n"
        "  inside: 'board/walnut'; shade: 0.45; radius: 30 }}\n"
        "Item {{ x: 1900; y: 700\n"
        "  transform: Matrix4x4 {{ matrix: Qt.matrix4x4({1}, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -{2} / 2000, 0, 0, 1) "
        "}}\n"
        "  Item {{ y: -400; width: 500; height: 800\n"
        "    Picture {{ anchors.fill: parent; visible: {1} > 0; sprite: 'board/walnut_door'; fit: Picture.Stretch }}\n"
        "    Item {{ anchors.fill: parent; visible: {1} <= 0; clip: true\n"
        "      Picture {{ x: 500 - width; mirror: true; sprite: 'board/walnut' }} }}\n"
        "    Rectangle {{ anchors.fill: parent; radius: 30; color: 'black'; opacity: 0.45 * {2} }} }} }}",
        angle, std::cos(angle), std::sin(angle));
  };
  for (const double angle : {0.0, 0.4, 1.1, 1.5, 1.7, 2.3, 2.9}) {
    options.window_size = {1600, 900};
    LaunchScene(lids(angle));
    const std::string path = options.settings.profile + "/shot.png";
    Probe::SaveScreenshot(path);
    const QImage shot = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(1600, 900));

    // Where either lid may reach. Along its outline the two may differ by a pixel, and so may the fine lines along
    // its top and bottom edges; but no column inside it may differ, as one would where the lid's columns were painted
    // out of place or left out.
    const QRect area(120, 60, 640, 790);
    const auto lit = [&](int x, int y) { return qGray(shot.pixel(x + 750, y)) > 0; };
    int inside = 0, astray = 0;
    double worst_column = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
      int column = 0, column_astray = 0;
      for (int y = area.top(); y <= area.bottom(); ++y) {
        if (!lit(x - 2, y) || !lit(x, y) || !lit(x + 2, y) || !lit(x, y - 1) || !lit(x, y + 1)) continue;
        ++column;
        const QRgb painted = shot.pixel(x, y), turned = shot.pixel(x + 750, y);
        column_astray += std::max({std::abs(qRed(painted) - qRed(turned)), std::abs(qGreen(painted) - qGreen(turned)),
                                   std::abs(qBlue(painted) - qBlue(turned))}) > 40;
      }
      inside += column;
      astray += column_astray;
      if (column > 100) worst_column = std::max(worst_column, column_astray / static_cast<double>(column));
    }
    EXPECT_LT(astray, 0.01 * std::max(inside, 1)) << angle << ": " << astray << " of " << inside;
    // Nearly edgewise, a pixel's column holds so much of the lid that either way of drawing it picks from it at will.
    if (std::abs(std::cos(angle)) > 0.3) {
      EXPECT_GT(inside, 20'000) << angle;
      EXPECT_LT(worst_column, 0.1) << angle;
    }
  }
}

// A figure is put together from characters laid out one by one, and looks as the same figure laid out whole by a text
// element: in its place, at its size, shrunk as far as that shrinks it to fit its box, and cut short where even that
// does not.
TEST_F(Drawing, AFigureLooksAsATextElementLaysItOut) {
  const std::string shot = options.settings.profile + "/shot.png";
  struct Case {
    const char* words;
    const char* language;
    // In the language's digits.
    const char* shown;
    int width;
  };
  // Latin digits with a sign, Persian digits from the font's fallback, Arabic-Indic ones, and figures too wide.
  for (const auto& [words, language, shown, width] :
       {Case{"17%", "en", "17%", 400}, Case{"167", "tr", "167", 400}, Case{"17%", "fa", "۱۷٪", 400},
        Case{"100%", "ar", "١٠٠٪", 400}, Case{"12345", "en", "12345", 120}, Case{"1234567", "ru", "1234567", 120}}) {
    const std::string font = "font.family: 'Noto Sans'; font.pixelSize: 50; font.bold: true; font.preferShaping: false";
    LaunchScene(fmt::format(
        "Rectangle {{ anchors.fill: parent; color: 'black' }}\n"
        "Text {{ width: {3}; height: 100; color: 'white'; {4}; text: Stage.forDisplay('{2}', false); "
        "horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; "
        "fontSizeMode: Text.HorizontalFit; minimumPixelSize: 32; elide: Text.ElideRight }}\n"
        "FigureElement {{ y: 200; width: {3}; height: 100; color: 'white'; {4}; words: '{0}'; language: '{1}'; "
        "minimumPixelSize: 32 }}",
        words, language, shown, width, font));
    const std::string content = shown;
    Probe::SaveScreenshot(shot);
    const QImage drawn = QImage(QString::fromStdString(shot)).convertToFormat(QImage::Format_RGB32);
    // A unit of the canvas is 0.75 pixels.
    int lit = 0, astray = 0;
    for (int y = 0; y < 75; ++y) {
      for (int x = 0; x < width * 3 / 4; ++x) {
        const int text = qGray(drawn.pixel(x, y)), figure = qGray(drawn.pixel(x, y + 150));
        lit += text > 128;
        astray += std::abs(text - figure) > 64;
      }
    }
    EXPECT_GT(lit, 200) << content;
    EXPECT_EQ(astray, 0) << content << ": " << astray << " of " << lit;
    // Read back as a text is, where it stands.
    const std::vector<Probe::Box> boxes = Probe::TextBounds(content);
    EXPECT_TRUE(std::ranges::any_of(boxes, [](const Probe::Box& box) { return box.top_left.y == 200; })) << content;
  }
}

}  // namespace drawing_test
}  // namespace dicehaven
