#!/usr/bin/env python3
"""Every built clip, measured with sox against the rules of assets/sound/README.md: its peak, its loudness in the band
of its kind, silence at the ends of a clip that plays once, and a join without a seam in one that loops.

    sound_test.py CLIPS SOURCES            checks the clips under CLIPS, made from the sources under SOURCES
    sound_test.py --table CLIPS SOURCES    prints the README's table of what was measured
"""

import array
import concurrent.futures
import dataclasses
import math
import operator
import pathlib
import subprocess
import sys
import tempfile
import unittest

RATE = 44100
MILLISECOND = RATE // 1000

PEAK_CEILING = -1.0  # dBFS, between samples too
EDGE_FLOOR = -60.0  # dBFS: the first sample, the last millisecond and the offset from zero
SEAM_JUMP = 3.0  # LU between the three seconds before the join of a loop and the three after it

# LUFS, low and high. A loop is measured over the whole of it, a clip that plays once by its loudest 400 ms.
BANDS = {
    "tap": (-33, -25),
    "effect": (-24, -16),
    "jingle": (-19, -11),
    "voice": (-18, -10),
    "music": (-20, -14),
    "ambience": (-33, -27),
}
LOOPING_KINDS = {"music", "ambience"}

KINDS = {
    "tap": """
        interface/click interface/select interface/toggle_on interface/toggle_off
        table/checker_select table/checker_de_select table/clock_ticking table/drag_1 table/dirt_1 table/dirt_2
        rewards/xp_count rewards/rank_count rewards/credits_collected rewards/ticket_apear rewards/ticket_move
        bartender/clap_1 bartender/clap_2""",
    "effect": """
        table/checker_move_1 table/checker_move_2 table/checker_move_3 table/checker_killed table/checker_beared
        table/auto_move
        table/dice_roll_1 table/dice_roll_2 table/dice_roll_3
        interface/woosh interface/menu_scroll_board interface/door interface/shop_in
        rewards/credits_appear rewards/credit_loss rewards/explode rewards/cheer""",
    "jingle": """
        interface/notif interface/sticker interface/warning_popup
        table/start_game table/match_start_sounds_1 table/my_turn table/dice_double table/win table/lose table/gammon
        table/nope table/bet_received table/friend_challenge table/match_making_found table/match_making_interrupted
        rewards/purchase_successful rewards/ticket_finish rewards/xp_eanr rewards/xp_lvlup rewards/rank_promote
        rewards/rank_demote rewards/star_apear rewards/star_move rewards/battle_pass_general_xp_move
        rewards/battle_pass_general_xp_lvl_up rewards/battle_pass_reward_open rewards/ach_sound rewards/ach_earned
        rewards/ach_earned2 rewards/loot_box_card_common rewards/loot_box_card_rare rewards/loot_box_card_epic
        rewards/loot_box_card_legendary rewards/trio_reward rewards/pand rewards/special_offer
        festivals/christmas_jingles festivals/summer_jingles festivals/fall_jingles festivals/nowruz_panel""",
    "voice": """
        bartender/greetings_1 bartender/greetings_2 bartender/start_of_business_1 bartender/end_of_business_1
        bartender/sigh_1 bartender/farewell_1 bartender/cheer_1""",
    "music": """
        music/menu_music music/game_music music/shop_music music/match_making_music
        festivals/festival_christmas_music festivals/christmas_ingame_music festivals/festival_summer_music
        festivals/summer_ingame_music festivals/festival_fall_music festivals/spring_music festivals/valentine_panel
        festivals/chinese_new_year_panel""",
    "ambience": """
        ambience/game_music_dicehaven_loop ambience/christmas_fire_loop ambience/fall_loop ambience/summer_loop""",
}
KIND_OF = {clip: kind for kind, clips in KINDS.items() for clip in clips.split()}


def decode(path, *effects):
    """The clip's interleaved stereo samples as floats, through sox's effects."""
    run = subprocess.run(["sox", str(path), "-t", "f32", "-"] + list(effects), capture_output=True, check=True)
    samples = array.array("f")
    samples.frombytes(run.stdout)
    return samples


def k_weighting(rate=RATE):
    """The two filters through which loudness hears: a shelf that lifts what is above 1.5 kHz by 4 dB, as the head
    does, and a high pass that takes out what is below 40 Hz, for sox's biquad."""
    centre, gain, quality = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * centre / rate)
    high = 10 ** (gain / 20)
    band = high ** 0.4996667741545416
    norm = 1 + k / quality + k * k
    shelf = [(high + band * k / quality + k * k) / norm, 2 * (k * k - high) / norm,
             (high - band * k / quality + k * k) / norm, 1, 2 * (k * k - 1) / norm, (1 - k / quality + k * k) / norm]
    centre, quality = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * centre / rate)
    norm = 1 + k / quality + k * k
    high_pass = [1, -2, 1, 1, 2 * (k * k - 1) / norm, (1 - k / quality + k * k) / norm]
    return ["biquad", *map(repr, shelf), "biquad", *map(repr, high_pass)]


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-10))


def lufs(mean_square):
    return -0.691 + 10 * math.log10(max(mean_square, 1e-20))


def energy(samples, first, last):
    """Sum of squares of both channels over frames [first, last)."""
    part = samples[2 * first:2 * last]
    return sum(map(operator.mul, part, part))


def block_loudness(weighted, loops):
    """Mean squares of 400 ms blocks every 100 ms. A loop's blocks run on across the join into its beginning; a clip
    that plays once has silence after it."""
    hop, block = RATE // 10, 4 * (RATE // 10)
    frames = len(weighted) // 2
    if loops:
        weighted = weighted + weighted[:2 * block]
        starts = range(0, frames, hop)
    else:
        weighted = weighted + array.array("f", bytes(4 * 2 * block))
        starts = range(0, max(frames - block, 0) + hop, hop)
    hops = [energy(weighted, first, first + hop) for first in range(0, starts[-1] + block, hop)]
    return [sum(hops[first // hop:first // hop + 4]) / block for first in starts]


def integrated(blocks):
    """The loudness of the whole: blocks under -70 LUFS are silence, and those 10 LU under the rest are pauses."""
    heard = [block for block in blocks if lufs(block) > -70]
    if not heard:
        return -math.inf
    gate = lufs(sum(heard) / len(heard)) - 10
    heard = [block for block in heard if lufs(block) > gate]
    return lufs(sum(heard) / len(heard))


@dataclasses.dataclass
class Measures:
    seconds: float
    peak: float  # dBTP: the highest level, between samples too
    loudness: float  # LUFS: integrated for a loop, the loudest 400 ms for a clip
    offset: float  # dBFS: the larger of the channels' mean
    first: float = None  # dBFS: the first sample of a clip
    tail: float = None  # dBFS: the peak of its last millisecond
    step: float = None  # the step across the join of a loop, over the largest step within 5 ms of it
    jump: float = None  # LU: the three seconds after the join, less the three before


def measure(path, loops):
    samples = decode(path)
    frames = len(samples) // 2
    channels = samples[0::2], samples[1::2]
    # Four times the rate finds the peaks between samples that a player's converter makes.
    peak = decibels(max(map(abs, decode(path, "rate", "-v", str(4 * RATE)))))
    weighted = decode(path, *k_weighting())
    blocks = block_loudness(weighted, loops)
    offset = decibels(max(abs(sum(channel) / frames) for channel in channels))
    if not loops:
        return Measures(frames / RATE, peak, lufs(max(blocks)), offset,
                        first=decibels(max(abs(channel[0]) for channel in channels)),
                        tail=decibels(max(max(map(abs, channel[-MILLISECOND:])) for channel in channels)))
    steps = []
    for channel in channels:
        around = list(channel[-5 * MILLISECOND:]) + list(channel[:5 * MILLISECOND])
        join = 5 * MILLISECOND - 1
        neighbours = max(abs(around[i + 1] - around[i]) for i in range(len(around) - 1) if i != join)
        steps.append(abs(around[join + 1] - around[join]) / max(neighbours, 10 ** (-80 / 20)))
    span = min(3 * RATE, frames // 2)
    jump = lufs(energy(weighted, 0, span) / span) - lufs(energy(weighted, frames - span, frames) / span)
    return Measures(frames / RATE, peak, integrated(blocks), offset, step=max(steps), jump=jump)


def sources_loops(sources):
    """Which clips the sources make, and whether each loops: "folder/name" -> bool."""
    made = {}
    for source in sorted(pathlib.Path(sources).glob("*.sound")):
        for line in source.read_text().splitlines():
            for statement in [] if line.startswith("#") else line.split(";"):
                words = statement.split()
                if words and words[0] in ("clip", "loop"):
                    made[f"{source.stem}/{words[1]}"] = words[0] == "loop"
    return made


def measure_all(clips, sources):
    made = sources_loops(sources)
    with concurrent.futures.ProcessPoolExecutor(max_workers=4) as pool:
        jobs = {name: pool.submit(measure, pathlib.Path(clips, name + ".wav"), loops) for name, loops in made.items()}
        return made, {name: job.result() for name, job in jobs.items()}


def failures(name, kind, loops, m):
    """What is wrong with one clip, in words."""
    wrong = []
    if m.peak >= PEAK_CEILING:
        wrong.append(f"peaks at {m.peak:.1f} dBTP, not under {PEAK_CEILING}")
    low, high = BANDS[kind]
    if not low <= m.loudness <= high:
        wrong.append(f"is {m.loudness:.1f} LUFS, outside the {kind} band of {low} to {high}")
    if m.offset > EDGE_FLOOR:
        wrong.append(f"sits {m.offset:.1f} dBFS off zero")
    if (kind in LOOPING_KINDS) != loops:
        wrong.append(f"{'loops' if loops else 'plays once'}, which {kind} does not")
    if loops:
        if m.step > 1:
            wrong.append(f"steps across its join {m.step:.1f} times as far as next to it")
        if abs(m.jump) > SEAM_JUMP:
            wrong.append(f"jumps {m.jump:+.1f} LU at its join")
    else:
        if m.first > EDGE_FLOOR:
            wrong.append(f"starts at {m.first:.1f} dBFS, not from silence")
        if m.tail > EDGE_FLOOR:
            wrong.append(f"is cut off at {m.tail:.1f} dBFS, not ended in silence")
    return [f"{name} {what}" for what in wrong]


def table(made, measures):
    def level(value):
        return "silent" if value < -100 else f"{value:.0f}"

    print("| Clip | Kind | Seconds | Peak dBTP | LUFS | Ends: first sample, last ms (dBFS) | Join: step, LU |")
    print("|---|---|--:|--:|--:|--:|--:|")
    for kind in KINDS:
        for name in sorted(name for name in made if KIND_OF.get(name) == kind):
            m = measures[name]
            ends = ["", f"{m.step:.2f}, {m.jump:+.1f}"] if made[name] else [f"{level(m.first)}, {level(m.tail)}", ""]
            print(f"| {name} | {kind} | {m.seconds:.2f} | {m.peak:.1f} | {m.loudness:.1f} | " + " | ".join(ends) + " |")


class KnownSignals(unittest.TestCase):
    """The measures on signals whose answers are known, made by sox."""

    def make(self, seconds, *effects):
        path = pathlib.Path(self.folder.name, f"{len(list(pathlib.Path(self.folder.name).iterdir()))}.wav")
        subprocess.run(["sox", "-D", "-r", str(RATE), "-c", "2", "-n", "-b", "16", str(path), "synth",
                        str(seconds), *effects], check=True)
        return path

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def test_a_tone_at_1_khz_is_as_loud_as_its_level_and_peaks_at_it(self):
        # A 1 kHz tone in both channels reads its own level in LUFS, as the standard sets it.
        for level in (-20, -10):
            with self.subTest(level=level):
                m = measure(self.make(4, "sine", "1000", "gain", str(level)), loops=False)
                self.assertAlmostEqual(m.loudness, level, delta=0.3)
                self.assertAlmostEqual(m.peak, level, delta=0.1)
                m = measure(self.make(4, "sine", "1000", "gain", str(level)), loops=True)
                self.assertAlmostEqual(m.loudness, level, delta=0.3)

    def test_the_ears_weigh_a_low_hum_less_and_silence_leaves_a_loop_its_level(self):
        hum = measure(self.make(2, "sine", "40", "gain", "-20"), loops=False)
        self.assertLess(hum.loudness, -21)
        # Seconds of silence inside a loop are gated out, rather than pulling its level down by 6 LU; only the blocks
        # that straddle the edge of the tone count for a little less.
        tone = self.make(2, "sine", "1000", "gain", "-20")
        path = pathlib.Path(self.folder.name, "pause.wav")
        subprocess.run(["sox", str(tone), str(path), "pad", "0", "6"], check=True)
        self.assertAlmostEqual(measure(path, loops=True).loudness, -20, delta=1)

    def test_a_peak_between_samples_is_found(self):
        # A tone at a quarter of the rate, a quarter period off: every sample is at 0.707 of the wave's crest.
        path = self.make(1, "sine", str(RATE / 4), "0", "12.5", "gain", "-3")
        self.assertLess(decibels(max(map(abs, decode(path)))), -5.5)
        self.assertAlmostEqual(measure(path, loops=False).peak, -3, delta=0.3)

    def test_a_clip_clicks_where_it_leaves_silence_or_meets_it_mid_wave(self):
        clean = ["sine", "440", "gain", "-6", "fade", "0", "0.5", "0.05"]
        cases = [
            ("from zero, faded out", clean, set()),
            ("from the crest", ["sine", "440", "gain", "-6", "trim", "25s", "fade", "0", "0.4", "0.05"], {"first"}),
            ("cut off", ["sine", "440", "gain", "-6"], {"tail"}),
            ("off zero", clean + ["dcshift", "0.01"], {"first", "tail", "offset"}),
        ]
        for case, effects, heard in cases:
            with self.subTest(case):
                m = measure(self.make(0.5, *effects), loops=False)
                self.assertEqual({edge for edge in ("first", "tail", "offset") if getattr(m, edge) > EDGE_FLOOR}, heard)

    def test_a_loop_whose_end_does_not_meet_its_beginning_has_a_seam(self):
        whole = measure(self.make(1, "sine", "441", "gain", "-6"), loops=True)  # 441 whole periods
        self.assertLessEqual(whole.step, 1)
        self.assertLess(abs(whole.jump), 0.1)
        broken = measure(self.make(1, "sine", "441.25", "gain", "-6"), loops=True)  # ends at the crest
        self.assertGreater(broken.step, 10)
        louder = pathlib.Path(self.folder.name, "swell.wav")
        steady = self.make(8, "sine", "441", "gain", "-6")
        subprocess.run(["sox", str(steady), str(louder), "fade", "t", "6"], check=True)
        # It swells to its end, so that after the join it starts again far quieter.
        self.assertLess(measure(louder, loops=True).jump, -SEAM_JUMP)


class BuiltClips(unittest.TestCase):
    """Every clip of the build."""

    def test_every_clip_has_a_kind(self):
        made = set(MADE)
        self.assertEqual(sorted(made - set(KIND_OF)), [], "clips of no kind")
        self.assertEqual(sorted(set(KIND_OF) - made), [], "kinds given to clips that are not made")

    def test_every_clip_keeps_the_rules(self):
        wrong = [what for name, loops in MADE.items() if name in KIND_OF
                 for what in failures(name, KIND_OF[name], loops, MEASURES[name])]
        if wrong:
            self.fail("\n".join(wrong))


if __name__ == "__main__":
    show = sys.argv[1:2] == ["--table"]
    arguments = sys.argv[2:] if show else sys.argv[1:]
    MADE, MEASURES = measure_all(*arguments[:2])
    if show:
        table(MADE, MEASURES)
    else:
        unittest.main(argv=sys.argv[:1] + arguments[2:], verbosity=2)
