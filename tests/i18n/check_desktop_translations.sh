#!/usr/bin/env bash
# The desktop entry and the metainfo written in every language from the
# translations, and their texts listed for lupdate: a small sample of each
# against the files expected.
# Usage: check_desktop_translations.sh TOOL LRELEASE FIXTURE_DIR
set -euo pipefail
tool=$1
lrelease=$2
fixture=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/qm" "$work/out"
for ts in "$fixture"/huefinder_*.ts; do
  name=$(basename "$ts" .ts)
  "$lrelease" -silent "$ts" -qm "$work/qm/$name.qm"
done
"$tool" write "$fixture/sample.desktop" "$fixture/sample.metainfo.xml" "$work/qm" "$work/out"
"$tool" texts "$fixture/sample.desktop" "$fixture/sample.metainfo.xml" "$work/out/texts.lupdate"

status=0
for file in sample.desktop sample.metainfo.xml texts.lupdate; do
  if ! diff -u "$fixture/expected/$file" "$work/out/$file"; then
    echo "FAIL: $file is not as expected" >&2
    status=1
  fi
done
# Markup inside a text to translate is refused, and so is a file that cannot
# be read: an error, not a file written without them.
if "$tool" texts "$fixture/sample.desktop" "$fixture/markup.metainfo.xml" "$work/markup" \
  2>/dev/null; then
  echo "FAIL: a paragraph with markup was taken" >&2
  status=1
fi
if "$tool" write "$fixture/missing.desktop" "$fixture/sample.metainfo.xml" "$work/qm" \
  "$work/out" 2>/dev/null; then
  echo "FAIL: a missing desktop entry was taken" >&2
  status=1
fi
exit $status
