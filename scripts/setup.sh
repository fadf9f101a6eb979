#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the application need.
# Idempotent: quiet when everything is present, one `apt-get update` when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache mold pkg-config python3
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libsqlite3-dev libicu-dev
  libcpp-httplib-dev zlib1g-dev libbrotli-dev libpng-dev libzint-dev libphonenumber-dev libpsl-dev libzxing-dev
  libcairo2-dev libpango1.0-dev fonts-dejavu-core libpoppler-cpp-dev liblitehtml-dev
  fonts-roboto-unhinted fonts-noto-color-emoji fonts-wqy-microhei fonts-tlwg-loma-otf
  libgtest-dev libgmock-dev libbenchmark-dev
  duktape-dev
  libjpeg62-turbo-dev libgif-dev libfontconfig-dev libfreetype-dev
  librlottie-dev
  clang libclang-rt-dev
  clang-16 libclang-rt-16-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The compiler cache serves every clone of the machine's user: one CI run's builds take about
# 1 GB of it and a full-debug build of a work tree about 0.7 GB, so a limit below 10 GB (ccache's
# default is 5) is raised to 10 and a few clones' builds stay in it together.
if command -v ccache >/dev/null 2>&1; then
  limit="$(ccache -k max_size 2>/dev/null || true)"
  gigabytes="$(awk -v s="$limit" 'BEGIN {
    n = s + 0; u = toupper(substr(s, length(s)))
    if (u == "T") n *= 1024; else if (u == "M") n /= 1024; else if (u == "K") n /= 1048576; else if (u != "G") n /= 1073741824
    print (s == "0" || s == "0.0G") ? 1000000 : int(n) }')"
  if [ "${gigabytes:-0}" -lt 10 ]; then ccache -M 10G >/dev/null; fi
fi
