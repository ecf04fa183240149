#!/bin/sh
# The game in a window on a machine without a GPU: a virtual X display
# (Xvfb), 30 s idle and 30 s of the automatic player, 900 frames each at the
# game's 30 fps. Prints frames per second held, share of a core, peak memory
# and threads. Usage: bench/measure_window.sh [path/to/quillhaven]
set -eu
GAME=${1:-build/release/quillhaven}
if ! command -v Xvfb >/dev/null 2>&1; then
  apt-get install -y xvfb >/dev/null
fi
DISPLAY_NUM=:97
Xvfb $DISPLAY_NUM -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null || true' EXIT
sleep 1
WORK=$(mktemp -d)
for MODE in idle autoplay; do
  ARGS="--frames 900 --store $WORK/$MODE.sqlite3"
  [ "$MODE" = autoplay ] && ARGS="$ARGS --autoplay --seed 7"
  DISPLAY=$DISPLAY_NUM SDL_AUDIODRIVER=dummy /usr/bin/time -v "$GAME" $ARGS >"$WORK/$MODE.out" 2>"$WORK/$MODE.time" &
  RUN=$!
  sleep 15
  PID=$(pgrep -P $RUN -n quillhaven || echo "")
  THREADS=$( [ -n "$PID" ] && awk '/^Threads/ {print $2}' /proc/$PID/status || echo "?")
  wait $RUN || true
  awk -v mode="$MODE" -v threads="$THREADS" -F': ' '
    /User time/ {user=$2} /System time/ {sys=$2} /Maximum resident/ {rss=$2}
    /Elapsed \(wall clock\)/ {n=split($2, t, ":"); wall=0; for (i=1;i<=n;i++) wall=wall*60+t[i]}
    END {printf "%-9s %5.1f fps  %5.1f %% of a core  %6.1f MB  %s threads\n", mode, 900/wall, 100*(user+sys)/wall, rss/1024, threads}
  ' "$WORK/$MODE.time"
  grep -h "window:" "$WORK/$MODE.out" "$WORK/$MODE.time" | head -2 || true
done
rm -rf "$WORK"
