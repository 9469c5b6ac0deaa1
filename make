#!/bin/sh
# `./make run` and `./make test` on a fresh Debian 12, which has no make:
# installs make first where it is missing, then hands every argument to it.
set -e
cd "$(dirname "$0")"
if ! command -v make >/dev/null 2>&1; then
    echo "make: not installed; installing it first (apt-get install make)"
    scripts/as-root apt-get update
    scripts/as-root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends make
fi
exec make "$@"
