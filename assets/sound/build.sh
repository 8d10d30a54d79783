#!/usr/bin/env bash
# Renders the two tunes and the click into OUT_DIR/sound.
# Needs the Debian packages abcmidi, fluidsynth, timgm6mb-soundfont, sox and lame.
set -euo pipefail
export LC_ALL=C

readonly soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
readonly rate=44100
readonly music_rms_db=-23
readonly peak_limit_db=-3
readonly click_peak_db=-12

fail() {
  echo "$0: $*" >&2
  exit 1
}

# Prints the length of a score in samples, or fails if its voices differ in length.
# A score keeps one metre and one tempo (Q:1/4=N) and writes its repeats out.
loop_samples() {
  awk -v rate="$rate" '
    /^M:/ { split(substr($0, 3), metre, "/") }
    /^Q:/ { split($0, tempo, "=") }
    /^V:/ { voice = $1 }
    /^(%|[A-Za-z]:)/ { next }
    { bars[voice] += gsub(/\|/, "") }
    END {
      for (other in bars) if (bars[other] != bars[voice]) exit 1
      printf "%.0f\n", bars[voice] * 4 * metre[1] / metre[2] * 60 / tempo[2] * rate
    }' "$1"
}

# level WAV RMS|Pk: prints that level in dB below full scale.
level() {
  sox "$1" -n stats 2>&1 | awk -v kind="$2" '$1 == kind && $2 == "lev" { print $4 }'
}

# encode WAV NAME. LAME's header records the encoder's delay and padding, which
# lets a decoder return exactly as many samples as went in.
encode() {
  lame --quiet --noreplaygain -V 2 "$1" "$work/$2.mp3"
  mv "$work/$2.mp3" "$out/$2.mp3"
}

# tune SCORE NAME
tune() {
  local score=$here/$1 stem=$work/$2 samples log gain
  samples=$(loop_samples "$score") || fail "$1: the voices differ in their number of bars"

  # abc2midi reports most mistakes without failing.
  if ! log=$(abc2midi "$score" -o "$stem.mid" 2>&1) || grep -qiE 'warning|error' <<<"$log"; then
    fail "$1: $log"
  fi

  fluidsynth -niq -r "$rate" -g 0.5 -O float -F "$stem-played.wav" \
    -o synth.chorus.active=0 -o synth.reverb.room-size=0.75 -o synth.reverb.damp=0.4 \
    -o synth.reverb.width=0.9 -o synth.reverb.level=0.6 "$soundfont" "$stem.mid"

  # What rings on after the last bar is mixed into the first, so the loop has no seam.
  sox -V1 "$stem-played.wav" "$stem-whole.wav" highpass 35 pad 0 5
  sox -V1 "$stem-whole.wav" "$stem-tail.wav" trim "${samples}s"
  sox -V1 -m -v 1 "$stem-whole.wav" -v 1 "$stem-tail.wav" "$stem-loop.wav" trim 0 "${samples}s"

  gain=$(awk -v rms="$(level "$stem-loop.wav" RMS)" -v peak="$(level "$stem-loop.wav" Pk)" \
    -v target="$music_rms_db" -v limit="$peak_limit_db" \
    'BEGIN { print (target - rms < limit - peak ? target - rms : limit - peak) }')
  sox -R "$stem-loop.wav" -b 16 "$stem.wav" gain "$gain"
  encode "$stem.wav" "$2"
}

# click NAME: a small wooden tap, three partials that die away at once.
click() {
  sox -R -r "$rate" -c 3 -n -b 16 "$work/$1.wav" \
    synth 0.12 sine 620 sine 1040 sine 1870 remix 1v0.5,2v0.3,3v0.1 \
    fade l 0 0.12 0.12 fade h 0.001 channels 2 gain -n "$click_peak_db"
  encode "$work/$1.wav" "$1"
}

[[ $# -eq 1 ]] || fail "expected one argument, the output directory"
for tool in abc2midi fluidsynth sox lame; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[[ -r $soundfont ]] || fail "$soundfont is missing; install timgm6mb-soundfont"

here=$(dirname "$(realpath "$0")")
out=$(realpath -m -- "$1")/sound
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

tune title.abc bgm1
tune hub.abc bgm2
click eff1
