#!/usr/bin/env bash
# Makes the page's screenshots in docs/ (desktop, phone, compare) from the
# page that the page stage builds: run `bash tests/run.sh page` first.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
page_file=$root/build-page/page/decset/web/decset.html
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/tests/page/{package.json,package-lock.json,.npmrc,screenshots.mjs} "$work/"
(cd "$work" && npm ci --no-audit --no-fund >/dev/null)
mkdir "$work/scratch"
node "$work/screenshots.mjs" "$page_file" "$root/build-page/decset/decset" \
  "$root/build-page/talven/talven" "$root/examples" "$work/scratch" "$root/docs"
ls -l "$root"/docs/decset_page*.png
