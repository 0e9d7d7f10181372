// house-ads CATALOGUE ART_FOLDER OUTPUT_FOLDER [AD]: draws the frames that the catalogue of house ads names, from the
// game's own rendered art, into the folder that the catalogue is staged in; with AD, only that ad's. docs/ads.md
// describes the ads.

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>

#include "base/base64.h"
#include "base/files.h"
#include "engine/jpeg.h"

namespace dicehaven {
namespace {

namespace fs = std::filesystem;

constexpr int kQuality = 90;
// 4 << 20 is 4,194,304 bytes. MakeFrame compares the finished JPEG with it, and a file of exactly
// this size passes.
constexpr uintmax_t kMostBytes = 4 << 20;

// A full-screen frame, and the strip of a banner.
struct Size {
  int width;
  int height;
};
// The drawings below place things by fixed coordinates in these two sizes: x = 800 is the middle
// of a screen, and (640, 100) the centre of a strip. A change here means moving those numbers too.
constexpr Size kScreen = {1600, 900};
constexpr Size kStrip = {1280, 200};

// The game's rendered pictures, carried inside each drawing: rsvg-convert reads no file beyond the drawing's folder.
class Art {
 public:
  explicit Art(fs::path folder) : folder_(std::move(folder)) {}

  // Reads a picture at its first use and keeps the encoded text, so a board that appears in
  // several frames is read once. The reference stays good while later pictures are added, because
  // a std::map does not move its elements.
  const std::string& Href(const std::string& name) {
    auto& href = hrefs_[name];
    // An empty text marks a picture not yet loaded. operator[] has just made the entry if it was
    // new, and a loaded one holds at least the "data:" prefix.
    if (href.empty()) {
      const auto bytes = ReadFile(folder_ / (name + ".png"));
      if (!bytes) throw std::runtime_error("there is no picture " + name + " in " + folder_.string());
      href = "data:image/png;base64," + ToBase64(*bytes);
    }
    return href;
  }

 private:
  fs::path folder_;
  // Keyed by the name as the drawings give it, with its subfolder and without ".png", such as
  // "ui/avatar_ring".
  std::map<std::string, std::string> hrefs_;
};

// Where a frame stands in its clip, for the drawings that move from one to the next.
struct Moment {
  // Counts from 0, so the last frame of a clip is count - 1.
  int index;
  int count;
  // Runs from 0 at the first frame to 1 at the last: four frames give 0, 1/3, 2/3 and 1. A lone
  // frame counts as the end of its clip, which also avoids dividing by zero.
  double Progress() const { return count > 1 ? double(index) / (count - 1) : 1; }
  template <class List>
  const auto& Pick(const List& list) const {
    // Wraps round, so a clip may have more frames than the list has entries: frame 7 of a list of
    // six takes entry 1. The result refers into the list, which must outlive it.
    return list[index % std::size(list)];
  }
};

// x and y are the top left corner. The extra text goes into the tag as it stands, so it has to be
// whole SVG attributes.
std::string Image(Art& art, const std::string& name, double x, double y, double width, double height,
                  std::string_view extra = "") {
  return fmt::format(R"~(<image href="{}" x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" {}/>)~", art.Href(name),
                     x, y, width, height, extra);
}

// A square picture centred on a point, turned by some degrees.
std::string Piece(Art& art, const std::string& name, double cx, double cy, double size, double degrees = 0) {
  // SVG turns clockwise for positive degrees, here about the piece's own centre, so turning it
  // does not shift it. Image wants a corner, hence the half size taken off both coordinates.
  return fmt::format(R"~(<g transform="rotate({:.1f} {:.1f} {:.1f})">{}</g>)~", degrees, cx, cy,
                     Image(art, name, cx - size / 2, cy - size / 2, size, size));
}

// The eight-pointed star of the inlay: its points and the notches between them alternate.
std::string Star(double cx, double cy, double radius, std::string_view fill, double opacity, double degrees = 0) {
  // The notches lie where the sides of two squares cross, one turned 45 degrees from the other. A
  // side passes at radius * cos 45° from the centre and a notch is 22.5° off its middle, which
  // gives about 0.765 of the radius: 76.5 for a radius of 100.
  const double inner = radius * std::cos(std::numbers::pi / 4) / std::cos(std::numbers::pi / 8);
  std::string points;
  for (int corner = 0; corner < 16; ++corner) {
    // Sixteen corners 22.5 degrees apart close the circle. Corner 0 points straight up, since y
    // grows downwards in SVG and the cosine is subtracted, and the rest follow clockwise.
    const double angle = (corner * 22.5 + degrees) * std::numbers::pi / 180;
    const double reach = corner % 2 ? inner : radius;
    points += fmt::format("{:.1f},{:.1f} ", cx + reach * std::sin(angle), cy - reach * std::cos(angle));
  }
  return fmt::format(R"~(<polygon points="{}" fill="{}" opacity="{:.2f}"/>)~", points, fill, opacity);
}

// The fill is a gradient that Document defines, which fades to nothing at the rim, so the circle
// shows no edge.
std::string Halo(double cx, double cy, double radius, double opacity) {
  return fmt::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="url(#halo)" opacity="{:.2f}"/>)~", cx, cy,
                     radius, opacity);
}

// The soft shade under a thing that lies on the table.
std::string Shade(double x, double y, double width, double height, double radius) {
  // The shade is moved down by 4% of the height, so that it shows below the thing: a panel 540
  // high has its shade 21.6 lower. Callers put it before the thing itself, as later elements cover
  // earlier ones.
  return fmt::format(
      R"~(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="{:.1f}" fill="#060B11" opacity=".7" )~"
      R"~(filter="url(#soft)"/>)~",
      x, y + height * 0.04, width, height, radius);
}

// The game's name in brass, as the menu shows it.
std::string Title(double x, double y, double size, std::string_view anchor = "middle", double opacity = 1) {
  static constexpr char kText[] =
      R"~(<text x="{:.1f}" y="{:.1f}" font-family="Noto Serif" font-weight="700" font-size="{:.1f}" )~"
      R"~(text-anchor="{}" fill="{}" opacity="{:.2f}">Dicehaven</text>)~";
  // The name is written twice: a dark copy a little right and down, then the brass one over it. At
  // size 100 the copy is off by 3 and 5. Both take the opacity, so they fade in together.
  return fmt::format(kText, x + size * 0.03, y + size * 0.05, size, anchor, "#060B11", opacity * 0.7) +
         fmt::format(kText, x, y, size, anchor, "url(#brass)", opacity);
}

// A picture of the tea house filling the frame, darkened so that what lies over it reads.
std::string Backdrop(Art& art, const std::string& name, Size size, double dim, double zoom = 1, double cx = 0,
                     double cy = 0) {
  // Transforms apply from right to left: the point (cx, cy) moves to the origin, the picture is
  // scaled, and the point moves back, so it stays still while the rest grows around it. "slice"
  // fills the frame and crops what is over. The dimming and the vignette are outside the group and
  // do not grow with the zoom.
  return fmt::format(R"~(<g transform="translate({0:.1f} {1:.1f}) scale({2:.3f}) translate({3:.1f} {4:.1f})">{5}</g>)~",
                     cx, cy, zoom, -cx, -cy,
                     Image(art, name, 0, 0, size.width, size.height, R"~(preserveAspectRatio="xMidYMid slice")~")) +
         fmt::format(R"~(<rect width="{}" height="{}" fill="#101A24" opacity="{:.2f}"/>)~", size.width, size.height,
                     dim) +
         fmt::format(R"~(<rect width="{}" height="{}" fill="url(#vignette)"/>)~", size.width, size.height);
}

// The brass edge of a banner, with a star at each corner. A full-screen frame has none: the ad screen frames it.
std::string Border(Size size) {
  // A strip, 200 high, gets 10. The other measures derive from this one: the inner line lies 17
  // from the edge and is 34 shorter than the strip, which is where 1.7 and 3.4 come from.
  const double inset = size.height < 400 ? 10 : 24;
  std::string border = fmt::format(
      R"~(<rect x="{0:.1f}" y="{0:.1f}" width="{1:.1f}" height="{2:.1f}" rx="{3:.1f}" fill="none" stroke="url(#brass)" )~"
      R"~(stroke-width="5"/><rect x="{4:.1f}" y="{4:.1f}" width="{5:.1f}" height="{6:.1f}" rx="{7:.1f}" fill="none" )~"
      R"~(stroke="#E3B659" stroke-opacity=".3" stroke-width="2"/>)~",
      inset, size.width - 2 * inset, size.height - 2 * inset, inset * 1.2, inset * 1.7, size.width - 3.4 * inset,
      size.height - 3.4 * inset, inset * 0.6);
  for (const double x : {inset, size.width - inset}) {
    for (const double y : {inset, size.height - inset}) border += Star(x, y, inset * 0.85, "#E3B659", 1);
  }
  return border;
}

// A panel of the kit: night blue, with a brass rim.
std::string Panel(double x, double y, double width, double height) {
  return Shade(x, y, width, height, 36) +
         fmt::format(R"~(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="36" fill="url(#panel)" )~"
                     R"~(stroke="url(#brass)" stroke-width="4"/>)~",
                     x, y, width, height);
}

// The ring comes second and so lies over the portrait, which is smaller by 14%: a ring of 300
// holds a portrait of 258.
std::string Avatar(Art& art, const std::string& name, double cx, double cy, double size) {
  return Piece(art, "avatars/" + name, cx, cy, size * 0.86) + Piece(art, "ui/avatar_ring", cx, cy, size);
}

// Two dice of a set, thrown: their shades, then the faces.
std::string Dice(Art& art, const std::string& set, int first, int second, double cx, double cy, double size) {
  // The centres are less than a die apart, so the second die, drawn later, laps over the first.
  // The differing heights and angles make them look thrown.
  const double step = size * 0.9;
  return fmt::format(R"~(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="#060B11" opacity=".55" )~"
                     R"~(filter="url(#soft)"/>)~",
                     cx, cy + size * 0.5, size * 1.2, size * 0.25) +
         Piece(art, fmt::format("dice/{}_{}", set, first), cx - step / 2, cy - size * 0.08, size, -9) +
         Piece(art, fmt::format("dice/{}_{}", set, second), cx + step / 2, cy + size * 0.1, size, 12);
}

std::string Board(Art& art, const std::string& look, double x, double y, double width) {
  // Keeps the proportions of the board art, 1800 by 1380: a width of 820 gives a height of about
  // 629.
  const double height = width * 1380 / 1800;
  return Shade(x, y, width, height, 24) + Image(art, "board/" + look, x, y, width, height);
}

// Each table of the lobby in turn, with a throw of the dice.
std::string Tables(Art& art, const Moment& moment) {
  // The three lists have six entries, so a table keeps its dice and its throw when a longer clip
  // wraps round: walnut comes with ivory and 6-5.
  constexpr const char* kLooks[] = {"walnut", "garden", "caravan", "khatam", "pomegranate", "lapis"};
  constexpr const char* kDice[] = {"ivory", "firuzeh", "sandalwood", "madder", "starlight", "blossom"};
  constexpr int kThrows[][2] = {{6, 5}, {3, 1}, {4, 4}, {2, 6}, {5, 3}, {6, 6}};
  const auto& [first, second] = moment.Pick(kThrows);
  return Backdrop(art, "backgrounds/hall", kScreen, 0.45) + Halo(640, 470, 560, 0.8) +
         Board(art, moment.Pick(kLooks), 120, 160, 820) + Title(1270, 230, 88) + Star(1270, 300, 20, "#1FA6A0", 1) +
         Halo(1270, 560, 300, 0.5) + Dice(art, moment.Pick(kDice), first, second, 1270, 520, 180) +
         Piece(art, "board/checker_white", 1170, 730, 120) + Piece(art, "board/checker_black", 1370, 730, 120);
}

// A player's things from the collection: a portrait, a set of checkers, a die.
std::string Collection(Art& art, const Moment& moment) {
  // The three lists have seven entries and move in step. Firuzeh stands twice among the dice to
  // fill the seventh place; a shorter list would wrap on its own and change the pairs.
  constexpr const char* kCheckers[] = {"khatam",       "lotus", "minakari",    "pomegranate",
                                       "sun_and_moon", "frost", "crown_jewels"};
  constexpr const char* kDice[] = {"firuzeh", "sandalwood", "madder", "starlight", "ivory", "blossom", "firuzeh"};
  constexpr const char* kAvatars[] = {"shirin",     "kaveh",         "tea_master", "countess",
                                      "astronomer", "caravan_guide", "singer"};
  const std::string checkers = std::string("checkers/") + moment.Pick(kCheckers);
  // The faint star behind the panel turns 6 degrees a frame. The die's face follows the index from
  // 1 to 6, and the seventh frame shows 1 again.
  return Backdrop(art, "backgrounds/night", kScreen, 0.1) + Star(800, 470, 520, "#E3B659", 0.06, moment.index * 6) +
         Title(800, 150, 96) + Panel(230, 230, 1140, 540) + Halo(800, 500, 420, 0.55) +
         Avatar(art, moment.Pick(kAvatars), 440, 500, 300) + Piece(art, checkers + "_black", 760, 430, 210) +
         Piece(art, checkers + "_white", 840, 560, 210) +
         Piece(art, fmt::format("dice/{}_{}", moment.Pick(kDice), moment.index % 6 + 1), 1170, 500, 230, 8);
}

// The tea house at night, coming nearer to the lit door, and the dice on the table.
std::string TeaHouse(Art& art, const Moment& moment) {
  // Grows from 1 to 1.55 about the point (800, 470) that Backdrop is given, while the title goes
  // from 0.35 to full opacity.
  const double zoom = 1 + 0.55 * moment.Progress();
  std::string frame = Backdrop(art, "backgrounds/loading_default", kScreen, 0.15, zoom, 800, 470) +
                      Title(800, 140, 104, "middle", 0.35 + 0.65 * moment.Progress());
  // The dice come in for the last two frames: 3-6 in the one before the last, then 6-6. A clip of
  // one frame goes straight to 6-6.
  if (moment.index >= moment.count - 2) {
    frame += Halo(1280, 700, 260, 0.8) +
             Dice(art, "firuzeh", moment.index == moment.count - 1 ? 6 : 3, 6, 1280, 690, 160 + 20 * moment.Progress());
  }
  return frame + Piece(art, "mascot/tea", 230, 760, 150);
}

// The computer's table in the courtyard, waiting for its game.
std::string Courtyard(Art& art, const Moment& moment) {
  std::string frame = Backdrop(art, "backgrounds/loading_spring", kScreen, 0.45) + Halo(560, 480, 520, 0.7) +
                      Board(art, "garden", 170, 170, 780) + Title(1250, 200, 84) +
                      Avatar(art, "automaton", 1250, 430, 240) + Avatar(art, "student", 1250, 690, 240);
  // The first frame shows the board without dice, and the same throw stays on it from the second.
  if (moment.index > 0) frame += Dice(art, "ivory", 5, 2, 560, 480, 150);
  return frame;
}

// The ranked table's leagues, climbed one cup after another.
std::string Caravanserai(Art& art, const Moment& moment) {
  // The index drives the climb: frames 0, 1 and 2 show bronze, gold and master with divisions 3, 2
  // and 1, in a halo of 380, 440 and 500. The cups wrap round but the division does not, so this
  // scene is laid out for up to three frames.
  constexpr const char* kCups[] = {"bronze", "gold", "master"};
  return Backdrop(art, "backgrounds/hall", kScreen, 0.5) + Title(800, 150, 92) + Board(art, "caravan", 150, 260, 560) +
         Halo(1080, 500, 380 + 60 * moment.index, 0.6 + 0.15 * moment.index) +
         Star(1080, 500, 250, "#E3B659", 0.12, 22.5) +
         Piece(art, std::string("leagues/cup_") + moment.Pick(kCups), 1080, 500, 380) +
         Piece(art, fmt::format("leagues/division_{}", 3 - moment.index), 1330, 700, 150);
}

// Two friends across a table of their own.
std::string Veranda(Art& art, const Moment& moment) {
  // The friends move 40 nearer to the board with each frame, from 270 and 1330 to 310 and 1290 in
  // the second. They come after the board, so they lie over it where they meet.
  std::string frame = Backdrop(art, "backgrounds/loading_summer", kScreen, 0.45) + Title(800, 140, 92) +
                      Halo(800, 520, 480, 0.7) + Board(art, "cedar", 520, 260, 560) +
                      Avatar(art, "shirin", 270 + 40 * moment.index, 520, 280) +
                      Avatar(art, "kaveh", 1330 - 40 * moment.index, 520, 280);
  if (moment.index > 0) frame += Dice(art, "blossom", 4, 4, 800, 520, 140);
  return frame;
}

// The card that greets a returning player.
std::string Welcome(Art& art, const Moment&) {
  // Takes no notice of the moment, so several frames would look the same.
  return Backdrop(art, "backgrounds/loading_default", kScreen, 0.2) + Halo(800, 200, 420, 0.5) + Title(800, 230, 150) +
         Star(800, 300, 26, "#1FA6A0", 1);
}

// A strip has no picture behind it. The star's radius of 300 is more than the strip's height of
// 200, so the edges crop it to a pattern.
std::string StripBackdrop() {
  return fmt::format(R"~(<rect width="{}" height="{}" fill="url(#panel)"/>)~", kStrip.width, kStrip.height) +
         Star(640, 100, 300, "#E3B659", 0.05);
}

std::string TablesStrip(Art& art, const Moment&) {
  std::string strip = StripBackdrop();
  // Boards 183 wide at steps of 200 stand at 40, 240 and 440, and the last ends at 623, left of
  // the title centred on 840.
  double x = 40;
  for (const char* look : {"walnut", "caravan", "garden"}) {
    strip += Image(art, fmt::format("board/{}_menu", look), x, 30, 183, 140);
    x += 200;
  }
  return strip + Title(840, 122, 64) + Dice(art, "firuzeh", 6, 5, 1160, 96, 86) + Border(kStrip);
}

std::string CollectionStrip(Art& art, const Moment&) {
  std::string strip = StripBackdrop() + Avatar(art, "tea_master", 110, 100, 150);
  // Checkers of 110 at steps of 100 overlap by 10, with centres from 250 to 550.
  double x = 250;
  for (const char* set : {"khatam", "lotus", "minakari", "sun_and_moon"}) {
    strip += Piece(art, fmt::format("checkers/{}_white", set), x, 100, 110);
    x += 100;
  }
  return strip + Title(920, 122, 64) + Piece(art, "dice/starlight_6", 1180, 100, 110, 10) + Border(kStrip);
}

// Joins an ad's name to the function that draws it. The drawings share one signature, even where
// they ignore the moment, so that they fit in one table.
struct Scene {
  std::string_view name;
  std::string (*draw)(Art&, const Moment&);
  Size size;
};

// The names must match those in the catalogue, and the size must be the one the function draws
// for, since Document cuts the picture to it. A new ad needs an entry here.
constexpr Scene kScenes[] = {
    {"tables", Tables, kScreen},
    {"collection", Collection, kScreen},
    {"tea-house", TeaHouse, kScreen},
    {"courtyard", Courtyard, kScreen},
    {"caravanserai", Caravanserai, kScreen},
    {"veranda", Veranda, kScreen},
    {"welcome", Welcome, kScreen},
    {"banner-tables", TablesStrip, kStrip},
    {"banner-collection", CollectionStrip, kStrip},
};

const Scene& SceneOf(const std::string& name) {
  for (const Scene& scene : kScenes) {
    if (scene.name == name) return scene;
  }
  throw std::runtime_error("no drawing is made for the house ad " + name);
}

// Wraps a drawing in what it depends on: the helpers refer to brass, panel, halo, vignette and
// soft by id, and these are defined here. The rectangle under the body leaves no pixel
// transparent, which matters because WriteAsJpeg has an outcome for pictures that are not opaque.
// The blur's region reaches half a size beyond the shape, so that the soft edge is not cut off.
std::string Document(Size size, const std::string& body) {
  return fmt::format(
      R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}"><defs>)~"
      R"~(<linearGradient id="brass" x2="0" y2="1"><stop offset="0" stop-color="#FBE39A"/>)~"
      R"~(<stop offset=".5" stop-color="#E3B659"/><stop offset="1" stop-color="#BF8A2E"/></linearGradient>)~"
      R"~(<linearGradient id="panel" x2="0" y2="1"><stop offset="0" stop-color="#24384A"/>)~"
      R"~(<stop offset="1" stop-color="#142230"/></linearGradient>)~"
      R"~(<radialGradient id="halo"><stop offset="0" stop-color="#FFC866" stop-opacity=".55"/>)~"
      R"~(<stop offset=".35" stop-color="#FFA940" stop-opacity=".18"/><stop offset="1" stop-color="#FF9A2E" )~"
      R"~(stop-opacity="0"/></radialGradient>)~"
      R"~(<radialGradient id="vignette" r=".75"><stop offset=".5" stop-color="#060B11" stop-opacity="0"/>)~"
      R"~(<stop offset="1" stop-color="#060B11" stop-opacity=".8"/></radialGradient>)~"
      R"~(<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="16"/>)~"
      R"~(</filter></defs><rect width="{0}" height="{1}" fill="#101A24"/>{2}</svg>)~",
      size.width, size.height, body);
}

// Drawn, rendered and encoded; a frame over the ad server's limit fails the build.
void MakeFrame(const std::string& svg, const fs::path& scratch, const fs::path& jpeg) {
  // The frames of a run share one scratch name, so each overwrites the drawing before it and they
  // must be made one after another.
  WritePrivateFile(scratch.string() + ".svg", svg, Durability::Later);
  const std::string command = fmt::format("rsvg-convert -o '{0}.png' '{0}.svg'", scratch.string());
  // The error names the JPEG, as the scratch name would not tell which frame failed.
  if (std::system(command.c_str()) != 0) throw std::runtime_error("rsvg-convert failed on " + jpeg.string());
  if (WriteAsJpeg(scratch.string() + ".png", jpeg, kQuality) != JpegOutcome::Written) {
    throw std::runtime_error("cannot write " + jpeg.string());
  }
  // The size is known once the JPEG is written, so a frame that is too large is already in the
  // output folder when this throws.
  if (fs::file_size(jpeg) > kMostBytes) throw std::runtime_error(jpeg.string() + " is over 4 MB");
}

// Goes through the catalogue, a JSON list of ads with a name and the file names of their frames,
// and draws a picture for each of those files. An empty "only" means the whole catalogue. The
// first failure ends the run.
void MakeAds(const fs::path& catalogue, const fs::path& art_folder, const fs::path& output, const std::string& only) {
  const auto text = ReadFile(catalogue);
  if (!text) throw std::runtime_error("cannot read " + catalogue.string());
  // One Art serves the whole run, so ads share the pictures already read.
  Art art(art_folder);
  fs::create_directories(output);
  // Each ad draws apart, so that the build may draw them side by side.
  const fs::path scratch = output / (".drawing" + (only.empty() ? "" : "-" + only));
  // With no ad asked for there is nothing to miss, so an empty catalogue is then no error.
  bool found = only.empty();
  for (const auto& ad : nlohmann::json::parse(*text)) {
    const std::string name = ad.at("name");
    // Skipping comes before SceneOf, so another ad that has no drawing does not stop this one.
    if (!only.empty() && name != only) continue;
    found = true;
    const Scene& scene = SceneOf(name);
    const auto& frames = ad.at("frames");
    for (int index = 0; index < int(frames.size()); ++index) {
      // The catalogue's number of frames becomes the moment's count, so adding a file name there
      // makes the movement finer without a change here.
      const std::string svg = Document(scene.size, scene.draw(art, {index, int(frames.size())}));
      MakeFrame(svg, scratch, output / frames[index].get<std::string>());
    }
  }
  // Reached when the frames are done; after a failure the last drawing stays in the folder.
  // Removing a file that does not exist is no error, as when no frame was drawn.
  for (const char* ending : {".svg", ".png"}) fs::remove(scratch.string() + ending);
  if (!found) throw std::runtime_error("the catalogue names no house ad " + only);
}

}  // namespace
}  // namespace dicehaven

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: house-ads CATALOGUE ART_FOLDER OUTPUT_FOLDER [AD]\n";
    return EXIT_FAILURE;
  }
  try {
    // A missing AD becomes an empty text, which MakeAds takes as the whole catalogue.
    dicehaven::MakeAds(argv[1], argv[2], argv[3], argc == 5 ? argv[4] : "");
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "house-ads: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
