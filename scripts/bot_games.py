"""Plays games with the bot (noctara --autoplay) side by side and reads how each ended.

Shared by scripts/balance and scripts/soak.
"""
import concurrent.futures
import json
import os
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = range(1, 7)
MODES = ["collect", "help", "bomb", "daylight"]
ENEMIES = ["zombie", "knight", "lumika chan"]
UNLOCKS = ["level_hell", "mode_help", "mode_bomb", "mode_daylight", "enemy_knight", "enemy_lumika"]
# Every run ends by itself at 60 minutes of run time; this only stops a stuck menu.
GAME_SECONDS = 4000
SANITIZER_WORDS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:")


def mmss(seconds):
    """Seconds as the game shows a run time: 04:16."""
    return f"{int(seconds) // 60:02d}:{int(seconds) % 60:02d}"


def jobs():
    return int(os.environ.get("NOCTARA_JOBS") or os.cpu_count() or 1)


def build(folder, *cmake_flags):
    """Configures and builds the game in build/<folder>; returns the binary's path."""
    env = dict(os.environ)
    subprocess.run(["cmake", "-S", ROOT, "-B", os.path.join(ROOT, "build", folder), *cmake_flags],
                   check=True, stdout=subprocess.DEVNULL, env=env)
    subprocess.run(["cmake", "--build", os.path.join(ROOT, "build", folder), "-j", str(jobs()), "--target", "noctara"],
                   check=True, stdout=subprocess.DEVNULL, env=env)
    return os.path.join(ROOT, "build", folder, "noctara")


def play(binary, level, mode, enemy, seed, timeout):
    """One game from the title with a fresh save and everything unlocked; a dict of what happened."""
    with tempfile.TemporaryDirectory(prefix="noctara-bot-") as save:
        args = [binary, "--headless", "--autoplay", "--seed", str(seed), "--data-dir", save,
                "--dump-state", "-", "--seconds", str(GAME_SECONDS)]
        for flag in UNLOCKS:
            args += ["--set", flag + "=1"]
        args += ["--set", f"game_level={level}", "--set", f"game_mode={mode}", "--set", f"game_enemy={enemy}"]
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null",
                   ASAN_OPTIONS="detect_leaks=0", UBSAN_OPTIONS="print_stacktrace=1")
        game = {"level": level, "mode": mode, "enemy": enemy, "seed": seed}
        try:
            done = subprocess.run(args, capture_output=True, text=True, timeout=timeout, env=env)
        except subprocess.TimeoutExpired:
            return dict(game, hang=True, exit_code=None, sanitizer=[], way="none", seconds=None, coins=None)
        sanitizer = [line for line in done.stderr.splitlines() if any(w in line for w in SANITIZER_WORDS)]
        game.update(hang=False, exit_code=done.returncode, sanitizer=sanitizer, way="none", seconds=None, coins=None)
        if done.returncode != 0:
            game["stderr"] = done.stderr[-2000:]
            return game
        state = json.loads(done.stdout)
        end = state["run_end"]
        t = end["game_time"]
        game.update(way=end["way"], seconds=(t // 100) * 60 + t % 100, coins=state["state"]["have_coin"],
                    back_at_title=state["scene"] == "scene_title",
                    played=(end["level"], end["mode"], end["enemy"]) == (level, mode, enemy))
        return game


def play_all(binary, games, timeout, on_game=None):
    """Plays (level, mode, enemy, seed) tuples side by side; results in the order given.
    on_game(result, done, total) hears of each game as it ends."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs()) as pool:
        futures = [pool.submit(play, binary, *g, timeout) for g in games]
        for done, f in enumerate(concurrent.futures.as_completed(futures), 1):
            if on_game:
                on_game(f.result(), done, len(futures))
        return [f.result() for f in futures]
