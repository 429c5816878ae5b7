#include "formatos/relatorio/relatorio.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <utility>

#include "formatos/arquivo_novo.hpp"
#include "formatos/nomes.hpp"
#include "formatos/relatorio/json.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos {
namespace fs = std::filesystem;
namespace {

using nucleo::texto_caminho;
using nucleo::texto_utf8;
using nucleo::traduzir;

constexpr std::size_t LARGURA_ESTADO = 13;
constexpr std::size_t LARGURA_TAMANHO = 10;
constexpr std::size_t LARGURA_ETAPA = 14;
constexpr double QUASE_TUDO = 99.5;

// Unicode scalar values in valid UTF-8: every byte that does not continue a sequence.
std::size_t caracteres(std::string_view texto) {
  return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void linha(std::string& destino, std::string_view texto) {
  destino += texto;
  destino += '\n';
}

// A heading and a line of `traco` as long as it.
void titulo(std::string& destino, std::string_view texto, char traco) {
  linha(destino, texto);
  linha(destino, std::string(caracteres(texto), traco));
}

std::string recuperado(const Diagnostico& diagnostico) {
  const auto pct = percentual_recuperado(diagnostico);
  if (!pct) return traduzir("rel-recuperado-desconhecido");
  if (*pct >= QUASE_TUDO) return traduzir("rel-recuperado-tudo");
  // nearbyint follows the default rounding mode: halfway goes to the even whole number.
  char numero[32];
  std::snprintf(numero, sizeof numero, "%.0f", std::nearbyint(*pct));
  return traduzir("rel-recuperado-cerca", {{"pct", std::string(numero)}});
}

std::string situacao(Veredito veredito) {
  return rotulo_veredito(veredito) + " (" +
         traduzir("rel-sinal", {{"cor", sinal_veredito(veredito)}}) + ")";
}

std::string contagem(const Contagem& c) {
  return traduzir("rel-contagem", {{"integros", c.integros},
                                   {"com_erros", c.com_erros},
                                   {"parciais", c.parciais},
                                   {"perdidos", c.perdidos},
                                   {"nao_conferidos", c.nao_conferidos},
                                   {"refeitos", c.refeitos}});
}

std::string linha_parte(const Parte& parte) {
  std::string s = "[";
  s += alinhar_esquerda(rotulo_estado(parte.estado), LARGURA_ESTADO);
  s += "] ";
  s += alinhar_direita(parte.recuperado == 0 ? std::string() : formatar_tamanho(parte.recuperado),
                       LARGURA_TAMANHO);
  s += "  ";
  s += texto_utf8(parte.nome);
  if (!parte.observacao.empty()) {
    s += "  (";
    s += texto_utf8(parte.observacao);
    s += ')';
  }
  return s;
}

std::string rotulo_etapa(std::string_view etapa) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> ROTULOS = {{
      {ETAPA_INICIO, "etapa-inicio"},
      {ETAPA_DIAGNOSTICO, "etapa-diagnostico"},
      {ETAPA_REPARO, "etapa-reparo"},
      {ETAPA_VALIDACAO, "etapa-validacao"},
      {ETAPA_FIM, "etapa-fim"},
      {ETAPA_EXTRACAO, "etapa-extracao"},
  }};
  for (const auto& [palavra, id] : ROTULOS) {
    if (palavra == etapa) return traduzir(id);
  }
  return std::string(etapa);
}

std::string_view marca(Nivel nivel) {
  switch (nivel) {
    case Nivel::info: return "    ";
    case Nivel::ok: return "[OK]";
    case Nivel::aviso: return "[!] ";
    case Nivel::erro: return "[X] ";
  }
  return "    ";
}

std::span<const std::uint8_t> como_bytes(std::string_view texto) {
  return {reinterpret_cast<const std::uint8_t*>(texto.data()), texto.size()};
}

std::expected<void, nucleo::ErroES> criar_com_texto(const fs::path& caminho,
                                                    std::string_view texto) {
  auto arquivo = criar_exclusivo(caminho);
  if (!arquivo) return std::unexpected(arquivo.error());
  if (auto r = escrever_tudo(arquivo->get(), como_bytes(texto)); !r) return r;
  if (::close(arquivo->soltar()) != 0) return std::unexpected(nucleo::erro_do_sistema(errno));
  return {};
}

std::expected<std::string, nucleo::ErroES> ler_tudo(const fs::path& caminho) {
  Descritor d(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (!d.valido()) return std::unexpected(nucleo::erro_do_sistema(errno));
  std::string texto;
  char bloco[16384];
  for (;;) {
    const ssize_t n = ::read(d.get(), bloco, sizeof bloco);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(nucleo::erro_do_sistema(errno));
    if (n == 0) return texto;
    texto.append(bloco, static_cast<std::size_t>(n));
  }
}

// Taken when anything is there, a dangling link included (it would block the exclusive
// creation). A name whose metadata cannot be read counts as free: the creation then tells.
bool livre(const fs::path& caminho) {
  struct stat st {};
  return ::lstat(caminho.c_str(), &st) != 0;
}

}  // namespace

std::string alinhar_esquerda(std::string_view texto, std::size_t largura) {
  std::string s(texto);
  const std::size_t n = caracteres(texto);
  if (n < largura) s.append(largura - n, ' ');
  return s;
}

std::string alinhar_direita(std::string_view texto, std::size_t largura) {
  const std::size_t n = caracteres(texto);
  std::string s(n < largura ? largura - n : 0, ' ');
  s += texto;
  return s;
}

CaminhosRelatorio caminhos_do_relatorio(const fs::path& relatorio) {
  CaminhosRelatorio c{relatorio, relatorio, relatorio};
  c.diario.replace_extension("jsonl");
  c.passos.replace_extension("passos.tmp");
  return c;
}

CaminhosRelatorio escolher_relatorio(const fs::path& pasta, std::string_view base) {
  for (std::uint64_t numero = 1;; ++numero) {
    std::string nome(base);
    if (numero > 1) nome += " (" + std::to_string(numero) + ")";
    nome += ".txt";
    auto c = caminhos_do_relatorio(pasta / nome);
    if (livre(c.relatorio) && livre(c.diario) && livre(c.passos)) return c;
  }
}

std::string texto_relatorio(const fs::path& original, const ArquivoOriginal& arquivo,
                            const fs::path& saida, const Diagnostico& diagnostico) {
  std::string t;
  titulo(t, traduzir("rel-titulo"), '=');
  linha(t, "");

  const std::array<std::pair<std::string, std::string>, 7> fatos = {{
      {traduzir("rel-original"), texto_caminho(original)},
      {traduzir("rel-tamanho"), formatar_tamanho(arquivo.tamanho)},
      {"SHA-256", arquivo.sha256},
      {traduzir("rel-resultado"), texto_caminho(saida)},
      {traduzir("rel-situacao"), situacao(diagnostico.veredito)},
      {traduzir("rel-partes"), contagem(diagnostico.contagem)},
      {traduzir("rel-recuperado"), recuperado(diagnostico)},
  }};
  std::size_t largura = 0;
  for (const auto& [rotulo, valor] : fatos) largura = std::max(largura, caracteres(rotulo));
  largura += 2;
  for (const auto& [rotulo, valor] : fatos)
    linha(t, alinhar_esquerda(rotulo + ":", largura) + valor);
  linha(t, "");

  if (!diagnostico.achados.empty()) {
    titulo(t, traduzir("rel-errado"), '-');
    for (const auto& achado : diagnostico.achados) linha(t, "- " + texto_utf8(achado));
    linha(t, "");
  }
  titulo(t, traduzir("rel-partes-titulo"), '-');
  for (const auto& parte : diagnostico.partes) linha(t, linha_parte(parte));
  linha(t, "");
  titulo(t, traduzir("rel-passos"), '-');
  return t;
}

std::string linhas_entrada(const EntradaDiario& entrada) {
  std::string s;
  const std::string etapa = alinhar_esquerda(rotulo_etapa(entrada.etapa), LARGURA_ETAPA);
  if (!entrada.mensagem.empty()) {
    s += entrada.hora + " " + std::string(marca(entrada.nivel)) + " " + etapa + " " +
         entrada.mensagem + "\n";
  }
  if (entrada.tecnico) s += entrada.hora + "      " + etapa + " > " + *entrada.tecnico + "\n";
  return s;
}

std::string linha_json(const EntradaDiario& entrada) {
  return serializar(para_json(entrada)) + "\n";
}

std::expected<void, nucleo::ErroES> gravar_diario(const std::vector<EntradaDiario>& entradas,
                                                  const fs::path& caminho_passos,
                                                  const fs::path& caminho_diario) {
  std::string passos;
  std::string json;
  for (const auto& e : entradas) {
    passos += linhas_entrada(e);
    json += linha_json(e);
  }
  if (auto r = criar_com_texto(caminho_passos, passos); !r) return r;
  return criar_com_texto(caminho_diario, json);
}

std::expected<void, nucleo::ErroES> gravar_relatorio(
    const fs::path& caminho_relatorio, const fs::path& caminho_diario, const fs::path& original,
    const ArquivoOriginal& arquivo, const fs::path& saida, const Diagnostico& diagnostico,
    const std::vector<EntradaDiario>& entradas) {
  const std::string cabeca = texto_relatorio(original, arquivo, saida, diagnostico);
  if (auto r = criar_com_texto(caminho_relatorio, cabeca); !r) return r;

  const fs::path caminho_passos = caminhos_do_relatorio(caminho_relatorio).passos;
  if (auto r = gravar_diario(entradas, caminho_passos, caminho_diario); !r) return r;
  auto passos = ler_tudo(caminho_passos);
  if (!passos) return std::unexpected(passos.error());
  if (::unlink(caminho_passos.c_str()) != 0) return std::unexpected(nucleo::erro_do_sistema(errno));

  // The report is ours (created above); O_NOFOLLOW keeps a link planted since then from
  // redirecting the append.
  Descritor relatorio(
      ::open(caminho_relatorio.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW));
  if (!relatorio.valido()) return std::unexpected(nucleo::erro_do_sistema(errno));
  if (auto r = escrever_tudo(relatorio.get(), como_bytes(*passos)); !r) return r;
  if (::close(relatorio.soltar()) != 0) return std::unexpected(nucleo::erro_do_sistema(errno));
  return {};
}

}  // namespace tessel::formatos
