#!/usr/bin/env bash
# Installs the Debian packages of the purposes named (lists in tools/packages.sh); does nothing
# when all are present.
#   tools/install-deps.sh desktop|web|tests|window_frame|installed|debian|arm64|web_tests ...
set -euo pipefail
# shellcheck source=tools/packages.sh
source "$(dirname "$0")/packages.sh"
[ $# -gt 0 ] || { echo "usage: $0 <purpose>... (see tools/packages.sh)" >&2; exit 2; }

packages=()
for purpose in "$@"; do
  declare -p "$purpose" 2>/dev/null | grep -q '^declare -a' ||
    { echo "$0: no package list '$purpose' in tools/packages.sh" >&2; exit 2; }
  declare -n list="$purpose"
  packages+=("${list[@]}")
  unset -n list
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
