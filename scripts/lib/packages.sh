# Debian packages the project needs to build, test and run. Sourced by the
# scripts; installs only what is missing, so a ready machine installs nothing.
QUELVARO_PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-dev
  qt6-base-dev qt6-base-private-dev libqt6sql6-mysql
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev libssl-dev openssl libzip-dev libqrencode-dev libjpeg62-turbo-dev
  mariadb-server mariadb-client
  python3-pyftpdlib python3-openssl python3-aiosmtpd
  poppler-utils zbar-tools chromium
  fonts-liberation fonts-dejavu-core
  xvfb xauth x11-apps x11-utils imagemagick
)

quelvaro_install_packages() {
  local missing=()
  local p
  for p in "${QUELVARO_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Instalando pacotes que faltam: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
