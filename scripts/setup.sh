#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine.
# Does nothing when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # the tests queue a click's press and release with the window system, as a mouse does
  qt6-base-private-dev
  libzip-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdg-utils poppler-utils libreoffice-writer-nogui fonts-liberation
  libssl-dev zlib1g-dev adwaita-icon-theme qt6-translations-l10n
  # trying the program by hand on a virtual display (scripts/try-road.sh): keys, clicks,
  # pictures, and the clipboard and selection of the display
  xdotool imagemagick x11-utils xclip
)
BACKPORTS_PACKAGES=(libsqlcipher-dev sqlcipher)
SUITE=bookworm-backports

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
need_backports=0
for p in "${BACKPORTS_PACKAGES[@]}"; do
  v=$(dpkg-query -W -f='${Version}' "$p" 2>/dev/null || true)
  # The backports build is 4.6; the main suite only has 3.4.
  if [ -z "$v" ] || dpkg --compare-versions "$v" lt 4.6; then need_backports=1; fi
done

if [ ${#missing[@]} -eq 0 ] && [ $need_backports -eq 0 ]; then
  exit 0
fi

add_backports() {
  # Reuse the machine's own Debian source, with only the suite changed.
  if grep -rqs "$SUITE" /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null; then
    return 0
  fi
  local src
  for src in /etc/apt/sources.list.d/*.sources; do
    [ -f "$src" ] || continue
    local stanza
    stanza=$(awk -v RS= '/(^|\n)Suites:[^\n]*bookworm([ \n]|$)/ && /debian-archive-keyring|Components:/ && !/security/ {print; exit}' "$src")
    if [ -n "$stanza" ]; then
      printf '%s\n' "$stanza" | sed -E "s/^Suites:.*/Suites: $SUITE/" |
        $SUDO tee /etc/apt/sources.list.d/zuvkel-backports.sources >/dev/null
      return 0
    fi
  done
  local line
  line=$(grep -hE '^deb\s+(\[[^]]*\]\s+)?\S+\s+bookworm\s' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | head -n 1 || true)
  if [ -n "$line" ]; then
    printf '%s\n' "$line" | sed -E "s/(\s)bookworm(\s)/\1$SUITE\2/" |
      $SUDO tee /etc/apt/sources.list.d/zuvkel-backports.list >/dev/null
    return 0
  fi
  echo "setup: no Debian bookworm source found to derive $SUITE from" >&2
  return 1
}

export DEBIAN_FRONTEND=noninteractive
if [ $need_backports -eq 1 ]; then add_backports; fi
$SUDO apt-get update -q
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [ $need_backports -eq 1 ]; then
  $SUDO apt-get install -y -q --no-install-recommends -t "$SUITE" "${BACKPORTS_PACKAGES[@]}"
fi
