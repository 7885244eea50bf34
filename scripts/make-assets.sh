#!/usr/bin/env bash
# Regenerates every asset that metro-tools makes: the way-points of all segment templates
# (assets/rails/<set>/<template>.json) and the stored lines 1-5 (assets/lines.json). The asset tests
# check that the committed files are exactly what these commands write.
#
#   scripts/make-assets.sh [ASSETS_DIR]
#
# Runs build/release/metro-tools (or $METRO_TOOLS); build it first with ./test.sh or
# `cmake --preset release && cmake --build --preset release --target metro-tools`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tools="${METRO_TOOLS:-$root/build/release/metro-tools}"
assets="${1:-$root/assets}"
if [ ! -x "$tools" ]; then
  echo "make-assets: $tools is not built" >&2
  exit 1
fi

# Start clean, so files of renamed templates and lines stored by hand do not linger.
rm -rf "$assets/rails" "$assets/lines.json"

"$tools" --assets "$assets" rails

"$tools" --assets "$assets" line generate --name 1 --seed 1 --stations \
  "Kuntsevskaya;Pionerskaya;Filyovsky Park;Bagrationovskaya;Fili;Kutuzovskaya;Studencheskaya;Mezhdunarodnaya;Vystavochnaya;Kiyevskaya;Smolenskaya;Arbatskaya ;Aleksandrovsky Sad"
"$tools" --assets "$assets" line generate --name 2 --seed 2 --stations \
  "Kiyevskaya;Krasnopresnenskaya;Belorusskaya;Novoslobodskaya;Prospekt Mira;Komsomolskaya;Kurskaya;Taganskaya;Paveletskaya;Dobryninskaya;Oktyabrskaya;Park Kultury"
"$tools" --assets "$assets" line generate --name 3 --seed 3 --stations \
  "Ramenki;Lomonosovsky Prospekt;Minskaya;Park Pobedy;Delovoy Tsentr;Tretyakovskaya;Marksistskaya;Ploshchad Ilyicha;Aviamotornaya;Shosse Entuziastov;Perovo;Novogireyevo"
"$tools" --assets "$assets" line generate --name 4 --seed 4 --stations \
  "Notting Hill Gate;High Street Kensington;Gloucester Road;South Kensington;Sloane Square;Victoria;St. James's Park;Westminster;Embankment;Temple;Blackfriars;Manshion House;Cannon Street;Monument;Tower Hill;Aldgate;Liverpool Street"
"$tools" --assets "$assets" line generate --name 5 --seed 5 --stations \
  "La Défense;La Seine;Pont de Neuilly;Maillot;Argentine;Étoile;George V;Champs-Élysées;Concorde;Tuileries;Palais Royal;Châtelet;Hôtel de Ville;Bastille;Gare de Lyon;Nation;Porte de Vincennes;Saint-Mandé"
