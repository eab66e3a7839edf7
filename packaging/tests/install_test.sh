#!/usr/bin/env bash
# install_test.sh BUILD PACKAGING "PROGRAMS"
# Installs the built suite into a temporary DESTDIR as `make install` does,
# checks that every file is where the install rules put it, validates the
# desktop entries and the MIME description, and runs the installed PLOTWIN
# by a script from a folder outside the source tree: it must show its help
# and open the installed sample data.
set -u
build=$1 packaging=$2 programs=${3//;/ }
prefix=/usr/local
name=seismic-teaching-suite
# Short: PLOTWIN's data path holds at most 80 characters.
dest=$(mktemp -d /tmp/inst.XXXXXX) || exit 1
# cmake --install rewrites the build's list of installed files, which
# `make uninstall` reads: keep the list of a real installation.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp -p "$manifest" "$dest/manifest.keep"
restore() {
  if [ -f "$dest/manifest.keep" ]; then cp -p "$dest/manifest.keep" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$dest"
}
trap restore EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! DESTDIR=$dest cmake --install "$build" --prefix $prefix > "$dest/install.log" 2>&1; then
  cat "$dest/install.log"; echo "FAIL: cmake --install"; exit 1
fi
root=$dest$prefix
share=$root/share

# Every program with its manual page; the desktop programs with their entry.
for p in $programs; do
  [ -x "$root/bin/$p" ] || fail "bin/$p missing or not executable"
  [ -f "$share/man/man1/$p.1" ] || fail "man1/$p.1 missing"
  case $p in velspec|bandsplit) ;; *)
    [ -f "$share/applications/$name-$p.desktop" ] || fail "desktop entry for $p missing" ;;
  esac
done
for p in plotwin wavebench logtie logtie-designsize geocast rayfan moveflat; do
  case " $programs " in *" $p "*) ;; *) fail "$p is not installed" ;; esac
done
for p in plotwin wavebench logtie geocast rayfan moveflat; do
  [ -f "$share/icons/hicolor/scalable/apps/$name-$p.svg" ] || fail "icon of $p missing"
done
[ -f "$share/mime/packages/$name.xml" ] || fail "MIME description missing"
[ -f "$share/doc/$name/README.md" ] || fail "README missing"
# The sample data, file for file.
srcroot=$(cd "$packaging/.." && pwd)
for f in "$srcroot"/data/*; do
  cmp -s "$f" "$share/$name/data/$(basename "$f")" || fail "sample $(basename "$f") not installed"
done
# Nothing outside the prefix.
stray=$(cd "$dest" && find . -type f ! -path ".$prefix/*" ! -name install.log ! -name manifest.keep)
[ -z "$stray" ] || fail "files outside $prefix: $stray"

# Each entry names an installed program, an installed icon and declared types.
for e in "$share"/applications/*.desktop; do
  exe=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$e")
  icon=$(sed -n 's/^Icon=//p' "$e")
  [ -x "$root/bin/$exe" ] || fail "$(basename "$e"): Exec $exe not installed"
  [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$(basename "$e"): icon $icon missing"
  grep -q '^Exec=[^ ]* %f$' "$e" || fail "$(basename "$e"): Exec does not pass the file"
  grep -q '^Categories=.*Education;.*Science;' "$e" || fail "$(basename "$e"): categories"
  for t in $(sed -n 's/^MimeType=//p' "$e" | tr ';' ' '); do
    grep -q "type=\"$t\"" "$share/mime/packages/$name.xml" || fail "$(basename "$e"): $t not declared"
  done
done
# Every file type of the suite is described, each with its pattern.
for ext in sgy sig fdt sdt mod cmp tvd; do
  grep -q "pattern=\"\*\.$ext\"" "$share/mime/packages/$name.xml" || fail "no MIME type for .$ext"
done
if command -v update-mime-database > /dev/null; then
  mkdir -p "$dest/mime/packages" && cp "$share/mime/packages/$name.xml" "$dest/mime/packages/"
  update-mime-database "$dest/mime" > "$dest/mime.log" 2>&1 || { cat "$dest/mime.log"; fail "MIME description rejected"; }
  grep -q 'application/x-seismic-gather:\*\.cmp' "$dest/mime/globs2" || fail "MIME database lacks .cmp"
fi
validated=no
if command -v desktop-file-validate > /dev/null; then
  validated=yes
  for e in "$share"/applications/*.desktop; do
    desktop-file-validate "$e" || fail "desktop-file-validate $(basename "$e")"
  done
fi

# The installed PLOTWIN, run from a folder outside the source tree, shows its
# help and opens a sample from the installed share folder.
data=$share/$name/data/
mkdir -p "$dest/elsewhere" && cd "$dest/elsewhere" || exit 1
cat > use.script <<SCRIPT
window PLOTWIN
menu Help > Quick Start
window "Quick Start"
memo Memo1
window PLOTWIN
menu Configure > Data Path
window "Set Data Path"
set Edit1 $data
click OK
window PLOTWIN
menu Configure > Settings
window "DISPLAY SETTINGS"
click OK
window PLOTWIN
answer open ${data}plsection.sgy
menu File > Open
window PLOTWIN
menu Display
window Tform4
menu Draw
snapshot section.png
SCRIPT
env -u QT_QPA_PLATFORM "$root/bin/plotwin" --script use.script > transcript.txt 2>&1
rc=$?
[ $rc -eq 0 ] || fail "installed plotwin exited $rc"
grep -q '^memo: QUICK START' transcript.txt || fail "installed plotwin shows no Quick Start"
grep -q "^memo: .*share/$name/data" transcript.txt || fail "the Quick Start does not name the installed sample data"
grep -q '^message: .*synthetic seismic section' transcript.txt || fail "installed plotwin did not open plsection.sgy"
grep -q '^error:\|^script error' transcript.txt && fail "installed plotwin reported an error"
[ -s section.png ] || fail "installed plotwin drew no section"
if [ $failures -ne 0 ]; then
  echo "--- transcript:"; cat transcript.txt; exit 1
fi
if [ $validated = no ]; then
  echo "skipped: desktop-file-validate is absent (make deps installs desktop-file-utils)"
  exit 77
fi
echo "installed and checked: $programs"
