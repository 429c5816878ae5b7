#include "formatos/relatorio/relatorio.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "formatos/arquivo_novo.hpp"
#include "formatos/motores.hpp"
#include "formatos/nomes.hpp"
#include "formatos/relatorio/json.hpp"
#include "formatos/relatorio/publicar.hpp"
#include "formatos/validacao.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"

namespace tessel::formatos {
namespace fs = std::filesystem;
namespace {

// Every text that did not come from the catalog (names of files and parts, the engines' lines,
// the journal's messages, which quote such names) goes in through `texto_visivel`: a name holding
// a line break, an escape sequence or a bidirectional override cannot write a line that passes
// for one of ours. The journal file keeps them exact, as JSON escapes.
using nucleo::texto_visivel;

std::string caminho_visivel(const fs::path& caminho) { return texto_visivel(caminho.native()); }
using nucleo::traduzir;

constexpr std::string_view TEXTO = "txt";
constexpr std::string_view JSON_LINHAS = "jsonl";
constexpr std::size_t LARGURA_ESTADO = 13;
constexpr std::size_t LARGURA_TAMANHO = 10;
constexpr std::size_t LARGURA_ETAPA = 14;
constexpr double QUASE_TUDO = 99.5;

// The columns a text takes in a monospaced font: East Asian wide and fullwidth characters two,
// combining marks and invisible format characters none, every other character one. Bytes that are
// not UTF-8 count one each.
std::size_t caracteres(std::string_view texto) {
  std::size_t colunas = 0;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(texto.data());
  const auto n = static_cast<std::int32_t>(texto.size());
  for (std::int32_t i = 0; i < n;) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, n, c);
    if (c < 0) {
      ++colunas;
      continue;
    }
    const auto largura =
        static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
    const auto tipo = u_charType(c);
    if (tipo == U_NON_SPACING_MARK || tipo == U_ENCLOSING_MARK || tipo == U_FORMAT_CHAR) continue;
    colunas += (largura == U_EA_WIDE || largura == U_EA_FULLWIDTH) ? 2 : 1;
  }
  return colunas;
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
  return traduzir("rel-recuperado-cerca", {{"pct", texto_pct(*pct)}});
}

// The verdict and its signal; and, when the independent check did not confirm the copy, what it
// found, so that no one reads the verdict without it.
std::string situacao(const Diagnostico& diagnostico, const Validacao& validacao) {
  const Veredito veredito = diagnostico.veredito;
  std::string s = rotulo_veredito(veredito) + " (" +
                  traduzir("rel-sinal", {{"cor", sinal_veredito(veredito)}}) + ")";
  const auto falha = falha_da_validacao(validacao, diagnostico);
  if (!falha) return s;
  switch (*falha) {
    case FalhaValidacao::NaoAbriu: return traduzir("rel-situacao-nao-abre", {{"situacao", s}});
    case FalhaValidacao::Erro: return traduzir("rel-situacao-erro", {{"situacao", s}});
    case FalhaValidacao::Partes:
      return traduzir(
          "rel-situacao-partes",
          {{"situacao", s}, {"ok", validacao.arquivos_ok}, {"total", validacao.arquivos_total}});
    case FalhaValidacao::NadaLido: return traduzir("rel-situacao-nada-lido", {{"situacao", s}});
  }
  return s;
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
  s += texto_visivel(parte.nome);
  if (!parte.observacao.empty()) {
    s += "  (";
    s += texto_visivel(parte.observacao);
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
  return texto_visivel(etapa);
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

}  // namespace

std::size_t colunas(std::string_view texto) { return caracteres(texto); }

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
  CaminhosRelatorio c{relatorio, relatorio};
  c.diario.replace_extension(JSON_LINHAS);
  return c;
}

CaminhosRelatorio escolher_relatorio(const fs::path& pasta, std::string_view inicio,
                                     std::string_view resto) {
  // The journal file's extension is the longer one: the two names fit when its name does.
  for (std::uint64_t numero = 1;; ++numero) {
    const NomeCurto nome =
        nome_que_cabe(inicio, resto, numero, TEXTO, JSON_LINHAS.size() - TEXTO.size());
    auto c = caminhos_do_relatorio(pasta / nome.nome);
    c.encurtado = nome.encurtado;
    if (livre(c.relatorio) && livre(c.diario)) return c;
  }
}

std::string texto_relatorio(const fs::path& original, const ArquivoOriginal& arquivo,
                            const fs::path& saida, const Diagnostico& diagnostico,
                            const Validacao& validacao) {
  std::string t;
  titulo(t, traduzir("rel-titulo"), '=');
  linha(t, "");

  const std::array<std::pair<std::string, std::string>, 7> fatos = {{
      {traduzir("rel-original"), caminho_visivel(original)},
      {traduzir("rel-tamanho"), formatar_tamanho(arquivo.tamanho)},
      {"SHA-256", arquivo.sha256},
      {traduzir("rel-resultado"), caminho_visivel(saida)},
      {traduzir("rel-situacao"), situacao(diagnostico, validacao)},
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
    for (const auto& achado : diagnostico.achados) linha(t, "- " + texto_visivel(achado));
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
         texto_visivel(entrada.mensagem) + "\n";
  }
  if (entrada.tecnico) {
    s += entrada.hora + "      " + etapa + " > " + texto_visivel(*entrada.tecnico) + "\n";
  }
  return s;
}

std::string linha_json(const EntradaDiario& entrada) {
  return serializar(para_json(entrada)) + "\n";
}

std::string texto_diario(const std::vector<EntradaDiario>& entradas) {
  std::string json;
  for (const auto& e : entradas) json += linha_json(e);
  return json;
}

std::expected<CaminhosRelatorio, nucleo::ErroES> gravar_relatorio(
    const CaminhosRelatorio& escolhidos, const fs::path& original, const ArquivoOriginal& arquivo,
    const fs::path& saida, const Diagnostico& diagnostico, const Validacao& validacao,
    const std::vector<EntradaDiario>& entradas) {
  // Both files are made whole in memory and each appears only finished, under its final name; a
  // failure leaves neither, so no empty or cut report can pass for the repair's.
  std::string relatorio = texto_relatorio(original, arquivo, saida, diagnostico, validacao);
  for (const auto& e : entradas) relatorio += linhas_entrada(e);
  const std::string diario = texto_diario(entradas);

  // The two names share their number: a name taken since it was chosen (another repair's report
  // of the same copy name) moves both to the next number.
  CaminhosRelatorio c = escolhidos;
  for (;;
       c = caminhos_do_relatorio(nome_seguinte(c.relatorio, JSON_LINHAS.size() - TEXTO.size()))) {
    auto r = publicar_par(c.relatorio, relatorio, c.diario, diario);
    if (!r) return std::unexpected(r.error());
    if (*r) return c;
  }
}

}  // namespace tessel::formatos
