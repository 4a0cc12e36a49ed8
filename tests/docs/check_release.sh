#!/bin/sh
# The newest release in the AppStream metainfo is the newest entry of
# debian/changelog: the same upstream version, on the same day.
# Usage: check_release.sh METAINFO CHANGELOG
set -eu
metainfo=$1
changelog=$2

# "huefinder (1.0.0-1) unstable; ..." -> 1.0.0 (the Debian revision dropped)
deb_version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$changelog")
upstream=${deb_version%-*}
# The trailer line " -- Name <mail>  Wed, 16 Dec 2026 05:01:16 +0000" of the first entry.
stamp=$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)
deb_date=$(date -u -d "$stamp" +%Y-%m-%d)

# The first <release> element is the newest.
release=$(grep -m 1 '<release ' "$metainfo")
meta_version=$(printf '%s\n' "$release" | sed -n 's/.*version="\([^"]*\)".*/\1/p')
meta_date=$(printf '%s\n' "$release" | sed -n 's/.*date="\([^"]*\)".*/\1/p')

status=0
if [ "$meta_version" != "$upstream" ]; then
  echo "metainfo release $meta_version, changelog $upstream" >&2
  status=1
fi
if [ "$meta_date" != "$deb_date" ]; then
  echo "metainfo release date $meta_date, changelog $deb_date" >&2
  status=1
fi
[ $status -eq 0 ] && echo "release $upstream of $deb_date in both"
exit $status
