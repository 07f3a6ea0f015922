#!/usr/bin/env bash
# Lays out what preset_look saved in a folder: sheet.png with every preset's middle moment, labelled, and
# group_NN.png with three presets a page, each at its moments, at the size they were saved.
#   tools/preset_look/contact_sheet.sh looks
set -euo pipefail
folder=${1:?usage: contact_sheet.sh FOLDER}
style=(-pointsize 12 -background '#333' -fill white)
mapfile -t presets < <(ls "$folder"/*_close.png | sed -E 's#.*/##; s/_[0-9]{5}_close\.png$//' | sort -u)
middles=() page=() count=0 number=0
for preset in "${presets[@]}"; do
  mapfile -t moments < <(ls "$folder/$preset"_[0-9][0-9][0-9][0-9][0-9]_close.png | sort)
  middles+=(-label "$preset" "${moments[$(((${#moments[@]} - 1) / 2))]}")
  for file in "${moments[@]}"; do page+=(-label "$(basename "$file" _close.png)" "$file"); done
  count=$((count + 1))
  if ((count % 3 == 0)); then
    montage "${page[@]}" -tile 3x -geometry +2+2 "${style[@]}" "$folder/group_$(printf %02d $number).png"
    page=() number=$((number + 1))
  fi
done
if ((${#page[@]} > 0)); then
  montage "${page[@]}" -tile 3x -geometry +2+2 "${style[@]}" "$folder/group_$(printf %02d $number).png"
fi
montage "${middles[@]}" -tile 8x -geometry 320x240+2+2 "${style[@]}" "$folder/sheet.png"
