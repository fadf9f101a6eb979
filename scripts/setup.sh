#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the application need.
# Idempotent: quiet when everything is present, one `apt-get update` when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libsqlite3-dev libicu-dev
  libcpp-httplib-dev libpng-dev libzint-dev libphonenumber-dev libpsl-dev libzxing-dev
  libcairo2-dev libpango1.0-dev fonts-dejavu-core libpoppler-cpp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  duktape-dev
  libjpeg62-turbo-dev libgif-dev libfontconfig-dev
  librlottie-dev
  clang libclang-rt-dev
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
