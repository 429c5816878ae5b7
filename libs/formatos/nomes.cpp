#include "formatos/nomes.hpp"

#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "formatos/identificacao/identificacao.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos {
namespace {

constexpr std::uint64_t UNIDADE = 1024;
constexpr const char* UNIDADES[] = {"KB", "MB", "GB", "TB"};
constexpr std::size_t ULTIMA_UNIDADE = 3;

// A name is taken when anything at all stands under it. lstat, not stat: a dangling link is
// free to stat but would make the later exclusive creation fail.
bool ocupado(const std::filesystem::path& candidato) {
  struct stat info {};
  return ::lstat(candidato.c_str(), &info) == 0;
}

bool usa_ponto(std::string_view idioma) {
  return idioma == "en" || idioma == "ja" || idioma == "ar";
}

}  // namespace

std::size_t corte_em_caractere(std::string_view texto, std::size_t maximo) {
  if (texto.size() <= maximo) return texto.size();
  std::size_t fim = maximo;
  // A byte 10xxxxxx continues a sequence: the cut goes before the byte that started it.
  while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) --fim;
  return fim;
}

NomeCurto nome_que_cabe(std::string_view inicio, std::string_view resto, std::uint64_t numero,
                        std::string_view extensao, std::size_t folga) {
  std::string fim(resto);
  if (numero > 1) fim += " (" + std::to_string(numero) + ")";
  if (!extensao.empty()) {
    fim += '.';
    fim += extensao;
  }
  const std::size_t limite = LIMITE_NOME > folga ? LIMITE_NOME - folga : 0;
  // When even the fixed part does not fit, nothing of `inicio` is kept and the system will refuse
  // the name with its own error.
  const std::size_t espaco = limite > fim.size() ? limite - fim.size() : 0;
  const std::size_t corte = corte_em_caractere(inicio, espaco);
  return {std::string(inicio.substr(0, corte)) + fim, corte < inicio.size()};
}

NomeLivre caminho_livre_curto(const std::filesystem::path& pasta, std::string_view inicio,
                              std::string_view resto, std::string_view extensao) {
  for (std::uint64_t numero = 1;; ++numero) {
    NomeCurto nome = nome_que_cabe(inicio, resto, numero, extensao);
    std::filesystem::path candidato = pasta / nome.nome;
    if (!ocupado(candidato)) return {std::move(candidato), nome.encurtado};
  }
}

std::filesystem::path caminho_livre(const std::filesystem::path& pasta, std::string_view base,
                                    std::string_view extensao) {
  return caminho_livre_curto(pasta, base, "", extensao).caminho;
}

std::filesystem::path nome_seguinte(const std::filesystem::path& caminho, std::size_t folga) {
  const std::string nome = caminho.filename().native();
  std::size_t ponto = nome.rfind('.');
  if (ponto == 0 || ponto == std::string::npos || nome.find(' ', ponto) != std::string::npos)
    ponto = nome.size();
  std::string base = nome.substr(0, ponto);
  const std::string extensao = nome.substr(ponto);
  // " (N)" at the end of the base, N a number from 2 without leading zeros: the number to raise.
  std::uint64_t numero = 1;
  const std::size_t abre = base.rfind(" (");
  if (abre != std::string::npos && base.ends_with(')')) {
    const std::string_view digitos(base.data() + abre + 2, base.size() - abre - 3);
    std::uint64_t n = 0;
    const auto [fim, erro] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), n);
    if (erro == std::errc() && fim == digitos.data() + digitos.size() && !digitos.empty() &&
        digitos[0] != '0' && n >= 2 && n < UINT64_MAX) {
      numero = n;
      base.resize(abre);
    }
  }
  const std::string numeracao = " (" + std::to_string(numero + 1) + ")";
  // A name near the limit would pass it with the number: the start of the name loses what is
  // needed before the last " (", so the marker this program appends (" (reparado)", and for a
  // report what follows it) stays whole.
  const std::size_t limite = LIMITE_NOME > folga ? LIMITE_NOME - folga : 0;
  const std::size_t total = base.size() + numeracao.size() + extensao.size();
  if (total > limite) {
    const std::size_t excesso = total - limite;
    std::size_t marca = base.rfind(" (");
    if (marca == std::string::npos || marca < excesso) marca = base.size();
    const std::size_t mantem = corte_em_caractere(base, marca > excesso ? marca - excesso : 0);
    base.erase(mantem, marca - mantem);
  }
  return caminho.parent_path() / (base + numeracao + extensao);
}

NomeLivre caminho_saida(const std::filesystem::path& pasta, std::string_view stem,
                        std::string_view sufixo, std::string_view extensao) {
  std::string marca = " (";
  marca += sufixo;
  marca += ')';
  return caminho_livre_curto(pasta, stem, marca, extensao);
}

void anotar_nome_encurtado(Diario& diario, std::string_view etapa,
                           const std::filesystem::path& caminho) {
  registrar(
      diario, Nivel::aviso, etapa,
      nucleo::traduzir("nome-encurtado", {{"nome", nucleo::texto_caminho(caminho.filename())}}));
}

std::string extensao_minuscula(const std::filesystem::path& caminho) {
  return extensao_do_nome(caminho).value_or(std::string());
}

std::string formatar_tamanho_em(std::string_view idioma, std::uint64_t bytes) {
  if (bytes < UNIDADE) return std::to_string(bytes) + " B";
  double x = static_cast<double>(bytes) / static_cast<double>(UNIDADE);
  std::size_t unidade = 0;
  while (x >= static_cast<double>(UNIDADE) && unidade < ULTIMA_UNIDADE) {
    x /= static_cast<double>(UNIDADE);
    ++unidade;
  }
  // to_chars rounds the exact binary value (ties to even) and ignores the C locale, which a
  // toolkit may have switched to one with a decimal comma.
  char numero[64];
  const auto fim =
      std::to_chars(numero, numero + sizeof numero, x, std::chars_format::fixed, 1).ptr;
  std::string texto(numero, fim);
  if (!usa_ponto(idioma)) {
    for (char& c : texto)
      if (c == '.') c = ',';
  }
  return texto + " " + UNIDADES[unidade];
}

std::string formatar_tamanho(std::uint64_t bytes) {
  return formatar_tamanho_em(nucleo::idioma_atual(), bytes);
}

std::string texto_pct(double valor) {
  char numero[400];  // room for the whole digits of the largest double
  const auto fim =
      std::to_chars(numero, numero + sizeof numero, valor, std::chars_format::fixed, 0).ptr;
  return std::string(numero, fim);
}

}  // namespace tessel::formatos
