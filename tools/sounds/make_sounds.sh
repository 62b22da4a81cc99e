#!/usr/bin/env bash
# @file make_sounds.sh Builds the sound files of the bundled line: the bell, the chime, the error tone
# and the recorded calls of the five duty officers, as small mono PCM WAVs under data/Sound/.
#
# Usage: tools/sounds/make_sounds.sh [target folder]   (default: data/Sound beside this tools folder)
# Needs espeak-ng (with the Russian voice) and sox. The result is committed, so building and
# testing the program need neither tool.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cel="${1:-$here/../../data/Sound}"
mkdir -p "$cel"
cel="$(cd "$cel" && pwd)"

command -v espeak-ng >/dev/null || { echo "espeak-ng is not installed" >&2; exit 1; }
command -v sox >/dev/null || { echo "sox is not installed" >&2; exit 1; }

chastota=16000                 # sample rate of every file, Hz
format=(-r "$chastota" -c 1 -e signed-integer -b 16)
vrem="$(mktemp -d)"
trap 'rm -rf "$vrem"' EXIT

# sox without dither, so that a rerun gives the same bytes
s() { sox -D -V1 "$@"; }

# --- Tones -------------------------------------------------------------------------------------
# Ring.wav: the approach bell, an electric bell struck twelve times (about 1.2 s).
s -n "${format[@]}" "$vrem/udar.wav" synth 0.1 sine 1150 sine 2900 sine 4100 remix - \
    fade q 0.002 0.1 0.09 gain -n -3
s "$vrem/udar.wav" "${format[@]}" "$cel/Ring.wav" repeat 11 gain -n -3

# Msg.wav: the selector chime, two falling notes (about 0.7 s).
s -n "${format[@]}" "$vrem/m1.wav" synth 0.35 sine 1047 sine 2094 remix - fade q 0.005 0.35 0.3
s -n "${format[@]}" "$vrem/m2.wav" synth 0.40 sine 784 sine 1568 remix - fade q 0.005 0.40 0.35
s "$vrem/m1.wav" "$vrem/m2.wav" "${format[@]}" "$cel/Msg.wav" gain -n -3

# Err.wav: the error tone, two low buzzes (about 0.5 s).
s -n "${format[@]}" "$vrem/e1.wav" synth 0.18 square 196 fade q 0.005 0.18 0.02 gain -n -8
s -n "${format[@]}" "$vrem/tishina.wav" trim 0 0.08
s "$vrem/e1.wav" "$vrem/tishina.wav" "$vrem/e1.wav" "${format[@]}" "$cel/Err.wav"

# --- Recorded calls of the duty officers -------------------------------------------------------
# Each station: code, voice folder (woman/man, as its station record names), name, name after "по"
# (as it is spoken). The calls are generic: the officer calls the dispatcher, the text comes in the box.
stanzii=(
    "01|woman|Нижневартовск первый|Нижневартовску первому"
    "03|man|Мегион|Мегиону"
    "05|woman|Лангепас|Лангепасу"
    "07|woman|Ульт-Ягун|Ульт-Ягуну"
    "12|man|Сургут|Сургуту"
)

for zapis in "${stanzii[@]}"; do
    IFS='|' read -r kod golos imya po_imeni <<<"$zapis"
    if [ "$golos" = woman ]; then
        variant=ru+f3; dezhurn=дежурная
    else
        variant=ru+m3; dezhurn=дежурный
    fi
    frazi=(
        "Диспетчер!"
        "Диспетчер, $imya."
        "Диспетчер, ответьте, $dezhurn по $po_imeni."
    )
    papka="$cel/$kod/$golos"
    rm -rf "$cel/$kod"
    mkdir -p "$papka"
    k=1
    for fraza in "${frazi[@]}"; do
        espeak-ng -v "$variant" -s 150 -w "$vrem/rech.wav" "$fraza"
        s "$vrem/rech.wav" "${format[@]}" "$papka/disp$k.wav" gain -n -2
        echo "$kod/$golos/disp$k.wav: $fraza"
        k=$((k + 1))
    done
done
