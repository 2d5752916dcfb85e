#!/usr/bin/env bash
# The built Debian package as a distribution takes it: lintian reports no error or warning on
# the upload (the package, its debug symbols, the build record), the menu entry and the
# metadata pass the desktop's checks as installed, and each of the menu entry's commands starts
# the colouring book from the installed tree, runs for a few seconds (SDL's dummy drivers) and
# ends cleanly when asked.
#   tests/package/check_deb.sh build-deb/pippaloo-colors_VERSION_ARCH.changes
set -euo pipefail

changes=$1
deb=${changes%.changes}.deb
[ -f "$deb" ] || { echo "no $deb beside $changes"; exit 1; }

lintian --fail-on error,warning --info "$changes"
echo "lintian: no error or warning"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
entry=$root/usr/share/applications/org.pippaloo.colors.desktop
output=$(desktop-file-validate "$entry" 2>&1) && [ -z "$output" ] || {
    echo "desktop-file-validate: $output"; exit 1; }
appstreamcli validate-tree --no-net --pedantic "$root"

# The Exec lines of the entry and of its actions, without the field codes a launcher fills in.
mapfile -t commands < <(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUick]//g')
[ "${#commands[@]}" -gt 0 ] || { echo "no Exec line in $entry"; exit 1; }
export PATH="$root/usr/games:$PATH" HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" \
    XDG_DATA_HOME="$root/home/.local/share" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"
for command in "${commands[@]}"; do
    program=${command%% *}
    [ "$(command -v "$program")" = "$root/usr/games/$program" ] || {
        echo "$program: not the package's own"; exit 1; }
    version=$("$program" --version)
    # The words of the Exec line, as a launcher splits them (no quoting in ours).
    read -r -a words <<<"$command"
    "${words[@]}" >"$root/run.log" 2>&1 &
    pid=$!
    sleep 3
    kill -0 "$pid" 2>/dev/null || {
        echo "'$command' ended within 3 seconds:"; cat "$root/run.log"; exit 1; }
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" = 0 ] || { echo "'$command' ended with status $status on SIGTERM:"; cat "$root/run.log"; exit 1; }
    echo "menu entry command '$command' ($version): started, ran 3 s, ended cleanly"
done
