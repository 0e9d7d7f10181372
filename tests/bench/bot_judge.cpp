// Draws positions from self-play and judges every way to play their rolls, into the file that bot-tuner reads; or
// checks the judge against deeper playouts. See docs/bot.md.

#include <fmt/core.h>
#include <fmt/os.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "bench/judge.h"

namespace dicehaven::bot {
namespace {

// Far from the seeds of tuning and of ratings, and apart for each position.
constexpr uint64_t kFirstPositionSeed = 3'000'000'000;
constexpr uint64_t kFirstPlayoutSeed = 4'000'000'000;
constexpr uint64_t kFirstDeeperSeed = 6'000'000'000;
// Position i starts i times this far after its first seed, so position 3 is judged from
// 4,000,300,000 and checked from 6,000,300,000. The type keeps the product with an int index in 64
// bits.
constexpr uint64_t kSeedsPerPosition = 100'000;
constexpr uint64_t kCloudSeed = 1;

struct Options {
  int positions = 2000;
  int every = 7;
  int threads = 3;
  JudgeSettings settings;
  // Written anew by Draw, only read by Check, and read and then replaced by RefineFile.
  std::string file;
  // How many positions to check. Zero, when the option is absent, means to draw or refine instead.
  int check = 0;
  int deeper_playouts = 1600;
  int cloud = 96;
  double reach = 7.4;
  bool refine = false;
};

// Runs `work` on each index, and hands the results on in order.
template <class Work, class Done>
void InOrder(int count, int threads, Work work, Done done) {
  // Shared by the workers: each takes the next index that nobody has, so a slow position holds up
  // one thread and not the others.
  std::atomic<int> next = 0;
  std::mutex lock;
  // Results that wait for an earlier one, by index. If 2 is done before 0 and 1, it stays here
  // until both have been handed on.
  std::map<int, decltype(work(0))> finished;
  int handed = 0;
  const auto run = [&] {
    for (int i = next++; i < count; i = next++) {
      // Outside the lock, so that the work runs in parallel. It must therefore touch nothing that
      // the work on another index changes.
      auto result = work(i);
      const std::scoped_lock hold(lock);
      finished.emplace(i, std::move(result));
      // Hands on the unbroken run that starts at `handed`, and stops at the first gap. With 1 and
      // 2 waiting, the arrival of 0 releases all three. `done` is called under the lock, so it
      // needs none of its own, but a slow one delays the other workers.
      for (auto first = finished.begin(); first != finished.end() && first->first == handed; ++handed) {
        done(first->second);
        first = finished.erase(first);
      }
    }
  };
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) workers.emplace_back(run);
  // The workers use the locals above by reference, so they must all end before this returns.
  for (std::thread& worker : workers) worker.join();
}

// Writes each position as soon as those before it are done.
template <class Work>
void WriteInOrder(const std::string& path, int count, const Options& options, Work work) {
  // This empties a file that is already there, so a caller that still needs the old contents must
  // write to another path.
  auto out = fmt::output_file(path);
  out.print("# Positions of self-play and the equity of each way to play their rolls, made by bot-judge.\n");
  out.print(
      "# cells of the mover (28), dice, the candidates random clicks reached, the one that Normal's click reached\n");
  out.print(
      "# when it named no destination, then each candidate as cell=count changes:equity:standard error:playouts,\n");
  out.print("# the equity and its error in thousandths.\n");
  out.print("# Playouts: {} each, {} more for the best {} and for the choices of {} sets of weights around Normal as\n",
            options.settings.first_playouts, options.settings.refined_playouts, options.settings.refined,
            options.cloud);
  out.print("# it was, up to {} times apart.\n", options.reach);
  out.flush();
  InOrder(count, options.threads, work, [&](const std::string& line) {
    out.print("{}\n", line);
    // Flushed line by line, so that a run that is stopped leaves the positions finished so far.
    out.flush();
  });
}

void Draw(const Options& options) {
  std::vector<JudgedPosition> positions = DrawPositions(kFirstPositionSeed, options.positions, options.every);
  // With the fixed seed, the same count and reach ask for the same cloud here and in RefineFile.
  const std::vector<Weights> cloud = Cloud(options.cloud, options.reach, kCloudSeed);
  WriteInOrder(options.file, options.positions, options, [&](int i) {
    // Taken from the index alone, so the dice do not depend on which thread gets the position or
    // when.
    const uint64_t seed = kFirstPlayoutSeed + i * kSeedsPerPosition;
    Judge(positions[i], options.settings, seed);
    Refine(positions[i], cloud, options.settings, seed);
    return JudgedPositionsText::Write(positions[i]);
  });
}

// Makes sure of the choices of the sets around Normal in a file judged before.
void RefineFile(const Options& options) {
  std::ifstream file(options.file);
  std::vector<JudgedPosition> positions = JudgedPositionsText::Read(file);
  const std::vector<Weights> cloud = Cloud(options.cloud, options.reach, kCloudSeed);
  // The judged file stays whole until the new one is complete. WriteInOrder has closed its output
  // by the time it returns, and only then does the rename put it in the old one's place.
  const std::string path = options.file + ".new";
  WriteInOrder(path, std::ssize(positions), options, [&](int i) {
    // The index is the place in the file, which is the order of drawing, so a position gets the
    // seed that it had in Draw.
    Refine(positions[i], cloud, options.settings, kFirstPlayoutSeed + i * kSeedsPerPosition);
    return JudgedPositionsText::Write(positions[i]);
  });
  std::filesystem::rename(path, options.file);
}

// An index into `candidates`, which `equities` shares.
int NormalsChoice(const JudgedPosition& position) {
  const auto choice = Choice(position.before, position.die1, position.die2, false, kPlayoutWeights);
  return static_cast<int>(std::ranges::find(position.candidates, choice->board) - position.candidates.begin());
}

struct Verdict {
  bool judge_agrees = false, normal_agrees = false;
  // What the judge's best and Normal's choice lose by the deeper playouts.
  double judge_loss = 0, normal_loss = 0;
};

// The deeper playouts rate the candidates that the judge played out most, and Normal's choice, on dice of their own.
Verdict PlayDeeper(const JudgedPosition& position, int playouts, uint64_t seed) {
  // Candidates with fewer playouts than the judge's best are passed over: if the best had 500, one
  // with 100 is not rated.
  const int most = position.equities[position.Best()].playouts;
  std::vector<int> rated;
  for (int c = 0; c < std::ssize(position.candidates); ++c) {
    if (position.equities[c].playouts == most) rated.push_back(c);
  }
  const int normal = NormalsChoice(position);
  // Added only if missing, so that it is not played out twice.
  if (std::ranges::find(rated, normal) == rated.end()) rated.push_back(normal);
  const auto deeper = PlayOut(position, rated, playouts, seed);
  // `deeper` runs parallel to `rated`, not to the candidates: with 0, 4 and 7 rated, the mean of
  // candidate 4 is in deeper[1].
  const auto mean_of = [&](int c) { return deeper[std::ranges::find(rated, c) - rated.begin()].mean; };
  // Of equal means the first counts, so a choice can lose nothing and still not agree.
  const int best = rated[std::ranges::max_element(deeper, {}, &Equity::mean) - deeper.begin()];
  // Neither loss is below zero, as both are taken from the highest mean: 0.12 against 0.10 is a
  // loss of 0.02.
  return {best == position.Best(), best == normal, mean_of(best) - mean_of(position.Best()),
          mean_of(best) - mean_of(normal)};
}

// How often, of a hundred positions say, the judge's best and Normal's choice are the best of deeper playouts.
void Check(const Options& options) {
  std::ifstream file(options.file);
  std::vector<JudgedPosition> positions = JudgedPositionsText::Read(file);
  // Only ever shortens: asked for 100 of a file with 40, it checks the 40.
  positions.resize(std::min<size_t>(positions.size(), options.check));
  std::vector<Verdict> verdicts;
  InOrder(
      std::ssize(positions), options.threads,
      [&](int i) {
        return PlayDeeper(positions[i], options.deeper_playouts, kFirstDeeperSeed + i * kSeedsPerPosition);
      },
      [&](const Verdict& verdict) { verdicts.push_back(verdict); });
  int judge_agrees = 0, normal_agrees = 0;
  double judge_loss = 0, normal_loss = 0;
  for (const Verdict& verdict : verdicts) {
    judge_agrees += verdict.judge_agrees;
    normal_agrees += verdict.normal_agrees;
    judge_loss += verdict.judge_loss;
    normal_loss += verdict.normal_loss;
  }
  const double n = std::ssize(verdicts);
  fmt::print(
      "Of {} positions, with {} deeper playouts each: the judge's best is the deeper best in {}, Normal's choice "
      "in {}; they lose {:.4f} and {:.4f} a move by the deeper playouts.\n",
      verdicts.size(), options.deeper_playouts, judge_agrees, normal_agrees, judge_loss / n, normal_loss / n);
}

}  // namespace
}  // namespace dicehaven::bot

int main(int argc, char** argv) {
  dicehaven::bot::Options options;
  CLI::App app("Judges positions of self-play by playouts, or checks the judge.");
  app.add_option("--file", options.file, "The file of judged positions")->required();
  app.add_option("--positions", options.positions)->check(CLI::Range(1, 100'000));
  app.add_option("--every", options.every, "One turn in so many is drawn")->check(CLI::Range(1, 1000));
  app.add_option("--threads", options.threads)->check(CLI::Range(1, 256));
  app.add_option("--first-playouts", options.settings.first_playouts)->check(CLI::Range(2, 10'000));
  app.add_option("--refined", options.settings.refined)->check(CLI::Range(1, 1000));
  app.add_option("--refined-playouts", options.settings.refined_playouts)->check(CLI::Range(0, 10'000));
  app.add_option("--check", options.check, "Checks the judge on the file's first positions")
      ->check(CLI::Range(1, 10'000));
  // Kept below kSeedsPerPosition.
  app.add_option("--deeper-playouts", options.deeper_playouts)->check(CLI::Range(2, 90'000));
  app.add_option("--cloud", options.cloud, "Sets of weights whose choices are played out more")
      ->check(CLI::Range(1, 10'000));
  app.add_option("--reach", options.reach, "How many times apart their weights may be")->check(CLI::Range(1.0, 1e3));
  app.add_flag("--refine", options.refine, "Plays out more the sets' choices in a file judged before");
  // Returns from main on a bad option or a call for help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);
  // Checking goes before --refine if both are given. Check returns nothing, so the comma supplies
  // the exit code.
  if (options.check > 0) return dicehaven::bot::Check(options), 0;
  options.refine ? dicehaven::bot::RefineFile(options) : dicehaven::bot::Draw(options);
}
