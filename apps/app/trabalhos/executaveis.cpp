#include "trabalhos/executaveis.hpp"

#include <algorithm>
#include <array>
#include <system_error>

#include "formatos/nomes.hpp"

namespace tessel::app {
namespace {

constexpr auto EXTENSOES = std::to_array<std::string_view>({
    // Archives of programs.
    "aab",
    "apk",
    "apks",
    "appx",
    "appxbundle",
    "crx",
    "ear",
    "ipa",
    "jar",
    "msix",
    "msixbundle",
    "war",
    "xap",
    "xapk",
    "xpi",
    // Scripts.
    "applescript",
    "bash",
    "bat",
    "cjs",
    "cmd",
    "command",
    "csh",
    "fish",
    "hta",
    "js",
    "jse",
    "ksh",
    "lua",
    "mjs",
    "php",
    "pl",
    "ps1",
    "psm1",
    "py",
    "pyc",
    "pyo",
    "pyw",
    "pyz",
    "rb",
    "sh",
    "tcl",
    "vb",
    "vbe",
    "vbs",
    "wsf",
    "wsh",
    "zsh",
    // Launchers.
    "appref-ms",
    "application",
    "desktop",
    "flatpakref",
    "jnlp",
    "kdelnk",
    "lnk",
    "pif",
    "scf",
    "url",
    "webloc",
    // Executables and installers.
    "app",
    "appimage",
    "bin",
    "com",
    "cpl",
    "deb",
    "dll",
    "dmg",
    "elf",
    "exe",
    "flatpak",
    "gadget",
    "msi",
    "msp",
    "mst",
    "out",
    "pkg",
    "reg",
    "rpm",
    "run",
    "scr",
    "snap",
    "so",
    "sys",
});

}  // namespace

bool extensao_executa(std::string_view extensao_minuscula) {
  return std::ranges::find(EXTENSOES, extensao_minuscula) != EXTENSOES.end();
}

bool executa_ao_abrir(const std::filesystem::path& caminho) {
  std::error_code erro;
  if (std::filesystem::is_directory(caminho, erro)) return false;
  return extensao_executa(formatos::extensao_minuscula(caminho));
}

}  // namespace tessel::app
