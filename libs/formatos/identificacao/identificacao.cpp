#include "formatos/identificacao/identificacao.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "formatos/identificacao/deteccao.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos {

namespace {

// A detected type and the file extensions that name the same type. One-way: only the detected
// side is looked up, so a .jpeg named after a jpg agrees, not the other way round.
struct ParEquivalente {
  std::string_view detectado;
  std::array<std::string_view, 3> extensoes;
};

constexpr std::array<ParEquivalente, 17> PARES_EQUIVALENTES = {{
    {"jpg", {"jpeg"}},
    {"tif", {"tiff"}},
    {"heic", {"heif"}},
    {"gz", {"tgz"}},
    {"tar", {"tgz"}},
    {"ts", {"mts", "m2ts"}},
    {"mp4", {"m4v"}},
    {"mov", {"mp4"}},
    {"mp3", {"aac"}},
    {"pdf", {"ai"}},
    {"html", {"htm"}},
    {"xml", {"svg"}},
    {"xps", {"oxps"}},
    {"odt", {"ott"}},
    {"docx", {"dotx", "docm", "dotm"}},
    {"xlsx", {"xltx", "xlsm", "xltm"}},
    {"pptx", {"potx", "ppsx", "pptm"}},
}};

// The generic type of the zip, ole2 and texto families: any file of the family agrees with it.
constexpr std::array<std::string_view, 3> TIPOS_GENERICOS = {"zip", "doc", "txt"};

bool par_equivalente(std::string_view detectado, std::string_view extensao) {
  for (const ParEquivalente& par : PARES_EQUIVALENTES) {
    if (par.detectado != detectado) continue;
    return !extensao.empty() && std::ranges::find(par.extensoes, extensao) != par.extensoes.end();
  }
  return false;
}

bool concorda(const InfoExtensao& detectado, const std::optional<std::string>& extensao,
              const InfoExtensao* linha_extensao) {
  if (linha_extensao == &detectado) return true;
  if (extensao && par_equivalente(detectado.extensao, *extensao)) return true;
  return linha_extensao != nullptr && linha_extensao->familia == detectado.familia &&
         std::ranges::find(TIPOS_GENERICOS, detectado.extensao) != TIPOS_GENERICOS.end();
}

bool tudo_zero(const std::vector<std::uint8_t>& bytes) {
  return std::ranges::all_of(bytes, [](std::uint8_t b) { return b == 0; });
}

}  // namespace

std::optional<std::string> extensao_do_nome(const std::filesystem::path& caminho) {
  std::string_view texto = caminho.native();
  // A trailing separator is not a component: "a/b.TXT/" still ends in "b.TXT".
  while (texto.size() > 1 && texto.back() == '/') texto.remove_suffix(1);
  const std::string_view nome = texto.substr(texto.find_last_of('/') + 1);
  if (nome.empty() || nome == "." || nome == "..") return std::nullopt;
  const auto ponto = nome.find_last_of('.');
  if (ponto == std::string_view::npos || ponto == 0) return std::nullopt;
  std::string extensao = nucleo::texto_utf8(nome.substr(ponto + 1));
  for (char& c : extensao) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extensao;
}

std::expected<Identificacao, ErroOriginal> identificar_arquivo(
    const std::filesystem::path& caminho) {
  std::vector<std::uint8_t> cabeca;
  {
    // Only a regular file is read, so a FIFO or device can never keep the job waiting; the
    // descriptor is closed before the head is looked at.
    auto arquivo = abrir_arquivo_regular(caminho);
    if (!arquivo) return std::unexpected(std::move(arquivo.error()));
    auto lidos = ler_inicio(arquivo->descritor, TAMANHO_CABECA);
    if (!lidos) return std::unexpected(ErroOriginal::leitura_em(caminho, lidos.error().erro));
    cabeca = std::move(*lidos);
  }

  Identificacao resultado;
  resultado.extensao = extensao_do_nome(caminho);
  const InfoExtensao* linha_extensao =
      resultado.extensao ? buscar_extensao(*resultado.extensao) : nullptr;

  if (cabeca.empty()) {
    resultado.observacoes.push_back(nucleo::traduzir("ident-vazio"));
  } else if (tudo_zero(cabeca)) {
    resultado.observacoes.push_back(nucleo::traduzir("ident-zerado"));
  }

  const std::optional<std::string_view> tipo = detectar_tipo(cabeca, resultado.extensao);
  if (!tipo) return resultado;
  resultado.detectado = buscar_extensao(*tipo);
  if (resultado.detectado == nullptr) return resultado;

  if (!concorda(*resultado.detectado, resultado.extensao, linha_extensao)) {
    resultado.observacoes.push_back(nucleo::traduzir(
        "ident-outro-tipo", {{"tipo", descricao_tipo(*resultado.detectado)},
                             {"ext", std::string(resultado.detectado->extensao)}}));
  }
  return resultado;
}

const InfoExtensao* linha_do_tipo(const Identificacao& identificacao) {
  if (identificacao.detectado != nullptr) return identificacao.detectado;
  if (identificacao.extensao) return buscar_extensao(*identificacao.extensao);
  return nullptr;
}

}  // namespace tessel::formatos
