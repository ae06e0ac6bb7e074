#!/bin/bash
# Installs the build into a temporary prefix with `cmake --install`, runs the installed programs
# from there and checks that they find their files through the share folder and the link library
# through their run path; validates the desktop entry and the metadata where the validators are
# installed; builds the Debian package and checks its contents.
#   InstallTest.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/tf10-install-XXXXXX")"
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
fail() { echo "FAIL: $*" >&2; exit 1; }
contains() { grep -q -- "$2" <<<"$1"; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install"
for file in bin/TF10Cf bin/tf10ctl lib/tf10cf/libkabix.so share/tf10cf/Res_Pb.rcc \
    share/tf10cf/lang/TF10Cf_UK.txt share/tf10cf/lang/TF10Cf_GER.txt \
    share/tf10cf/Help/TF10Cf_UK.html share/tf10cf/Help/img/about_UK.png \
    share/tf10cf/Map/TX22_UK.map share/tf10cf/editions/ORVEX/strings.txt \
    share/tf10cf/editions/common/strings.txt share/tf10cf/editions/MARTIX/Res_Pb.rcc \
    share/man/man1/tf10ctl.1 share/man/man1/TF10Cf.1 share/bash-completion/completions/tf10ctl \
    share/applications/org.tf10cf.TF10Cf.desktop share/metainfo/org.tf10cf.TF10Cf.metainfo.xml \
    share/mime/packages/tf10cf.xml share/icons/hicolor/scalable/apps/org.tf10cf.TF10Cf.svg; do
    [[ -e "$prefix/$file" ]] || fail "not installed: $file"
done
# Only the programs in bin: everything they need comes from elsewhere.
[[ "$(ls "$prefix/bin")" == $'TF10Cf\ntf10ctl' ]] || fail "bin holds more: $(ls "$prefix/bin")"
[[ ! -e "$prefix/share/tf10cf/editions/tools" ]] || fail "the edition tools were installed"

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
unset KABIX_CONFIG
cd "$work"
contains "$("$prefix/bin/tf10ctl" --help)" "^Usage: tf10ctl" || fail "tf10ctl --help"
"$prefix/bin/tf10ctl" new --phone TX22 -o "$work/new.Qvl" >/dev/null || fail "tf10ctl new"
grep -q "^PhoneType=TX22" "$work/new.Qvl" || fail "tf10ctl new wrote no TX22 document"
# A link that fails at the device, not at loading the library, proves the run path.
status=0
KABIX_COM1="$work/no-such-tty" "$prefix/bin/tf10ctl" read-config --connection com \
    --com-port 1 -o "$work/read.Qvl" >"$work/link.log" 2>&1 || status=$?
[[ $status -eq 3 ]] && grep -q "no-such-tty" "$work/link.log" ||
    fail "installed tf10ctl did not reach the link library: $(cat "$work/link.log")"
contains "$("$prefix/bin/TF10Cf" --help)" "^Usage: TF10Cf" || fail "TF10Cf --help"
"$prefix/bin/TF10Cf" --screenshots "$work/shots" >"$work/shots.log" 2>&1 ||
    fail "TF10Cf --screenshots: $(cat "$work/shots.log")"
# Pictures in both languages prove that the language files came from the share folder.
for shot in mainwindow_UK.png mainwindow_GER.png about_UK.png helpwindow_GER.png; do
    [[ -s "$work/shots/$shot" ]] || fail "no screenshot $shot"
done

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/org.tf10cf.TF10Cf.desktop" ||
        fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/org.tf10cf.TF10Cf.metainfo.xml" ||
        fail "appstreamcli validate"
fi
if command -v xmllint >/dev/null; then
    xmllint --noout "$prefix/share/mime/packages/tf10cf.xml" || fail "MIME package"
fi

# Manual pages and completion name every command of the --help text.
completion="$prefix/share/bash-completion/completions/tf10ctl"
bash -n "$completion" || fail "completion syntax"
commands="$("$prefix/bin/tf10ctl" --help | sed -n '/^Commands:/,/^Options:/p' |
    awk '/^  [a-z]/ {print $1}')"
[[ -n "$commands" ]] || fail "no commands in tf10ctl --help"
for command in $commands; do
    grep -q "[ \"]$command[ \"]" "$completion" || fail "completion lacks $command"
    grep -q "^\.SS $command\$" "$prefix/share/man/man1/tf10ctl.1" || fail "man page lacks $command"
done
# The completion offers the options of a command as its --help names them.
completions="$(bash -c "source '$completion'; COMP_WORDS=(tf10ctl new --ph); COMP_CWORD=2;
    _tf10ctl; echo \"\${COMPREPLY[*]}\"")"
[[ "$completions" == "--phone" ]] || fail "completion of 'tf10ctl new --ph': $completions"
if command -v man >/dev/null; then
    MANWIDTH=100 man -l "$prefix/share/man/man1/TF10Cf.1" 2>/dev/null | grep -q -- "--screenshots" ||
        fail "TF10Cf(1) lacks --screenshots"
fi

(cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) ||
    fail "cpack: $(tail -20 "$work/cpack.log")"
deb="$(ls "$work"/deb/*.deb | head -1)"
contents="$(dpkg-deb --contents "$deb")"
for file in ./usr/bin/TF10Cf ./usr/bin/tf10ctl ./usr/lib/tf10cf/libkabix.so \
    ./usr/share/tf10cf/Res_Pb.rcc ./usr/share/tf10cf/lang/TF10Cf_UK.txt \
    ./usr/share/applications/org.tf10cf.TF10Cf.desktop ./usr/share/man/man1/tf10ctl.1 \
    ./usr/share/mime/packages/tf10cf.xml; do
    grep -q " $file\$" <<<"$contents" || fail "package lacks $file"
done
contains "$(dpkg-deb --field "$deb" Depends)" "libqt6widgets6" || fail "package depends on no Qt"
echo "installed and ran from $prefix; package $(basename "$deb")"
