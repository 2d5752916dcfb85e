#!/bin/sh
# Gathers real pages for the own-picture corpus from Debian's packages into OUT (the build
# folder; none of these images is kept in the repository): clip art and line art in black and
# white and in colour, maps, a jigsaw, and photographs of the earth. Photographs come as JPEG and
# are written as PNG with ImageMagick's convert.
#   corpus/gather.sh OUT
set -eu
out=${1:?usage: corpus/gather.sh OUT}
debs="$out/debs"
mkdir -p "$debs" "$out/gathered"
packages="openclipart-png xplanet-images"
for package in $packages; do
    if ! ls "$debs/${package}_"*.deb >/dev/null 2>&1; then
        (cd "$debs" && apt-get download "$package")
    fi
    if [ ! -e "$debs/$package.extracted" ]; then
        dpkg-deb -x "$debs/${package}_"*.deb "$debs/root"
        touch "$debs/$package.extracted"
    fi
done

clipart="$debs/root/usr/share/openclipart/png"
# name in the corpus, then the file in the package
while read -r name file; do
    [ -n "$name" ] || continue
    cp "$clipart/$file" "$out/gathered/$name.png"
done <<'LIST'
apple-bw food/fruit/apple_bw.png
strawberry-bw food/fruit/strawberry_simple_bw.png
grapes-bw food/fruit/grapes_simple_bw.png
glove-bw recreation/sports/baseball_glove_bw_ganson.png
teacup-bw food/beverages/teacup_bw.png
cone-bw recreation/party/cone1_bw_ganson.png
pancakes-bw food/breads_and_carbs/pancakes_berries_bw.png
crawfish-bw animals/crawfish1_bw_ganson.png
crawfish-colour animals/crawfish1_ganson.png
bus-bw transportation/bus1_bw_jarno_vasamaa_01.png
bus-colour transportation/bus1_jarno_vasamaa_01.png
chess-kings recreation/games/chess/black_and_white_kings_d_r.png
map-europe geography/europe_01.png
map-finland geography/map_of_finland_jarno_vas_01.png
map-tasmania geography/tasmania-outline.png
map-romania geography/romania_map_contour_alex_01.png
map-western-australia geography/western-australia-black.png
jigsaw-blue shapes/jigsaw/jigsaw_blue_01.png
violin-colour recreation/music/violin_colour_ganson.png
penguin-colour animals/emperor_penguin_ralf_ste_01.png
dragon-small animals/dragon_head_nicu_buculei_01.png
monkey-small animals/sailor_monkey_nicu_bucul_01.png
castle buildings/ch_teau-fort_01.png
lighthouse buildings/lighthouse_matthew_gates_.png
house-colour buildings/house_gabrielle_nowicki_.png
city-horizon buildings/city_horizon_jon_phillip_01.png
capitol-ink buildings/us_capitol_building_ink_01.png
firestation buildings/firestation_mimooh_01.png
bicycle transportation/bicycle_philippe_colin_01.png
LIST

for photo in earth night; do
    convert "$debs/root/usr/share/xplanet/images/$photo.jpg" "$out/gathered/photo-$photo.png"
done
echo "gathered $(ls "$out/gathered" | wc -l) pages into $out/gathered"
